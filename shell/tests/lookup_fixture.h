// The result list of the lookups over a small filled contacts and suppliers table, with a window
// whose edits call the lookups; a test scripts the next dialog's steps, then starts the lookup.
#pragma once

#include "database/sql/SQLWerte.h"
#include "platform/data/Dataset.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/tests/dialoge_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace korv::test {

// Fills the contacts and suppliers once per suite and builds a fresh window with two edits for
// each test. The static helpers work on the result dialog while it is open: they read a column
// from its dataset, click a row, then press a button. The rows are shared by the tests of a suite,
// so a test that adds some has to remove them again.
class LookupTest : public DialogeTest {
protected:
    static constexpr int Kontakte = 30;
    // The remainder picks the town: 3 gives Bremen, 1 Aachen and 5 Celle.
    static const char* Ort(int i)
    {
        static const char* Orte[] = {"Bremen", "Aachen", "Celle"};
        return Orte[i % 3];
    }
    // Padded to two digits, so 3 gives Name03 and the text "Name1" matches only Name10 to Name19.
    static QString Name(int i) { return QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')); }

    static void SetUpTestSuite()
    {
        DialogeTest::SetUpTestSuite();
        // The first arg() fills both %1 markers, the second %2 to %4. Contact 10 becomes Name10 in
        // Aachen with billing town Rostock; contact 5 gets an empty billing town.
        QStringList a;
        for (int i = 1; i <= Kontakte; ++i)
            a << QStringLiteral(R"(INSERT INTO "KONTAKTE" ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_Rg_Ort") )"
                                R"(VALUES (%1, '%2', 'Vor%1', '%3', '%4'))")
                     .arg(i)
                     .arg(Name(i), QLatin1String(Ort(i)), i % 10 == 0 ? QStringLiteral("Rostock") : QString());
        // Every fifth contact is a supplier, with a short name of its own.
        for (int i = 5; i <= Kontakte; i += 5)
            a << QStringLiteral(R"(INSERT INTO "LIEFERANT" ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (%1, 'Lief%1'))").arg(i);
        db().exec(a);
    }

    void SetUp() override
    {
        DialogeTest::SetUp();
        fenster = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(fenster.get());
        edit = new QLineEdit(fenster.get());
        edit->setObjectName(QStringLiteral("E_Wert"));
        ziel = new QLineEdit(fenster.get());
        ziel->setObjectName(QStringLiteral("E_Ziel"));
        l->addWidget(edit);
        l->addWidget(ziel);
        fenster->setGeometry(60, 60, 300, 80);
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        HilfeKontextZeigen = [this](int id) { hilfe << id; };
    }
    void TearDown() override
    {
        // The callback holds this fixture's pointer, so it must go before the fixture does.
        HilfeKontextZeigen = nullptr;
        fenster.reset();
        // Carries out pending deleteLater() calls now, before the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialogeTest::TearDown();
    }

    static TFsuchergebnis* Dialog(QDialog* d) { return qobject_cast<TFsuchergebnis*>(d); }
    static TDBGrid_plus* Grid(QDialog* d) { return Teil<TDBGrid_plus>(d, "DBGsuchergebnis"); }

    // The rows the dialog lists, as the texts of one column.
    static QStringList Spalte(QDialog* d, const QString& Feld)
    {
        QStringList l;
        data::Dataset* q = Dialog(d)->FDQsuchergebnis;
        // Without this, recordCount() might cover only the rows fetched so far.
        q->fetchAll();
        const int f = q->fieldByName(Feld)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, f).toString();
        return l;
    }

    static void ZeileKlicken(QDialog* d, int Zeile)
    {
        TDBGrid_plus* g = Grid(d);
        // visualRect() is only usable for a row in view, and its coordinates belong to the
        // viewport, which therefore gets the click. Rows count from 0.
        g->scrollTo(g->model()->index(Zeile, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
    }
    static void Knopf(QDialog* d, const char* Name) { Klicken(Teil<QPushButton>(d, Name)); }

    // Owns both edits as child widgets.
    std::unique_ptr<QWidget> fenster;
    QLineEdit* edit = nullptr;
    QLineEdit* ziel = nullptr;
    QList<int> hilfe;
};

} // namespace korv::test
