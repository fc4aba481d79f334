// Two workstations entering new lines of the same contact at the same moment, as a script of two
// connections: the other workstation writes the line number this one has just drawn. The save
// draws again and writes the next free number; when the other keeps taking every number drawn,
// the save is refused with its message and the input stays in the window.
#include "shell/tests/aktionen_testfenster.h"
#include "core/Programm.h"

#include "core/Benutzerrechte.h"
#include "core/Datenfelder.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/tests/query_rows.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DialogService.h"
#include "shell/ShellEinstellungen.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "database/tests/schema_vorlage.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Plays two workstations against one database, once per database mode. The window under test works
// through the global SQL connection set to db_, while andere_ is a second connection with the same
// parameters. NachSchluesselVergabeHook is where the two meet: the test lets the other side insert
// its line there, after a number is drawn and before it is written. SetUp changes global state,
// and TearDown resets the hook and the connection, removing windows first and the database last.
class ZweiArbeitsplaetzeTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp at once, but TearDown still runs, with db_ and dialoge_ null.
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
        ASSERT_NO_THROW(db_ = SchemaDatenbank(GetParam()));
        SQLDatenbankSetzen(&db_->connection());
        FeldRecordsErzeugen();
        ProgFuncRecordsErzeugen();
        ASSERT_TRUE(DBVersionSchreiben(ProgrammVersion()));
        Programm().Rechte.UserRightsListe.clear();
        dialoge_ = std::make_unique<ui::ScriptedDialogs>();
        db_->exec({
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (7, 'Meier'))"_s,
            uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel",
                "DLG_Datum_Zahl") VALUES (7, 1, 'Anruf', 'Telefon', 44900))"_s,
        });
        andere_.setParams(db_->params());
        andere_.open();
    }
    void TearDown() override
    {
        // The hook captures locals of the test by reference. An ASSERT that leaves the test early
        // would otherwise leave it pointing at dead variables.
        NachSchluesselVergabeHook = nullptr;
        // Catches windows that an early ASSERT kept from their delete. They must go while the
        // connection still exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TDatenfensterForm*>(w))
                delete w;
        if (dialoge_) {
            EXPECT_EQ(dialoge_->unforeseen(), 0);
        }
        dialoge_.reset();
        andere_.close();
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }
    QStringList Meldungen() const
    {
        // Holds the dialogs recorded since the last clear(), trimmed.
        QStringList t;
        for (const auto& q : dialoge_->asked())
            t << q.text.trimmed();
        return t;
    }
    // The other workstation saves its next line of contact 7 with the number this one would draw.
    void AndererSpeichertZeile()
    {
        andere_.execute(uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext",
            "DLG_KommMittel", "DLG_Datum_Zahl") SELECT 7, MAX("DLG_Zeile") + 1, 'Fremd', 'Mail', 44901
            FROM DIALOG WHERE "DLG_Kontakt_ID" = 7)"_s);
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ui::ScriptedDialogs> dialoge_;
    data::Connection andere_;
};

TEST_P(ZweiArbeitsplaetzeTest, GleichzeitigeNeueZeilenBekommenVerschiedeneNummernOderEineAblehnung)
{
    // With one insertion the window draws 2, loses it to the other side, draws 3 and writes it.
    // With three, the numbers 2, 3 and 4 are all taken and the save gives up; a further draw would
    // get 5 and succeed, so this case depends on the limit of attempts.
    const struct {
        int Zwischenrufe; // saves of the other workstation between drawing and writing
        bool Gespeichert;
        QString Eigene; // our line, "" when none
    } faelle[] = {{1, true, u"3"_s}, {3, false, QString()}};
    for (const auto& fall : faelle) {
        auto* f = new TF_Aktionstest();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        TSQL_Select s;
        s.AddTable(u"DIALOG"_s);
        s.AddWhere(u"DLG_Kontakt_ID"_s, 7, u"="_s);
        s.SQLausgeben(f->Zeilen().FDQ);
        f->Zeilen().FDQ->open();
        // Sets by hand the state that a click on a head row leaves behind.
        ActionStatusSetzen(f->AL(f->Kopf()), AQ_GridClick);
        // The same button starts the entry here and saves it at the second click below.
        QTest::mouseClick(f->Dialog.BNeu, Qt::LeftButton);
        ASSERT_EQ(f->Zeilen().AQ, AQ_Neu);
        f->E_Kurztext->setFocus();
        QTest::keyClicks(f->E_Kurztext, u"Eigene"_s);
        f->E_KommMittel->setFocus();
        QTest::keyClicks(f->E_KommMittel, u"Brief"_s);
        // Counts the draws of this one save. Once the case's insertions are used up, the hook does
        // nothing and the drawn number stays free.
        int Aufrufe = 0;
        NachSchluesselVergabeHook = [&] {
            if (Aufrufe++ < fall.Zwischenrufe)
                AndererSpeichertZeile();
        };
        // From here on only messages of the save itself are counted.
        dialoge_->clear();
        QTest::mouseClick(f->Dialog.BNeu, Qt::LeftButton);
        NachSchluesselVergabeHook = nullptr;
        // Finds our line by its typed text, since the other side's lines carry 'Fremd'.
        const QStringList Eigene = queryRows(db_->connection(), uR"(SELECT "DLG_Zeile" FROM DIALOG
            WHERE "DLG_Kurztext" = 'Eigene')"_s);
        if (fall.Gespeichert) {
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
            EXPECT_EQ(Eigene, QStringList{fall.Eigene});
            EXPECT_EQ(f->Zeilen().AQ, AQ_Abbrechen);
        } else {
            // Exactly one message: the collisions before the final refusal are not reported
            // singly.
            ASSERT_EQ(Meldungen().size(), 1);
            EXPECT_TRUE(Meldungen().first().startsWith(u"Der Datensatz kann nicht angelegt werden."_s))
                << Meldungen().first().toStdString();
            EXPECT_TRUE(Eigene.isEmpty());
            // The entry is still open as a new record, so the user could press Speichern again.
            EXPECT_EQ(f->Zeilen().AQ, AQ_Neu);
            EXPECT_EQ(f->Dialog.BNeu->text(), u"Speichern"_s);
            EXPECT_EQ(f->E_Kurztext->text(), u"Eigene"_s);
            EXPECT_EQ(f->E_KommMittel->text(), u"Brief"_s);
        }
        // Every line number exists once.
        EXPECT_EQ(queryRows(db_->connection(), uR"(SELECT COUNT(*) - COUNT(DISTINCT "DLG_Zeile") FROM DIALOG
            WHERE "DLG_Kontakt_ID" = 7)"_s),
                  QStringList{u"0"_s});
        db_->exec(uR"(DELETE FROM DIALOG WHERE "DLG_Zeile" > 1)"_s);
        delete f;
    }
}

// Runs the test once per mode, with the mode's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Modes, ZweiArbeitsplaetzeTest,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server),
                         [](const auto& i) { return std::string(modeName(i.param)); });

} // namespace
} // namespace korv::test
