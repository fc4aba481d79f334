// The integrity check on a real database made from the whole dictionary: a clean database, child
// rows without parent (listed with their count, deleted on request, kept on "Nein"), a stop by the
// cancel button and a user without the right.
#include "core/Benutzerrechte.h"
#include "core/Programm.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/connection/Integritaet.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using korv::test::TestDatabase;
using korv::ui::DialogButton;

namespace korv {
namespace {

// The status bar as the check sees it; a click on its cancel button while a table is named.
class TestStatusleiste : public ShellDienste {
public:
    // Panel 3 is where the check names the table it is working on; empty texts there are not
    // recorded. The name is stored before the cancel flag is set, so the table in which the stop
    // was asked for is still the last one in the list.
    void StatusbarTextSetzen(const QString& Text, int Panel) override
    {
        if (Panel == 3 && !Text.isEmpty())
            Tabellen << Text;
        if (Text == AbbrechenBei)
            FortschrittAbbrechen = true;
    }
    // Clears the flag as a new run begins, so a stop from an earlier run cannot end this one, and
    // remembers whether the check asked for a cancel button.
    void FortschrittStarten(int, int, bool MitAbbrechen) override
    {
        FortschrittAbbrechen = false;
        MitAbbrechenKnopf = MitAbbrechen;
    }
    QStringList Tabellen;
    QString AbbrechenBei;
    bool MitAbbrechenKnopf = false;
};

// The database with all tables of the dictionary is built once and shared by the suite; SetUp
// brings back the same few rows before each test. Everything else the check reaches through
// globals, namely settings, status bar, rights and data folder, is replaced per test and put back
// in TearDown.
class IntegritaetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        QStringList Tabellen;
        TabellenListe(Tabellen);
        // An empty name cannot become a table. The tests drop such entries in the same way before
        // they compare against the list.
        Tabellen.removeAll(QString());
        test::TabellenAnlegen(*db_, Tabellen);
    }
    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override
    {
        SQLDatenbankSetzen(&db_->connection());
        // These globals now point to members of the fixture, which die with the test; TearDown
        // therefore has to unset them.
        EinstellungsZugriff::InstanzSetzen(&einstellungen);
        ShellDiensteSetzen(&leiste);
        // With an empty list and the rights marked as known the check may run; the last test adds
        // the entry that forbids it.
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        // The local data folder points to a temporary directory during the test. The old value is
        // kept, as the global outlives the fixture.
        altesLog_ = DatenOrdnerLokal;
        DatenOrdnerLokal = log.path();
        // The database outlives the single test, so the four tables that tests write to are
        // emptied first; otherwise the orphans of one test would turn up in the next.
        for (const char* t : {"AUFTRAG", "AUFTRAGMATERIAL", "FAHRZEUG", "FAHRZEUGTANK"})
            db_->exec(QStringLiteral("DELETE FROM %1").arg(t));
        db_->exec({"INSERT INTO AUFTRAG (\"WSA_ID\") VALUES (1)",
                   "INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\") VALUES (1, 1)",
                   "INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\") VALUES (1, 2)",
                   "INSERT INTO FAHRZEUG (\"FZG_KurzBezeichnung\") VALUES ('ABC')",
                   "INSERT INTO FAHRZEUGTANK (\"FZGT_ID\", \"FZGT_Fahrzeug\") VALUES (1, 'ABC')",
                   // An empty key links to nothing and is no orphan.
                   "INSERT INTO FAHRZEUGTANK (\"FZGT_ID\", \"FZGT_Fahrzeug\") VALUES (2, '')"});
    }
    void TearDown() override
    {
        ShellDiensteSetzen(nullptr);
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
        Programm().Rechte.UserRightsListe.clear();
        FortschrittAbbrechen = false;
        DatenOrdnerLokal = altesLog_;
    }

    // Orphans: three lines of an order that is gone, a tank entry whose vehicle name is only part
    // of an existing one, and one whose name holds an apostrophe.
    void WaisenAnlegen()
    {
        // Adds to the rows of SetUp, which is why the tank entries go on at 3. 'AB' must not be
        // matched by the vehicle 'ABC', and the doubled apostrophe is SQL's way of writing O'Rad.
        db_->exec({"INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\") VALUES (99, 1)",
                   "INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\") VALUES (99, 2)",
                   "INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\") VALUES (99, 3)",
                   "INSERT INTO FAHRZEUGTANK (\"FZGT_ID\", \"FZGT_Fahrzeug\") VALUES (3, 'AB')",
                   "INSERT INTO FAHRZEUGTANK (\"FZGT_ID\", \"FZGT_Fahrzeug\") VALUES (4, 'O''Rad')"});
    }

    static QString Zeilen(const QString& SQL) { return db_->connection().selectValue(SQL).toString(); }
    // Puts the whole table into one text, "1/1 1/2" for the clean state, so a single comparison
    // shows which rows are left. The inner query sorts, to keep the text the same on each run.
    static QString Material()
    {
        return Zeilen("SELECT LIST(\"WSAM_AuftragID\" || '/' || \"WSAM_Zeile\", ' ') FROM "
                      "(SELECT * FROM AUFTRAGMATERIAL ORDER BY 1, 2)");
    }
    // An entry with an empty key shows as its number and a bare colon, as in "1:ABC 2:".
    static QString Tank()
    {
        return Zeilen("SELECT LIST(\"FZGT_ID\" || ':' || \"FZGT_Fahrzeug\", ' ') FROM (SELECT * FROM FAHRZEUGTANK ORDER BY 1)");
    }

    // The texts of the dialogs in the order they were shown; the tests pick them by position.
    QStringList Texte() const
    {
        QStringList t;
        for (const auto& q : dialoge.asked())
            t << q.text;
        return t;
    }

    static inline const QString Einleitung = QStringLiteral("Die Integrität Ihrer Datenbank wird nun geprüft.");
    // The report has one line per missing key value and not per row: the three lines of order 99
    // make one entry with the count 3.
    static inline const QString ZeileAuftrag = QStringLiteral(
        "Tabelle:AUFTRAGMATERIAL  Feld:WSAM_AuftragID  Wert:99 (Anzahl Datensätze: 3)  verweist auf Feld:WSA_ID in "
        "Tabelle:AUFTRAG  Dort existiert kein entsprechender Datensatz.");
    static inline const QString ZeileAB = QStringLiteral(
        "Tabelle:FAHRZEUGTANK  Feld:FZGT_Fahrzeug  Wert:AB (Anzahl Datensätze: 1)  verweist auf "
        "Feld:FZG_KurzBezeichnung in Tabelle:FAHRZEUG  Dort existiert kein entsprechender Datensatz.");
    static inline const QString ZeileORad = QStringLiteral(
        "Tabelle:FAHRZEUGTANK  Feld:FZGT_Fahrzeug  Wert:O'Rad (Anzahl Datensätze: 1)  verweist auf "
        "Feld:FZG_KurzBezeichnung in Tabelle:FAHRZEUG  Dort existiert kein entsprechender Datensatz.");

    static TestDatabase* db_;
    EinstellungenImSpeicher einstellungen;
    TestStatusleiste leiste;
    ui::ScriptedDialogs dialoge;
    test::TempDir log;
    QString altesLog_;
};

TestDatabase* IntegritaetTest::db_ = nullptr;

TEST_F(IntegritaetTest, CleanDatabaseReportsNoOrphans)
{
    QString Ergebnis;
    DatenbankIntegritaetPruefen(Ergebnis);
    EXPECT_EQ(Ergebnis, "");
    // Just the introduction and the result: without orphans there is no list and no question about
    // deleting. It is an ASSERT because the next lines index into the texts.
    ASSERT_EQ(Texte().size(), 2) << Texte().join("\n").toStdString();
    EXPECT_TRUE(Texte()[0].startsWith(Einleitung));
    EXPECT_EQ(Texte()[1], "In Ihrer Datenbank wurden keine \"Eltern-losen\" Kind-Datensätze gefunden.");
    EXPECT_TRUE(leiste.MitAbbrechenKnopf);
    // Every table of the dictionary was visited.
    QStringList Tabellen;
    TabellenListe(Tabellen);
    Tabellen.removeAll(QString());
    // Comparing the lists also checks the order, and that no table was named twice.
    EXPECT_EQ(leiste.Tabellen, Tabellen);
}

TEST_F(IntegritaetTest, OrphansAreListedAndDeletedOrKept)
{
    // The orphans are laid down once for both cases. "Nein" must come first, since it leaves them
    // for "Ja" to delete.
    WaisenAnlegen();
    struct Fall {
        const char* name;
        DialogButton antwort;
        QString material;
        QString tank;
    };
    const Fall faelle[] = {
        {"Nein behält alles", DialogButton::No, "1/1 1/2 99/1 99/2 99/3", "1:ABC 2: 3:AB 4:O'Rad"},
        {"Ja löscht die Waisen", DialogButton::Yes, "1/1 1/2", "1:ABC 2:"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Forgets the dialogs of the case before, so the positions below count from the
        // introduction again.
        dialoge.clear();
        dialoge.answer(f.antwort);
        QString Ergebnis;
        DatenbankIntegritaetPruefen(Ergebnis);
        EXPECT_EQ(Ergebnis, "");
        const QStringList t = Texte();
        ASSERT_GE(t.size(), 3) << t.join("\n").toStdString();
        // Starting at the closing bracket leaves the running number out, so these checks do not
        // depend on the order of the lines.
        EXPECT_TRUE(t[1].contains("] " + ZeileAuftrag + "\r\n")) << t[1].toStdString();
        EXPECT_TRUE(t[1].contains("] " + ZeileAB + "\r\n")) << t[1].toStdString();
        EXPECT_TRUE(t[1].contains("] " + ZeileORad + "\r\n")) << t[1].toStdString();
        EXPECT_TRUE(t[1].startsWith("[  0] Tabelle:"));
        // Five orphaned rows give three lines, as the rows of order 99 are counted together. The
        // tank entry with the empty key adds none.
        EXPECT_EQ(t[1].count("\r\n"), 3);
        EXPECT_EQ(t[2], "Möchten Sie die \"Eltern-losen\" Kind-Datensätze löschen?");
        // Only a deletion is followed by a fourth dialog, the report naming each value whose rows
        // were removed.
        if (f.antwort == DialogButton::Yes) {
            ASSERT_EQ(t.size(), 4);
            EXPECT_TRUE(t[3].contains("] Datensätze gelöscht Tabelle:AUFTRAGMATERIAL  Feld:WSAM_AuftragID  Wert: 99\r\n"));
            EXPECT_TRUE(t[3].contains("] Datensätze gelöscht Tabelle:FAHRZEUGTANK  Feld:FZGT_Fahrzeug  Wert: O'Rad\r\n"));
            EXPECT_FALSE(t[3].contains("Fehlgeschlagen"));
        } else {
            EXPECT_EQ(t.size(), 3);
        }
        // The tables themselves are compared, not just the messages: rows with a parent and the
        // entry with the empty key stay in both cases.
        EXPECT_EQ(Material(), f.material);
        EXPECT_EQ(Tank(), f.tank);
    }
    // Afterwards the database is clean.
    dialoge.clear();
    QString Ergebnis;
    DatenbankIntegritaetPruefen(Ergebnis);
    EXPECT_EQ(Texte().last(), "In Ihrer Datenbank wurden keine \"Eltern-losen\" Kind-Datensätze gefunden.");
}

// The cancel button stops the check after the table it was pressed in; what was found so far is
// still reported and offered for deletion.
TEST_F(IntegritaetTest, CancelStopsAfterTheCurrentTable)
{
    WaisenAnlegen();
    QStringList Tabellen;
    TabellenListe(Tabellen);
    Tabellen.removeAll(QString());
    // The test relies on this order: the tank's orphans can be missed only if their table comes
    // after the one where the stop is pressed.
    ASSERT_LT(Tabellen.indexOf("AUFTRAGMATERIAL"), Tabellen.indexOf("FAHRZEUGTANK"));
    leiste.AbbrechenBei = "AUFTRAGMATERIAL";
    dialoge.answer(DialogButton::No);
    QString Ergebnis;
    DatenbankIntegritaetPruefen(Ergebnis);
    const QStringList t = Texte();
    // The notice of the stop comes second, so the list moves to position 2 and the question about
    // deleting to 3.
    ASSERT_EQ(t.size(), 4) << t.join("\n").toStdString();
    EXPECT_EQ(t[1], "Vorgang vom Benutzer abgebrochen");
    // Compared as a whole: the table being checked is finished and its orphans are reported, while
    // those of FAHRZEUGTANK are absent.
    EXPECT_EQ(t[2], "[  0] " + ZeileAuftrag + "\r\n");
    EXPECT_EQ(leiste.Tabellen.last(), "AUFTRAGMATERIAL");
    EXPECT_EQ(Material(), "1/1 1/2 99/1 99/2 99/3");
}

TEST_F(IntegritaetTest, WithoutTheRightNothingIsChecked)
{
    WaisenAnlegen();
    // One entry for the check's own topic, with the third flag off, is enough to refuse it.
    Programm().Rechte.UserRightsListe = {TUserRights{IntegritaetThema, true, true, false, true, true}};
    dialoge.answer(ui::DialogAnswer::cancelled()); // no administrator password
    QString Ergebnis;
    DatenbankIntegritaetPruefen(Ergebnis);
    // The refusal comes back through the parameter, which stays empty when the check runs through.
    EXPECT_EQ(Ergebnis, "Sie haben keine ausreichenden Rechte für diese Funktion. Bitte wenden Sie sich an Ihren "
                        "Administrator um die erforderlichen Rechte zu erhalten.");
    // Other dialogs, such as the one for the password, may have been shown, so only the check's
    // introduction is ruled out.
    for (const QString& text : Texte())
        EXPECT_FALSE(text.startsWith(Einleitung));
    EXPECT_TRUE(leiste.Tabellen.isEmpty());
    EXPECT_EQ(Material(), "1/1 1/2 99/1 99/2 99/3");
}

} // namespace
} // namespace korv
