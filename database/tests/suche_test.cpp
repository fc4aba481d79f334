// The quick search's statements and what they find in a real database: case, finished states,
// Shift, rental orders that start today or later, integer fields and the sort order.
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"
#include "database/sql/Suchtext.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

using namespace korv;
using korv::test::TestDatabase;

namespace {

// One database serves the whole suite, since creating tables and search texts for each test would
// be slow to repeat. The tests share its rows: a test that adds some must remove them or use words
// that the others don't search for. The statements are built as plain text or with bound values,
// and both forms must find the same rows.
class Schnellsuche : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The order matters: the CREATE TABLE texts are made from the dictionary, and the search
        // texts must exist before the rows so that the inserts below fill them. DIALOG is left out
        // because only the text of its statement is checked.
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        test::TabellenAnlegen(*db_, {"KONTAKTE", "AUFTRAG", "MIETHEAD", "ARTIKEL"});
        // The rows come in near pairs, one to be found and one to be missed: '50% Rabatt' and '500
        // Teile', 'a_b' and 'axb', a finished rental from day 46003 and one from 46002. KONTAKTE
        // gets 12 rows, a number that a later test checks.
        db_->exec({
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort") VALUES (1,'Zweirad Meier','Bonn'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort","KT_inaktiv") VALUES (2,'MEIER','Köln',TRUE))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort","KT_inaktiv") VALUES (3,'Schulze','Meiersdorf',FALSE))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (4,'Huber'))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (1,'Rad','offen'))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (2,'Rad','GEBUCHT'))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (3,'Rad','Erledigt'))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe") VALUES (4,'Rad'))",
            R"(INSERT INTO MIETHEAD ("MIH_ID","MIH_Info","MIH_Zustand","MIH_Start_Datum_Zahl") VALUES (1,'Boot','ERLEDIGT',46003))",
            R"(INSERT INTO MIETHEAD ("MIH_ID","MIH_Info","MIH_Zustand","MIH_Start_Datum_Zahl") VALUES (2,'Boot','ERLEDIGT',46002))",
            R"(INSERT INTO MIETHEAD ("MIH_ID","MIH_Info","MIH_Zustand","MIH_Start_Datum_Zahl") VALUES (3,'Boot','offen',40000))",
            R"(INSERT INTO ARTIKEL ("ART_ID","ART_Bezeichnung1") VALUES (4711,'Kette'))",
            R"(INSERT INTO ARTIKEL ("ART_ID","ART_Bezeichnung1") VALUES (12,'Schlauch 4711'))",
            R"(INSERT INTO ARTIKEL ("ART_ID","ART_Bezeichnung1") VALUES (13,'Mantel'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (10,'50% Rabatt'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (11,'500 Teile'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (12,'a_b'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (13,'axb'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (14,'O''Neill'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (15,'Back\slash'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort") VALUES (16,'Łódź','Żory'))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Adresse1","KT_Info") VALUES (17,'Rahmen Größe L','Lange Straße 4','Preis 12 €'))",
            R"(INSERT INTO ARTIKEL ("ART_ID","ART_Bezeichnung1","ART_BarcodeEAN13") VALUES (14,'Ventil',4006381333931))",
            R"(INSERT INTO ARTIKEL ("ART_ID","ART_Bezeichnung1","ART_Hersteller") VALUES (15,'Sattel','Werk 4006381333931'))",
        });
        // SQLAbfrageOeffnen is given no connection by the tests, so the one to use is set here for
        // the whole suite.
        SQLDatenbankSetzen(&db_->connection());
    }
    static void TearDownTestSuite()
    {
        // The connection is taken back before the database is deleted; the other way round the
        // search routines would hold a pointer to a destroyed object.
        SQLDatenbankSetzen(nullptr);
        delete db_;
    }
    void SetUp() override
    {
        // Three quarters through day 46003. The search must compare with the whole day, or a
        // rental that starts on 46003 would already count as past.
        SQLUmgebung.Jetzt = [] { return 46003.75; };
    }
    void TearDown() override
    {
        SQLUmgebung.Jetzt = nullptr;
    }

    // Runs a finished statement without parameters and returns one column as text, in the order of
    // the rows. Tests that bind values call fieldValues themselves and pass the list along.
    static QStringList Ids(const QString& SQL, const QString& Feld)
    {
        return korv::test::fieldValues(db_->connection(), SQL, Feld);
    }

    static TestDatabase* db_;
};
TestDatabase* Schnellsuche::db_ = nullptr;

} // namespace

TEST_F(Schnellsuche, TextDerAnweisung)
{
    // Where the table keeps search texts, they are read first; the fields of the rows they name
    // are compared as ever.
    QString SQL;
    // The three empty arguments are the sort fields, the two flags are the integer fields and
    // Shift. The typed "Meier" is made small, because the search texts and the folded fields are
    // small as well.
    SchnellsucheSQL_ControlRecs(test::Bindungen({"KT_Name", "KT_Ort"}), "KONTAKTE", "Meier", {}, {},
                                {}, false, false, SQL);
    // The fields are joined with a blank between them, so a search can run from one field into the
    // next. COALESCE is needed because a single NULL would make the whole joined text NULL, and
    // the row could not be found.
    EXPECT_EQ(SQL, R"(SELECT T.* FROM "SUCHE_KONTAKTE" S LEFT JOIN KONTAKTE T ON T."KT_ID" = S."SCHLUESSEL1" WHERE "SUCHTEXT" LIKE '%meier%' AND LOWER ( COALESCE("KT_Name",'') || ' ' ||  COALESCE("KT_Ort",'') ) LIKE '%meier%';)");

    // The search text is asked for each word on its own, which only narrows the rows down; the
    // fields must then hold "x y" as typed. KT_inaktiv is no text, so it becomes a filter that
    // accepts empty as active. The empty second sort field is skipped without leaving a gap in
    // ORDER BY.
    SchnellsucheSQL_ControlRecs(test::Bindungen({"KT_Name", "KT_inaktiv"}), "KONTAKTE", "x y",
                                "KT_Name", "", "KT_Ort", false, false, SQL);
    EXPECT_EQ(SQL, R"(SELECT T.* FROM "SUCHE_KONTAKTE" S LEFT JOIN KONTAKTE T ON T."KT_ID" = S."SCHLUESSEL1" WHERE "SUCHTEXT" LIKE '%x%' AND "SUCHTEXT" LIKE '%y%' AND LOWER ( COALESCE("KT_Name",'') ) LIKE '%x y%' AND ("KT_inaktiv" IS NULL OR "KT_inaktiv" = FALSE) ORDER BY "KT_Name" ASC,"KT_Ort" ASC;)");

    // Only the end is compared, since that is where the rule on states stands. AND binds closer
    // than OR: a row passes if it is in none of the three states, or if it starts on day 46003 or
    // later. The outer brackets keep this OR away from the text condition.
    SchnellsucheSQL_ControlRecs(test::Bindungen({"MIH_Info", "MIH_Zustand"}), "MIETHEAD", "b", {}, {},
                                {}, false, false, SQL);
    EXPECT_TRUE(SQL.endsWith(R"( AND (LOWER ("MIH_Zustand") <> 'gebucht' AND LOWER ("MIH_Zustand") <> 'erledigt' AND LOWER ("MIH_Zustand") <> 'storniert' OR "MIH_Start_Datum_Zahl" >= '46003');)"))
        << SQL.toStdString();

    // The last flag is Shift. It switches the filter on states off, so no "<>" may remain.
    SchnellsucheSQL_ControlRecs(test::Bindungen({"WSA_Aufgabe", "WSA_Zustand"}), "AUFTRAG", "Rad", {}, {},
                                {}, false, true, SQL);
    EXPECT_FALSE(SQL.contains("<>")) << SQL.toStdString();

    // The list names the columns to return, not those to search: ART_EigeneNr is compared although
    // it is not in the list.
    SchnellsucheSQL_Tabelle("ARTIKEL", "ab", {"ART_ID", "ART_Bezeichnung1"}, {}, {}, {}, false, SQL);
    EXPECT_TRUE(SQL.startsWith(R"(SELECT "ART_ID","ART_Bezeichnung1" FROM "SUCHE_ARTIKEL" S LEFT JOIN ARTIKEL T ON T."ART_ID" = S."SCHLUESSEL1" WHERE "SUCHTEXT" LIKE '%ab%' AND LOWER ( COALESCE("ART_EigeneNr",''))"))
        << SQL.toStdString();
    EXPECT_FALSE(SQL.contains(R"(COALESCE("ART_ID")")) << "integer fields only with the flag";

    // The lines of a head keep no search text: every row's fields are joined and compared.
    SchnellsucheSQL_ControlRecs(test::Bindungen({"DLG_Kurztext", "DLG_KommMittel"}), "DIALOG", "Anruf", {}, {},
                                {}, false, false, SQL);
    EXPECT_EQ(SQL, R"(SELECT * FROM DIALOG WHERE LOWER ( COALESCE("DLG_Kurztext",'') || ' ' ||  COALESCE("DLG_KommMittel",'') ) LIKE '%anruf%';)");
}

TEST_F(Schnellsuche, FindetWasEsSoll)
{
    struct Fall {
        const char* name;
        QStringList felder;
        QString tabelle;
        QString text;
        bool shift;
        QString idFeld;
        QStringList erwartet;
    };
    // Row 2 is inactive and appears only with Shift; row 3 is found through its town Meiersdorf.
    // "Meier Bonn" runs from KT_Name into KT_Ort. Order 4 has no state, and NULL <> 'gebucht' is
    // not true in SQL, so it needs Shift too. Of the rentals, 1 is finished but starts on the
    // current day, 2 started the day before, and 3 is old but still open.
    const std::vector<Fall> Faelle = {
        {"Großschreibung gleich", {"KT_Name", "KT_Ort", "KT_inaktiv"}, "KONTAKTE", "MEIER", false, "KT_ID", {"1", "3"}},
        {"Kleinschreibung gleich", {"KT_Name", "KT_Ort", "KT_inaktiv"}, "KONTAKTE", "meier", false, "KT_ID", {"1", "3"}},
        {"inaktiv mit Shift", {"KT_Name", "KT_Ort", "KT_inaktiv"}, "KONTAKTE", "meier", true, "KT_ID", {"1", "2", "3"}},
        {"über zwei Felder", {"KT_Name", "KT_Ort"}, "KONTAKTE", "Meier Bonn", false, "KT_ID", {"1"}},
        {"gebucht und erledigt fehlen, leerer Zustand auch", {"WSA_Aufgabe", "WSA_Zustand"}, "AUFTRAG", "rad", false, "WSA_ID", {"1"}},
        {"mit Shift alle Aufträge", {"WSA_Aufgabe", "WSA_Zustand"}, "AUFTRAG", "rad", true, "WSA_ID", {"1", "2", "3", "4"}},
        {"erledigte Miete ab heute", {"MIH_Info", "MIH_Zustand"}, "MIETHEAD", "boot", false, "MIH_ID", {"1", "3"}},
    };
    for (const Fall& f : Faelle) {
        // Sorting by the key field gives the rows a fixed order, which the comparison of the lists
        // relies on.
        QString SQL;
        SchnellsucheSQL_ControlRecs(test::Bindungen(f.felder), f.tabelle, f.text, f.idFeld, {}, {},
                                    false, f.shift, SQL);
        EXPECT_EQ(Ids(SQL, f.idFeld), f.erwartet) << f.name << "\n" << SQL.toStdString();
        // Bound, every value must reach its own marker: the states left out as well.
        const SQLAnweisung a = SchnellsucheAnweisung_ControlRecs(test::Bindungen(f.felder), f.tabelle, f.text,
                                                                 f.idFeld, {}, {}, false, f.shift);
        // Opened by the program's own routine, so this also covers how values are handed to the
        // markers.
        const auto q = SQLAbfrageOeffnen(a);
        QStringList Gebunden;
        for (q->first(); !q->eof(); q->next())
            Gebunden << q->fieldByName(f.idFeld)->asString();
        EXPECT_EQ(Gebunden, f.erwartet) << f.name << " (gebunden)\n" << a.SQL.toStdString();
    }
}

TEST_F(Schnellsuche, GebundenFehlenAuchStornierte)
{
    // Each state left out is bound to its own marker; a value at another's marker would be cut
    // to that marker's length ("storniert" to "stornie") and leave the row in.
    db_->exec({R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (5,'Tandem','Storniert'))",
               R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (6,'Tandem','offen'))"});
    for (const bool Shift : {false, true}) {
        const auto q = SQLAbfrageOeffnen(SchnellsucheAnweisung_ControlRecs(
            test::Bindungen({"WSA_Aufgabe", "WSA_Zustand"}), "AUFTRAG", "tandem", "WSA_ID", {}, {}, false, Shift));
        QStringList IDs;
        for (q->first(); !q->eof(); q->next())
            IDs << q->fieldByName("WSA_ID")->asString();
        // The cancelled order 5 appears only with Shift. Its state is written with a capital
        // letter, so the comparison must fold the case too.
        EXPECT_EQ(IDs, Shift ? QStringList({"5", "6"}) : QStringList{"6"}) << Shift;
    }
}

TEST_F(Schnellsuche, ArtikelAuchUeberDieNummer)
{
    const QStringList Felder = {"ART_ID", "ART_EigeneNr", "ART_Bezeichnung1", "ART_Bezeichnung2",
                                "ART_Bezeichnung3", "ART_Hersteller", "ART_OriginalNr"};
    QString SQL;
    // With the flag for integer fields set, the number 4711 is found both as the key of one
    // article and inside the name of article 12. The sort field given here decides the order
    // alone, so 12 comes before 4711.
    SchnellsucheSQL_Tabelle("ARTIKEL", "4711", Felder, "ART_ID", {}, {}, true, SQL);
    EXPECT_TRUE(SQL.endsWith(R"( ORDER BY "ART_ID" ASC;)")) << SQL.toStdString();
    EXPECT_EQ(Ids(SQL, "ART_ID"), (QStringList{"12", "4711"}));
    // Without the flag ART_ID is returned but not searched, and only the article with the number
    // in its name is left.
    SchnellsucheSQL_Tabelle("ARTIKEL", "4711", Felder, "ART_ID", {}, {}, false, SQL);
    EXPECT_EQ(Ids(SQL, "ART_ID"), QStringList{"12"});
}

TEST_F(Schnellsuche, GetippterTextFindetNurSichSelbst)
{
    // Typed text is matched as it stands, whether it travels as a parameter or as a literal:
    // "%" and "_" are no wildcards, an apostrophe or a statement inside it is just text, and a
    // character the database cannot hold finds nothing instead of failing.
    struct Fall {
        const char* name;
        QString text;
        QStringList erwartet;
    };
    // "50%" must not find '500 Teile', and "%" alone must not find the whole table. The text with
    // the DELETE in it finds nothing, and the count at the end shows that it was not run either.
    // The last text has 90 characters; it must give an empty result, not an error about its
    // length.
    const std::vector<Fall> Faelle = {
        {"Prozent", "50%", {"10"}},
        {"nur das Prozentzeichen", "%", {"10"}},
        {"Unterstrich", "a_b", {"12"}},
        {"nur der Unterstrich", "_", {"12"}},
        {"Apostroph", "o'neill", {"14"}},
        {"Anweisung im Text", "'; DELETE FROM KONTAKTE; --", {}},
        {"Rückstrich", "k\\s", {"15"}},
        {"Zeichen aus WIN1250", QString::fromUtf8("ÓDŹ"), {"16"}},
        {"Zeichen außerhalb von WIN1250", QString::fromUtf8("\xC4\x89"), {}},
        {"Emoji", QString::fromUtf8("Rad \xF0\x9F\x9A\xB2"), {}},
        {"über die Feldlänge hinaus", "50% Rabatt" + QString(80, u'x'), {}},
    };
    // KT_inaktiv adds the filter for active contacts. The rows expected here leave that field
    // empty, which counts as active.
    const TDatContRecArray Felder = test::Bindungen({"KT_Name", "KT_Ort", "KT_inaktiv"});
    for (const Fall& f : Faelle) {
        // Each text goes three ways: bound with the given fields, as a literal with the same
        // fields, and bound in the form for a whole table. All three must agree.
        const SQLAnweisung a =
            SchnellsucheAnweisung_ControlRecs(Felder, "KONTAKTE", f.text, "KT_ID", {}, {}, false,
                                              false);
        EXPECT_EQ(korv::test::fieldValues(db_->connection(), a.SQL, "KT_ID", a.Parameter), f.erwartet)
            << f.name << "\n" << a.SQL.toStdString();

        QString Text;
        SchnellsucheSQL_ControlRecs(Felder, "KONTAKTE", f.text, "KT_ID", {}, {}, false, false, Text);
        EXPECT_EQ(Ids(Text, "KT_ID"), f.erwartet) << f.name << "\n" << Text.toStdString();

        // Only KT_ID is asked for, so a hit shows that the table form searches fields of its own
        // choice.
        const SQLAnweisung t =
            SchnellsucheAnweisung_Tabelle("KONTAKTE", f.text, {"KT_ID"}, "KT_ID", {}, {}, false);
        EXPECT_EQ(korv::test::fieldValues(db_->connection(), t.SQL, "KT_ID", t.Parameter), f.erwartet)
            << f.name << "\n" << t.SQL.toStdString();
    }
    // 4 rows with low numbers and 8 from number 10 on. The count also relies on the test that adds
    // a contact having deleted it again.
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM KONTAKTE").toInt(), 12);
}

TEST_F(Schnellsuche, GebundeneAnweisungTraegtNurDenSuchtextAlsWert)
{
    const SQLAnweisung a = SchnellsucheAnweisung_ControlRecs(test::Bindungen({"KT_Name", "KT_Ort"}),
                                                             "KONTAKTE", "Mei_er", {}, {}, {}, false,
                                                             false);
    // The value is bound twice, for the search text and for the joined fields. Small letters, the
    // mask before "_" and the two percent signs make %mei\_er%, 9 characters, hence VARCHAR(9).
    // The ESCAPE clause is always part of this form.
    EXPECT_EQ(a.SQL, R"(SELECT T.* FROM "SUCHE_KONTAKTE" S LEFT JOIN KONTAKTE T ON T."KT_ID" = S."SCHLUESSEL1" WHERE "SUCHTEXT" LIKE CAST(? AS VARCHAR(9)) ESCAPE '\' AND LOWER ( COALESCE("KT_Name",'') || ' ' ||  COALESCE("KT_Ort",'') ) LIKE CAST(? AS VARCHAR(9)) ESCAPE '\';)");
    EXPECT_EQ(a.Parameter, (QVariantList{"%mei\\_er%", "%mei\\_er%"}));
    // The literal form needs the escape clause only where the text holds a wildcard character.
    QString SQL;
    SchnellsucheSQL_ControlRecs(test::Bindungen({"KT_Name"}), "KONTAKTE", "Mei_er", {}, {}, {}, false, false, SQL);
    EXPECT_TRUE(SQL.endsWith(R"(LIKE '%mei\_er%' ESCAPE '\';)")) << SQL.toStdString();
}

TEST_F(Schnellsuche, GrossUndKleinGleichAuchBeiSzUndPolnischenZeichen)
{
    // A text with ß, ł or € is found however it is typed; "SS" stays another text than "ß".
    struct Fall {
        QString text;
        QStringList erwartet;
    };
    // Row 17 spreads the signs over three fields: ß in name and street, € in the note. "ŁÓDŹ ŻORY"
    // also runs from the name into the town. "STRASSE" finds nothing, because small letters turn
    // it into "strasse" and not into "straße".
    const std::vector<Fall> Faelle = {
        {QString::fromUtf8("Größe"), {"17"}},
        {QString::fromUtf8("GRÖßE"), {"17"}},
        {QString::fromUtf8("gRÖße l"), {"17"}},
        {QString::fromUtf8("STRAßE 4"), {"17"}},
        {QString::fromUtf8("straße"), {"17"}},
        {QString::fromUtf8("STRASSE"), {}},
        {QString::fromUtf8("12 €"), {"17"}},
        {QString::fromUtf8("ŁÓDŹ ŻORY"), {"16"}},
        {QString::fromUtf8("łódź"), {"16"}},
    };
    const TDatContRecArray Felder = test::Bindungen({"KT_Name", "KT_Ort", "KT_Adresse1", "KT_Info"});
    for (const Fall& f : Faelle) {
        const SQLAnweisung a =
            SchnellsucheAnweisung_ControlRecs(Felder, "KONTAKTE", f.text, "KT_ID", {}, {}, false, false);
        EXPECT_EQ(korv::test::fieldValues(db_->connection(), a.SQL, "KT_ID", a.Parameter), f.erwartet)
            << f.text.toStdString() << "\n" << a.SQL.toStdString();
        QString Text;
        SchnellsucheSQL_ControlRecs(Felder, "KONTAKTE", f.text, "KT_ID", {}, {}, false, false, Text);
        EXPECT_EQ(Ids(Text, "KT_ID"), f.erwartet) << f.text.toStdString() << "\n" << Text.toStdString();
    }
}

TEST_F(Schnellsuche, FindetDieselbenZeilenWieDerVergleichJederZeile)
{
    // What the search finds through the search texts, against the plain statement that joins and
    // folds the fields of every row: the same rows for every text, in both forms of the statement.
    const QStringList Felder = {"KT_Name", "KT_Ort", "KT_Adresse1", "KT_Info"};
    // The reference reads KONTAKTE directly, without the table of search texts. The typed text is
    // made small, masked and set between percent signs, so "50%" becomes %50\%%. It is passed as a
    // parameter and not through arg(), which keeps its percent signs apart from the placeholder.
    const auto Vergleich = [&](const QString& Text) {
        const QString Muster = u'%' + LikeMaskieren(Text.toLower()) + u'%';
        return korv::test::fieldValues(
            db_->connection(),
            QStringLiteral("SELECT * FROM KONTAKTE WHERE %1LIKE CAST(? AS VARCHAR(200)) ESCAPE '\\' ORDER BY \"KT_ID\"")
                .arg(SuchtextAusdruck(Felder)),
            "KT_ID", {Muster});
    };
    // Several texts cross a field border, such as "r b" out of "Meier" and "Bonn". Others have
    // words that pass one by one but don't stand together: "bonn köln" belongs to two different
    // rows, and in row 17 the empty town leaves two blanks between "größe l" and "lange". There
    // only the comparison of the fields keeps the row out.
    const QStringList Texte = {"meier", "Meier Bonn", "r b", "eier", "e", "bonn köln", "köln",
                               QString::fromUtf8("größe l lange"), "50%", "a_b", "4 preis", "l l",
                               "schulze meiersdorf", "dorf", "x", "O'", "12 €"};
    const TDatContRecArray Recs = test::Bindungen(Felder);
    for (const QString& Text : Texte) {
        // Shift is set because the reference statement has no filter for inactive rows.
        const SQLAnweisung a = SchnellsucheAnweisung_ControlRecs(Recs, "KONTAKTE", Text, "KT_ID", {}, {}, false, true);
        EXPECT_EQ(korv::test::fieldValues(db_->connection(), a.SQL, "KT_ID", a.Parameter), Vergleich(Text))
            << Text.toStdString() << "\n" << a.SQL.toStdString();
        QString Literal;
        SchnellsucheSQL_ControlRecs(Recs, "KONTAKTE", Text, "KT_ID", {}, {}, false, true, Literal);
        EXPECT_EQ(Ids(Literal, "KT_ID"), Vergleich(Text)) << Text.toStdString();
    }
}

TEST_F(Schnellsuche, SuchtextFolgtJederAenderungDerZeile)
{
    // The texts are the database's: rows written by any statement (an import, another program)
    // are found as they now are.
    const TDatContRecArray Felder = test::Bindungen({"KT_Name", "KT_Ort"});
    const auto Gefunden = [&](const QString& Text) {
        const SQLAnweisung a = SchnellsucheAnweisung_ControlRecs(Felder, "KONTAKTE", Text, "KT_ID", {}, {}, false, true);
        return korv::test::fieldValues(db_->connection(), a.SQL, "KT_ID", a.Parameter);
    };
    // Written straight to the table, not through the builders, so the search text can only come
    // from the database itself.
    db_->exec(R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (90,'Pedalfabrik'))");
    EXPECT_EQ(Gefunden("pedalfabrik"), QStringList{"90"});
    // The old word must be gone as well as the new one found; a text that was only added to would
    // still answer to "pedalfabrik".
    db_->exec(R"(UPDATE KONTAKTE SET "KT_Name" = 'Kurbelhaus', "KT_Ort" = 'Gera' WHERE "KT_ID" = 90)");
    EXPECT_EQ(Gefunden("pedalfabrik"), QStringList{});
    EXPECT_EQ(Gefunden("kurbelhaus gera"), QStringList{"90"});
    // The search text points to its contact through the key. If it kept 90 when the contact
    // becomes 91, the join would find no fields to compare.
    db_->exec(R"(UPDATE KONTAKTE SET "KT_ID" = 91 WHERE "KT_ID" = 90)");
    EXPECT_EQ(Gefunden("kurbelhaus"), QStringList{"91"});
    db_->exec(R"(DELETE FROM KONTAKTE WHERE "KT_ID" = 91)");
    EXPECT_EQ(Gefunden("kurbelhaus"), QStringList{});
    // A search cannot show a text left behind by a deleted contact: the LEFT JOIN gives it empty
    // fields, and these don't match. Only the equal number of rows in both tables proves that the
    // text went too.
    EXPECT_EQ(db_->connection().selectValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(SuchtextTabelle("KONTAKTE"))).toInt(),
              db_->connection().selectValue("SELECT COUNT(*) FROM KONTAKTE").toInt());
}

TEST_F(Schnellsuche, GanzeNummerKommtUeberDenIndexZuerst)
{
    // A typed number that is the whole of an indexed integer field lists those rows first; the
    // rows that hold it inside a text follow, exactly those the search finds anyway.
    const auto Gefunden = [&](const QString& Text) {
        // No sort field is given, so the order checked below is the one the search itself sets.
        const SQLAnweisung a = SchnellsucheAnweisung_Tabelle("ARTIKEL", Text, {"ART_ID"}, {}, {}, {}, true);
        return korv::test::fieldValues(db_->connection(), a.SQL, "ART_ID", a.Parameter);
    };
    // 4711 is the whole key of one article and comes first although 12 is the smaller number. A
    // sort field, as in the test with ORDER BY, would put 12 first.
    EXPECT_EQ(Gefunden("4711"), (QStringList{"4711", "12"}));
    // The same for the barcode field, with a number too large for 32 bits: article 14 holds it as
    // its barcode, article 15 inside the text for its maker.
    EXPECT_EQ(Gefunden("4006381333931"), (QStringList{"14", "15"}));
    // Not the number as written: no first rows, the same rows as ever.
    QStringList Ohne = Gefunden("04711");
    EXPECT_TRUE(Ohne.isEmpty());
    QString Literal;
    SchnellsucheSQL_Tabelle("ARTIKEL", "4711", {"ART_ID"}, {}, {}, {}, true, Literal);
    EXPECT_EQ(Ids(Literal, "ART_ID"), (QStringList{"4711", "12"})) << Literal.toStdString();
    // Without integer fields the number is only text.
    const SQLAnweisung t = SchnellsucheAnweisung_Tabelle("ARTIKEL", "4711", {"ART_ID"}, {}, {}, {}, false);
    EXPECT_EQ(korv::test::fieldValues(db_->connection(), t.SQL, "ART_ID", t.Parameter), QStringList{"12"});
}
