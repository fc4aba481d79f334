// The order and quote windows with the employees who hold function keys, worked through their
// menus, keys and the state-change dialog.
#pragma once

#include "documents/tests/auftrag_fenster_fixture.h"

#include "database/tests/query_rows.h"
#include "tests/support/TextAusgabe.h"

#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace korv::test {

class BelegListeTest : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        db().exec(QStringList{u"DELETE FROM MITARBEITER"_s,
                              uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (1, 'Rolf', 'F5'))"_s,
                              uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (2, 'Kai', 'F6'))"_s});
        // "Neu" needs the hourly rate and its VAT.
        StundensatzEinstellen(60, u"voll"_s);
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM MITARBEITER"_s);
        WerkstattbelegTest::TearDown();
    }
    // Sets fields of a stored order (field = SQL value).
    static void AuftragSetzen(int ID, const QList<std::pair<QString, QString>>& Werte)
    {
        QStringList s;
        for (const auto& [Feld, Wert] : Werte)
            s << u"\"%1\" = %2"_s.arg(Feld, Wert);
        db().exec(u"UPDATE AUFTRAG SET %1 WHERE \"WSA_ID\" = %2"_s.arg(s.join(u", "_s)).arg(ID));
    }
    static void Angebot(int ID, const QString& Zustand, const QString& Zustaendig)
    {
        db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_MitarbeiterZustaendig",
            "ANG_Arbeiten_UStProzent") VALUES (%1, '%2', 'Kunde %1', %3, 19))"_s
                      .arg(ID)
                      .arg(Zustand, Zustaendig));
    }
    // The keys the head list shows, in its order.
    static QList<qint64> Liste(TWerkstattbelegFenster* f)
    {
        QList<qint64> l;
        data::Dataset* q = f->Kopf().FDQ;
        if (!q->isOpen())
            return l;
        q->fetchAll();
        const int i = q->fieldByName(f->Namen().Praefix + u"ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, i).toLongLong();
        return l;
    }
    // The item of the window's menu bar under that menu caption, clicked as the user does: the menu
    // opened by its title, the item clicked in it.
    static void MenueKlicken(TDatenfensterForm* f, const QString& Name)
    {
        QAction* a = f->MenueEintrag(Name);
        ASSERT_NE(a, nullptr) << Name.toStdString();
        ASSERT_TRUE(a->isEnabled()) << Name.toStdString();
        auto* m = qobject_cast<QMenu*>(a->parent());
        ASSERT_NE(m, nullptr) << Name.toStdString();
        m->popup(f->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        const QRect r = m->actionGeometry(a);
        QTest::mouseClick(m, Qt::LeftButton, {}, r.center());
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QString Treffer(QWidget* f) { return K<QLabel>(f, u"L_Treffer"_s)->text(); }
};

} // namespace korv::test
