// A data grid in a small window over the contacts table of the real schema, and the moves a user
// makes on it: clicks on column titles and rows, the context menu and its items.
#pragma once

#include "controls/binding/Datensatzanzeige.h"
#include "database/sql/DatenfelderDatasets.h"
#include "controls/fenster/Layouts.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/tests/schema_fixture.h"

#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace korv::test {

class DBGridTest : public SchemaTest {
protected:
    // Rows with many equal values in every column, so that the later sort keys decide too.
    static constexpr int KontaktZeilen = 150;
    static void SetUpTestSuite()
    {
        SchemaTest::SetUpTestSuite();
        const char* Namen[] = {"Albers", "Berger", "Cordes", "Dietz", "Ebert"};
        const char* Vornamen[] = {"Anna", "Bernd", "Carla", "Dirk", "Eva", "Frank", "Gerda"};
        const char* Orte[] = {"Bremen", "Aachen", "Celle"};
        QStringList Anweisungen;
        for (int i = 1; i <= KontaktZeilen; ++i)
            Anweisungen << QStringLiteral(R"(INSERT INTO "KONTAKTE" ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_PLZ") )"
                                          R"(VALUES (%1, '%2', '%3', '%4', '1000%5'))")
                               .arg(i)
                               .arg(QLatin1String(Namen[i % 5]), QLatin1String(Vornamen[i % 7]),
                                    QLatin1String(Orte[i % 3]))
                               .arg(i % 4);
        db().exec(Anweisungen);
    }

    // The window a data window would be: grid "DBG_Kontakte", query "FDQ_Kontakte", action list
    // "AL_Kontakte".
    struct Fenster {
        QWidget w;
        data::Dataset* q = nullptr;
        TDBGrid_plus* g = nullptr;
        ui::ActionList* al = nullptr;
    };

    static constexpr const char* KontaktSql =
        R"(SELECT "KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_PLZ" FROM "KONTAKTE" ORDER BY "KT_ID")";

    std::unique_ptr<Fenster> FensterOeffnen(const QString& Sql = QString::fromLatin1(KontaktSql), bool AlleZeilen = true)
    {
        auto f = std::make_unique<Fenster>();
        f->w.setObjectName(QStringLiteral("F_Kontakte"));
        f->q = new data::Dataset(&db().connection(), &f->w);
        f->q->setObjectName(QStringLiteral("FDQ_Kontakte"));
        f->q->setSql(Sql);
        f->q->open();
        if (AlleZeilen)
            f->q->fetchAll();
        AnzeigeNamenSetzen(f->q);
        f->al = new ui::ActionList(QStringLiteral("AL_Kontakte"), &f->w);
        auto* layout = new QVBoxLayout(&f->w);
        f->g = new TDBGrid_plus(&f->w);
        f->g->setObjectName(QStringLiteral("DBG_Kontakte"));
        f->g->Zustand().AktuelleTabelle = QStringLiteral("KONTAKTE");
        f->g->AbfrageSetzen(f->q);
        for (int c = 0; c < f->g->model()->columnCount(); ++c)
            f->g->setColumnWidth(c, 100);
        layout->addWidget(f->g);
        f->w.resize(900, 500);
        f->w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f->w));
        return f;
    }

    static void TitelKlicken(TDBGrid_plus& g, int Spalte)
    {
        QHeaderView* h = g.horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(Spalte) + h->sectionSize(Spalte) / 2, h->height() / 2));
    }

    static void ZeileKlicken(TDBGrid_plus& g, int Zeile, int Spalte = 1)
    {
        g.scrollTo(g.model()->index(Zeile, Spalte));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(Zeile, Spalte)).center());
    }

    // Opens the context menu with a right click on the row's cell of the column.
    static QMenu* MenueOeffnen(TDBGrid_plus& g, int Spalte, int Zeile = 0)
    {
        g.scrollTo(g.model()->index(Zeile, Spalte));
        const QRect r = g.visualRect(g.model()->index(Zeile, Spalte));
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, r.center());
        QMenu* m = g.PopM();
        if (!m)
            return nullptr;
        if (!QTest::qWaitForWindowExposed(m))
            return nullptr;
        return m;
    }

    static QAction* Punkt(QMenu* m, const QString& Beschriftung)
    {
        for (QAction* a : m->actions())
            if (a->text() == Beschriftung)
                return a;
        return nullptr;
    }

    // Clicks the item of the open menu; false when it is not there.
    static bool PunktKlicken(QMenu* m, const QString& Beschriftung)
    {
        QAction* a = Punkt(m, Beschriftung);
        if (!a || !m->isVisible())
            return false;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        return true;
    }

    static void MenueSchliessen(QMenu* m)
    {
        if (m && m->isVisible())
            QTest::keyClick(m, Qt::Key_Escape);
    }

    static QString Text(const QString& Key)
    {
        QVariant v;
        return LayoutWertLesen(Key, v, Tdatentyp::s) ? v.toString() : QString();
    }
};

} // namespace korv::test
