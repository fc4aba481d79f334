// Filter buttons on a real order table: set-up from the settings rows, server-side conditions,
// conditions on a calculated field, sort order, right-click choice and the hit label.
#include "core/Datenfelder.h"
#include "database/sql/DatenfelderDatasets.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/settings/Einstellungen.h"
#include "controls/einstellungen/Filterbuttons.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/StringGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// Test double for the window services. It counts how often the settings window is requested,
// offers a settings widget to search in, and answers the value dialog from a script: the test sets
// Waehlen beforehand and reads afterwards from Angeboten what was offered.
struct ShellAufzeichnung : FensterDienste {
    int EinstellungenGezeigt = 0;
    QWidget Einstellungen;
    // The group box is looked up by this object name, which carries the same AU as the button
    // names. It belongs to the widget Einstellungen, which deletes it.
    ShellAufzeichnung() { (new QWidget(&Einstellungen))->setObjectName(u"GB_AU_Filterbuttons"_s); }
    QStringList Angeboten;
    QString Waehlen;
    ui::StringGrid Grid{1, 1};
    void EinBasisFensterZeigen() override { ++EinstellungenGezeigt; }
    // The interface asks for a changeable widget from a const method, so the const of the member
    // has to be cast away here and in the grid getter.
    QWidget* EinBasisFenster() const override { return const_cast<QWidget*>(&Einstellungen); }
    ui::StringGrid* WertDialogSG_Grid() const override { return const_cast<ui::StringGrid*>(&Grid); }
    // By now the caller has filled the grid. Row 0 is skipped as the heading, and the list is
    // emptied first so that it describes the latest dialog alone. An empty answer stands for
    // cancelling.
    QString WertDialogSG_Zeigen() override
    {
        Angeboten.clear();
        for (int r = 1; r < Grid.rowCount(); ++r)
            Angeboten << Grid.cell(r, 0);
        return Waehlen;
    }
};

// The order table is built once for the whole suite and the tests do not change its rows.
// Settings, window, dataset and buttons are set up anew for each test, so a test may rewrite the
// dataset's statement freely.
class FilterbuttonsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db() = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db(), {u"AUFTRAG"_s, u"CONFIGALL"_s});
        // The make is passed with its quotes already on, because NULL has to stand in the
        // statement without them. The number fills %1 first, then the four texts fill %2 to %5 in
        // one step.
        auto A = [](int ID, const char* Zustand, const char* Bereich, const char* Prio, const char* Marke) {
            db()->exec(u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Zustand\", \"WSA_Bereich\", \"WSA_Prio\", "
                       "\"WSA_Objekt_Marke\") VALUES (%1, '%2', '%3', '%4', %5)"_s.arg(ID)
                           .arg(QString::fromUtf8(Zustand), QString::fromUtf8(Bereich), QString::fromUtf8(Prio),
                                Marke ? u"'%1'"_s.arg(QString::fromUtf8(Marke)) : u"NULL"_s));
        };
        // Orders 2 and 3 are in finished states and drop out of every button search, even where
        // priority or make fit. Order 4 has no make, and order 6 has a make that merely begins
        // with Gerfalk, which separates whole-value conditions from partial ones.
        A(1, "in Arbeit", "Werkstatt", "hoch", "Gerfalk");
        A(2, "ERLEDIGT", "Werkstatt", "hoch", "Gerfalk");
        A(3, "GEBUCHT", "Laden", "hoch", "Alba");
        A(4, "angenommen", "Laden", "normal", nullptr);
        A(5, "in Arbeit", "Laden", "hoch", "Alba");
        A(6, "in Arbeit", "Werkstatt", "niedrig", "Gerfalk Pro");
    }
    static void TearDownTestSuite() { db().reset(); }
    void SetUp() override
    {
        SQLDatenbankSetzen(&db()->connection());
        ShellDiensteSetzen(&shell_);
        // The database outlives the single test, so settings rows left by the previous one must go
        // first.
        db()->exec(u"DELETE FROM CONFIGALL"_s);
        Fenster.setObjectName(u"TF_Auftrag"_s);
        FDQ = new data::Dataset(&db()->connection(), &Fenster);
        FDQ->setObjectName(u"FDQ_Auftrag"_s);
        // Declared before opening, since the statement does not deliver this field. Its label
        // Kennung is the name by which settings rows address it.
        FDQ->addField(u"IC_Kennung"_s, data::FieldType::String, data::FieldKind::InternalCalc, 80)
            ->setDisplayLabel(u"Kennung"_s);
        // Joins make and area, so order 1 gets "Gerfalk/Werkstatt". Without a make the value is
        // empty, which applies to order 4 alone.
        FDQ->setOnCalcFields([](data::Dataset& d) {
            const QString Marke = d.fieldByName(u"WSA_Objekt_Marke"_s)->asString();
            d.fieldByName(u"IC_Kennung"_s)
                ->setValue(Marke.isEmpty() ? QString() : Marke + u"/"_s + d.fieldByName(u"WSA_Bereich"_s)->asString());
        });
        FDQ->setSql(u"SELECT \"WSA_ID\", \"WSA_Zustand\", \"WSA_Bereich\", \"WSA_Prio\", \"WSA_Objekt_Marke\" FROM AUFTRAG"_s);
        FDQ->open();
        Grid = new QTableView(&Fenster);
        Grid->setObjectName(u"DBG_Auftrag"_s);
        Grid->setModel(new data::DatasetModel(FDQ, Grid));
        // The end of the object name links a button to its settings: BB_Filter_AU01 reads the keys
        // that begin with FBW_AU01_.
        for (int i = 1; i <= 3; ++i) {
            Buttons << new QPushButton(&Fenster);
            Buttons.last()->setObjectName(u"BB_Filter_AU0%1"_s.arg(i));
        }
        Treffer = new QLabel(&Fenster);
    }
    // Both global pointers refer to objects that end with the fixture or the suite, so they are
    // withdrawn before that happens.
    void TearDown() override
    {
        ShellDiensteSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
    }
    // A static inside a function needs no definition outside the class. The pointer is empty until
    // SetUpTestSuite fills it, and empty again after the suite.
    static std::unique_ptr<test::TestDatabase>& db()
    {
        static std::unique_ptr<test::TestDatabase> instance;
        return instance;
    }
    // Writes with plain SQL and so bypasses the settings routines, which the test of the shared
    // reading relies on. Deleting first keeps one row per key; the comparison there is exact, so a
    // key in other case would count as a different one.
    static void Setzen(const QString& Key, const QString& Wert)
    {
        db()->exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" = '%1'"_s.arg(Key));
        db()->exec(u"INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', '%1', '%2')"_s
                       .arg(Key, Wert));
    }
    // Returns the numbers in the order of the dataset, so comparisons check sorting as well as
    // filtering. It moves the current record and leaves the dataset at its end.
    QList<int> IDs() const
    {
        QList<int> l;
        for (FDQ->first(); !FDQ->eof(); FDQ->next())
            l << FDQ->fieldByName(u"WSA_ID"_s)->asInteger();
        return l;
    }

    ShellAufzeichnung shell_;
    ui::ScriptedDialogs dialoge_;
    QWidget Fenster;
    data::Dataset* FDQ = nullptr;
    QTableView* Grid = nullptr;
    QList<QPushButton*> Buttons;
    QLabel* Treffer = nullptr;
};

TEST_F(FilterbuttonsTest, UnconfiguredWindowShowsOnlyTheFirstButtonLeadingToTheSettings)
{
    // Each button is made visible first, so a hidden one must have been hidden by the set-up. The
    // tests ask isHidden because the window is not shown, and isVisible would be false for every
    // button.
    for (QPushButton* b : Buttons) {
        b->setVisible(true);
        FilterButton_Einstellen(b, true);
    }
    EXPECT_FALSE(Buttons[0]->isHidden());
    EXPECT_TRUE(Buttons[1]->isHidden());
    EXPECT_EQ(Buttons[0]->toolTip(), FilterButtonStandardHinweis);
    const QString SQLVorher = FDQ->sql();
    FilterButtonAusfuehren(Buttons[0], FDQ, false, Treffer);
    EXPECT_EQ(shell_.EinstellungenGezeigt, 1);
    EXPECT_TRUE(dialoge_.asked().isEmpty()); // the group box of this window was found
    EXPECT_EQ(FDQ->sql(), SQLVorher);
}

TEST_F(FilterbuttonsTest, ConfiguredButtonFiltersSortsAndCounts)
{
    // What follows the button's prefix is either a known setting such as sichtbar or Sort1, or the
    // caption of a field whose value is the condition, here Priorität.
    Setzen(u"FBW_AU01_sichtbar"_s, u"Ja"_s);
    Setzen(u"FBW_AU01_Hinweistext"_s, u"Dringende Aufträge"_s);
    Setzen(u"FBW_AU01_Priorität"_s, u"hoch##"_s);
    Setzen(u"FBW_AU01_Sort1"_s, u"Marke"_s);
    Setzen(u"FBW_AU01_Sort2"_s, u"ID"_s);
    Setzen(u"FBW_AU01_UserFilter"_s, u"Bereich"_s);
    Setzen(u"FBW_AU01_Bildindex"_s, u"7"_s);
    Setzen(u"FBW_AU010_sichtbar"_s, u"ja"_s); // another button's key that begins alike
    Setzen(u"FBW_AU03_sichtbar"_s, u"nein"_s);
    for (QPushButton* b : Buttons)
        FilterButton_Einstellen(b, false);
    EXPECT_FALSE(Buttons[0]->isHidden());
    EXPECT_TRUE(Buttons[2]->isHidden());
    EXPECT_EQ(Buttons[0]->toolTip(), u"Dringende Aufträge\r\nPer Rechtsklick filtern nach: Bereich"_s);
    EXPECT_EQ(Buttons[0]->property("Bildindex").toInt(), 7);

    QString S1, S2, UF;
    TFilterButtonWertArr Werte;
    FilterButtonWerteLesen(Buttons[0], S1, S2, UF, Werte);
    // Visibility, hint, picture, sort fields and user filter are not conditions, and the row of
    // AU010 is not mixed in, so one condition is left.
    ASSERT_EQ(Werte.size(), 1);
    EXPECT_EQ(Werte[0].Feld, u"Priorität"_s);
    EXPECT_EQ(QStringList({S1, S2, UF}), QStringList({u"Marke"_s, u"ID"_s, u"Bereich"_s}));

    FilterButtonAusfuehren(Buttons[0], FDQ, false, Treffer);
    // Orders 1, 2, 3 and 5 have the priority hoch. Without the finished orders 2 and 3 there
    // remain 5 with Alba and 1 with Gerfalk, in that order by make.
    EXPECT_EQ(IDs(), (QList<int>{5, 1})); // finished rows left out, sorted by make
    EXPECT_EQ(Treffer->text(), u"2 Treffer"_s);

    // With true as third argument the values of the user filter's field are offered for choice.
    // The chosen one is added to the button's own conditions, so Laden narrows the two hits to
    // order 5.
    shell_.Waehlen = u"Laden"_s;
    FilterButtonAusfuehren(Buttons[0], FDQ, true, Treffer);
    EXPECT_EQ(shell_.Angeboten, (QStringList{u"Laden"_s, u"Werkstatt"_s})); // in the order shown
    EXPECT_EQ(IDs(), QList<int>{5});
    EXPECT_EQ(Treffer->text(), u"1 Treffer"_s);

    shell_.Waehlen.clear(); // cancelled: no further condition
    FilterButtonAusfuehren(Buttons[0], FDQ, true, Treffer);
    EXPECT_EQ(IDs(), (QList<int>{5, 1}));

    // With blocks of two rows the first block is full and more could follow, so the label gives a
    // lower bound. With blocks of three the two hits do not fill the block and the number is
    // exact.
    FDQ->setFetchBlockSize(2);
    FilterButtonAusfuehren(Buttons[0], FDQ, false, Treffer);
    EXPECT_EQ(Treffer->text(), u"> 2 Treffer"_s);
    FDQ->setFetchBlockSize(3);
    FilterButtonAusfuehren(Buttons[0], FDQ, false, Treffer);
    EXPECT_EQ(Treffer->text(), u"2 Treffer"_s);
}

TEST_F(FilterbuttonsTest, ConditionKindsOnTableAndCalculatedFields)
{
    Setzen(u"FBW_AU02_sichtbar"_s, u"ja"_s);
    struct Fall {
        const char* Feld;
        const char* Wert;
        QList<int> Erwartet;
    };
    // The words in square brackets ask for empty or filled fields, in either case of letters. A
    // trailing star means begins with, a trailing ## means the whole value, which rules out
    // "Gerfalk Pro" of order 6. A bare text is found anywhere in a table field, as rfal shows. In
    // the calculated field it has to stand at the beginning: Gerfalk finds orders 1 and 6, while
    // Werkstatt, the second half of the value, finds none.
    const Fall Faelle[] = {
        {"Marke", "[Ohne Inhalt]", {4}},
        {"Marke", "[mit inhalt]", {1, 5, 6}},
        {"Marke", "ger*", {1, 6}},
        {"Marke", "rfal", {1, 6}},
        {"Marke", "Gerfalk##", {1}},
        {"Kennung", "Gerfalk", {1, 6}},
        {"Kennung", "gerfalk/werkstatt##", {1}},
        {"Kennung", "Werkstatt", {}},
        {"Kennung", "[Ohne Inhalt]", {4}},
        {"Kennung", "[Mit Inhalt]", {1, 5, 6}},
    };
    for (const Fall& f : Faelle) {
        // Removes the previous case's condition, which would otherwise still apply, and keeps the
        // visibility. Sorting by ID is written again so the expected lists can be in ascending
        // order.
        db()->exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" <> 'FBW_AU02_sichtbar'"_s);
        Setzen(u"FBW_AU02_"_s + QString::fromUtf8(f.Feld), QString::fromUtf8(f.Wert));
        Setzen(u"FBW_AU02_Sort1"_s, u"ID"_s);
        FilterButton_Einstellen(Buttons[1], true);
        FilterButtonAusfuehren(Buttons[1], FDQ, false, Treffer);
        EXPECT_EQ(IDs(), f.Erwartet) << f.Feld << " " << f.Wert;
    }

    // A caption the table does not have: message, the list stays as it was.
    db()->exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" <> 'FBW_AU02_sichtbar'"_s);
    Setzen(u"FBW_AU02_Rahmenhöhe"_s, u"56"_s);
    const QString SQLVorher = FDQ->sql();
    FilterButtonAusfuehren(Buttons[1], FDQ, false, Treffer);
    // The dialogs are not cleared between the cases, so exactly one message also proves that none
    // of the ten cases above raised one.
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_TRUE(dialoge_.asked()[0].text.contains(u"\"Rahmenhöhe\""_s));
    EXPECT_EQ(FDQ->sql(), SQLVorher);
    EXPECT_TRUE(FDQ->isOpen());
}

// A list that shows the dictionary's captions, one of them replaced by the window: the buttons
// find their fields by those titles, and the list still shows them after a button's new search.
TEST_F(FilterbuttonsTest, ButtonsFindFieldsByTheTitlesTheListShows)
{
    // Called on the dataset that is already open. The window's own label is set afterwards, so it
    // replaces the dictionary's caption Bereich.
    AnzeigeNamenBeimOeffnenSetzen(FDQ);
    FDQ->fieldByName(u"WSA_Bereich"_s)->setDisplayLabel(u"Arbeitsplatz"_s);
    // The titles of the columns by their fields.
    auto Titel = [this] {
        // Yields entries such as "WSA_Bereich=Arbeitsplatz", so that a title which moved to the
        // wrong field is noticed too.
        QStringList t;
        const auto* m = static_cast<const data::DatasetModel*>(Grid->model());
        for (int c = 0; c < m->columnCount(); ++c)
            t << m->fieldAt(c)->fieldName() + u"="_s + m->headerData(c, Qt::Horizontal).toString();
        return t;
    };
    EXPECT_EQ(Titel(), (QStringList{u"WSA_ID=ID"_s, u"WSA_Zustand=Zustand"_s, u"WSA_Bereich=Arbeitsplatz"_s,
                                    u"WSA_Prio=Priorität"_s, u"WSA_Objekt_Marke=Marke"_s, u"IC_Kennung=Kennung"_s}));
    Setzen(u"FBW_AU01_sichtbar"_s, u"Ja"_s);
    Setzen(u"FBW_AU01_Priorität"_s, u"hoch##"_s);
    Setzen(u"FBW_AU01_Sort1"_s, u"ID"_s);
    // The user filter names the title that the window has set, not the dictionary's caption for
    // the same field.
    Setzen(u"FBW_AU01_UserFilter"_s, u"Arbeitsplatz"_s);
    FilterButton_Einstellen(Buttons[0], false);
    shell_.Waehlen = u"Laden"_s;
    FilterButtonAusfuehren(Buttons[0], FDQ, true, Treffer);
    // Sorted by ID, order 1 with Werkstatt comes before order 5 with Laden, so the offer is in the
    // reverse order of the search sorted by make.
    EXPECT_EQ(shell_.Angeboten, (QStringList{u"Werkstatt"_s, u"Laden"_s}));
    EXPECT_EQ(IDs(), QList<int>{5}) << "finished rows left out by the field titled \"Zustand\"";
    // The button's search reads every column of the table; the known ones keep their titles.
    const QStringList Nachher = Titel();
    for (const QString& t : {u"WSA_ID=ID"_s, u"WSA_Zustand=Zustand"_s, u"WSA_Bereich=Arbeitsplatz"_s,
                             u"WSA_Prio=Priorität"_s, u"WSA_Objekt_Marke=Marke"_s, u"IC_Kennung=Kennung"_s})
        EXPECT_TRUE(Nachher.contains(t)) << t.toStdString();
    // The part after the equals sign is the title. Columns that the first statement did not select
    // must not appear under their raw field names either.
    for (const QString& t : Nachher)
        EXPECT_FALSE(t.section(u'=', 1).startsWith(u"WSA_"_s)) << t.toStdString();
    EXPECT_TRUE(dialoge_.asked().empty());
}

// A window sets up its buttons under one reading of all button rows: each button must come out as
// it does from a reading of its own (rows of other buttons that begin alike, keys in other case),
// the reading must really be one (a row changed behind its back is not seen until it ends), and a
// setting written or deleted through the settings routines meanwhile is seen at once.
TEST_F(FilterbuttonsTest, OneReadingForAllButtonsGivesWhatEachButtonReadsAlone)
{
    // The traps are a longer button number, lower-case keys mixed with an upper-case one for the
    // same button, and a key that contains a button's prefix without beginning with it.
    Setzen(u"FBW_AU01_sichtbar"_s, u"ja"_s);
    Setzen(u"FBW_AU01_Hinweistext"_s, u"Erster"_s);
    Setzen(u"FBW_AU01_Marke"_s, u"Gerfalk##"_s);
    Setzen(u"FBW_AU010_Hinweistext"_s, u"Zehnter"_s);
    Setzen(u"fbw_au02_SICHTBAR"_s, u"Ja"_s);
    Setzen(u"fbw_au02_Bildindex"_s, u" 12 "_s);
    Setzen(u"fbw_au02_Sort1"_s, u"ID"_s);
    Setzen(u"FBW_AU02_UserFilter"_s, u"Bereich"_s);
    Setzen(u"FBW_AU03_sichtbar"_s, u"nein"_s);
    Setzen(u"XFBW_AU03_Hinweistext"_s, u"kein Knopf"_s);
    // Describes each button in one line of seven parts. Visibility, hint and picture number are
    // reset first, so a second call cannot pass on what the first one left behind.
    auto Stand = [this] {
        QStringList l;
        for (QPushButton* b : Buttons) {
            b->setVisible(true);
            b->setToolTip(QString());
            b->setProperty("Bildindex", QVariant());
            FilterButton_Einstellen(b, true);
            QString S1, S2, UF;
            TFilterButtonWertArr Werte;
            FilterButtonWerteLesen(b, S1, S2, UF, Werte);
            QStringList w;
            for (const TFilterButtonWerte& f : Werte)
                w << f.Feld + u"="_s + f.Wert;
            l << QStringList{b->isHidden() ? u"verborgen"_s : u"sichtbar"_s, b->toolTip(),
                             b->property("Bildindex").toString(), S1, S2, UF, w.join(u","_s)}
                     .join(u"|"_s);
        }
        return l;
    };
    // Taken without a shared reading, this is the yardstick for the one below.
    const QStringList Einzeln = Stand();
    // No hint is configured for this button, so its hint begins with the line break before the
    // user filter. The blanks around 12 are dropped, and the lower-case keys count like the
    // others.
    EXPECT_EQ(Einzeln[1], u"sichtbar|\r\nPer Rechtsklick filtern nach: Bereich|12|ID||Bereich|"_s);
    EXPECT_EQ(Einzeln[0], u"sichtbar|Erster|||||Marke=Gerfalk##"_s);
    {
        // The reading lasts as long as this object lives. The inner block therefore ends it before
        // the last check of the test.
        const TFilterbuttonLesung Lesung;
        EXPECT_EQ(Stand(), Einzeln);

        // This row is changed by plain SQL, so the running reading does not learn of it and the
        // old hint stays.
        Setzen(u"FBW_AU01_Hinweistext"_s, u"Geändert"_s);
        FilterButton_Einstellen(Buttons[0], true);
        EXPECT_EQ(Buttons[0]->toolTip(), u"Erster"_s) << "read once while the reading lasts";

        // The same setting now goes through the settings routine, and the new text is visible
        // although the reading still lasts.
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"FBW_AU01_Hinweistext"_s, u"Gespeichert"_s, Tdatentyp::s, false));
        FilterButton_Einstellen(Buttons[0], true);
        EXPECT_EQ(Buttons[0]->toolTip(), u"Gespeichert"_s);

        // Deleting through the routine takes effect at once as well: the sort field was ID in the
        // comparison above and is empty now.
        ASSERT_TRUE(SQL_Delete_ConfigAll(u"Basis"_s, u"fbw_au02_Sort1"_s));
        QString S1, S2, UF;
        TFilterButtonWertArr Werte;
        FilterButtonWerteLesen(Buttons[1], S1, S2, UF, Werte);
        EXPECT_EQ(S1, QString());
    }
    Setzen(u"FBW_AU01_Hinweistext"_s, u"Danach"_s);
    FilterButton_Einstellen(Buttons[0], true);
    EXPECT_EQ(Buttons[0]->toolTip(), u"Danach"_s) << "a reading that ended is not kept";
}

} // namespace
