// The ordinary search of a data window over its control records: typed values by pattern or
// equality, ranges, and finished or inactive rows left out unless Shift is held; what it renders
// and what it finds in a real database, also for values that try to break out of their literal.
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"

#include <gtest/gtest.h>

using namespace korv;
using korv::test::TestDatabase;

namespace {

// Turns control records into the conditions of a window search and checks both the exact SQL text
// and the rows it finds. Test::Bindungen makes the records, AddWhere_RecArr adds their conditions
// to a TSQL_Select, SQLausgeben renders them, and Ids runs the statement and returns the sorted
// keys. One database is filled once and shared by the whole suite, so a test that adds rows has to
// remove them again. The clock is fixed because the rule for finished rentals depends on the
// current day.
class Fenstersuche : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        test::TabellenAnlegen(*db_, {"AUFTRAG", "MIETHEAD", "KONTAKTE"});
        // The rows sit on the edges of the rules. States are stored in mixed case, and 'Storniert
        // ' ends in a blank. Rental 1 starts on day 46003, the day of the fixed clock, and rental
        // 2 one day earlier. Contact 3 leaves KT_inaktiv NULL.
        db_->exec({
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand","WSA_ErledigenBis_DT") VALUES (1,'Rad O''Neill','offen',46000))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand","WSA_ErledigenBis_DT") VALUES (2,'Rad','GEBUCHT',46001))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand","WSA_ErledigenBis_DT") VALUES (3,'Bremse','erledigt',46002))",
            R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand","WSA_ErledigenBis_DT") VALUES (4,'Rad','Storniert ',46010))",
            R"(INSERT INTO MIETHEAD ("MIH_ID","MIH_Zustand","MIH_Start_Datum_Zahl") VALUES (1,'ERLEDIGT',46003))",
            R"(INSERT INTO MIETHEAD ("MIH_ID","MIH_Zustand","MIH_Start_Datum_Zahl") VALUES (2,'ERLEDIGT',46002))",
            R"(INSERT INTO MIETHEAD ("MIH_ID","MIH_Zustand","MIH_Start_Datum_Zahl") VALUES (3,'offen',40000))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_inaktiv") VALUES (1,'Aktiv',FALSE))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_inaktiv") VALUES (2,'Inaktiv',TRUE))",
            R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (3,'Ohne Angabe'))",
        });
        SQLDatenbankSetzen(&db_->connection());
    }
    static void TearDownTestSuite()
    {
        // The SQL layer was given a pointer to this connection, so it is cleared before the
        // database is deleted.
        SQLDatenbankSetzen(nullptr);
        delete db_;
    }
    void SetUp() override
    {
        // A quarter into day 46003. The search compares with the whole day, so a rental dated
        // 46003 still counts as starting today.
        SQLUmgebung.Jetzt = [] { return 46003.25; };
    }
    void TearDown() override
    {
        SQLUmgebung.Jetzt = nullptr;
    }
    static QStringList Ids(const QString& SQL, const QString& Feld)
    {
        QStringList r = korv::test::fieldValues(db_->connection(), SQL, Feld);
        // Keys are sorted as texts, so expected lists must be in text order, where "10" would come
        // before "2".
        r.sort();
        return r;
    }
    static TestDatabase* db_;
};
TestDatabase* Fenstersuche::db_ = nullptr;

// Builds the records for an order search. An argument left out stays an invalid QVariant and adds
// no condition.
TDatContRecArray Auftragsfelder(const QVariant& Aufgabe, const QVariant& Von = {},
                                const QVariant& Bis = {})
{
    TDatContRecArray a = test::Bindungen({"WSA_Aufgabe", "WSA_Zustand", "WSA_ErledigenBis_DT"});
    // The records count from 1 in the order of the names: 1 is the task, 2 the state, 3 the due
    // date. The state gets no value and serves only to leave out finished rows.
    a[1].Wert = Aufgabe;
    a[3].Wert = Von;
    a[3].Wert_Max = Bis;
    return a;
}

} // namespace

TEST_F(Fenstersuche, TextDerSuche)
{
    TSQL_Select s;
    s.AddWhere_RecArr(Auftragsfelder("rad"), "AUFTRAG", false);
    // The state patterns carry no percent signs, so they exclude only the exact words in whatever
    // case. 'Storniert ' with its blank therefore stays in the result.
    EXPECT_EQ(s.SQLausgeben(), R"(Select * FROM AUFTRAG WHERE  UPPER("WSA_Aufgabe") LIKE UPPER('%rad%') AND  UPPER("WSA_Zustand") NOT LIKE UPPER('ERLEDIGT') AND  UPPER("WSA_Zustand") NOT LIKE UPPER('GEBUCHT') AND  UPPER("WSA_Zustand") NOT LIKE UPPER('INAKTIV') AND  UPPER("WSA_Zustand") NOT LIKE UPPER('STORNIERT');)");

    TDatContRecArray m = test::Bindungen({"MIH_Zustand"});
    TSQL_Select r;
    r.AddWhere_RecArr(m, "MIETHEAD", false);
    // For rentals the state words are matched as "contains", and a finished rental stays visible
    // if it starts on day 46003 or later.
    EXPECT_EQ(r.SQLausgeben(), R"(Select * FROM MIETHEAD WHERE ( UPPER("MIH_Zustand") NOT LIKE UPPER('%ERLEDIGT%') OR "MIH_Start_Datum_Zahl">= '46003' ) AND ( UPPER("MIH_Zustand") NOT LIKE UPPER('%GEBUCHT%') OR "MIH_Start_Datum_Zahl">= '46003' ) AND ( UPPER("MIH_Zustand") NOT LIKE UPPER('%INAKTIV%') OR "MIH_Start_Datum_Zahl">= '46003' ) AND ( UPPER("MIH_Zustand") NOT LIKE UPPER('%STORNIERT%') OR "MIH_Start_Datum_Zahl">= '46003' );)");

    TSQL_Select k;
    k.AddWhere_RecArr(test::Bindungen({"KT_Name", "KT_inaktiv"}), "KONTAKTE", false);
    // A comparison with NULL is not true in SQL, so without the IS NULL part contacts that have no
    // entry would vanish. KT_Name has no value and adds nothing.
    EXPECT_EQ(k.SQLausgeben(), R"(Select * FROM KONTAKTE WHERE ( "KT_inaktiv"<> 'TRUE' OR "KT_inaktiv" IS NULL  );)");

    // Without a table the tables of the records are taken.
    TSQL_Select o;
    o.AddWhere_RecArr(test::Bindungen({"KT_Name"}), "", false);
    EXPECT_EQ(o.SQLausgeben(), "Select * FROM KONTAKTE;");
}

TEST_F(Fenstersuche, FindetWasEsSoll)
{
    struct Fall {
        const char* name;
        TDatContRecArray felder;
        QString tabelle;
        bool shift;
        QString idFeld;
        QStringList erwartet;
    };
    // "rad" stands in orders 1, 2 and 4, and without Shift order 2 drops out as GEBUCHT. The range
    // 46000 to 46002 includes both ends and gives 1, 2 and 3. A lower bound alone means equality,
    // so 46001 finds only order 2. Of the rentals, 2 is missing: it is finished and starts before
    // 46003, while 3 is old but open.
    const std::vector<Fall> Faelle = {
        {"Muster ohne Großschreibung", Auftragsfelder("rad"), "AUFTRAG", false, "WSA_ID", {"1", "4"}},
        {"mit Shift alle", Auftragsfelder("rad"), "AUFTRAG", true, "WSA_ID", {"1", "2", "4"}},
        {"Apostroph im Wert", Auftragsfelder("O'Neill"), "AUFTRAG", false, "WSA_ID", {"1"}},
        {"Ausbruchsversuch", Auftragsfelder("x' OR '1'='1"), "AUFTRAG", true, "WSA_ID", {}},
        {"Bereich von bis", Auftragsfelder({}, 46000, 46002), "AUFTRAG", true, "WSA_ID", {"1", "2", "3"}},
        {"Gleichheit ohne Bereich", Auftragsfelder({}, 46001), "AUFTRAG", true, "WSA_ID", {"2"}},
        {"erledigte Miete ab heute", test::Bindungen({"MIH_Zustand"}), "MIETHEAD", false, "MIH_ID", {"1", "3"}},
        {"inaktive Kontakte fehlen", test::Bindungen({"KT_Name", "KT_inaktiv"}), "KONTAKTE", false, "KT_ID", {"1", "3"}},
        {"inaktive mit Shift", test::Bindungen({"KT_Name", "KT_inaktiv"}), "KONTAKTE", true, "KT_ID", {"1", "2", "3"}},
    };
    for (const Fall& f : Faelle) {
        TSQL_Select s;
        s.AddWhere_RecArr(f.felder, f.tabelle, f.shift);
        const QString SQL = s.SQLausgeben();
        EXPECT_EQ(Ids(SQL, f.idFeld), f.erwartet) << f.name << "\n" << SQL.toStdString();
    }
    // The breakout value was run as part of a statement, and the four seeded orders must still be
    // there.
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM AUFTRAG").toInt(), 4);
}

TEST_F(Fenstersuche, WerteLesenMitTextschluessel)
{
    QVariant Wert;
    WertAusTabelleLesen("WSA_ID", "WSA_Aufgabe", "o'nei", {}, {}, {}, {}, Wert);
    EXPECT_EQ(Wert.toInt(), 1) << "a text key matches as contains, without case";
    // Three tasks contain "Rad", so the second key has to apply as well to single out order 4. Its
    // trailing blank must come back untrimmed.
    WertAusTabelleLesen_Var2("WSA_Zustand", "WSA_Aufgabe", "Rad", "WSA_ID", 4, Wert);
    EXPECT_EQ(Wert.toString(), "Storniert ");
    QString Zwei;
    ZweiWerteAusTabelleLesen("AUFTRAG", "WSA_Aufgabe", "WSA_Zustand", "WSA_ID", "1", {}, {}, Zwei);
    EXPECT_EQ(Zwei, "Rad O'Neill | offen");
    WertAusTabelleLesenGleich("WSA_ID", "WSA_Aufgabe", "Rad O'Neill", "WSA_Zustand", "offen", {}, {}, Wert);
    EXPECT_EQ(Wert.toInt(), 1);
    // The equality form respects case, so the same text in small letters misses. Wert held 1
    // before and must become invalid.
    WertAusTabelleLesenGleich("WSA_ID", "WSA_Aufgabe", "rad o'neill", {}, {}, {}, {}, Wert);
    EXPECT_FALSE(Wert.isValid());
    // "Rad" stands in orders 1, 2 and 4. Of their states, offen and "Storniert " contain a small
    // "e", but GEBUCHT does not, so a count without case would give 3.
    EXPECT_EQ(DatensaetzeZaehlenLike("WSA_Aufgabe", "Rad", "WSA_Zustand", "e"), 2);
    {
        ui::ScriptedDialogs Dialoge;
        // With no table known for the field there is nothing to count: the result is 0, with
        // exactly one message.
        EXPECT_EQ(DatensaetzeZaehlenLike("Gibt_Es_Nicht", "x"), 0);
        ASSERT_EQ(Dialoge.asked().size(), 1);
        EXPECT_TRUE(Dialoge.asked()[0].text.startsWith(
            "Es wurde keine Tabelle zu Tabellenfeld \"Gibt_Es_Nicht\" gefunden."));
    }
}

TEST_F(Fenstersuche, TextDenDieDatenbankNichtHaltenKannWirdAbgelehnt)
{
    // A character outside WIN1250 is refused with a message; nothing is stored half.
    ui::ScriptedDialogs Dialoge;
    auto s = std::make_unique<TSQL_Insert>();
    s->AddSet("KT_ID", 9);
    s->AddSet("KT_Name", QString::fromUtf8("Rad \xF0\x9F\x9A\xB2"));
    EXPECT_FALSE(SQLObjektAusfuehren(std::move(s)));
    ASSERT_EQ(Dialoge.asked().size(), 1);
    EXPECT_TRUE(Dialoge.asked()[0].text.startsWith("Die SQL Anweisung:"));
    // Looks by key, not by name, so a row stored with a cut or empty name would be noticed too.
    EXPECT_EQ(db_->connection().selectValue(R"(SELECT COUNT(*) FROM KONTAKTE WHERE "KT_ID" = 9)").toInt(), 0);
}

TEST_F(Fenstersuche, GebundeneSucheFindetGetipptenTextWieErSteht)
{
    // Two pairs that differ only where a wildcard could stand: 20 and 21 for the percent sign, 22
    // and 23 for the underscore.
    db_->exec({
        R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (20,'Kette 50% geölt','offen'))",
        R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (21,'Kette 500 km','offen'))",
        R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (22,'Nabe_vorn','offen'))",
        R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Aufgabe","WSA_Zustand") VALUES (23,'Nabe vorn','offen'))",
    });
    struct Fall {
        QVariant aufgabe;
        QStringList erwartet;
    };
    // Taken as wildcards, "50%" would also find 21, "nabe_" also 23, and "_" any task that is not
    // empty. Only 20 and 22 may appear.
    const std::vector<Fall> Faelle = {
        {"50%", {"20"}},
        {"_", {"22"}},
        {"nabe_", {"22"}},
        {"o'neill", {"1"}},
        {"'; DELETE FROM AUFTRAG; --", {}},
        {"rad", {"1", "4"}}, // "Storniert " with its blank is no exact state word
    };
    for (const Fall& f : Faelle) {
        TSQL_Select s;
        s.WerteBinden = true;
        s.AddWhere_RecArr(Auftragsfelder(f.aufgabe), "AUFTRAG", false);
        data::Dataset q(&db_->connection());
        // Given a dataset, SQLausgeben hands it both the statement and the bound values, so it can
        // be opened directly.
        s.SQLausgeben(&q);
        // The bound value must be the masked text between two percent signs. This shows that the
        // value travels as a parameter and that only the outer signs act as wildcards.
        EXPECT_TRUE(q.params().contains(u'%' + LikeMaskieren(f.aufgabe.toString()) + u'%'))
            << q.sql().toStdString();
        q.open();
        QStringList Ids;
        for (; !q.eof(); q.next())
            Ids << q.fieldByName("WSA_ID")->asString();
        Ids.sort();
        EXPECT_EQ(Ids, f.erwartet) << f.aufgabe.toString().toStdString();

        // The same search written with literals finds the same rows.
        TSQL_Select t;
        t.AddWhere_RecArr(Auftragsfelder(f.aufgabe), "AUFTRAG", false);
        // The local list Ids hides the fixture's function of that name, so this-> is needed to
        // call it.
        EXPECT_EQ(this->Ids(t.SQLausgeben(), "WSA_ID"), f.erwartet) << t.SQL.toStdString();
    }
    // Four seeded orders plus the four added here: the delete statement typed as a search text
    // removed none.
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM AUFTRAG").toInt(), 8);
    // Other tests expect exactly four orders, so the added rows go again and the order of the
    // tests does not matter.
    db_->exec(R"(DELETE FROM AUFTRAG WHERE "WSA_ID" >= 20)");
}
