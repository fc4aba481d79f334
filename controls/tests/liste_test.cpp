// Lists of data windows on a real grid over a real database: first rows without reading the
// rest, search entry for an empty list, recent rows, refreshing a row changed elsewhere, the two
// sort orders and column widths.
#include "core/EinstellungsZugriff.h"
#include "controls/ShellZuordnung.h"
#include "controls/GridListen.h"
#include "database/sql/Listen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/ui/ActionList.h"
#include "platform/dialog/DialogService.h"

#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korv;
using korv::test::TestDatabase;

namespace {

// A window as the data windows build it: grid, query and action list paired by name.
struct FensterListe {
    // The base name joins the three parts: for KONTAKTE they are FDQ_KONTAKTE, DBG_KONTAKTE and
    // AL_KONTAKTE. SortierungenAktuellUndStandard reads a setting whose key ends in the query's
    // name, so changing the prefix changes that key too.
    explicit FensterListe(TestDatabase& db, const QString& Tabelle)
        : Abfrage(&db.connection(), &Widget), Modell(&Abfrage), Grid(&Widget),
          AL(QStringLiteral("AL_") + Tabelle, &Widget)
    {
        Abfrage.setObjectName(QStringLiteral("FDQ_") + Tabelle);
        Grid.setObjectName(QStringLiteral("DBG_") + Tabelle);
        Grid.setModel(&Modell);
        QAction* Suchen = AL.addAction(QStringLiteral("A_Suchen"), QStringLiteral("Suchen"));
        AktionsRolleFestlegen(Suchen, TAktionsRolle::Suchen);
        // Both handlers capture this without a context object. That holds because the senders
        // belong to this window and go with it.
        QObject::connect(Suchen, &QAction::triggered, [this] { ++Suchaufrufe; });
        QObject::connect(&Grid, &QTableView::clicked, [this](const QModelIndex&) { ++Klicks; });
    }
    // Declared first, so it is constructed before and destroyed after the members that take its
    // address. Grid thus leaves its parent before the parent deletes its remaining children;
    // behind Grid, Widget would delete a member that is not on the heap.
    QWidget Widget;
    data::Dataset Abfrage;
    data::DatasetModel Modell;
    QTableView Grid;
    ui::ActionList AL;
    int Suchaufrufe = 0;
    int Klicks = 0;
};

// One database serves the whole suite and rows stay behind after a test. Tests that need known
// rows in KONTAKTE or POSTLEITZAHLEN therefore delete first, while ARTIKELVK is filled once here
// and only read.
class Liste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        test::TabellenAnlegen(*db_, {"KONTAKTE", "POSTLEITZAHLEN", "ARTIKELVK"});
        // The loop runs inside the database as one statement instead of 100000 inserts from the
        // client. ARTVK_Zeile is 1 throughout, so ARTVK_ID, from 1 to 100000, tells the rows
        // apart.
        db_->exec("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 100000) DO BEGIN "
                  "INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\", \"ARTVK_Preis\") "
                  "VALUES (:i, 1, :i / 100.0); i = i + 1; END END");
        SQLDatenbankSetzen(&db_->connection());
    }
    static void TearDownTestSuite()
    {
        // The global connection pointer is cleared before the database behind it is deleted.
        SQLDatenbankSetzen(nullptr);
        delete db_;
    }
    // Pins the clock so that date limits can be written as fixed numbers. It is set again before
    // each test, so a test may replace it without restoring it.
    void SetUp() override { SQLUmgebung.Jetzt = [] { return 46040.5; }; }
    void TearDown() override { SQLUmgebung.Jetzt = nullptr; }
    static TestDatabase* db_;
};
TestDatabase* Liste::db_ = nullptr;

} // namespace

TEST_F(Liste, ErsteZeilenOhneDenRestZuLesen)
{
    FensterListe f(*db_, "ARTIKELVK");
    TSQL_Select s;
    s.AddTable("ARTIKELVK");
    s.AddSort("ARTVK_ID", "ARTVK_Zeile");
    s.SQLausgeben(&f.Abfrage);
    f.Abfrage.open();
    TActionQuelle AQ = AQ_ohneZiel;
    // AQ goes in by reference and reports what happened: it stays AQ_ohneZiel when there are rows
    // and becomes AQ_Suchen when the list is empty, as the next test shows.
    ErsteDatensaetzeZeigen(&f.Grid, &f.Abfrage, &f.AL, AQ);
    EXPECT_EQ(AQ, AQ_ohneZiel);
    EXPECT_EQ(f.Suchaufrufe, 0);
    EXPECT_EQ(f.Klicks, 1);
    // The count covers the rows fetched so far, one block, and not the 100000 in the table. Code
    // that needs the total has to call fetchAll first.
    EXPECT_EQ(f.Abfrage.recordCount(), f.Abfrage.fetchBlockSize());
    EXPECT_FALSE(f.Abfrage.allFetched()) << "only the first block was read";
    EXPECT_EQ(f.Abfrage.fieldByName("ARTVK_ID")->asInteger(), 1);
    GridKeyFieldsSetzen(&f.Grid);
    EXPECT_EQ(f.Abfrage.keyFields(), (QStringList{"ARTVK_ID", "ARTVK_Zeile"}));

    // Widths are measured on rows 1 to 19 only; the walk stops before the rest is fetched.
    AlleSpaltenOptimaleBreite(&f.Grid);
    EXPECT_FALSE(f.Abfrage.allFetched());
    // The cursor is not put back. It stood on row 1 before the call and now rests on row 20, where
    // the walk stopped.
    EXPECT_EQ(f.Abfrage.recNo(), 20);
}

TEST_F(Liste, LeereListeOeffnetDieSucheingabe)
{
    db_->exec("DELETE FROM KONTAKTE");
    FensterListe f(*db_, "KONTAKTE");
    f.Abfrage.setSql("SELECT * FROM KONTAKTE");
    f.Abfrage.open();
    TActionQuelle AQ = AQ_ohneZiel;
    ErsteDatensaetzeZeigen(&f.Grid, &f.Abfrage, &f.AL, AQ);
    EXPECT_EQ(AQ, AQ_Suchen);
    EXPECT_EQ(f.Suchaufrufe, 1);
    // The grid's clicked signal is sent for an empty list as well, so handlers of it must cope
    // with a list without a current row.
    EXPECT_EQ(f.Klicks, 1);

    // Without a date field the list is searched afresh: entry, then the search itself.
    FensterListe g(*db_, "KONTAKTE");
    // The window g has a query that was never opened and counters at zero, so both triggers come
    // from this one call.
    ErsteDatensaetzeZeigen_AbDatum(&g.Grid, &g.AL, true, {}, 30);
    EXPECT_EQ(g.Suchaufrufe, 2);
}

TEST_F(Liste, KontakteDerLetztenTage)
{
    db_->exec({"DELETE FROM KONTAKTE",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_created_DT") VALUES (1,'Alt',46009.9))",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_created_DT") VALUES (2,'Grenze',46010.0))",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_created_DT") VALUES (3,'Neu',46040.2))"});
    FensterListe f(*db_, "KONTAKTE");
    // The limit is a whole day and inclusive: 46040.5 - 30 = 46010.5, cut to 46010. 'Grenze' at
    // 46010.0 is therefore in, though it is more than 30 days old by the hour, and 'Alt' at
    // 46009.9 is out.
    ErsteDatensaetzeZeigen_AbDatum(&f.Grid, &f.AL, true, "KT_created_DT", 30);
    EXPECT_TRUE(f.Abfrage.sql().contains(R"("KT_created_DT">='46010')")) << f.Abfrage.sql().toStdString();
    // Without this the count could cover just the first block.
    f.Abfrage.fetchAll();
    EXPECT_EQ(f.Abfrage.recordCount(), 2);
    EXPECT_EQ(f.Klicks, 1);

    // With the keep flag a list that holds rows only shows its first row again.
    const QString Vorher = f.Abfrage.sql();
    // The other field and the other number of days have no effect here, because the list already
    // holds rows; the unchanged SQL proves it.
    ErsteDatensaetzeZeigen_AbDatum(&f.Grid, &f.AL, true, "KT_Name", 1);
    EXPECT_EQ(f.Abfrage.sql(), Vorher);
    EXPECT_EQ(f.Klicks, 2);

    // Thirty-one days after the newest contact the list is empty.
    SQLUmgebung.Jetzt = [] { return 46071.3; };
    // A new window is needed, since f holds rows and the keep flag would leave its query alone.
    // The limit is now 46071.3 - 30, cut to 46041, and the newest contact is at 46040.2.
    FensterListe g(*db_, "KONTAKTE");
    ErsteDatensaetzeZeigen_AbDatum(&g.Grid, &g.AL, true, "KT_created_DT", 30);
    EXPECT_TRUE(g.Abfrage.isEmpty());
}

TEST_F(Liste, ZeileVorDemAendernAktualisieren)
{
    db_->exec({"DELETE FROM KONTAKTE", "DELETE FROM POSTLEITZAHLEN",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_LastChange_DT") VALUES (1,'Vorher',46000.5))",
               R"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz","PLZ_Ort") VALUES ('50667','Köln'))"});
    FensterListe f(*db_, "KONTAKTE");
    f.Abfrage.setSql("SELECT * FROM KONTAKTE");
    f.Abfrage.open();
    f.Abfrage.first();

    // Unchanged elsewhere: nothing to do.
    EXPECT_TRUE(AktuellenDatensatzAktualisieren(&f.Grid, AQ_ohneZiel));
    EXPECT_EQ(f.Abfrage.fieldByName("KT_Name")->asString(), "Vorher");

    // Another workstation changed the row: its values are shown before the change.
    test::TestDatabase* db = db_;
    // The change stamp moves along with the name, from 46000.5 to 46001.5. The stamp is what shows
    // that the loaded row is out of date.
    db->exec(R"(UPDATE KONTAKTE SET "KT_Name" = 'Von drüben', "KT_LastChange_DT" = 46001.5)");
    EXPECT_TRUE(AktuellenDatensatzAktualisieren(&f.Grid, AQ_Suchen));
    EXPECT_EQ(f.Abfrage.fieldByName("KT_Name")->asString(), "Von drüben");

    // While the window edits the row nothing is reloaded.
    db->exec(R"(UPDATE KONTAKTE SET "KT_Name" = 'Nochmal', "KT_LastChange_DT" = 46002.5)");
    // True does not mean that the row was reloaded: the call returns it here with a newer row in
    // the database, and again below for a table it cannot check.
    EXPECT_TRUE(AktuellenDatensatzAktualisieren(&f.Grid, AQ_Aendern));
    EXPECT_EQ(f.Abfrage.fieldByName("KT_Name")->asString(), "Von drüben");

    // A table without a last-change field is never reloaded.
    FensterListe p(*db_, "POSTLEITZAHLEN");
    p.Abfrage.setSql("SELECT * FROM POSTLEITZAHLEN");
    p.Abfrage.open();
    p.Abfrage.first();
    db->exec(R"(UPDATE POSTLEITZAHLEN SET "PLZ_Ort" = 'Bonn')");
    EXPECT_TRUE(AktuellenDatensatzAktualisieren(&p.Grid, AQ_ohneZiel));
    EXPECT_EQ(p.Abfrage.fieldByName("PLZ_Ort")->asString(), "Köln");
}

TEST_F(Liste, SortierungenAktuellUndStandard)
{
    // Settings are kept in memory, so the test can read back what the deletion further down
    // writes.
    EinstellungenImSpeicher Speicher;
    EinstellungsZugriff::InstanzSetzen(&Speicher);
    db_->exec({"DELETE FROM KONTAKTE",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort") VALUES (1,'B','Z'))",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort") VALUES (2,'A','Y'))",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name","KT_Ort") VALUES (3,'C','X'))"});
    FensterListe f(*db_, "KONTAKTE");
    f.Abfrage.setSql("SELECT * FROM KONTAKTE");
    f.Abfrage.open();
    f.Abfrage.addIndex({"Aktuell", "KT_Name", ""});
    f.Abfrage.setIndexName("Aktuell");

    // Copying "Aktuell" to "Standard" when "Standard" does not exist creates it.
    EXPECT_TRUE(IndexKopieren(f.Abfrage, "aktuell", "Standard"));
    ASSERT_NE(f.Abfrage.findIndex("Standard"), nullptr);
    EXPECT_EQ(f.Abfrage.findIndex("Standard")->fields, "KT_Name");
    // A source that does not exist also gives true and leaves "Standard" in place, which the next
    // lines rely on.
    EXPECT_TRUE(IndexKopieren(f.Abfrage, "gibt es nicht", "Standard"));

    f.Abfrage.findIndex("Standard")->fields = "KT_Ort";
    // Naming the field here as well makes the sort on KT_Ort descending.
    f.Abfrage.findIndex("Standard")->descFields = "KT_Ort";
    // The definition of "Standard" is taken over into "Aktuell", which stays the active index.
    // KT_Ort descending puts 'Z' first; ascending would give 'X', and the old sort on KT_Name
    // would give 'A' with 'Y'.
    StandardSortierungAnwenden(f.Abfrage);
    EXPECT_EQ(f.Abfrage.indexName(), "Aktuell");
    f.Abfrage.first();
    EXPECT_EQ(f.Abfrage.fieldByName("KT_Ort")->asString(), "Z");

    // Deleting "Standard" records for the user that it is gone.
    EXPECT_TRUE(SortierIndexLoeschen(f.Abfrage, " standard "));
    EXPECT_EQ(f.Abfrage.findIndex("Standard"), nullptr);
    // The absence is stored as the text "False" under SortStandard_ plus the query's object name.
    // The name given for deletion is trimmed and compared without letter case.
    EXPECT_EQ(Speicher.Lesen(BereichBenutzer, "SortStandard_FDQ_KONTAKTE").value_or(""), "False");
    EXPECT_FALSE(SortierIndexLoeschen(f.Abfrage, "Standard"));
    EinstellungsZugriff::InstanzSetzen(nullptr);
}

TEST_F(Liste, RechenfelderUndSpaltenbreiten)
{
    db_->exec(QStringLiteral("DELETE FROM KONTAKTE"));
    // Row 25 alone holds a wide text, so a column's width tells whether the measuring got that
    // far. The ORDER BY below keeps KT_ID 25 in row 25.
    for (int i = 1; i <= 500; ++i)
        db_->exec(QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (%1,'%2'))")
                      .arg(i)
                      .arg(i == 25 ? QString(80, 'W') : QStringLiteral("Kurz")));
    FensterListe f(*db_, "KONTAKTE");
    f.Abfrage.addField("Rechnung", data::FieldType::Double, data::FieldKind::InternalCalc);
    f.Abfrage.setSql(R"(SELECT "KT_ID","KT_Name" FROM KONTAKTE ORDER BY "KT_ID")");
    f.Abfrage.open();
    f.Abfrage.field(f.Abfrage.fieldCount() - 1)->setDisplayLabel("Summe");
    f.Modell.refreshColumns();

    EXPECT_TRUE(IstInternesRechenfeld(f.Abfrage, "rechnung", false));
    // The last argument chooses what is compared: true the display label, false the field name,
    // both without letter case.
    EXPECT_TRUE(IstInternesRechenfeld(f.Abfrage, "Summe", true));
    EXPECT_FALSE(IstInternesRechenfeld(f.Abfrage, "KT_Name", false));
    QString Name = "x";
    RechenfeldZuAnzeigeName(&f.Abfrage, "summe", Name);
    EXPECT_EQ(Name, "Rechnung");
    // Without a query the result is emptied, so the "Rechnung" from the call before does not
    // survive.
    RechenfeldZuAnzeigeName(nullptr, "summe", Name);
    EXPECT_EQ(Name, "");

    const int NameSpalte = f.Modell.columnOf(f.Abfrage.fieldByName("KT_Name"));
    // Measured before its window is shown, as a lookup's list is: shown with the window.
    AlleSpaltenOptimaleBreite(&f.Grid);
    f.Widget.show();
    EXPECT_TRUE(f.Grid.isVisible());
    const int Breit = f.Grid.columnWidth(NameSpalte);
    EXPECT_LE(Breit, 306);
    EXPECT_LT(Breit, QFontMetrics(f.Grid.font()).horizontalAdvance(QString(80, 'W')))
        << "row 25 is not measured";
    // With 30 rows the measuring reaches row 25, and the result is cut to 300. Six pixels come on
    // top of the limit: 300 + 6 = 306 here, and 20 + 6 = 26 below.
    SpalteOptimaleBreite(&f.Grid, NameSpalte, 30, 1, 20, 300);
    EXPECT_EQ(f.Grid.columnWidth(NameSpalte), 306) << "row 25 measured, clamped to the maximum";
    SpalteOptimaleBreite(&f.Grid, NameSpalte, 30, 1, 20, 10);
    EXPECT_EQ(f.Grid.columnWidth(NameSpalte), 26) << "a maximum below the minimum becomes it";
}
