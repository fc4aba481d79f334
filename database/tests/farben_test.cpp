// State colours: rule lines, the earlier settings layout, material codes of workshop orders and
// priority colours, read from a real database.
#include "core/EinstellungsZugriff.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/business/Belegfarben.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/settings/Zustandsfarben.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"

#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;
using korv::test::TestDatabase;

namespace {

// Fixture with one database for the whole suite: rows written by a test stay there for the next,
// so tests that depend on table contents delete them first. The clock and the two global colour
// lists, by contrast, are set up again for each test.
class Farben : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        test::TabellenAnlegen(*db_, {"CONFIGALL", "TAGESGESCHAEFT", "AUFTRAG", "AUFTRAGMATERIAL"});
        // The functions under test take no connection; they find the database through this global
        // pointer, so it has to be set before the first test runs.
        SQLDatenbankSetzen(&db_->connection());
    }
    static void TearDownTestSuite()
    {
        // The global pointer refers to the connection inside db_, so it is cleared before the
        // database is deleted and never dangles.
        SQLDatenbankSetzen(nullptr);
        delete db_;
    }
    void SetUp() override
    {
        // Freezes the clock at noon of day 46003, because the priority colours depend on how far a
        // due date lies from now; 46002.5 is therefore exactly one day ago.
        SQLUmgebung.Jetzt = [] { return 46003.5; };
        // The lists are global and outlive a test. Clearing them here and in TearDown keeps the
        // rules of one test from colouring the rows of another.
        Zustandsfarben().FarbListe.clear();
        Zustandsfarben().PrioFarbenListe.clear();
    }
    void TearDown() override
    {
        SQLUmgebung.Jetzt = nullptr;
        Zustandsfarben().FarbListe.clear();
        Zustandsfarben().PrioFarbenListe.clear();
    }
    // Returns an open dataset standing on its first row, since the drawing function reads the
    // current record. The caller owns it and must drop it before the suite deletes the database.
    static std::unique_ptr<data::Dataset> Oeffnen(const QString& SQL)
    {
        auto q = std::make_unique<data::Dataset>(&db_->connection());
        q->setSql(SQL);
        q->open();
        q->first();
        return q;
    }
    static TestDatabase* db_;
};
TestDatabase* Farben::db_ = nullptr;

} // namespace

TEST_F(Farben, RegelzeilenUndNachschlagen)
{
    TFarbArr Arr;
    // Four lines give three rules: the one without a separator is dropped. A colour that is no
    // number falls back to its default, so "x" becomes clWindow and the empty font of "Offen"
    // becomes clWindowText.
    FarbRecsAusListe({"ERLEDIGT|255|x", "ohne Strich", "Bestellt|0|65280", "Offen||"}, Arr);
    ASSERT_EQ(Arr.size(), 3);
    EXPECT_EQ(Arr[0].Text, "ERLEDIGT");
    EXPECT_EQ(Arr[0].FarbeSchrift, 255);
    EXPECT_EQ(Arr[0].FarbeHigru, clWindow);
    EXPECT_EQ(Arr[2].FarbeSchrift, clWindowText);

    // 1 and 2 occur in none of these rules, so they show whether a call has written to its output
    // parameters. The lookup itself ignores case and surrounding blanks, as " erledigt " finds
    // "ERLEDIGT".
    int s = 1, h = 2;
    EXPECT_TRUE(FarbeZuText(Arr, " erledigt ", s, h, false));
    EXPECT_EQ(s, 255);
    s = 1, h = 2;
    EXPECT_FALSE(FarbeZuText(Arr, "gibt es nicht", s, h, false));
    EXPECT_EQ(s, 1) << "untouched without the default flag";
    EXPECT_FALSE(FarbeZuText(Arr, "gibt es nicht", s, h, true));
    EXPECT_EQ(s, clWindowText);
    EXPECT_EQ(h, clWindow);

    struct Fall {
        QStringList zeilen;
        QString text;
        bool ergebnis;
        int schrift;
        int higru;
    };
    // A matching line is not enough for a hit: "ERLEDIGT|a|b" has no readable colour and yields
    // false, while "ERLEDIGT|255|x" with one readable colour yields true. A blank text finds
    // nothing.
    const std::vector<Fall> Faelle = {
        {{"ERLEDIGT|255|x"}, "ERLEDIGT", true, 255, clWindow},
        {{"ERLEDIGT|a|b"}, "ERLEDIGT", false, clWindowText, clWindow},
        {{"A|1|2", "ERLEDIGT|3|4"}, "erledigt", true, 3, 4},
        {{}, "ERLEDIGT", false, clWindowText, clWindow},
        {{"ERLEDIGT|1|2"}, " ", false, clWindowText, clWindow},
    };
    // s and h are deliberately not reset between the cases. The third one leaves 3 and 4 behind,
    // so the fourth passes only if FarbeAusListe writes the defaults on a miss as well.
    for (const Fall& f : Faelle) {
        EXPECT_EQ(FarbeAusListe(f.zeilen, f.text, s, h), f.ergebnis) << f.zeilen.join(";").toStdString();
        EXPECT_EQ(s, f.schrift);
        EXPECT_EQ(h, f.higru);
    }
    EXPECT_EQ(FarbeAlsQColor(255), QColor(255, 0, 0));
    // Colour numbers hold red in the lowest byte, then green, then blue: 5275647 is 80 x 65536 +
    // 127 x 256 + 255, hence red 255, green 127, blue 80.
    EXPECT_EQ(FarbeAlsQColor(5275647), QColor(255, 127, 80));
}

TEST_F(Farben, FruehereEinstellungWirdUmgesetzt)
{
    // The earlier layout has one row for each state and colour, with the state name as the end of
    // the key. The two rows of "Bestellt" must merge into one line, and the row of another section
    // must not appear at all.
    db_->exec({"DELETE FROM CONFIGALL",
               R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeSchrift_TG_Zustand_Bestellt',255))",
               R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeHiGru_TG_Zustand_Bestellt',65280))",
               R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeHiGru_TG_Zustand_ERLEDIGT',-5))",
               R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Andere','FarbeSchrift_TG_Zustand_X',1))"});
    TFarbArr Arr;
    // "ERLEDIGT" already has a rule line, which takes precedence: its stored row with -5 leaves 7
    // and 8 as they are and adds no second line.
    QStringList Zeilen{"ERLEDIGT|7|8"};
    ZustandsfarbenLesen(Arr, "FarbeSchrift_TG_Zustand_", "FarbeHiGru_TG_Zustand_", Zeilen);
    // Sorted so that the comparison does not depend on the order in which the converted lines are
    // added.
    Zeilen.sort();
    EXPECT_EQ(Zeilen, (QStringList{"Bestellt|255|65280", "ERLEDIGT|7|8"}));
    ASSERT_EQ(Arr.size(), 2);
    int s = 0, h = 0;
    EXPECT_TRUE(FarbeZuText(Arr, "Bestellt", s, h, false));
    EXPECT_EQ(s, 255);
    EXPECT_EQ(h, 65280);
    // The converted lines read back as rules.
    FarbRecsAusListe(Zeilen, Arr);
    EXPECT_TRUE(FarbeZuText(Arr, "Bestellt", s, h, false));
    EXPECT_EQ(h, 65280);
}

TEST_F(Farben, MaterialcodeEinesAuftrags)
{
    // Orders 1 and 2 hold the same two availabilities in opposite row order, which proves that the
    // sequence of the lines does not decide the code. Order 3 has only ready material but also a
    // daily-business row pointing to it; the second such row belongs to another origin and must
    // not count.
    db_->exec({"DELETE FROM TAGESGESCHAEFT", "DELETE FROM AUFTRAGMATERIAL",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile","WSAM_Verfuegbarkeit") VALUES (1,1,'Prüfen'))",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile","WSAM_Verfuegbarkeit") VALUES (1,2,'Problem'))",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile","WSAM_Verfuegbarkeit") VALUES (2,1,'Problem'))",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile","WSAM_Verfuegbarkeit") VALUES (2,2,'Prüfen'))",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile","WSAM_Verfuegbarkeit") VALUES (3,1,'Liegt bereit'))",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile","WSAM_Verfuegbarkeit") VALUES (3,2,'liegt bereit '))",
               R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID","WSAM_Zeile") VALUES (4,1))",
               R"(INSERT INTO TAGESGESCHAEFT ("TG_ID","TG_Zustand","TG_HerkunftBereich","TG_HerkunftID") VALUES (1,'Bestellt','Werkstatt',3))",
               R"(INSERT INTO TAGESGESCHAEFT ("TG_ID","TG_Zustand","TG_HerkunftBereich","TG_HerkunftID") VALUES (2,'ERLEDIGT','Anderes',3))"});
    EXPECT_EQ(AuftragMaterialCode(1), 5);
    EXPECT_EQ(AuftragMaterialCode(2), 5);
    // 2 is the code TGZustandCode gives to "Bestellt", the state of the daily-business row with
    // origin "Werkstatt" and ID 3. It prevails over the material lines, whose "Liegt bereit" has
    // the code 1 there.
    EXPECT_EQ(AuftragMaterialCode(3), 2);
    // -1 means no code: order 4 has a material line without an availability, order 99 has no lines
    // at all.
    EXPECT_EQ(AuftragMaterialCode(4), -1);
    EXPECT_EQ(AuftragMaterialCode(99), -1);
    // A whole list at once gives each order the same code.
    EXPECT_EQ(AuftragMaterialCodesLesen({1, 2, 3, 4, 99}),
              (QHash<qint64, int>{{1, 5}, {2, 5}, {3, 2}, {4, -1}, {99, -1}}));
    EXPECT_TRUE(AuftragMaterialCodesLesen({}).isEmpty());

    int s = 1, h = 1;
    // Code 5 has fixed colours, white on red, and needs no rule, as FarbListe is still empty here.
    // Code -1 then leaves both values alone, so s still holds the white of the call before.
    ZustandscodeFarbe(5, s, h);
    EXPECT_EQ(s, 16777215);
    EXPECT_EQ(h, 255);
    ZustandscodeFarbe(-1, s, h);
    EXPECT_EQ(s, 16777215) << "unchanged";
    // Codes such as 2 and 3 are coloured through the rule of their state name. With "Bestellt" as
    // the only rule, code 2 gets its font 1, and code 3 finds nothing and takes the defaults.
    Zustandsfarben().FarbListe = {{"Bestellt", 1, 2}};
    ZustandscodeFarbe(2, s, h);
    EXPECT_EQ(s, 1);
    ZustandscodeFarbe(3, s, h);
    EXPECT_EQ(s, clWindowText) << "no rule: the defaults";

    struct Fall {
        QString zustand;
        int code;
    };
    for (const Fall& f : std::vector<Fall>{{"erledigt", 0}, {" Liegt bereit", 1}, {"BESTELLT", 2},
                                           {"bestellen", 3}, {"offen", -1}})
        EXPECT_EQ(TGZustandCode(f.zustand), f.code) << f.zustand.toStdString();

    // The order list colours its material column by the order's code.
    db_->exec({"DELETE FROM AUFTRAG", R"(INSERT INTO AUFTRAG ("WSA_ID") VALUES (1))"});
    auto q = Oeffnen(R"(SELECT * FROM AUFTRAG)");
    // Mode 1 colours by the material code of the current row's order. Order 1 still has its
    // "Problem" line from above, so code 5 gives the background 255.
    EXPECT_TRUE(ZustandsfarbeZeichnen(TFarbListe::Auftraege, *q, "WSA_ID", 1, s, h));
    EXPECT_EQ(h, 255);
}

TEST_F(Farben, PrioritaetsfarbenNachFaelligkeit)
{
    // Due yesterday at noon; the minute rule's alert (one hour before) is later than the day
    // rule's, so it wins.
    Zustandsfarben().PrioFarbenListe = {{"hoch", false, 'T', 1, 10, 11}, {"hoch", false, 'M', 60, 20, 21},
                       {"niedrig", false, 'S', 1, 30, 31}};
    // The result is an index into PrioFarbenListe. The day rule alerts at 46002.5 - 1 = 46001.5,
    // the minute rule at 46002.5 - 60/1440, about 46002.458. Both have passed at 46003.5, and the
    // later alert wins: index 1.
    EXPECT_EQ(PrioFarbeErmitteln("hoch", 46002.5, 0), 1);
    EXPECT_EQ(PrioFarbeErmitteln("niedrig", 46004, 0), -1) << "not yet due";
    Zustandsfarben().PrioFarbenListe[1].AufwandBeachten = true;
    // With the effort counted, the minute rule alerts two days earlier, at about 46000.458. That
    // is now before the day rule's 46001.5, so index 0 wins.
    EXPECT_EQ(PrioFarbeErmitteln("hoch", 46002.5, 2), 0) << "two days of effort move it earlier";

    db_->exec({"DELETE FROM AUFTRAG",
               R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Prio","WSA_ErledigenBis_DT","WSA_ErledigenBis_Zeit","WSA_Zustand") VALUES (1,'hoch',46002,'12:00','offen'))",
               R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Prio","WSA_ErledigenBis_DT") VALUES (2,'hoch',1))",
               R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Prio","WSA_ErledigenBis_DT") VALUES (3,'keine',46000))",
               R"(INSERT INTO AUFTRAG ("WSA_ID","WSA_Zustand","WSA_AnrufenWennFertig","WSA_KundeWeissBescheid") VALUES (4,'OK abholbereit',TRUE,FALSE))"});
    // Back to the rule without effort, because the first row below expects the colours 20 and 21
    // of the minute rule.
    Zustandsfarben().PrioFarbenListe[1].AufwandBeachten = false;
    auto q = Oeffnen(R"(SELECT * FROM AUFTRAG ORDER BY "WSA_ID")");
    struct Fall {
        int modus;
        bool gezeichnet;
        int schrift;
        int higru;
    };
    // One case for each row, in the order of WSA_ID, because the loop moves the dataset on by one
    // record per case. Adding a row or a case means adding the other too. The background 6333684
    // is red 244, green 164, blue 96.
    const std::vector<Fall> Faelle = {
        {0, true, 20, 21},                 // due: the minute rule
        {0, false, clWindowText, clWindow}, // no due date (day 1)
        {0, false, clWindowText, clWindow}, // a priority without a rule
        {2, true, 0, 6333684},             // ready for pick-up, customer still to be called
    };
    for (const Fall& f : Faelle) {
        // Fresh values for each row, so that colours left from the row before cannot satisfy a
        // case that expects the defaults.
        int s = 0, h = 0;
        EXPECT_EQ(ZustandsfarbeZeichnen(TFarbListe::Auftraege, *q, "WSA_Prio", f.modus, s, h), f.gezeichnet)
            << q->recNo();
        EXPECT_EQ(s, f.schrift) << q->recNo();
        EXPECT_EQ(h, f.higru) << q->recNo();
        q->next();
    }
}

TEST_F(Farben, SpaltenAusDerEinstellung)
{
    EinstellungenImSpeicher Speicher;
    EinstellungsZugriff::InstanzSetzen(&Speicher);
    // The setting names columns by their display label, separated by commas. Blanks around a name
    // and its case do not matter: " zeit" finds the label "Zeit".
    Speicher.Schreiben(BereichBasis, "Basis_WSA_TerminFelderZuMarkieren", "Erledigen bis, zeit");
    auto q = Oeffnen(R"(SELECT "WSA_ID","WSA_ErledigenBis_DT","WSA_ErledigenBis_Zeit","WSA_Prio" FROM AUFTRAG)");
    q->field(1)->setDisplayLabel("Erledigen bis");
    q->field(2)->setDisplayLabel("Zeit");
    q->field(3)->setDisplayLabel("Priorität");
    // The 7 stands for an earlier result: the call must replace the list, not append to it. The
    // indices count from 0 in the order of the SELECT, so the two labels give 1 and 2. A missing
    // setting empties the list.
    QList<int> Indizes{7};
    FeldIndizesAusEinstellung(*q, "Basis_WSA_TerminFelderZuMarkieren", Indizes);
    EXPECT_EQ(Indizes, (QList<int>{1, 2}));
    FeldIndizesAusEinstellung(*q, "Basis_Gibt_Es_Nicht", Indizes);
    EXPECT_TRUE(Indizes.isEmpty());
    // The global pointer refers to the local Speicher, so it has to be cleared before the test
    // returns.
    EinstellungsZugriff::InstanzSetzen(nullptr);
}

// The daily-business colours as the windows take them at creation: rule lines as they stand, the
// earlier per-state rows converted and written back once, nothing at all left as it is.
TEST_F(Farben, TagesgeschaeftsfarbenAusDerEinstellung)
{
    // A setting with at least one coloured line counts as current: the stored row "Alt" is ignored
    // and the text stays unchanged. Without one, the per-state rows are converted; "Bestellt" is
    // replaced by its coloured line and "angelegt" stays. A state with only a background row gets
    // font 0 in the list but clWindowText in the line written back.
    const struct {
        const char* Name;
        std::optional<QString> Einstellung;
        QStringList AlteZeilen;
        QStringList Regeln;            // "state:font:background" of FarbListe
        std::optional<QString> Danach; // the setting afterwards
    } Faelle[] = {
        {"Regelzeilen", u"angelegt\r\nBestellt|255|65280\r\nERLEDIGT|x|8"_s,
         {R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeSchrift_TG_Zustand_Alt',1))"},
         {"Bestellt:255:65280", "ERLEDIGT:" + QString::number(clWindowText) + ":8"},
         u"angelegt\r\nBestellt|255|65280\r\nERLEDIGT|x|8"_s},
        {"fruehere Zeilen umgesetzt", u"angelegt\r\nBestellt"_s,
         {R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeSchrift_TG_Zustand_Bestellt',255))",
          R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeHiGru_TG_Zustand_Bestellt',65280))"},
         {"Bestellt:255:65280"},
         u"angelegt\r\nBestellt|255|65280"_s},
        {"fehlende Einstellung umgesetzt", std::nullopt,
         {R"(INSERT INTO CONFIGALL ("CA_Bereich","CA_Key","CA_Wert_I") VALUES ('Basis','FarbeHiGru_TG_Zustand_ERLEDIGT',8))"},
         {"ERLEDIGT:0:8"},
         u"ERLEDIGT|"_s + QString::number(clWindowText) + u"|8"_s},
        {"nichts vorhanden", u"angelegt"_s, {}, {}, u"angelegt"_s},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        db_->exec(QStringList{"DELETE FROM CONFIGALL"} + f.AlteZeilen);
        EinstellungenImSpeicher Einstellungen;
        // Without a value nothing is written, so the key is really missing and not merely empty.
        if (f.Einstellung)
            Einstellungen.Schreiben(BereichBasis, "Basis_TG_Zustand", *f.Einstellung);
        EinstellungsZugriff::InstanzSetzen(&Einstellungen);
        // A leftover rule that must be gone afterwards. In the last case, where there is nothing
        // to read, only the clearing of the list explains the empty result.
        Zustandsfarben().FarbListe = {{"vorher", 1, 2}};
        TGZustandsfarbenLesen();
        EinstellungsZugriff::InstanzSetzen(nullptr);
        QStringList Regeln;
        for (const T_FarbRec& r : Zustandsfarben().FarbListe)
            Regeln << r.Text + ':' + QString::number(r.FarbeSchrift) + ':' + QString::number(r.FarbeHigru);
        EXPECT_EQ(Regeln, f.Regeln);
        EXPECT_EQ(Einstellungen.Lesen(BereichBasis, "Basis_TG_Zustand"), f.Danach);
    }
}

TEST_F(Farben, ZustandslisteDerAngeboteUndAuftraege)
{
    const QStringList Fest = FesteBelegZustaende;
    // The lines of the setting come first and keep their spelling, then the fixed states not among
    // them follow; that comparison ignores case and outer blanks. Kuerzen cuts a line at its first
    // "|", which also lets "Gebucht|1|2" be recognised and left out. Blank lines at the end
    // disappear, one in the middle stays.
    const struct {
        const char* Name;
        QString Einstellung;
        bool Kuerzen;
        bool GebuchtNichtAnbieten;
        QStringList Erwartet;
    } Faelle[] = {
        {"ohne Einstellung nur die festen", {}, true, true, Fest},
        {"Zeilen vor den festen", "In Arbeit\r\nWartet", false, true,
         QStringList{"In Arbeit", "Wartet"} + Fest},
        {"feste nicht doppelt, ohne Rücksicht auf Groß und Klein", "erledigt\nIn Arbeit\n OK abholbereit ", false, true,
         {"erledigt", "In Arbeit", " OK abholbereit ", "angelegt", "-Problem-"}},
        {"Auftrag: Farben abgeschnitten", "In Arbeit|255|65280\r\nERLEDIGT|0|8\r\n\r\n", true, true,
         {"In Arbeit", "ERLEDIGT", "angelegt", "OK abholbereit", "-Problem-"}},
        {"Angebot: Zeilen wie sie stehen", "In Arbeit|255|65280", false, true, QStringList{"In Arbeit|255|65280"} + Fest},
        {"GEBUCHT nur aus der Einstellung, wenn erlaubt", "GEBUCHT\r\nIn Arbeit", true, false,
         QStringList{"GEBUCHT", "In Arbeit"} + Fest},
        {"GEBUCHT nicht angeboten", "Gebucht|1|2\r\nIn Arbeit", true, true, QStringList{"In Arbeit"} + Fest},
        {"leere Zeile mitten in der Einstellung bleibt", "A\r\n\r\nB", false, true, QStringList{"A", "", "B"} + Fest},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(BelegZustandsListe(f.Einstellung, f.Kuerzen, f.GebuchtNichtAnbieten), f.Erwartet) << f.Name;
}

TEST_F(Farben, ZustandslisteAusDenGlobalenEinstellungen)
{
    // The overload with one flag reads the settings itself: true takes the states of the orders,
    // false those of the offers. Different second lines, "In Arbeit" and "Abgelehnt", show which
    // key was used.
    EinstellungenImSpeicher Einstellungen;
    Einstellungen.Schreiben(BereichBasis, "Basis_WSA_Zustand", "GEBUCHT|1|2\r\nIn Arbeit|3|4");
    Einstellungen.Schreiben(BereichBasis, "Basis_Angebot_Zustand", "GEBUCHT\r\nAbgelehnt");
    EinstellungsZugriff::InstanzSetzen(&Einstellungen);
    // Missing, the switch keeps "GEBUCHT" out.
    EXPECT_EQ(BelegZustandsListe(true), QStringList{"In Arbeit"} + FesteBelegZustaende);
    // Only an explicit "false" in this test lets "GEBUCHT" through, and the one switch then
    // applies to orders and offers alike.
    Einstellungen.Schreiben(BereichBasis, "Basis_ZustandGEBUCHTnichtAnbieten", "false");
    EXPECT_EQ(BelegZustandsListe(true), QStringList({"GEBUCHT", "In Arbeit"}) + FesteBelegZustaende);
    EXPECT_EQ(BelegZustandsListe(false), QStringList({"GEBUCHT", "Abgelehnt"}) + FesteBelegZustaende);
    EinstellungsZugriff::InstanzSetzen(nullptr);
}
