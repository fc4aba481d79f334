// The key, grid-click and page-change tests share one window over the real schema: 70 contacts,
// the first with two dialog lines and a follow-up, the second with one dialog line and none.
#pragma once

#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/tests/schema_fixture.h"
#include "shell/tests/tastatur_testfenster.h"

#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace korv::test {

class TastenfensterTest : public SchemaTest {
protected:
    static constexpr int Kontakte = 70;

    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(QStringLiteral("DELETE FROM DIALOG"));
        db().exec(QStringLiteral("DELETE FROM KONTAKTAUFNAHME"));
        db().exec(QStringLiteral("DELETE FROM KONTAKTE"));
        QStringList a;
        for (int i = 1; i <= Kontakte; ++i)
            a << QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Ort") VALUES (%1, '%2', 'Kassel'))")
                     .arg(i)
                     .arg(i == 1 ? QStringLiteral("Meier") : i == 2 ? QStringLiteral("Schulz") : QStringLiteral("Kunde %1").arg(i));
        a << QStringLiteral(R"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel") VALUES (1, 1, 'Anruf', 'Telefon'))")
          << QStringLiteral(R"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel") VALUES (1, 2, 'Brief', 'Post'))")
          << QStringLiteral(R"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel") VALUES (2, 1, 'Besuch', 'Laden'))")
          << QStringLiteral(R"(INSERT INTO KONTAKTAUFNAHME ("KTA_KTID", "KTA_Zeile", "KTA_Datum", "KTA_Text1") VALUES (1, 1, 46000, 'Rückruf'))");
        db().exec(a);
        pausen = 0;
        ButtonAufblendenPauseSetzen([this] { ++pausen; });
    }
    void TearDown() override
    {
        ButtonAufblendenPauseSetzen({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TDatenfensterForm*>(w))
                delete w;
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    // The window shown and active, its grids on a clock of their own that lets every click count,
    // and every action it runs recorded.
    TF_Tastenfenster* Oeffnen()
    {
        TF_Tastenfenster* f = TF_Tastenfenster::Fensterzeigen(false);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        // The rows in key order: the database keeps no order of its own after rows were deleted.
        TSQL_Select s;
        s.AddTable(QStringLiteral("KONTAKTE"));
        s.AddSort(QStringLiteral("KT_ID"));
        s.SQLausgeben(f->Kopf().FDQ);
        f->Kopf().FDQ->close();
        f->Kopf().FDQ->open();
        for (TDBGrid_plus* g : {f->DBG_Kontakte, f->DBG_Dialog, f->DBG_Kontaktaufnahme})
            g->SetUhr([this] { return uhr += 10.0 / 86400.0; });
        for (ui::ActionList* al : f->findChildren<ui::ActionList*>())
            for (QAction* a : al->actions())
                QObject::connect(a, &QAction::triggered, f, [this, a] { gelaufen << a->objectName(); });
        return f;
    }

    // A user's click on a row (column 1: the head grid takes a click on its first column always).
    static void ZeileKlicken(TDBGrid_plus* g, int Zeile)
    {
        const QModelIndex i = g->model()->index(Zeile, 1);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    // A user's click on a tab of the page control.
    static void SeiteKlicken(TF_Tastenfenster* f, QWidget* Seite)
    {
        QTabBar* bar = f->PC->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f->PC->indexOf(Seite)).center());
    }
    static void Fokussieren(QWidget* w)
    {
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
    static int Zeilen(TDBGrid_plus* g)
    {
        data::Dataset* q = g->FDQ();
        return q && q->isOpen() ? q->recordCount() : 0;
    }
    static int Anzahl(const char* Tabelle)
    {
        auto q = SQLAbfrageOeffnen(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tabelle));
        return q->field(0)->value().toInt();
    }
    static QVariant Wert(TDBGrid_plus* g, const char* Feld)
    {
        return g->FDQ()->fieldByName(QString::fromLatin1(Feld))->value();
    }

    // Far beyond today, so that the clicks of the window's first display never count as recent.
    double uhr = 100000.0;
    int pausen = 0;
    QStringList gelaufen;
};

} // namespace korv::test
