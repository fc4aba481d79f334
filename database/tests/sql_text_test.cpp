// The statement texts of the SQL builders and the literal of every kind of value, compared
// character for character.
#include "database/sql/SQLeditor.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/dialog/DialogService.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <functional>

using namespace korv;

namespace {

// The fixture needs no database: builders and literal routines return text, which is compared with
// a written-out statement. Table names are found from field names through the dictionary, so that
// must be filled before the first builder runs. The clock and the user come from the shared
// SQLUmgebung; fixed values there make the change stamps the same on each run.
class SqlText : public ::testing::Test {
protected:
    // Once for the suite is enough, since the tests only read the dictionary. Without it a field
    // such as "MIH_ID" could not lead to its table MIETHEAD.
    static void SetUpTestSuite() { FeldRecordsErzeugen(); }
    void SetUp() override
    {
        // Day 46003 plus 0.5625 of a day, which is 13:30. The fraction is 9/16 and so exact in a
        // double; the stamp can be compared as the text '46003.5625' without rounding.
        SQLUmgebung.Jetzt = [] { return 46003.5625; };
        SQLUmgebung.Benutzer = [] { return QStringLiteral("Kasse1"); };
    }
    void TearDown() override
    {
        // SQLUmgebung outlives the test object, so the fixed clock and user are taken out again;
        // otherwise they would still be set when a test of another fixture runs.
        SQLUmgebung.Jetzt = nullptr;
        SQLUmgebung.Benutzer = nullptr;
    }
};

// One case: the label for the failure message, the builder calls and the expected statement. The
// calls are kept as a function, so they run inside Pruefen and not while the list is being put
// together.
struct TextFall {
    const char* name;
    std::function<QString()> bauen;
    QString erwartet;
};

// EXPECT_EQ rather than ASSERT_EQ: a wrong text is reported with its label and the remaining cases
// still run.
void Pruefen(const std::vector<TextFall>& Faelle)
{
    for (const TextFall& f : Faelle)
        EXPECT_EQ(f.bauen(), f.erwartet) << f.name;
}

} // namespace

// A join reads the same whichever of its tables the caller names first: the joined table's
// field, condition or name before the join, the join before or after the fields.
TEST_F(SqlText, VerknuepfungInJederReihenfolge)
{
    // The two arguments of AddJoin decide the places: the table of the first field, MIETHEAD,
    // stands before JOIN, the table of the second, MIETLINE, behind it. The number 2 is written as
    // the quoted literal '2'.
    const QString MitFeldern =
        R"(Select "MIH_ID","MIL_Anzahl" FROM MIETHEAD JOIN MIETLINE ON "MIH_ID" = "MIL_Head_ID" WHERE "MIL_Anzahl"='2';)";
    // Without an AddFeld call the field list becomes "*"; a condition or a join adds no column.
    const QString OhneFelder =
        R"(Select * FROM MIETHEAD JOIN MIETLINE ON "MIH_ID" = "MIL_Head_ID" WHERE "MIL_Anzahl"='2';)";
    // Turns a filling function into a case. Fuellen is captured by value because the returned case
    // is run after this call has ended; a reference to the parameter would dangle by then. A new
    // TSQL_Select is made for each run, so no case inherits the tables of another.
    const auto Fall = [](const char* Name, std::function<void(TSQL_Select&)> Fuellen, const QString& Erwartet) {
        return TextFall{Name,
                        [Fuellen] {
                            TSQL_Select s;
                            Fuellen(s);
                            return s.SQLausgeben();
                        },
                        Erwartet};
    };
    Pruefen({
        Fall("Kopffeld, Verknüpfung, Bedingung, Zeilenfeld",
             [](TSQL_Select& s) {
                 s.AddFeld("MIH_ID");
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
                 s.AddWhere("MIL_Anzahl", 2, "=");
                 s.AddFeld("MIL_Anzahl");
             },
             MitFeldern),
        Fall("Verknüpfung zuerst",
             [](TSQL_Select& s) {
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
                 s.AddWhere("MIL_Anzahl", 2, "=");
                 s.AddFeld("MIH_ID");
                 s.AddFeld("MIL_Anzahl");
             },
             MitFeldern),
        Fall("Bedingung der verknüpften Tabelle vor allem anderen",
             [](TSQL_Select& s) {
                 // The condition makes MIETLINE known before MIETHEAD and before there is a join.
                 // When AddJoin comes last, MIETLINE must leave the FROM list and go behind JOIN,
                 // or it would be read twice.
                 s.AddWhere("MIL_Anzahl", 2, "=");
                 s.AddFeld("MIH_ID");
                 s.AddFeld("MIL_Anzahl");
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
             },
             MitFeldern),
        Fall("verknüpfte Tabelle zuerst genannt",
             [](TSQL_Select& s) {
                 s.AddTable("MIETLINE");
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
                 s.AddFeld("MIH_ID");
                 s.AddWhere("MIL_Anzahl", 2, "=");
                 s.AddFeld("MIL_Anzahl");
             },
             MitFeldern),
        Fall("beide Tabellen genannt, die verknüpfte zuerst",
             [](TSQL_Select& s) {
                 // Both tables are entered by name, in the order opposite to the join, and are
                 // named again through the fields of the join. Each may still appear only once in
                 // the statement.
                 s.AddTable("MIETLINE");
                 s.AddTable("MIETHEAD");
                 s.AddWhere("MIL_Anzahl", 2, "=");
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
             },
             OhneFelder),
        Fall("nur eine Bedingung der verknüpften Tabelle",
             [](TSQL_Select& s) {
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
                 s.AddWhere("MIL_Anzahl", 2, "=");
             },
             OhneFelder),
        // A further table named beside the join stays in the FROM list, before the table the join
        // hangs on: the join's condition names that one.
        Fall("dritte Tabelle neben der Verknüpfung",
             [](TSQL_Select& s) {
                 s.AddWhere("KT_Name", "Meier", "=");
                 s.AddJoin("MIH_ID", "MIL_Head_ID");
                 s.AddWhere("MIL_Anzahl", 2, "=");
             },
             R"(Select * FROM KONTAKTE,MIETHEAD JOIN MIETLINE ON "MIH_ID" = "MIL_Head_ID" WHERE "KT_Name"='Meier' AND "MIL_Anzahl"='2';)"),
    });
}

// One plain example for each kind of statement. The blanks count too: UPDATE and DELETE begin with
// one, and a LIKE condition puts a second one after WHERE.
TEST_F(SqlText, BeispieleDerBuilder)
{
    Pruefen({
        {"Verknüpfung",
         [] {
             TSQL_Select s;
             s.AddFeld("MIH_ID");
             s.AddJoin("MIH_ID", "MIL_Head_ID");
             // Start not after and end not before the same day gives the rentals that cover day
             // 46003. Conditions are joined with AND in the order of the calls.
             s.AddWhere("MIH_Start_Datum_Zahl", 46003, "<=");
             s.AddWhere("MIH_Ziel_Datum_Zahl", 46003, ">=");
             s.AddFeld("MIL_Anzahl");
             s.AddFeld("MIL_Objekt_ID");
             return s.SQLausgeben();
         },
         R"(Select "MIH_ID","MIL_Anzahl","MIL_Objekt_ID" FROM MIETHEAD JOIN MIETLINE ON "MIH_ID" = "MIL_Head_ID" WHERE "MIH_Start_Datum_Zahl"<='46003' AND "MIH_Ziel_Datum_Zahl">='46003';)"},
        {"Bedingung auf der verknüpften Tabelle",
         [] {
             TSQL_Select s;
             s.AddJoin("MIH_ID", "MIL_Head_ID");
             s.AddFeld("MIH_ID");
             s.AddWhere("MIL_Anzahl", 2, "=");
             return s.SQLausgeben();
         },
         R"(Select "MIH_ID" FROM MIETHEAD JOIN MIETLINE ON "MIH_ID" = "MIL_Head_ID" WHERE "MIL_Anzahl"='2';)"},
        {"Boolesche Bedingung",
         [] {
             TSQL_Select s;
             s.AddTable("KONTAKTE");
             // LIEFERANT is named nowhere else; the dictionary finds it from LFT_Kontakt_ID.
             s.AddJoin("KT_ID", "LFT_Kontakt_ID");
             // A Boolean column that was left empty counts as false. A comparison of NULL with
             // 'FALSE' is unknown in SQL and would drop such rows, so the builder adds the IS null
             // part, in brackets so that the OR cannot reach over neighbouring conditions.
             s.AddWhere("KT_inaktiv", "FALSE", "=");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE JOIN LIEFERANT ON "KT_ID" = "LFT_Kontakt_ID" WHERE ("KT_inaktiv"='FALSE' OR "KT_inaktiv" IS null);)"},
        {"Textsuche",
         [] {
             TSQL_Select s;
             s.AddFeld("PLZ_Ort");
             // LIKE means "contains" here: nrw becomes '%nrw%', and UPPER on both sides makes
             // upper and lower case equal.
             s.AddWhere("PLZ_Bundesland", "nrw", "LIKE");
             return s.SQLausgeben();
         },
         R"(Select "PLZ_Ort" FROM POSTLEITZAHLEN WHERE  UPPER("PLZ_Bundesland") LIKE UPPER('%nrw%');)"},
        {"Einfügen",
         [] {
             TSQL_Insert s;
             s.AddTable("KONTAKTE");
             // The caller sets two fields; rendering appends the created user and moment, so the
             // statement has four columns and four values in matching order.
             s.AddSet("KT_ID", 812);
             s.AddSet("KT_Anrede", "Firma");
             return s.SQLausgeben();
         },
         R"(INSERT INTO KONTAKTE ("KT_ID","KT_Anrede","KT_created_User","KT_created_DT") VALUES ('812','Firma','Kasse1','46003.5625');)"},
        {"Ändern",
         [] {
             TSQL_Update s;
             s.AddTable("MIETLINE");
             // The conditions are given before the value on purpose: SET still comes before WHERE.
             // Behind the caller's MIL_Anzahl the builder adds the user and moment of the last
             // change.
             s.AddWhere("MIL_Head_ID", 17, "=");
             s.AddWhere("MIL_Zeile", 2, "=");
             s.AddSet("MIL_Anzahl", 3);
             return s.SQLausgeben();
         },
         R"( UPDATE MIETLINE SET "MIL_Anzahl"='3',"MIL_LastChange_User"='Kasse1',"MIL_LastChange_DT"='46003.5625' WHERE "MIL_Head_ID"='17' AND "MIL_Zeile"='2';)"},
        {"Löschen",
         [] {
             TSQL_Delete s;
             // No table is named, so ARTIKELVK comes from the field of the condition. A delete
             // writes no stamps.
             s.AddWhere("ARTVK_ID", 17, "=");
             s.AddWhere("ARTVK_Zeile", 1, "<>");
             return s.SQLausgeben();
         },
         R"( DELETE FROM ARTIKELVK WHERE "ARTVK_ID"='17' AND "ARTVK_Zeile"<>'1';)"},
    });
}

TEST_F(SqlText, RandfaelleDesSelect)
{
    Pruefen({
        {"ohne Feld und Bedingung",
         [] {
             TSQL_Select s;
             s.AddTable("KONTAKTE");
             return s.SQLausgeben();
         },
         "Select * FROM KONTAKTE;"},
        {"zwei Tabellen wiederholen die Feldliste",
         [] {
             TSQL_Select s;
             // Two tables stand side by side without a join, and the field list is written once
             // for each of them: 2 fields and 2 tables give 4 columns. With a join, as in the
             // tests above, it is written once.
             s.AddTable("KONTAKTE");
             s.AddTable("UMSATZSTEUER");
             s.AddFeld("KT_Name");
             s.AddFeld("KT_Ort");
             return s.SQLausgeben();
         },
         R"(Select "KT_Name","KT_Ort","KT_Name","KT_Ort" FROM KONTAKTE,UMSATZSTEUER;)"},
        {"leerer Feldname und unbekannte Sortierfelder",
         [] {
             TSQL_Select s;
             s.AddTable("KONTAKTE");
             // A field name made of blanks drops the whole condition, its value 5 included. Sort
             // fields that the dictionary doesn't know are dropped as well, and with none left
             // there is no ORDER BY.
             s.AddWhere("  ", 5, "=");
             s.AddSort("Gibt_Es_Nicht", "Auch_Nicht");
             return s.SQLausgeben();
         },
         "Select * FROM KONTAKTE;"},
        {"Boolesches Feld mit leerem Wert, gleich welcher Operator",
         [] {
             TSQL_Select s;
             // An empty value on a Boolean field is read as false, and the operator gives way:
             // LIKE turns into the same pair of = and IS null that a plain "FALSE" gives.
             s.AddWhere("KT_inaktiv", QVariant(), "LIKE");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE WHERE ("KT_inaktiv"='FALSE' OR "KT_inaktiv" IS null);)"},
        {"Boolesches Feld wahr",
         [] {
             TSQL_Select s;
             // -1 is read as true. The comparison with 'TRUE' needs no IS null part, because an
             // empty column does not count as true.
             s.AddWhere("KT_inaktiv", -1, "=");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE WHERE "KT_inaktiv"='TRUE';)"},
        {"Null mit IS und mit =",
         [] {
             TSQL_Select s;
             // SQLNull is written as the bare word null, not as a quoted literal. The operator is
             // taken over as given, "=" is not turned into IS, and it follows the closing quote of
             // the name without a blank.
             s.AddWhere("KT_Merkmal4", SQLNull(), "IS");
             s.AddWhere("KT_Merkmal4", SQLNull(), "=");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE WHERE "KT_Merkmal4"IS null  AND "KT_Merkmal4"= null ;)"},
        {"ODER-Gruppen mit drei und vier Gliedern",
         [] {
             TSQL_Select s;
             s.AddWhereOder3Felder("KT_Name", "a", "LIKE", "KT_Ort", "b", "=", "KT_ID", SQLNull(), "IS NOT");
             // The LIKE form is recognised in either spelling, and the spelling given is the one
             // written: "like" stays small while both sides still get UPPER. Each OR group has its
             // own brackets, so the AND between two groups keeps them apart.
             s.AddWhereOder4Felder("KT_Name", "x", "=", "KT_Ort", "y", "like", "KT_PLZ", "z", "<",
                                   "KT_ID", 4, ">=");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE WHERE ( UPPER("KT_Name") LIKE UPPER('%a%') OR "KT_Ort"= 'b' OR "KT_ID" IS NULL  ) AND ( "KT_Name"= 'x' OR UPPER("KT_Ort") like UPPER('%y%') OR "KT_PLZ"< 'z' OR "KT_ID">= '4' );)"},
        {"Beispiel der ODER-Gruppe",
         [] {
             TSQL_Select s;
             // Both halves test the same field. An empty MIO_inaktiv is neither equal nor unequal
             // to 'TRUE' in SQL, so only the second half brings in those rows.
             s.AddWhereOder("MIO_inaktiv", "TRUE", "<>", "MIO_inaktiv", SQLNull(), "IS");
             return s.SQLausgeben();
         },
         R"(Select * FROM MIETOBJEKT WHERE ( "MIO_inaktiv"<> 'TRUE' OR "MIO_inaktiv" IS NULL  );)"},
        {"vier Spalten, nur die erste gesetzt",
         [] {
             TSQL_Select s;
             s.AddWhere_InSpalte1Oder2Oder3Oder4("x", "KT_Name", "", "", "", "LIKE");
             return s.SQLausgeben();
         },
         "Select * FROM KONTAKTE;"},
        {"vier Spalten, Lücke vorn",
         [] {
             TSQL_Select s;
             s.AddTable("KONTAKTE");
             // The empty first column name is passed over and the other three form the group; no
             // OR is left with an empty side.
             s.AddWhere_InSpalte1Oder2Oder3Oder4("mei", "", "KT_Name", "KT_Ort", "KT_Adresse1", "LIKE");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE WHERE ( UPPER("KT_Name") LIKE UPPER('%mei%') OR UPPER("KT_Ort") LIKE UPPER('%mei%') OR UPPER("KT_Adresse1") LIKE UPPER('%mei%') );)"},
        {"gleicher Wert in zwei Spalten mit =",
         [] {
             TSQL_Select s;
             // One value is compared with columns of two tables. Both tables go into the FROM list
             // with a comma, since no join was given.
             s.AddWhere_InSpalte1Oder2(7, "KT_ID", "LFT_Kontakt_ID", "=");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE,LIEFERANT WHERE ( "KT_ID"= '7' OR "LFT_Kontakt_ID"= '7' );)"},
        {"clear behält die Sortierung",
         [] {
             TSQL_Select s;
             s.AddFeld("KT_Name");
             s.AddSort("KT_Name", "KT_Ort");
             // The field is gone after clear, hence the "*", but both sort fields are still there.
             // A builder used again with another table brings its old sorting along.
             s.clear();
             s.AddTable("KONTAKTE");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE ORDER BY "KT_Name","KT_Ort";)"},
        {"Anzahl, Summe, Höchstwert, eindeutig",
         [] {
             // Four builders in one case, their statements separated by line breaks. The aggregate
             // forms wrap the one field that was added, and COUNT takes the given name as the
             // heading of its column.
             TSQL_Select a, b, c, d;
             a.AddTable("KONTAKTE");
             a.Aufgabe_SelectCountFeld("Anzahl");
             b.AddFeld("MIL_Anzahl");
             b.Aufgabe_Summieren();
             c.AddFeld("KT_ID");
             c.Aufgabe_MaxWertErmitteln();
             d.AddFeld("KT_Ort");
             d.DistinctSetzen();
             // Both sides are written as quoted names, with no literal. The second field also
             // brings LIEFERANT into the FROM list, which is why KT_Ort appears twice in the
             // expected text.
             d.AddFeldGleichFeld("KT_ID", "LFT_Kontakt_ID");
             return a.SQLausgeben() + "\n" + b.SQLausgeben() + "\n" + c.SQLausgeben() + "\n"
                 + d.SQLausgeben();
         },
         "SELECT COUNT(*) As Anzahl FROM KONTAKTE;\n"
         R"(SELECT SUM("MIL_Anzahl") FROM MIETLINE;)" "\n"
         R"(SELECT MAX("KT_ID") FROM KONTAKTE;)" "\n"
         R"(Select DISTINCT "KT_Ort","KT_Ort" FROM KONTAKTE,LIEFERANT WHERE "KT_ID"="LFT_Kontakt_ID";)"},
        {"Liste für IN aus Text und aus Liste",
         [] {
             TSQL_Select s;
             // A text for IN is split at the commas and trimmed, so "3,7, 9" becomes three
             // literals. Quoted as a whole it would be a single value.
             s.AddWhere("KT_ID", "3,7, 9", "IN");
             // The entries of a list are quoted one by one, which doubles the apostrophe in
             // O'Neill and would keep a comma inside an entry from splitting it.
             s.AddWhere("KT_Name", QStringList{"O'Neill", "Anna"}, "not in");
             return s.SQLausgeben();
         },
         R"(Select * FROM KONTAKTE WHERE "KT_ID"IN('3','7','9') AND "KT_Name"not in('O''Neill','Anna');)"},
    });
}

// A builder that lacks something essential shows a message and returns an empty text, so the
// caller gets no half-finished statement to run.
TEST_F(SqlText, PruefungenZeigenIhreMeldungUndGebenNichts)
{
    struct Fall {
        const char* name;
        std::function<QString()> bauen;
        QStringList meldungen;
    };
    // The common beginning of the messages about the table. The number of tables found follows it,
    // and, in the insert case, their names.
    const QString Tabelle =
        "Ein Datensatz soll geändert oder eingetragen werden, es fehlt aber die eindeutige "
        "Angabe der Tabelle. (";
    const std::vector<Fall> Faelle = {
        {"Select ohne Tabelle",
         [] {
             TSQL_Select s;
             // An unknown field leads to no table, so the select counts 0.
             s.AddFeld("Gibt_Es_Nicht");
             return s.SQLausgeben();
         },
         {Tabelle + "0 Angaben)"}},
        {"Update mit unbekanntem Feld",
         [] {
             TSQL_Update s;
             s.AddTable("MIETLINE");
             // In an update the unknown field counts as an entry of its own beside MIETLINE, which
             // makes 2. The field of the condition adds nothing, as it belongs to MIETLINE too.
             s.AddSet("Gibt_Es_Nicht", 1);
             s.AddWhere("MIL_Head_ID", 1, "=");
             return s.SQLausgeben();
         },
         {Tabelle + "2 Angaben)"}},
        {"Update ohne Bedingung und Werte",
         [] {
             TSQL_Update s;
             // Both checks run and both messages appear, in this order; the first does not end the
             // checking.
             s.AddTable("MIETLINE");
             return s.SQLausgeben();
         },
         {"Es konnte nicht ermittelt werden welcher Datensatz geändert werden soll. ",
          "Es konnte nicht ermittelt werden welche Werte des Datensatzes geändert werden sollen. "}},
        {"Insert in zwei Tabellen",
         [] {
             TSQL_Insert s;
             // The two fields belong to different tables, and an insert can only fill one. The
             // message lists the tables found, one to a line.
             s.AddSet("KT_ID", 1);
             s.AddSet("ART_ID", 1);
             return s.SQLausgeben();
         },
         {Tabelle + "2 Angaben) KONTAKTE\r\nARTIKEL\r\n"}},
        {"Delete ohne Bedingung",
         [] {
             TSQL_Delete s;
             // Naming the table is not enough for a delete. Without a condition the statement
             // would empty KONTAKTE, so nothing is returned.
             s.AddTable("KONTAKTE");
             return s.SQLausgeben();
         },
         {"Es konnte nicht ermittelt werden welcher Datensatz gelöscht werden soll. "}},
    };
    for (const Fall& f : Faelle) {
        // Created anew for each case and before the builder runs, so that asked() holds just the
        // messages of this case.
        ui::ScriptedDialogs Dialoge;
        // QString() compares equal to an empty text too, so this doesn't tell a null string from
        // an empty one.
        EXPECT_EQ(f.bauen(), QString()) << f.name;
        QStringList Gefragt;
        // simplified() trims the text and turns line breaks and runs of blanks into one blank,
        // here and in the expected messages. The wording is compared, the line layout is not.
        for (const ui::DialogQuestion& q : Dialoge.asked())
            Gefragt << q.text.simplified();
        QStringList Erwartet;
        for (const QString& m : f.meldungen)
            Erwartet << m.simplified();
        // Whole lists are compared: a missing, an additional or a wrongly ordered message fails.
        EXPECT_EQ(Gefragt, Erwartet) << f.name;
    }
}

// SQLWertText chooses the form by the field's type in the dictionary; the operator matters for
// LIKE.
TEST_F(SqlText, LiteraleNachDatentyp)
{
    struct Fall {
        QString feld;
        QVariant wert;
        QString op;
        QString erwartet;
    };
    // Numbers and words become 'true' or 'false' on a Boolean field, and a decimal comma becomes a
    // point on a floating-point one. The percent signs are added for "like" in any case and with
    // blanks around it, but not for "not like". A null or missing value gives the empty literal,
    // and apostrophes are doubled: 'x' becomes '''x'''. An unknown field is quoted as it is.
    const std::vector<Fall> Faelle = {
        {"KT_inaktiv", -1, "=", "'true'"},
        {"KT_inaktiv", "nein", "=", "'false'"},
        {"ARTVK_Preis", "12,5", "=", "'12.5'"},
        {"ARTVK_Preis", 12.5, "=", "'12.5'"},
        {"KT_created_DT", 46003.5625, "=", "'46003.5625'"},
        {"KT_Name", "ab", "like", "'%ab%'"},
        {"KT_Name", "ab", " LIKE ", "'%ab%'"},
        {"KT_Name", "ab", "not like", "'ab'"},
        {"KT_Name", QVariant(), "=", "''"},
        {"KT_Name", SQLNull(), "=", "''"},
        {"KT_Name", "O'Neill", "=", "'O''Neill'"},
        {"KT_Name", "'x'", "=", "'''x'''"},
        {"Gibt_Es_Nicht", 17, "=", "'17'"},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(SQLWertText(f.feld, f.wert, f.op), f.erwartet) << f.feld.toStdString() << " "
                                                                   << f.wert.toString().toStdString();

    EXPECT_EQ(WertQuoten(""), "''");
    EXPECT_EQ(WertQuoten("abc"), "'abc'");
    EXPECT_EQ(BezeichnerQuoten("KT_Name"), "\"KT_Name\"");
    // A name that already has its quotes is left alone, so quoting twice does no harm.
    EXPECT_EQ(BezeichnerQuoten("\"KT_Name\""), "\"KT_Name\"");
    EXPECT_EQ(BezeichnerQuoten(""), "\"");
    // SQLBezeichner treats a quote as part of the name and doubles it.
    EXPECT_EQ(SQLBezeichner("a\"b"), "\"a\"\"b\"");
    // The part up to the dot is removed; a name without a dot comes back unchanged.
    EXPECT_EQ(FeldOhneTabellenpraefix("KONTAKTE.KT_Name"), "KT_Name");
    EXPECT_EQ(FeldOhneTabellenpraefix("KT_Name"), "KT_Name");
}

TEST_F(SqlText, ZeitstempelBeimEinfuegenUndAendern)
{
    // A second rendering finds the stamps already in the list; a created moment given by the
    // caller stays, the user is always this workstation's.
    TSQL_Insert s;
    s.AddSet("KT_ID", 1);
    s.AddSet("KT_created_DT", 45000.25);
    s.AddSet("KT_created_User", "Jemand");
    // The stamps keep the places the caller gave them and are not appended a second time. The
    // moment 45000.25 is the caller's, while "Jemand" has been replaced by the user of the
    // environment.
    const QString Erwartet =
        R"(INSERT INTO KONTAKTE ("KT_ID","KT_created_DT","KT_created_User") VALUES ('1','45000.25','Kasse1');)";
    EXPECT_EQ(s.SQLausgeben(), Erwartet);
    EXPECT_EQ(s.SQLausgeben(), Erwartet);

    // A login name longer than the user field is cut to the field's 30 characters.
    SQLUmgebung.Benutzer = [] { return QString(40, 'k'); };
    TSQL_Update l;
    l.AddSet("KT_Name", "x");
    l.AddWhere("KT_ID", 1, "=");
    // With both quotes in the searched text the match means exactly 30 letters; a longer name
    // would have no closing quote there.
    EXPECT_TRUE(l.SQLausgeben().contains("'" + QString(30, 'k') + "'")) << l.SQL.toStdString();
    // The long name must go before the inserts below, because TearDown only runs after the whole
    // test.
    SQLUmgebung.Benutzer = [] { return QStringLiteral("Kasse1"); };

    // A table without a created stamp gets the last-change stamps on insert.
    TSQL_Insert u;
    u.AddSet("CU_User", "x");
    EXPECT_TRUE(u.SQLausgeben().contains(R"("CU_LastChange_DT")")) << u.SQL.toStdString();

    // Text values are cut to the field's length when stored; Null becomes the empty text.
    TSQL_Insert k;
    k.AddSet("KT_ID", 2);
    k.AddSet("KT_Anrede", QString(200, 'x'));
    k.AddSet("KT_Name", SQLNull());
    // The records count from 0 in the order of the calls, so 1 is KT_Anrede and 2 is KT_Name. The
    // statement has not been rendered yet: cutting and the change from Null to empty text already
    // happen in AddSet.
    EXPECT_EQ(k.FeldWertRecArr_Set[1].Wert.toString().size(), FeldlaengeZuFeld("KT_Anrede"));
    EXPECT_EQ(k.FeldWertRecArr_Set[2].Wert.toString(), "");
}

TEST_F(SqlText, ZahlenNachSpaltentyp)
{
    // Date-time and floating-point columns take numbers in the fixed form with "."; every other
    // column gets the number as the program writes it, so a number compared with or written into
    // a text column reads as the user would type it.
    const QDateTime Moment(QDate(1899, 12, 30).addDays(46003), QTime(13, 30));
    struct Fall {
        const char* feld;
        QVariant wert;
        QString erwartet;
    };
    // The same 12.5 reads '12,5' for a text column and '12.5' for a floating-point one; a field
    // outside the dictionary is treated like text. Whole numbers lose their decimals, and 4.0e12,
    // too large for 32 bits, is written out without an exponent.
    const std::vector<Fall> Faelle = {
        {"KT_Name", 12.5, "'12,5'"},             // text
        {"KT_Name", -0.25, "'-0,25'"},
        {"KT_Name", 12, "'12'"},
        {"KT_Name", "12.5", "'12.5'"},           // a text stays as it was typed
        {"KT_Name", Moment, "'46003,5625'"},
        {"KT_ID", 12.0, "'12'"},                 // integer
        {"ART_BarcodeEAN13", 4.0e12, "'4000000000000'"},
        {"Gibt_Es_Nicht", 12.5, "'12,5'"},       // not in the dictionary
        {"ARTVK_AbMenge", 12.5, "'12.5'"},       // floating point
        {"ARTVK_AbMenge", "12,5", "'12.5'"},
        {"KT_created_DT", 46003.5625, "'46003.5625'"}, // date-time
        {"KT_created_DT", Moment, "'46003.5625'"},
        {"KT_created_DT", "46003,5625", "'46003.5625'"},
        {"KT_inaktiv", 1.0, "'true'"},           // Boolean
    };
    // The type name is part of the message because 12 and 12.0 may print alike although they take
    // different paths.
    for (const Fall& f : Faelle)
        EXPECT_EQ(SQLWertText(f.feld, f.wert, "="), f.erwartet)
            << f.feld << " " << f.wert.toString().toStdString() << " (" << f.wert.typeName() << ")";
}

TEST_F(SqlText, MusterFindenPlatzhalterzeichenAlsSichSelbst)
{
    struct Fall {
        QString wert;
        QString op;
        QString erwartet;
    };
    // A backslash goes before "%", "_" and the backslash itself, and only then is the ESCAPE
    // clause added. "not like" masks as well but adds no percent signs around the value, and "="
    // leaves the text alone, since there the characters have no special meaning.
    const std::vector<Fall> Faelle = {
        {"ab", "like", "'%ab%'"},
        {"50%", "like", R"('%50\%%' ESCAPE '\')"},
        {"a_b", "LIKE", R"('%a\_b%' ESCAPE '\')"},
        {"a_b", "not like", R"('a\_b' ESCAPE '\')"},
        {R"(C:\Rad)", "like", R"('%C:\\Rad%' ESCAPE '\')"},
        {"O'Neill", "like", "'%O''Neill%'"},
        {"50%", "=", "'50%'"},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(SQLWertText("KT_Name", f.wert, f.op), f.erwartet) << f.wert.toStdString();

    // In a select the clause follows the folded pattern; the value keeps its case.
    TSQL_Select s;
    s.AddWhere("KT_Name", "50%_x", "LIKE");
    s.AddWhereOder("KT_Ort", "a_b", "LIKE", "KT_ID", 3, "=");
    // Called last but written second: plain conditions come first, then the groups with one value
    // for several columns, then the OR groups. The ESCAPE clause is repeated behind each pattern,
    // as it holds for a single LIKE only.
    s.AddWhere_InSpalte1Oder2("1%", "KT_Name", "KT_Ort", "LIKE");
    EXPECT_EQ(s.SQLausgeben(),
              R"(Select * FROM KONTAKTE WHERE  UPPER("KT_Name") LIKE UPPER('%50\%\_x%') ESCAPE '\' AND ( UPPER("KT_Name") LIKE UPPER('%1\%%') ESCAPE '\' OR UPPER("KT_Ort") LIKE UPPER('%1\%%') ESCAPE '\' ) AND ( UPPER("KT_Ort") LIKE UPPER('%a\_b%') ESCAPE '\' OR "KT_ID"= '3' );)");
}

TEST_F(SqlText, GebundeneWerteStehenNichtImText)
{
    // A window's search binds its values: the text holds markers, the values travel beside it in
    // the order of the markers; names and fixed words stay in the text.
    TSQL_Select s;
    s.WerteBinden = true;
    // The bound value is not quoted, so its apostrophe stays single. Its 11 characters and the two
    // percent signs give VARCHAR(13), and the ESCAPE clause is written even though nothing had to
    // be masked.
    s.AddWhere("KT_Name", "O'Neill; --", "LIKE");
    s.AddWhere("KT_ID", 7, "=");
    // A Boolean condition and a Null take no marker. Five comparisons were added here, but only
    // three values are bound.
    s.AddWhere("KT_inaktiv", "nein", "=");
    s.AddWhereOder("KT_Ort", "x", "=", "KT_PLZ", SQLNull(), "IS");
    EXPECT_EQ(s.SQLausgeben(),
              R"(Select * FROM KONTAKTE WHERE  UPPER("KT_Name") LIKE UPPER(CAST(? AS VARCHAR(13))) ESCAPE '\' AND "KT_ID"= CAST(? AS VARCHAR(1)) AND ("KT_inaktiv"='FALSE' OR "KT_inaktiv" IS null) AND ( "KT_Ort"= CAST(? AS VARCHAR(1)) OR "KT_PLZ" IS NULL  );)");
    // Numbers travel as text as well, and each CAST is as long as its value: one character for "7"
    // and one for "x".
    EXPECT_EQ(s.Parameter, (QVariantList{"%O'Neill; --%", "7", "x"}));
    // Rendered again, the list is built anew.
    s.SQLausgeben();
    // Three and not six: rendering starts with an empty list, so markers and values still match in
    // number.
    EXPECT_EQ(s.Parameter.size(), 3);
}
