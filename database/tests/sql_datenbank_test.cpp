// The builders' statements and the value queries run against a real database made from the
// dictionary; values that try to break out of their literal find exactly their own rows and
// change nothing else.
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"
#include "database/sql/WertAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/HostileValues.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"
#include "platform/report/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace korv;
using namespace Qt::StringLiterals;
using korv::test::TestDatabase;

namespace {

// Renders statements with the SQL builders and the value and search functions, runs them on a real
// database and compares the rows found with lists worked out in C++. The fixture hands the
// connection, a fixed clock and a fixed user name to the global SQL layer before a test and takes
// them away after it. Values go in through AddSet and AddWhere. The statement then runs either
// through SQLObjektAusfuehren or as rendered text through the fixture's Zeilen. Tables are created
// once per database and keep their rows between tests, so a test first deletes the rows it would
// otherwise count.
const QStringList& Boese = test::HostileTexts;
// Plain names stored beside the hostile ones. "Meier" must stay among them, because the IN test
// expects its row next to that of the value under test.
const QStringList Harmlos = {"Meier", "Schulze", "ab"};

// Runs once embedded and once over the Firebird server on loopback.
class SqlDatenbank : public test::DatabaseModeTest {
protected:
    // The base set-up has to run first because db is read right after it. Without a database the
    // method returns before it touches the global settings.
    void SetUp() override
    {
        test::DatabaseModeTest::SetUp();
        if (!db)
            return;
        // insert() reports true only for a database not seen before, so a second test on the same
        // one skips the creation and finds its tables in place.
        if (Angelegt.insert(db).second) {
            FeldRecordsErzeugen();
            test::TabellenAnlegen(*db, {"KONTAKTE", "LIEFERANT", "MIETHEAD", "MIETLINE",
                                        "ARTIKELVK", "POSTLEITZAHLEN", "UMSATZSTEUER", "ARTIKEL"});
        }
        db_ = db;
        SQLDatenbankSetzen(&db->connection());
        // The fraction .5625 is 9/16 and exact in binary, so the first test may compare the stored
        // time with EXPECT_EQ instead of a tolerance.
        SQLUmgebung.Jetzt = [] { return 46003.5625; };
        SQLUmgebung.Benutzer = [] { return QStringLiteral("Kasse1"); };
    }
    // Also runs when SetUp returned early, and setting the pointer and both functions to null
    // again does no harm then.
    void TearDown() override
    {
        SQLDatenbankSetzen(nullptr);
        SQLUmgebung.Jetzt = nullptr;
        SQLUmgebung.Benutzer = nullptr;
    }

    // All rows of a select as texts of one field, sorted.
    static QStringList Zeilen(const QString& SQL, const QString& Feld = "KT_Name")
    {
        data::Dataset q(&db_->connection());
        q.setSql(SQL);
        q.open();
        q.fetchAll();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.fieldByName(Feld)->asString();
        // The statements carry no ORDER BY, so the row order is undefined. Expected lists must be
        // sorted by the same QStringList::sort to compare equal. Duplicates stay in and would show
        // up as a difference.
        r.sort();
        return r;
    }

    static QStringList Alle() { return Zeilen("SELECT \"KT_Name\" FROM KONTAKTE"); }

    // The set holds bare pointers. It is emptied along with the suite, since a database created
    // later could get an old address and would then be taken for one that already has its tables.
    static void TearDownTestSuite()
    {
        Angelegt.clear();
        test::DatabaseModeTest::TearDownTestSuite();
    }

    // Static so that the static helpers, and lambdas without a capture such as Treffer, can reach
    // the database of the running test.
    static inline TestDatabase* db_ = nullptr;
    // A set rather than a flag: googletest runs a test in one mode and then in the next, so the
    // database may change from test to test and come back.
    static inline std::set<TestDatabase*> Angelegt;
};

// Models a search in plain C++: it filters the stored names with a predicate and sorts them as
// Zeilen does. The expectation is computed because one name may contain another, so a pattern can
// rightly find several rows.
QStringList Erwartet(const QStringList& Namen, const std::function<bool(const QString&)>& Trifft)
{
    QStringList r;
    for (const QString& n : Namen)
        if (Trifft(n))
            r << n;
    r.sort();
    return r;
}

} // namespace

TEST_P(SqlDatenbank, BeispieleLaufenUndSchreibenWasSieSollen)
{
    // Other tests leave their rows in the shared database. Without this the selects without a
    // condition and the count of exactly one contact below would not hold.
    db_->exec({"DELETE FROM MIETLINE", "DELETE FROM MIETHEAD", "DELETE FROM ARTIKELVK",
               "DELETE FROM KONTAKTE", "DELETE FROM POSTLEITZAHLEN"});
    // Day 46003, asked for below, lies between 46000 and 46010, so both date conditions hold for
    // rental 17. The state is stored as 'Nrw' to be looked up in another case.
    db_->exec({"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Datum_Zahl\", \"MIH_Ziel_Datum_Zahl\") "
               "VALUES (17, 46000, 46010)",
               "INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", \"MIL_Anzahl\", \"MIL_Objekt_ID\") "
               "VALUES (17, 2, 1, 5)",
               "INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\") VALUES (17, 1)",
               "INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\") VALUES (17, 2)",
               "INSERT INTO POSTLEITZAHLEN (\"PLZ_PLz\", \"PLZ_Ort\", \"PLZ_Bundesland\") "
               "VALUES ('50667', 'Köln', 'Nrw')"});

    auto Einfuegen = std::make_unique<TSQL_Insert>();
    Einfuegen->AddTable("KONTAKTE");
    Einfuegen->AddSet("KT_ID", 812);
    Einfuegen->AddSet("KT_Anrede", "Firma");
    // The builder is moved into the call, so the pointer is empty afterwards and the object cannot
    // be used again here.
    ASSERT_TRUE(SQLObjektAusfuehren(std::move(Einfuegen)));
    // The insert named neither the user nor the time column. Both values come from the functions
    // placed in SQLUmgebung, and the select needs no condition because the table holds just this
    // row.
    EXPECT_EQ(db_->connection().selectValue("SELECT \"KT_created_User\" FROM KONTAKTE").toString(),
              "Kasse1");
    EXPECT_EQ(db_->connection().selectValue("SELECT \"KT_created_DT\" FROM KONTAKTE").toDouble(),
              46003.5625);

    auto Aendern = std::make_unique<TSQL_Update>();
    Aendern->AddTable("MIETLINE");
    Aendern->AddWhere("MIL_Head_ID", 17, "=");
    Aendern->AddWhere("MIL_Zeile", 2, "=");
    Aendern->AddSet("MIL_Anzahl", 3);
    ASSERT_TRUE(SQLObjektAusfuehren(std::move(Aendern)));

    // No table is named here. The builder has to derive both from the fields and the join, even
    // though a field of the second table is added only after the conditions.
    TSQL_Select Verkn;
    Verkn.AddFeld("MIH_ID");
    Verkn.AddJoin("MIH_ID", "MIL_Head_ID");
    Verkn.AddWhere("MIH_Start_Datum_Zahl", 46003, "<=");
    Verkn.AddWhere("MIH_Ziel_Datum_Zahl", 46003, ">=");
    Verkn.AddFeld("MIL_Anzahl");
    Verkn.AddFeld("MIL_Objekt_ID");
    EXPECT_EQ(Zeilen(Verkn.SQLausgeben(), "MIL_Anzahl"), QStringList{"3"});
    // The same lookup with the joined table's field and condition named first finds the same line.
    TSQL_Select Umgekehrt;
    Umgekehrt.AddFeld("MIL_Anzahl");
    Umgekehrt.AddWhere("MIL_Objekt_ID", 5, "=");
    Umgekehrt.AddJoin("MIH_ID", "MIL_Head_ID");
    Umgekehrt.AddWhere("MIH_Start_Datum_Zahl", 46003, "<=");
    EXPECT_EQ(Zeilen(Umgekehrt.SQLausgeben(), "MIL_Anzahl"), QStringList{"3"});

    TSQL_Select Plz;
    Plz.AddFeld("PLZ_Ort");
    // The typed "nrw" differs in case from the stored 'Nrw', so the row is found only if LIKE
    // compares without case.
    Plz.AddWhere("PLZ_Bundesland", "nrw", "LIKE");
    EXPECT_EQ(Zeilen(Plz.SQLausgeben(), "PLZ_Ort"), QStringList{"Köln"});

    auto Loeschen = std::make_unique<TSQL_Delete>();
    Loeschen->AddWhere("ARTVK_ID", 17, "=");
    Loeschen->AddWhere("ARTVK_Zeile", 1, "<>");
    ASSERT_TRUE(SQLObjektAusfuehren(std::move(Loeschen)));
    EXPECT_EQ(db_->connection().selectValue("SELECT LIST(\"ARTVK_Zeile\") FROM ARTIKELVK").toString(), "1");

    QVariant Wert;
    WertAusTabelleLesen("KT_Anrede", "KT_ID", "812", {}, {}, {}, {}, Wert);
    EXPECT_EQ(Wert.toString(), "Firma");
    // Wert still holds "Firma" from the call before. A miss must reset it to an invalid variant,
    // or the caller would take the old value for a hit.
    WertAusTabelleLesen("KT_Anrede", "KT_ID", "813", {}, {}, {}, {}, Wert);
    EXPECT_FALSE(Wert.isValid());
    EXPECT_EQ(DatensaetzeZaehlen("UMSATZSTEUER"), 0);
    EXPECT_EQ(DatensaetzeZaehlen("KONTAKTE"), 1);
    // Contact 812 was inserted without a name, so it is the one row counted as lacking a value.
    EXPECT_EQ(DatensaetzeOhneWertZaehlen("KONTAKTE", "KT_Name"), 1);

    // Executed directly: the statement runs on the scratch query; an error reaches the caller.
    TSQL_Delete Direkt;
    Direkt.AddWhere("ARTVK_ID", 17, "=");
    Direkt.ausfuehren();
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM ARTIKELVK").toInt(), 0);
    TSQL_Delete Falsch;
    Falsch.AddWhere("ARTVK_ID", "keine Zahl", "=");
    // ausfuehren() throws on a database error, whereas SQLObjektAusfuehren shows a message and
    // returns false. Callers of the direct form have to catch.
    EXPECT_THROW(Falsch.ausfuehren(), std::exception);
}

TEST_P(SqlDatenbank, BoeseWerteFindenGenauIhreZeilenUndAendernNichtsSonst)
{
    db_->exec("DELETE FROM KONTAKTE");
    const QStringList Namen = Boese + Harmlos;
    // The key is the list position plus one, so a lookup can be checked with indexOf. Name and
    // town get the same text, which lets a condition on either column find the same row.
    for (int i = 0; i < Namen.size(); ++i) {
        auto s = std::make_unique<TSQL_Insert>();
        s->AddSet("KT_ID", i + 1);
        s->AddSet("KT_Name", Namen[i]);
        s->AddSet("KT_Ort", Namen[i]);
        ASSERT_TRUE(SQLObjektAusfuehren(std::move(s))) << Namen[i].toStdString();
    }
    QStringList Sortiert = Namen;
    Sortiert.sort();
    // Stops the test if a value was changed on its way in, since the searches below would then be
    // compared with texts that are not stored.
    ASSERT_EQ(Alle(), Sortiert) << "stored as typed";

    for (const QString& v : Namen) {
        SCOPED_TRACE(v.toStdString());
        const QString Gross = v.toUpper();

        TSQL_Select Gleich;
        Gleich.AddFeld("KT_Name");
        Gleich.AddWhere("KT_Name", v, "=");
        // Equality means the whole text in its exact case and finds one row, which requires that
        // no name occurs twice in the list.
        EXPECT_EQ(Zeilen(Gleich.SQLausgeben()), QStringList{v});

        TSQL_Select Like;
        Like.AddFeld("KT_Name");
        Like.AddWhere("KT_Name", v, "LIKE");
        // LIKE means "contains, without case". A percent sign or underscore inside the value
        // counts as itself, just as contains() treats it.
        EXPECT_EQ(Zeilen(Like.SQLausgeben()),
                  Erwartet(Namen, [&](const QString& n) { return n.toUpper().contains(Gross); }));

        TSQL_Select Oder;
        Oder.AddFeld("KT_Name");
        Oder.AddWhereOder("KT_Name", v, "=", "KT_Ort", v, "LIKE");
        EXPECT_EQ(Zeilen(Oder.SQLausgeben()),
                  Erwartet(Namen, [&](const QString& n) { return n == v || n.toUpper().contains(Gross); }));

        TSQL_Select Spalten;
        Spalten.AddFeld("KT_Name");
        Spalten.AddWhere_InSpalte1Oder2(v, "KT_Name", "KT_Ort", "=");
        EXPECT_EQ(Zeilen(Spalten.SQLausgeben()), QStringList{v});

        TSQL_Select Liste;
        Liste.AddFeld("KT_Name");
        // For v = "Meier" the list holds the same value twice, and the row is still expected only
        // once.
        Liste.AddWhere("KT_Name", QStringList{v, "Meier"}, "IN");
        EXPECT_EQ(Zeilen(Liste.SQLausgeben()), Erwartet(Namen, [&](const QString& n) {
                      return n == v || n == "Meier";
                  }));

        QVariant Id;
        WertAusTabelleLesenGleich("KT_ID", "KT_Name", v, {}, {}, {}, {}, Id);
        EXPECT_EQ(Id.toInt(), Namen.indexOf(v) + 1);
        EXPECT_EQ(DatensaetzeZaehlen("KONTAKTE", "KT_Name", v), 1);
        EXPECT_EQ(DatensaetzeZaehlen("KONTAKTE", "KT_Name", v, "KT_Ort", v), 1);
        // This count is case-sensitive, so the model uses contains() without folding, unlike the
        // LIKE condition above.
        EXPECT_EQ(DatensaetzeZaehlenLike("KT_Name", v),
                  Erwartet(Namen, [&](const QString& n) { return n.contains(v); }).size());

        QString Schnell;
        // Both quick searches write their statement into the same string, so it has to be run
        // before the next call overwrites it.
        SchnellsucheSQL_ControlRecs(test::Bindungen({"KT_Name"}), "KONTAKTE", v, {}, {}, {}, false,
                                    false, Schnell);
        EXPECT_EQ(Zeilen(Schnell), Erwartet(Namen, [&](const QString& n) {
                      return n.toLower().contains(v.toLower());
                  }));
        SchnellsucheSQL_Tabelle("KONTAKTE", v, {"KT_Name"}, "KT_Name", {}, {}, false, Schnell);
        EXPECT_EQ(Zeilen(Schnell), Erwartet(Namen, [&](const QString& n) {
                      return n.toLower().contains(v.toLower());
                  }));

        auto Aendern = std::make_unique<TSQL_Update>();
        Aendern->AddSet("KT_Ort", v + "!");
        Aendern->AddWhere("KT_Name", v, "=");
        ASSERT_TRUE(SQLObjektAusfuehren(std::move(Aendern)));
        // The added "!" marks the changed row: exactly one town may end in it. This works only
        // while no stored name ends in "!" itself.
        EXPECT_EQ(Zeilen("SELECT \"KT_Ort\" FROM KONTAKTE WHERE \"KT_Ort\" LIKE '%!'", "KT_Ort"),
                  QStringList{v + "!"});
        // Puts the towns back to the names, because the next pass again relies on both columns
        // being equal. The check after it shows that no statement of this pass altered, added or
        // removed a name.
        db_->exec(QStringLiteral("UPDATE KONTAKTE SET \"KT_Ort\" = \"KT_Name\""));
        EXPECT_EQ(Alle(), Sortiert);
    }

    // Deleting one of them takes exactly that row.
    auto Loeschen = std::make_unique<TSQL_Delete>();
    // The value is itself a delete statement. Taken as a literal it removes one row, whereas run
    // as SQL it would empty the table.
    Loeschen->AddWhere("KT_Name", "'; DELETE FROM KONTAKTE; --", "=");
    ASSERT_TRUE(SQLObjektAusfuehren(std::move(Loeschen)));
    Sortiert.removeOne("'; DELETE FROM KONTAKTE; --");
    EXPECT_EQ(Alle(), Sortiert);

    // The IN list of a column holds every name as its literal.
    data::Dataset q(&db_->connection());
    q.setSql("SELECT \"KT_Name\" FROM KONTAKTE");
    q.open();
    QString InListe;
    FeldwerteVerketten(q, "KT_Name", Tdatentyp::s, InListe);
    TSQL_Select In;
    In.AddFeld("KT_Name");
    // Here the list is a single text that FeldwerteVerketten has already rendered, not a
    // QStringList as above, and the operator is written in lower case.
    In.AddWhere("KT_Name", InListe, "in");
    EXPECT_EQ(Zeilen(In.SQLausgeben()), Sortiert);
}

// Every case-free test of the builders folds the column and the typed value alike, in the
// database: "Straße", "Größe", "ł" and "€" are found in whatever case they are typed, in every
// shape a condition takes, as a literal and as a bound value.
TEST_P(SqlDatenbank, FallfreieVergleicheFaltenSpalteUndWertGleich)
{
    db_->exec("DELETE FROM KONTAKTE");
    // Each text in the last of four columns, so that every column of a group is tried; "Meier"
    // rows beside them must never be found.
    QStringList Gespeichert;
    for (const test::CaseText& t : test::CaseTexts)
        Gespeichert << t.stored;
    // One more row with "Meier" in the fourth column too. It gives the negated conditions a row
    // they must return and brings the total to one more than the case texts.
    Gespeichert << "Meier";
    for (int i = 0; i < Gespeichert.size(); ++i) {
        auto s = std::make_unique<TSQL_Insert>();
        s->AddSet("KT_ID", i + 1);
        s->AddSet("KT_Name", "Meier");
        s->AddSet("KT_Vorname", "Meier");
        s->AddSet("KT_Ort", "Meier");
        s->AddSet("KT_Adresse1", Gespeichert[i]);
        ASSERT_TRUE(SQLObjektAusfuehren(std::move(s)));
    }
    // Runs the builder with literals or bound values and returns the sorted keys. The conditions
    // are added before WerteBinden is set here, so the builder has to choose between the two at
    // rendering. Parameter is read after SQLausgeben for the same reason.
    const auto Treffer = [](TSQL_Select& s, bool Binden) {
        s.WerteBinden = Binden;
        s.AddFeld("KT_ID");
        const QString SQL = s.SQLausgeben();
        data::Dataset q(&db_->connection());
        q.setSql(SQL);
        q.setParams(s.Parameter);
        q.open();
        q.fetchAll();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.fieldByName("KT_ID")->asString();
        r.sort();
        return r;
    };
    // The shapes a condition can take, with the sought column in a different place of the group.
    // Parts that must not hit are chosen to match nothing: no row has the key -1, and the other
    // columns hold only "Meier".
    const std::function<void(TSQL_Select&, const QString&)> Formen[] = {
        [](TSQL_Select& s, const QString& v) { s.AddWhere("KT_Adresse1", v, "LIKE"); },
        [](TSQL_Select& s, const QString& v) { s.AddWhere_InSpalte1Oder2(v, "KT_Name", "KT_Adresse1", "LIKE"); },
        [](TSQL_Select& s, const QString& v) {
            s.AddWhere_InSpalte1Oder2Oder3(v, "KT_Name", "KT_Ort", "KT_Adresse1", "like");
        },
        [](TSQL_Select& s, const QString& v) {
            s.AddWhere_InSpalte1Oder2Oder3Oder4(v, "KT_Name", "KT_Vorname", "KT_Ort", "KT_Adresse1", "LIKE");
        },
        [](TSQL_Select& s, const QString& v) { s.AddWhereOder("KT_Adresse1", v, "LIKE", "KT_ID", -1, "="); },
        [](TSQL_Select& s, const QString& v) { s.AddWhereOder("KT_Name", v, "LIKE", "KT_Adresse1", v, "LIKE"); },
        [](TSQL_Select& s, const QString& v) {
            // Mixes an equality that never holds ("x") with three patterns, so the hit can come
            // only from the last of the four columns.
            s.AddWhereOder4Felder("KT_Name", "x", "=", "KT_Vorname", v, "like", "KT_Ort", v, "LIKE", "KT_Adresse1", v,
                                  "LIKE");
        },
    };
    for (int i = 0; i < test::CaseTexts.size(); ++i) {
        const test::CaseText& t = test::CaseTexts[i];
        // Text i was stored under key i + 1, so that single key is the whole expected result.
        const QStringList Id{QString::number(i + 1)};
        for (const QString& v : t.typed) {
            for (bool Binden : {false, true}) {
                SCOPED_TRACE((v + (Binden ? " gebunden" : " als Literal")).toStdString());
                for (const auto& Form : Formen) {
                    TSQL_Select s;
                    Form(s, v);
                    EXPECT_EQ(Treffer(s, Binden), Id) << s.SQL.toStdString();
                }
            }
        }
        // The whole text in any case: equality without case, and its negation.
        QString Gross;
        // QString::toUpper would turn "Straße" into "STRASSE", which no longer equals the stored
        // text. Folding single characters gives "STRAßE".
        for (const QChar c : t.stored)
            Gross += c.toUpper(); // letter by letter, as the database has it: "ß" stays
        for (const QString& v : {t.stored.toLower(), Gross}) {
            for (bool Binden : {false, true}) {
                SCOPED_TRACE((v + (Binden ? " gebunden" : " als Literal")).toStdString());
                TSQL_Select Gleich;
                Gleich.AddWhere("KT_Adresse1", v, "=upper");
                EXPECT_EQ(Treffer(Gleich, Binden), Id) << Gleich.SQL.toStdString();
                TSQL_Select Nicht;
                Nicht.AddWhere("KT_Adresse1", v, "NOT LIKE");
                // The negation returns every row but one, the "Meier" row included. It relies on
                // the column being filled everywhere, since a NULL would satisfy neither LIKE nor
                // NOT LIKE.
                EXPECT_EQ(Treffer(Nicht, Binden).size(), Gespeichert.size() - 1) << Nicht.SQL.toStdString();
            }
        }
        QVariant Gefunden;
        WertAusTabelleLesen("KT_ID", "KT_Adresse1", t.typed.first(), {}, {}, {}, {}, Gefunden);
        EXPECT_EQ(Gefunden.toInt(), i + 1) << t.typed.first().toStdString();
        // The quick search, over the window's fields and over all text fields of the table.
        for (const QString& v : t.typed) {
            SCOPED_TRACE(v.toStdString());
            QString Schnell;
            // Both fields are searched but only the second holds the text, so the result shows
            // that a later field of the window counts as well.
            SchnellsucheSQL_ControlRecs(test::Bindungen({"KT_Name", "KT_Adresse1"}), "KONTAKTE", v, {}, {}, {},
                                        false, false, Schnell);
            EXPECT_EQ(Zeilen(Schnell, "KT_ID"), Id) << Schnell.toStdString();
            SchnellsucheSQL_Tabelle("KONTAKTE", v, {"KT_ID"}, {}, {}, {}, false, Schnell);
            EXPECT_EQ(Zeilen(Schnell, "KT_ID"), Id) << Schnell.toStdString();
        }
    }

    // A text the database's character set cannot hold stands in no row: nothing is found, and
    // nothing fails.
    for (bool Binden : {false, true}) {
        TSQL_Select Like;
        // The part before the last character could be held by the database, but the search must
        // not fall back on it and find a row by half the text.
        Like.AddWhere("KT_Adresse1", QStringLiteral("Stra\u00DFe \U0001F6B2"), "LIKE");
        EXPECT_TRUE(Treffer(Like, Binden).isEmpty());
        TSQL_Select Oder;
        // Only the half of the OR with the text drops out. The other half must still find key 1.
        Oder.AddWhereOder("KT_Adresse1", QStringLiteral("\U0001F6B2"), "LIKE", "KT_ID", 1, "=");
        EXPECT_EQ(Treffer(Oder, Binden), QStringList{"1"});
        TSQL_Select Nicht;
        Nicht.AddWhere("KT_Adresse1", QStringLiteral("\U0001F6B2"), "NOT LIKE");
        // A text that stands in no row is "not like" in every row, so the full number is expected
        // here, not one less as above.
        EXPECT_EQ(Treffer(Nicht, Binden).size(), Gespeichert.size());
    }
}

// Every letter of the database's character set that has a partner of the other case is found
// typed in that other case: the database folds both sides with one case table.
TEST_P(SqlDatenbank, JederBuchstabeDesZeichensatzesWirdInDerAnderenSchreibungGefunden)
{
    db_->exec("DELETE FROM KONTAKTE");
    // Rows: "x" + small letter + "y" and "z" + capital + "w", each looked for in the other case.
    struct Zeile {
        QString Gespeichert;
        QString Gesucht;
    };
    QList<Zeile> Zeilen;
    // Walks the single-byte codes from "A" upwards and decodes them as code page 1250. Codes that
    // do not give exactly one character are skipped.
    for (int b = 0x41; b < 0x100; ++b) {
        const QString c = report::decodeCodePage(QByteArray(1, char(b)), 1250);
        if (c.size() != 1)
            continue;
        const QChar k = c.at(0).toLower();
        const QChar g = c.at(0).toUpper();
        // Takes a pair once, from its small letter. Characters without a partner are dropped, as
        // are those whose capital the character set lacks: "µ" folds to a Greek capital that is
        // not in 1250.
        if (c.at(0) != k || k == g || !ImDatenbankZeichensatz(QString(g)))
            continue;
        // For "a" the rows are "xay", sought as "XAY", and "zAw", sought as "zaW". The different
        // frames keep the two rows of a letter from matching each other.
        Zeilen.append({u"x"_s + k + u'y', u"X"_s + g + u'Y'});
        Zeilen.append({u"z"_s + g + u'w', u"z"_s + k + u'W'});
    }
    // Keeps the loops below from passing on a nearly empty list. A pair gives two rows, so the 26
    // plain letters yield only 52 and the rest must be accented ones.
    ASSERT_GE(Zeilen.size(), 120);
    for (int i = 0; i < Zeilen.size(); ++i) {
        auto s = std::make_unique<TSQL_Insert>();
        s->AddSet("KT_ID", i + 1);
        s->AddSet("KT_Name", Zeilen[i].Gespeichert);
        ASSERT_TRUE(SQLObjektAusfuehren(std::move(s)));
    }
    for (int i = 0; i < Zeilen.size(); ++i) {
        QVariant Id;
        WertAusTabelleLesen("KT_ID", "KT_Name", Zeilen[i].Gesucht, {}, {}, {}, {}, Id);
        EXPECT_EQ(Id.toInt(), i + 1) << Zeilen[i].Gespeichert.toStdString();
        QString Schnell;
        SchnellsucheSQL_Tabelle("KONTAKTE", Zeilen[i].Gesucht, {"KT_ID"}, {}, {}, {}, false, Schnell);
        // The local list named Zeilen hides the fixture's function, hence the qualified call.
        EXPECT_EQ(SqlDatenbank::Zeilen(Schnell, "KT_ID"), QStringList{QString::number(i + 1)}) << Zeilen[i].Gespeichert.toStdString();
    }
}

TEST_P(SqlDatenbank, FehlerDerDatenbankWerdenGemeldetUndLassenDenBestandStehen)
{
    db_->exec({"DELETE FROM KONTAKTE", "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'A')"});
    {
        // A second row with the same key: the statement and the database's reason are shown.
        ui::ScriptedDialogs Dialoge;
        auto s = std::make_unique<TSQL_Insert>();
        s->AddSet("KT_ID", 1);
        s->AddSet("KT_Name", "B");
        EXPECT_FALSE(SQLObjektAusfuehren(std::move(s)));
        // Asserted rather than expected, because the next lines read the first dialog and must not
        // run without one. Each block has its own ScriptedDialogs, so the count starts at zero.
        ASSERT_EQ(Dialoge.asked().size(), 1);
        EXPECT_TRUE(Dialoge.asked()[0].text.startsWith("Die SQL Anweisung:\r\n INSERT INTO KONTAKTE"))
            << Dialoge.asked()[0].text.toStdString();
        EXPECT_TRUE(Dialoge.asked()[0].text.contains("verursachte einen Fehler:\r\n"));
    }
    {
        // A number that is no number for an integer column.
        ui::ScriptedDialogs Dialoge;
        auto s = std::make_unique<TSQL_Update>();
        s->AddSet("KT_Geburtstag", "kein Datum");
        s->AddWhere("KT_ID", 1, "=");
        EXPECT_FALSE(SQLObjektAusfuehren(std::move(s)));
        EXPECT_EQ(Dialoge.asked().size(), 1);
    }
    {
        // A builder whose check fails runs nothing and reports no database error.
        ui::ScriptedDialogs Dialoge;
        auto s = std::make_unique<TSQL_Delete>();
        // A table but no condition: if this delete ran it would empty the table, and the last
        // check of the test would fail.
        s->AddTable("KONTAKTE");
        EXPECT_FALSE(SQLObjektAusfuehren(std::move(s)));
        EXPECT_EQ(Dialoge.asked().size(), 1);
        // An empty pointer is answered with a message of its own and false. It is the second
        // dialog of this block, hence last().
        EXPECT_FALSE(SQLObjektAusfuehren(std::unique_ptr<TSQL_Delete>()));
        EXPECT_EQ(Dialoge.asked().last().text, "Kein SQL-Objekt gefunden.");
    }
    // Counting a table that does not exist gives 0.
    EXPECT_EQ(DatensaetzeZaehlen("GIBTESNICHT"), 0);
    EXPECT_EQ(DatensaetzeZaehlen("KONTAKTE; DELETE FROM KONTAKTE"), 0);
    // After all the refused statements the one row is still there under its first name, neither
    // doubled nor overwritten by "B".
    EXPECT_EQ(Alle(), QStringList{"A"});
}

// Runs each test above once for every mode that allModes() returns, with the mode in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Modes, SqlDatenbank, ::testing::ValuesIn(korv::test::allModes()),
                         korv::test::modeParamName);
