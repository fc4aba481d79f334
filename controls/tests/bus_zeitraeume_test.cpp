// Period settings, the overlap of price periods and the bulk assignment of a column under the
// state rules, on a real database with a real window, grid and query.
#include "core/Benutzerrechte.h"
#include "database/settings/Zustandsfarben.h"
#include "core/Programm.h"
#include "controls/business/ZuweisungControls.h"
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/sql/Listen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "controls/business/ZeitraumControls.h"
#include "database/business/Zeitraeume.h"
#include "database/datenfenster/GridZustand.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/dialog/DialogService.h"

#include <QDate>
#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// Checks three things: how period settings become day counts, whether price periods overlap, and
// how one column value is assigned to all shown rows. The fixture creates a database once per
// suite, empties its tables before each test and sets the program-wide connection, settings, clock
// and rights that the called code reads. Dates are day numbers whose fraction is the time of day.
// The bulk tests insert rows, open a list window, script the dialog answer, run the assignment,
// then compare the table and the dialog texts. The last test calls the row rule and the summary
// text directly, with no database.
int Tag(int j, int m, int t) { return DatumZuTagNummer(QDate(j, m, t)); }
// A fixed today keeps the results independent of the calendar. Offsets are in days: Heute - 3 is
// 12 June 2026 and Heute + 0.75 is 18:00 on 15 June.
const int Heute = Tag(2026, 6, 15);

// The database is shared by the tests of a suite, while the settings and dialogs are members and
// so start afresh with each test.
class ZeitraeumeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db() = std::make_unique<test::TestDatabase>();
        // Only these five tables are created. A table added here also belongs in the delete list
        // in SetUp, or its rows would carry over into the next test.
        test::TabellenAnlegen(*db(), {u"ARTIKELVK"_s, u"ARTIKELEK"_s, u"MIETHEAD"_s, u"FAHRT"_s, u"AUFTRAG"_s});
    }
    // BulkAssignmentTest inherits both suite functions, so the database is built and dropped once
    // for each of the two suites.
    static void TearDownTestSuite() { db().reset(); }
    // Puts the program-wide state into a known condition; everything set here is taken back in
    // TearDown.
    void SetUp() override
    {
        // DatumsUeberschneidungVorhanden and WertAnAlleDatensaetzeZuweisen are given no
        // connection, so it has to be set globally before they run.
        SQLDatenbankSetzen(&db()->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        // Stops the clock at noon, so a start at 8:00 today has passed and one at 23:00 is still
        // to come.
        SQLUmgebung.Jetzt = [] { return Heute + 0.5; };
        Programm().Rechte.UserRightsListe.clear();
        for (const char* t : {"ARTIKELVK", "ARTIKELEK", "MIETHEAD", "FAHRT", "AUFTRAG"})
            db()->exec(u"DELETE FROM "_s + QString::fromLatin1(t));
    }
    // The settings pointer refers to a member of this fixture, which is destroyed right after the
    // test. Left in place, it would dangle.
    void TearDown() override
    {
        Programm().Rechte.UserRightsListe.clear();
        SQLUmgebung.Jetzt = nullptr;
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
    }
    // Returns a reference to a static local, so the suite functions can fill and reset the same
    // pointer that the tests and the derived fixture use.
    static std::unique_ptr<test::TestDatabase>& db()
    {
        static std::unique_ptr<test::TestDatabase> instance;
        return instance;
    }
    // Returns the first column of each result row as text, in the order the query delivers. A test
    // that compares several rows therefore needs ORDER BY. The comparison cannot tell NULL from an
    // empty text, since a null QString equals an empty one.
    static QStringList Spalte(const QString& SQL)
    {
        data::Dataset q(&db()->connection());
        q.setSql(SQL);
        q.open();
        QStringList l;
        for (; !q.eof(); q.next())
            l << q.field(0)->asString();
        return l;
    }
    EinstellungenImSpeicher einstellungen_;
    // Answers are queued with answer() before the call under test; asked() then holds the dialogs
    // that appeared, in order. Call clear() between cases in one test, or the counts add up.
    ui::ScriptedDialogs dialoge_;
};

// A list window as the rental and trip windows build it: query, grid over it, paired by name.
struct ListenFenster {
    // Parent of the query and the grid, and through the grid of the model, so Qt deletes all three
    // with the window and the raw pointers need no delete.
    QWidget Fenster;
    data::Dataset* Abfrage;
    QTableView* Grid;
    data::DatasetModel* Modell;
    int Klicks = 0;
    ListenFenster(data::Connection& c, const QString& Tabelle, const QString& SQL)
    {
        Abfrage = new data::Dataset(&c, &Fenster);
        // The assignment receives only the window and the query, so the names must match after
        // their prefixes: FDQ_MietHead goes with DBG_MietHead.
        Abfrage->setObjectName(u"FDQ_"_s + Tabelle);
        Abfrage->setSql(SQL);
        Grid = new QTableView(&Fenster);
        Grid->setObjectName(u"DBG_"_s + Tabelle);
        Modell = new data::DatasetModel(Abfrage, Grid);
        Grid->setModel(Modell);
        QObject::connect(Grid, &QTableView::clicked, [this] { ++Klicks; });
        // The tests rely on an open query when the constructor returns: they call moveTo or start
        // the assignment without opening it themselves.
        Abfrage->open();
    }
};

TEST_F(ZeitraeumeTest, DaysOfAPeriodSetting)
{
    // Weeks count 7 days and months 30, so "3 Monate" gives 90, while "1 Jahr" is 365 and not 12
    // times 30. "Alles" is a plain large span of 10000 days. "Heute" and an empty setting both
    // give -1.
    const std::pair<const char*, int> Faelle[] = {
        {"Heute", -1}, {"1 Woche", 7}, {"2 Wochen", 14}, {"4 Wochen", 28}, {"3 Monate", 90},
        {"6 Monate", 180}, {"1 Jahr", 365}, {"Alles", 10000}, {"10 Tage", 10}, {"", -1},
    };
    for (const auto& [Wert, Tage] : Faelle) {
        einstellungen_.Schreiben(BereichBasis, u"Basis_DebRech_FormShowDSvorHeute"_s, QString::fromUtf8(Wert));
        EXPECT_EQ(ZeitraumTageAusEinstellung(u"Basis_DebRech_FormShowDSvorHeute"_s), Tage) << Wert;
    }
    // This key was not written in this test, so an absent setting gives the same -1 as "Heute".
    EXPECT_EQ(ZeitraumTageAusEinstellung(u"Basis_WSA_DSabHeute"_s), -1);

    WSAMBestellZustaendeLesen();
    // None of these states has been written to the settings yet, so the three texts are the
    // defaults.
    EXPECT_EQ(QStringList({Zustandsfarben().WSAM_ZustandBestellen, Zustandsfarben().WSAM_ZustandBestellt, Zustandsfarben().WSAM_ZustandLiegtBereit}),
              QStringList({u"bestellen"_s, u"Bestellt"_s, u"Liegt bereit"_s}));
    einstellungen_.Schreiben(BereichBasis, u"Basis_WSAM_VorfallZustandTGbestellungAusgefuehrt"_s, u"unterwegs"_s);
    // The changed setting shows up in Zustandsfarben() after the states are read again.
    WSAMBestellZustaendeLesen();
    EXPECT_EQ(Zustandsfarben().WSAM_ZustandBestellt, u"unterwegs"_s);
    // Zustandsfarben() outlives the fixture and is not reset by TearDown, so the default is put
    // back by hand for later tests.
    Zustandsfarben().WSAM_ZustandBestellt = u"Bestellt"_s;
}

TEST_F(ZeitraeumeTest, OverlappingPricePeriods)
{
    // Von and Bis go into the statement as unquoted SQL text, which lets a caller pass the word
    // NULL for an open end.
    auto VK = [](int ID, int Zeile, const QString& Von, const QString& Bis) {
        db()->exec(u"INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\", \"ARTVK_AbDatum\", \"ARTVK_BisDatum\") "
                   "VALUES (%1, %2, %3, %4)"_s.arg(ID).arg(Zeile).arg(Von, Bis));
    };
    auto T = [](int j, int m, int t) { return QString::number(Tag(j, m, t)); };
    // Article 1 has one period from 15 March with no end. Article 2 has January and March, with
    // February free between them.
    VK(1, 1, T(2026, 3, 15), u"NULL"_s);
    VK(2, 1, T(2026, 1, 1), T(2026, 1, 31));
    VK(2, 2, T(2026, 3, 1), T(2026, 3, 31));
    // The purchase row has neither a start nor an end and belongs to supplier 5, so it covers any
    // date for that supplier.
    db()->exec(u"INSERT INTO ARTIKELEK (\"ARTEK_ID\", \"ARTEK_Zeile\", \"ARTEK_Lieferant\") VALUES (3, 1, 5)"_s);

    struct Fall {
        const char* Name;
        bool Einkauf;
        // Zeile is the row being edited, which is left out of the comparison; -1 stands for a new
        // row that is not stored yet.
        int ID, Zeile;
        // A 0 means no limit on that side: "danach offen" has no end and "ohne Beginn" has no
        // start.
        double Von, Bis;
        // An empty supplier compares with the rows of all suppliers; a given one limits the check
        // to its own rows.
        const char* Lieferant;
        bool Erwartet;
        // nullptr demands that no dialog appears. An empty text demands the dialog, but with no
        // period named in it.
        const char* Meldung; // text after the template's line break
    };
    // Both limits belong to the period and the last day counts in full: a start on 31 January at
    // 18:00 still collides with a period ending on 31 January. "Zeile 2 verschoben" moves row 2 to
    // 15-20 January; row 2 itself is skipped, but row 1 covers these days, so its period is
    // reported.
    const Fall Faelle[] = {
        {"neu im März gegen offenes Ende", false, 1, -1, Tag(2026, 3, 1) + 0.0, Tag(2026, 3, 31) + 0.0, "", true,
         "Von 15.03.2026"},
        {"eigene Zeile", false, 1, 1, Tag(2026, 3, 20) + 0.0, 0, "", false, nullptr},
        {"dazwischen", false, 2, -1, Tag(2026, 2, 1) + 0.0, Tag(2026, 2, 28) + 0.0, "", false, nullptr},
        {"berührt das Ende", false, 2, -1, Tag(2026, 1, 31) + 0.75, Tag(2026, 2, 5) + 0.0, "", true,
         "Von 01.01.2026  Bis 31.01.2026"},
        {"danach offen", false, 2, -1, Tag(2026, 4, 1) + 0.0, 0, "", false, nullptr},
        {"ohne Beginn", false, 2, -1, 0, Tag(2026, 1, 1) + 0.0, "", true, "Von 01.01.2026  Bis 31.01.2026"},
        {"Zeile 2 verschoben", false, 2, 2, Tag(2026, 1, 15) + 0.0, Tag(2026, 1, 20) + 0.0, "", true,
         "Von 01.01.2026  Bis 31.01.2026"},
        {"Einkauf ohne Von und Bis", true, 3, -1, Tag(2030, 1, 1) + 0.0, Tag(2030, 1, 2) + 0.0, "", true, ""},
        {"anderer Lieferant", true, 3, -1, Tag(2030, 1, 1) + 0.0, 0, "6", false, nullptr},
        {"gleicher Lieferant", true, 3, -1, Tag(2030, 1, 1) + 0.0, 0, "5", true, ""},
        {"ohne Kopf", false, 0, -1, Tag(2026, 3, 1) + 0.0, 0, "", false, nullptr},
    };
    for (const Fall& f : Faelle) {
        dialoge_.clear();
        // The function is given column names but no table name, so the prefix alone switches a
        // case between sales and purchase prices.
        const QString P = f.Einkauf ? u"ARTEK_"_s : u"ARTVK_"_s;
        const bool Ergebnis = DatumsUeberschneidungVorhanden(
            f.ID, f.Zeile, P + u"ID"_s, f.Von, f.Bis, P + u"Zeile"_s, P + u"AbDatum"_s, P + u"BisDatum"_s,
            f.Einkauf ? u"ARTEK_Lieferant"_s : QString(), QString::fromLatin1(f.Lieferant));
        EXPECT_EQ(Ergebnis, f.Erwartet) << f.Name;
        if (f.Meldung) {
            // Must be ASSERT, because the next check reads element 0 and would run past the end of
            // an empty list.
            ASSERT_EQ(dialoge_.asked().size(), 1) << f.Name;
            // Both sides are trimmed because an empty Meldung leaves the expected text ending in a
            // line break.
            EXPECT_EQ(dialoge_.asked()[0].text.trimmed().toStdString(),
                      QString::fromStdString("Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\n"
                                             + std::string(f.Meldung))
                          .trimmed()
                          .toStdString())
                << f.Name;
        } else {
            EXPECT_TRUE(dialoge_.asked().isEmpty()) << f.Name;
        }
    }
    EXPECT_FALSE(DatumsUeberschneidungVorhanden(1, -1, u"ARTVK_ID"_s, 1, 2, u"ARTVK_Zeile"_s, u"  "_s,
                                                u"ARTVK_BisDatum"_s, {}, {}));
}

// Adds six rental records that between them meet each outcome of assigning the state ERLEDIGT.
class BulkAssignmentTest : public ZeitraeumeTest {
protected:
    void SetUp() override
    {
        // Has to come first: the base empties MIETHEAD and would otherwise delete the rows
        // inserted below.
        ZeitraeumeTest::SetUp();
        // A nullptr becomes SQL NULL and any other text is put in quotes as it is, so a text
        // containing an apostrophe would break the statement.
        auto M = [](int ID, const char* Zustand, int Start, const char* Zeit, const char* Aufgabe) {
            db()->exec(u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Zustand\", \"MIH_Start_Datum_Zahl\", "
                       "\"MIH_Start_Zeit\", \"MIH_Aufgabe\") VALUES (%1, %2, %3, %4, %5)"_s
                           .arg(ID)
                           .arg(Zustand ? u"'%1'"_s.arg(QString::fromUtf8(Zustand)) : u"NULL"_s)
                           .arg(Start)
                           .arg(Zeit ? u"'%1'"_s.arg(QString::fromLatin1(Zeit)) : u"NULL"_s)
                           .arg(Aufgabe ? u"'%1'"_s.arg(QString::fromUtf8(Aufgabe)) : u"NULL"_s));
        };
        // With ERLEDIGT as the new value, row 1 already has it, row 2 is changed, rows 3 and 6
        // start in the future, row 4 has a task and row 5 is booked. The start is the day number
        // together with the time text, which is what separates rows 2 and 6 on the same day.
        M(1, "ERLEDIGT", Heute - 3, "9:00", nullptr);
        M(2, "offen", Heute, "8:00", nullptr);            // started this morning
        M(3, "offen", Heute + 1, nullptr, nullptr);       // starts tomorrow
        M(4, "offen", Heute - 1, "10:00", "Rad putzen"); // still has a task
        M(5, "GEBUCHT", Heute - 9, nullptr, nullptr);
        M(6, "offen", Heute, "23:00", nullptr);           // later today
    }
    // Sorted by ID, so index 0 is record 1 and the lists in the tests can be read as rows 1 to 6.
    static QStringList Zustaende()
    {
        return Spalte(u"SELECT \"MIH_Zustand\" FROM MIETHEAD ORDER BY \"MIH_ID\""_s);
    }
};

TEST_F(BulkAssignmentTest, StateOfTheCurrentRowToAllShownRows)
{
    ListenFenster w(db()->connection(), u"MietHead"_s, u"SELECT * FROM MIETHEAD ORDER BY \"MIH_ID\""_s);
    w.Fenster.show();
    // One answer is enough although two dialogs follow: the first asks for consent, the second is
    // the summary.
    dialoge_.answer(ui::DialogButton::Yes);
    // The query stands on its first row, so the value handed out is that row's ERLEDIGT. The flag
    // true allows filled cells to be overwritten.
    WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, true, u"MIH_Zustand"_s);

    EXPECT_EQ(Zustaende(), (QStringList{u"ERLEDIGT"_s, u"ERLEDIGT"_s, u"offen"_s, u"offen"_s, u"GEBUCHT"_s, u"offen"_s}));
    ASSERT_EQ(dialoge_.asked().size(), 2);
    EXPECT_TRUE(dialoge_.asked()[0].text.startsWith(
        u"Möchten Sie die Zuweisung des Wertes \"ERLEDIGT\" an alle angezeigten Datensätze in der Spalte \"Zustand\"\r\n"
        "(auch, wenn dort bereits Werte eingetragen sind.)"_s));
    // Each of the six rows appears in one count: 3 and 6 in the future, 4 with a task, 5 booked, 1
    // unchanged and 2 assigned.
    EXPECT_EQ(dialoge_.asked()[1].text.toStdString(),
              std::string("Nicht alle Datensätze konnten geändert werden:\r\n"
                          "Bei 2 Datensätzen liegt der Startzeitpunkt in der Zukunft.\r\n\r\n"
                          "1 Datensätze enthalten noch eine Aufgabe.\r\n\r\n"
                          "Der Zustand von 1 Datensätzen ist \"GEBUCHT\" oder \"STORNIERT\" oder \"Zahlung offen\".\r\n\r\n"
                          "\r\nBei 1 Datensätzen war der Wert bereits vorhanden."
                          "\r\nBei 1 Datensätzen wurde der neue Wert eingetragen."));
    // The list was read again and shows its first row.
    EXPECT_TRUE(w.Abfrage->isOpen());
    EXPECT_EQ(w.Abfrage->recNo(), 1);
    // The run blocked the view and gives it back usable. Its click state lives in the windows'
    // grid (checked there); a plain view has none, and the run leaves no stray mark on it.
    EXPECT_EQ(GridZustandVon(w.Grid), nullptr);
    EXPECT_TRUE(w.Grid->isEnabled());
    EXPECT_TRUE(w.Grid->updatesEnabled());
    EXPECT_FALSE(w.Grid->property("CellclickVerhindern").isValid());
}

TEST_F(BulkAssignmentTest, NothingChangesWhenRefusedOrCancelled)
{
    // Read after SetUp has inserted the rows; each refused or cancelled run must leave exactly
    // this list.
    const QStringList Vorher = Zustaende();
    struct Fall {
        const char* Name;
        QString SQL;
        // Counted from 1. Row 5 is the booked record, so taking it as the source makes GEBUCHT the
        // value to assign.
        int Zeile;       // current row
        bool Buchen;     // right to book
        bool Ja;         // answer to the question
        // With nullptr the dialogs are not examined and only the unchanged table counts.
        const char* Meldung;
    };
    const Fall Faelle[] = {
        {"eine Zeile", u"SELECT * FROM MIETHEAD WHERE \"MIH_ID\" = 2"_s, 1, true, true,
         "Es werden keine weiteren Datensätze angezeigt."},
        {"abgebrochen", u"SELECT * FROM MIETHEAD ORDER BY \"MIH_ID\""_s, 1, true, false, nullptr},
        {"buchen ohne Recht", u"SELECT * FROM MIETHEAD ORDER BY \"MIH_ID\""_s, 5, false, true,
         "Sie haben keine ausreichenden Rechte für diese Funktion. Bitte wenden Sie sich an Ihren Administrator "
         "um die erforderlichen Rechte zu erhalten."},
    };
    for (const Fall& f : Faelle) {
        dialoge_.clear();
        // Replaces the whole list, so no right from the previous case remains. Only the booking
        // flag varies between the cases.
        Programm().Rechte.UserRightsListe = {TUserRights{u"Mietauftrag"_s, true, true, true, f.Buchen, true}};
        ListenFenster w(db()->connection(), u"MietHead"_s, f.SQL);
        w.Abfrage->moveTo(f.Zeile);
        dialoge_.answer(f.Ja ? ui::DialogButton::Yes : ui::DialogButton::Cancel);
        WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, true, u"MIH_Zustand"_s);
        EXPECT_EQ(Zustaende(), Vorher) << f.Name;
        if (f.Meldung) {
            ASSERT_FALSE(dialoge_.asked().isEmpty()) << f.Name;
            // The last dialog is compared because a question may come before the refusal.
            EXPECT_EQ(dialoge_.asked().last().text.toStdString(), std::string(f.Meldung)) << f.Name;
        }
    }
}

TEST_F(BulkAssignmentTest, OtherColumnsOnlyFillEmptyCellsWithoutTheFlag)
{
    // Trailers are missing in rows 2 and 4. Row 4 is also cancelled, to show what that state means
    // for a column other than the state.
    db()->exec(QStringList{
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_FahrzeugTrailer\", \"FRT_Zustand\") VALUES (1, 'Anhänger 1', 'offen')"_s,
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_FahrzeugTrailer\", \"FRT_Zustand\") VALUES (2, NULL, 'offen')"_s,
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_FahrzeugTrailer\", \"FRT_Zustand\") VALUES (3, 'Anhänger 2', 'offen')"_s,
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_Zustand\") VALUES (4, 'STORNIERT')"_s,
    });
    ListenFenster w(db()->connection(), u"Fahrt"_s, u"SELECT * FROM FAHRT ORDER BY \"FRT_ID\""_s);
    dialoge_.answer(ui::DialogButton::Yes);
    WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, false, u"FRT_FahrzeugTrailer"_s);
    // Rows 2 and 4 take the value of row 1, while row 3 keeps its own because the flag is false.
    // The cancelled row 4 is filled as well; booked rows are kept, as the next test shows.
    EXPECT_EQ(Spalte(u"SELECT \"FRT_FahrzeugTrailer\" FROM FAHRT ORDER BY \"FRT_ID\""_s),
              (QStringList{u"Anhänger 1"_s, u"Anhänger 1"_s, u"Anhänger 2"_s, u"Anhänger 1"_s}));
    EXPECT_TRUE(dialoge_.asked()[0].text.contains(u"(nur wenn dort bisher kein Wert eingetragen ist.)"_s));
    EXPECT_TRUE(dialoge_.asked()[1].text.endsWith(u"Bei 2 Datensätzen wurde der neue Wert eingetragen."_s));

    // The summary can be switched off when no row was refused.
    einstellungen_.Schreiben(BereichBenutzer, SchluesselAuswahlOhneMeldung, u"true"_s);
    dialoge_.clear();
    dialoge_.answer(ui::DialogButton::Yes);
    // Row 3 becomes the source, which needs the query to be open again after the first run.
    w.Abfrage->moveTo(3);
    WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, true, u"FRT_FahrzeugTrailer"_s);
    // Only the question is left; the summary no longer appears.
    EXPECT_EQ(dialoge_.asked().size(), 1);
    // A single distinct value proves that all four rows now hold it, including those that were
    // filled before.
    EXPECT_EQ(Spalte(u"SELECT DISTINCT \"FRT_FahrzeugTrailer\" FROM FAHRT"_s), QStringList{u"Anhänger 2"_s});
}

// A booked record is never changed by a bulk assignment, whatever the column, and none is booked
// by one: booking goes through its checks one record at a time.
TEST_F(BulkAssignmentTest, BookedRowsKeepEveryColumnAndNothingIsBooked)
{
    // Row 3 has its state in lower case with a leading blank, and must still be recognised as
    // booked.
    db()->exec(QStringList{
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_FahrzeugTrailer\", \"FRT_Zustand\") VALUES (1, 'Anhänger 1', 'offen')"_s,
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_FahrzeugTrailer\", \"FRT_Zustand\") VALUES (2, NULL, 'GEBUCHT')"_s,
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_FahrzeugTrailer\", \"FRT_Zustand\") VALUES (3, 'Anhänger 2', ' gebucht')"_s,
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_Zustand\") VALUES (4, 'offen')"_s,
    });
    ListenFenster w(db()->connection(), u"Fahrt"_s, u"SELECT * FROM FAHRT ORDER BY \"FRT_ID\""_s);
    dialoge_.answer(ui::DialogButton::Yes);
    WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, true, u"FRT_FahrzeugTrailer"_s);
    // Row 2 stays empty even though its cell is free and the flag is true; only row 4 receives the
    // value.
    EXPECT_EQ(Spalte(u"SELECT \"FRT_FahrzeugTrailer\" FROM FAHRT ORDER BY \"FRT_ID\""_s),
              (QStringList{u"Anhänger 1"_s, QString(), u"Anhänger 2"_s, u"Anhänger 1"_s}));
    ASSERT_EQ(dialoge_.asked().size(), 2);
    EXPECT_TRUE(dialoge_.asked()[1].text.contains(
        u"Der Zustand von 2 Datensätzen ist \"GEBUCHT\" oder \"STORNIERT\" oder \"Zahlung offen\"."_s));
    EXPECT_TRUE(dialoge_.asked()[1].text.endsWith(u"Bei 1 Datensätzen wurde der neue Wert eingetragen."_s));

    // The state "GEBUCHT" of the current row is offered to nobody, even with the right to book.
    Programm().Rechte.UserRightsListe = {TUserRights{u"Betriebsfahrten"_s, true, true, true, true, true}};
    dialoge_.clear();
    dialoge_.answer(ui::DialogButton::Yes);
    // Makes the booked row 2 the current one, so GEBUCHT would be the value handed out.
    w.Abfrage->moveTo(2);
    WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, true, u"FRT_Zustand"_s);
    EXPECT_EQ(Spalte(u"SELECT \"FRT_Zustand\" FROM FAHRT ORDER BY \"FRT_ID\""_s),
              (QStringList{u"offen"_s, u"GEBUCHT"_s, u" gebucht"_s, u"offen"_s}));
    ASSERT_FALSE(dialoge_.asked().isEmpty());
    EXPECT_EQ(dialoge_.asked().last().text,
              u"Gebucht wird jeder Datensatz einzeln mit seinen Prüfungen; eine Zuweisung an alle angezeigten "
              "Datensätze setzt den Zustand \"GEBUCHT\" nicht."_s);
}

// The rule is tied neither to MIETHEAD nor to its column names: in AUFTRAG the booked row 2 stays
// and row 3 changes to the state of row 1.
TEST_F(BulkAssignmentTest, StateColumnOfAnotherTableKeepsBookedRows)
{
    db()->exec(QStringList{
        u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Zustand\") VALUES (1, 'in Arbeit')"_s,
        u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Zustand\") VALUES (2, 'GEBUCHT')"_s,
        u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Zustand\") VALUES (3, 'angenommen')"_s,
    });
    ListenFenster w(db()->connection(), u"Auftrag"_s, u"SELECT * FROM AUFTRAG ORDER BY \"WSA_ID\""_s);
    dialoge_.answer(ui::DialogButton::Yes);
    WertAnAlleDatensaetzeZuweisen(&w.Fenster, w.Abfrage, true, u"WSA_Zustand"_s);
    EXPECT_EQ(Spalte(u"SELECT \"WSA_Zustand\" FROM AUFTRAG ORDER BY \"WSA_ID\""_s),
              (QStringList{u"in Arbeit"_s, u"GEBUCHT"_s, u"in Arbeit"_s}));
}

// Uses no fixture, because ZuweisungPruefen gets everything it needs, even the current time, as
// arguments.
TEST(BulkAssignmentRule, EachRowByItsValuesAlone)
{
    const double Jetzt = Heute + 0.5;
    struct Fall {
        const char* name;
        QVariant wert;
        // zustandFeld says whether the target is the state column; if not, start and task do not
        // count. auchGefuellte permits overwriting cells that hold a value.
        bool zustandFeld, auchGefuellte;
        TZuweisungsZeile zeile;
        TZuweisungsErgebnis erwartet; // Zukunft, Aufgabe, Gesperrt, Vorhanden, Zuweisen
    };
    // The default start of 0 lies far in the past, so a case that gives none is never counted as
    // future.
    auto Z = [](QVariant Bisher, double Start = 0, bool Aufgabe = false) {
        TZuweisungsZeile z;
        z.Bisher = Bisher;
        z.BisherText = Bisher.isNull() ? QString() : Bisher.toString();
        z.Start = Start;
        z.HatAufgabe = Aufgabe;
        return z;
    };
    // A null QVariant stands for an empty cell.
    const QVariant Leer;
    // The reasons are independent: "Zukunft und Aufgabe" sets two of them. Only a start later than
    // now blocks, so one at exactly 12:00 passes and one at 18:00 does not. States are compared
    // without regard to case. Assigning "offen" ignores start and task. A filled cell without the
    // flag sets nothing at all and so is missing from the counts.
    const Fall faelle[] = {
        {"offen wird erledigt", "ERLEDIGT", true, true, Z("offen", Heute), {false, false, false, false, true}},
        {"schon erledigt", "ERLEDIGT", true, true, Z("erledigt", Heute), {false, false, false, true, false}},
        {"beginnt später heute", "ERLEDIGT", true, true, Z("offen", Heute + 0.75), {true, false, false, false, false}},
        {"beginnt genau jetzt", "ERLEDIGT", true, true, Z("offen", Jetzt), {false, false, false, false, true}},
        {"mit Aufgabe", "GEBUCHT", true, true, Z("offen", Heute, true), {false, true, false, false, false}},
        {"Zukunft und Aufgabe", "GEBUCHT", true, true, Z("offen", Heute + 3, true), {true, true, false, false, false}},
        {"gebucht bleibt", "offen", true, true, Z("GEBUCHT", Heute), {false, false, true, false, false}},
        {"storniert bleibt, auch klein", "ERLEDIGT", true, true, Z("storniert", Heute + 3), {true, false, true, false, false}},
        {"Zahlung offen bleibt", "offen", true, true, Z("Zahlung offen"), {false, false, true, false, false}},
        {"öffnen zählt keine Zukunft", "offen", true, true, Z("ERLEDIGT", Heute + 3, true), {false, false, false, false, true}},
        {"ohne Flag nur leere Zellen", "ERLEDIGT", true, false, Z("offen", Heute), {}},
        {"ohne Flag leere Zelle", "ERLEDIGT", true, false, Z(Leer, Heute), {false, false, false, false, true}},
        {"andere Spalte auch auf gebuchte", "Bus 2", false, true, Z("Bus 1", Heute + 3, true), {false, false, false, false, true}},
    };
    TZuweisungsZaehler Zaehler;
    for (const Fall& f : faelle) {
        const TZuweisungsErgebnis e = ZuweisungPruefen(f.wert, f.zustandFeld, f.auchGefuellte, f.zeile, Jetzt);
        EXPECT_EQ(e.Zukunft, f.erwartet.Zukunft) << f.name;
        EXPECT_EQ(e.Aufgabe, f.erwartet.Aufgabe) << f.name;
        EXPECT_EQ(e.Gesperrt, f.erwartet.Gesperrt) << f.name;
        EXPECT_EQ(e.Vorhanden, f.erwartet.Vorhanden) << f.name;
        EXPECT_EQ(e.Zuweisen, f.erwartet.Zuweisen) << f.name;
        Zaehler.Zaehlen(e);
    }
    // The counts add up to 14 for 13 cases: two cases have two reasons each and one has none.
    EXPECT_EQ(ZuweisungsZusammenfassung(Zaehler),
              u"Nicht alle Datensätze konnten geändert werden:\r\n"
              "Bei 3 Datensätzen liegt der Startzeitpunkt in der Zukunft.\r\n\r\n"
              "2 Datensätze enthalten noch eine Aufgabe.\r\n\r\n"
              "Der Zustand von 3 Datensätzen ist \"GEBUCHT\" oder \"STORNIERT\" oder \"Zahlung offen\".\r\n\r\n"
              "\r\nBei 1 Datensätzen war der Wert bereits vorhanden."
              "\r\nBei 5 Datensätzen wurde der neue Wert eingetragen."_s);
    // Parts with a count of zero are left out, except the last line, which appears even for 0.
    EXPECT_EQ(ZuweisungsZusammenfassung(TZuweisungsZaehler{}), u"\r\nBei 0 Datensätzen wurde der neue Wert eingetragen."_s);
}

} // namespace
