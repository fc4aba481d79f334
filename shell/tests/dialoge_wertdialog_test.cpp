// The value dialog and the filter dialog worked through their lists, grid, calendar, check boxes
// and keys: what each way of choosing hands back, the sizing within the screen, the colours of
// an availability overview, the date range with its refusal, and the search in the entries.
#include "shell/dialoge/Wertdialog.h"
#include "controls/FensterRegister.h"
#include "shell/dialoge/WertDialogSG.h"
#include "shell/tests/dialoge_fixture.h"

#include "core/Datum.h"
#include "core/ProgFuncs.h"
#include "core/ShellDienste.h"
#include "shell/Rahmen.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Keeps a small window with a focused line edit open behind each dialog, so that a test can check
// that the focus returns to the caller once the dialog has closed.
class WertDialogTest : public DialogeTest {
protected:
    void SetUp() override
    {
        DialogeTest::SetUp();
        fenster = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(fenster.get());
        aufrufer = new QLineEdit(fenster.get());
        l->addWidget(aufrufer);
        fenster->show();
        fenster->activateWindow();
        // The focus is only set once the window is on the screen. If the window does not appear,
        // the assertion leaves SetUp here and the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        aufrufer->setFocus();
    }
    void TearDown() override
    {
        // Deletes the line edit along with the window, so aufrufer must not be used after this.
        // The base's checks for leftover dialogs follow.
        fenster.reset();
        DialogeTest::TearDown();
    }
    // Both casts give nullptr when the open dialog is of another class, so a test can assert on
    // the type.
    static TF_WertDialogSG* SG(QDialog* d) { return qobject_cast<TF_WertDialogSG*>(d); }
    static TF_Wertdialog* WD(QDialog* d) { return qobject_cast<TF_Wertdialog*>(d); }

    // A grid dialog of files, as the document archive fills it.
    static TF_WertDialogSG* GridDialog(int Zeilen)
    {
        // Made with two columns but handed three headings; the table test expects the third to be
        // dropped.
        TF_WertDialogSG* d = TF_WertDialogSG::FensterErzeugen(2, u'G', {}, u"Welche Datei?"_s);
        d->SpaltenUeberschriftenEintragen(u"Dateiname"_s, u"Datum/Zeit"_s, u"zu viel"_s);
        // One row more than asked for, because row 0 holds the headings and the files start at row
        // 1.
        Teil<ui::StringGrid>(d, "SG")->setRowCount(Zeilen + 1);
        for (int z = 1; z <= Zeilen; ++z) {
            Teil<ui::StringGrid>(d, "SG")->setCell(z, 0, u"Auftrag_%1.pdf"_s.arg(z));
            // The remainder keeps the day at two digits: row 3 shows 03.03.2024 and row 12 shows
            // 02.03.2024. The cell is plain text, so repeated dates do no harm.
            Teil<ui::StringGrid>(d, "SG")->setCell(z, 1, u"0%1.03.2024"_s.arg(z % 10));
        }
        return d;
    }
    static void ZelleDoppelklicken(QTableView* v, int Zeile, int Spalte)
    {
        // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the
        // view itself. The cell has to be scrolled into sight for its centre to be hit.
        const QRect r = v->visualRect(v->model()->index(Zeile, Spalte));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Owns the line edit through the Qt parent relation.
    std::unique_ptr<QWidget> fenster;
    QLineEdit* aufrufer = nullptr;
};

// Each case makes its own dialog, chooses in its own way and compares the text Zeigen hands back.
// An empty string stands for both "nothing chosen" and "cancelled".
TEST_F(WertDialogTest, ListeGibtDenGewaehltenTextOderNichts)
{
    const struct {
        const char* Fall;
        std::function<void(TF_WertDialogSG*)> Schritt;
        const char* Ergebnis;
    } faelle[] = {
        {"OK ohne Auswahl", [](TF_WertDialogSG* d) { Klicken(Teil<QPushButton>(d, "B_OK")); }, ""},
        {"Enter auf der gewählten Zeile",
         [](TF_WertDialogSG* d) {
             Teil<QListWidget>(d, "LB")->setFocus();
             // Two presses of Down end on "Lager", the second entry. Return then takes it and
             // closes the dialog without a click on OK.
             QTest::keyClick(Teil<QListWidget>(d, "LB"), Qt::Key_Down);
             QTest::keyClick(Teil<QListWidget>(d, "LB"), Qt::Key_Down);
             QTest::keyClick(Teil<QListWidget>(d, "LB"), Qt::Key_Return);
         },
         "Lager"},
        {"Auswahl, dann Abbrechen",
         [](TF_WertDialogSG* d) {
             // A row is chosen first, so the empty result shows that cancelling drops a choice,
             // not merely that there was none.
             Teil<QListWidget>(d, "LB")->setCurrentRow(1);
             Klicken(Teil<QPushButton>(d, "B_Abbechen"));
         },
         ""},
        {"Esc", [](TF_WertDialogSG* d) {
             Teil<QListWidget>(d, "LB")->setCurrentRow(1);
             QTest::keyClick(Teil<QListWidget>(d, "LB"), Qt::Key_Escape);
         },
         ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        TF_WertDialogSG* d = TF_WertDialogSG::FensterErzeugen(1, u'B', u"Bitte einen Bereich"_s, {});
        Teil<QListWidget>(d, "LB")->addItems({u"Laden"_s, u"Lager"_s, u"Werkstatt"_s});
        // Queued before Zeigen, which blocks until the dialog closes; the steps run from the event
        // loop inside that call. That is why capturing d and fall by reference works: both still
        // exist while the steps run.
        Bedienen([&](QDialog* o) {
            EXPECT_EQ(o, d);
            EXPECT_EQ(o->windowTitle(), u"Bitte wählen Sie einen Wert"_s);
            EXPECT_TRUE(Teil<QListWidget>(d, "LB")->isVisible());
            EXPECT_FALSE(Teil<ui::StringGrid>(d, "SG")->isVisible());
            EXPECT_FALSE(Teil<QListWidget>(d, "LV")->isVisible());
            EXPECT_EQ(Teil<QLabel>(d, "L_Hinweis")->text(), u"Bitte einen Bereich"_s);
            fall.Schritt(d);
        });
        EXPECT_EQ(d->Zeigen(), QString::fromUtf8(fall.Ergebnis));
        EXPECT_EQ(schritteGelaufen, 1);
        // SetUp clears the counter once per test, not per case, so each pass has to reset it for
        // the check above to expect 1 again.
        schritteGelaufen = 0;
        // The dialog is no longer registered after Zeigen, so d is not touched from here on.
        EXPECT_EQ(FensterRegister::Offen<TF_WertDialogSG>(), nullptr);
        EXPECT_TRUE(HatFokus(aufrufer));
    }
}

// Whichever cell is current, the result is the text in column 0 of its row: a double click on the
// date in row 2 gives "Auftrag_2.pdf". The heading row counts as no choice and gives an empty
// string.
TEST_F(WertDialogTest, TabelleGibtSpalteNullDerZeileOhneTitelzeile)
{
    const struct {
        const char* Fall;
        std::function<void(TF_WertDialogSG*)> Schritt;
        const char* Ergebnis;
    } faelle[] = {
        {"Titelzeile aktuell, OK",
         [](TF_WertDialogSG* d) {
             // Row 0 holds "Dateiname" in column 0, so without the special case for headings that
             // word would come back as the chosen file.
             Teil<ui::StringGrid>(d, "SG")->setCurrentCell(0, 1);
             Klicken(Teil<QPushButton>(d, "B_OK"));
         },
         ""},
        {"Doppelklick auf Zeile 2", [](TF_WertDialogSG* d) { ZelleDoppelklicken(Teil<ui::StringGrid>(d, "SG"), 2, 1); },
         "Auftrag_2.pdf"},
        {"Enter auf Zeile 3",
         [](TF_WertDialogSG* d) {
             Teil<ui::StringGrid>(d, "SG")->setFocus();
             Teil<ui::StringGrid>(d, "SG")->setCurrentCell(3, 1);
             QTest::keyClick(Teil<ui::StringGrid>(d, "SG"), Qt::Key_Return);
         },
         "Auftrag_3.pdf"},
        {"Esc auf Zeile 1",
         [](TF_WertDialogSG* d) {
             // Row 1 would give "Auftrag_1.pdf" if Esc were taken as a choice.
             Teil<ui::StringGrid>(d, "SG")->setCurrentCell(1, 0);
             QTest::keyClick(Teil<ui::StringGrid>(d, "SG"), Qt::Key_Escape);
         },
         ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        TF_WertDialogSG* d = GridDialog(3);
        Bedienen([&](QDialog*) {
            EXPECT_EQ(d->windowTitle(), u"Welche Datei?"_s);
            EXPECT_EQ(Teil<ui::StringGrid>(d, "SG")->rowTexts(0), (QStringList{u"Dateiname"_s, u"Datum/Zeit"_s}));
            fall.Schritt(d);
        });
        EXPECT_EQ(d->Zeigen(), QString::fromUtf8(fall.Ergebnis));
        EXPECT_EQ(schritteGelaufen, 1);
        schritteGelaufen = 0;
    }
}

// The picture list hands back the position of the picture as text, counted from 0, and "-1" when
// none was chosen. It differs from the other two kinds, which give an empty string in that case.
TEST_F(WertDialogTest, BilderlisteGibtDenIndexDesBildes)
{
    // Runs before the first dialog is made. The test adds no pictures itself, yet expects more
    // than three of them in the list.
    ProgFuncRecordsErzeugen();
    for (const auto& [Fall, Klick, Ergebnis] :
         {std::tuple{"Klick auf Bild 3", 3, u"3"_s}, {"OK ohne Auswahl", -1, u"-1"_s}}) {
        SCOPED_TRACE(Fall);
        TF_WertDialogSG* d = TF_WertDialogSG::FensterErzeugen(1, u'V', {}, {});
        // Klick is copied under its own name because it is a structured binding, which a lambda
        // could not capture directly before C++20.
        Bedienen([&, Klick = Klick](QDialog*) {
            // A failed assertion leaves only this lambda, not the test. The dialog then stays open
            // until the timer in Warten rejects it after three seconds, and Zeigen returns.
            ASSERT_TRUE(Teil<QListWidget>(d, "LV")->isVisible());
            ASSERT_GT(Teil<QListWidget>(d, "LV")->count(), 3);
            EXPECT_FALSE(Teil<QListWidget>(d, "LV")->item(3)->icon().isNull());
            if (Klick < 0) {
                Klicken(Teil<QPushButton>(d, "B_OK"));
                return;
            }
            const QRect r = Teil<QListWidget>(d, "LV")->visualItemRect(Teil<QListWidget>(d, "LV")->item(Klick));
            // One single click is enough here: no OK follows, and Zeigen still returns "3".
            QTest::mouseClick(Teil<QListWidget>(d, "LV")->viewport(), Qt::LeftButton, {}, r.center());
        });
        EXPECT_EQ(d->Zeigen(), Ergebnis);
        EXPECT_EQ(schritteGelaufen, 1);
        schritteGelaufen = 0;
    }
}

// With 400 files and the heading row the grid is far taller than a usual screen, so the height
// limit has to take effect.
TEST_F(WertDialogTest, GrosseTabelleBleibtImBildschirm)
{
    TF_WertDialogSG* d = GridDialog(400);
    QRect platz;
    int hoehe = 0;
    Bedienen([&](QDialog* o) {
        // Gives the event loop time to handle pending move and resize events before the geometry
        // is read.
        QTest::qWait(20);
        // Position and height are taken while the dialog is open and compared after it has closed.
        // frameGeometry includes the window frame, which height() leaves out, so the two checks
        // look at different sizes.
        platz = o->frameGeometry();
        hoehe = o->height();
        Klicken(Teil<QPushButton>(d, "B_Abbechen"));
    });
    EXPECT_EQ(d->Zeigen(), QString());
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(bereich.contains(platz));
    EXPECT_LE(hoehe, bereich.height() - 50);
}

// The layers below reach the dialog through the main frame's services and read the choice from
// the shared result; an availability overview shows its counts in colour.
TEST_F(WertDialogTest, UeberDenRahmenMitVerfuegbarkeitsfarben)
{
    // Created before the first call of Fensterdienste() and kept until the end of the test, so the
    // services have their frame throughout.
    TFrahmen rahmen;
    // The title contains "Objekte verfügbar", the words that VerfuegbarkeitsFarbenAn looks for; a
    // title without them would leave the cells uncoloured.
    Fensterdienste().WertDialogSG_FensterErzeugen(6, u'G', u"Details sehen Sie im Mietkalender (F12)"_s,
                                         u"Mo 04.03.2024  Objekte verfügbar   #"_s);
    Fensterdienste().WertDialogSG_SpaltenUeberschriftenEintragen(
        {u"Kurz"_s, u"Lang"_s, u"verfügbar"_s, u"total"_s, u"vermietet"_s, u"nicht vermietbar"_s});
    ui::StringGrid* g = Fensterdienste().WertDialogSG_Grid();
    ASSERT_NE(g, nullptr);
    g->setRowCount(3);
    // The counts fit together as available = total - rented - not rentable: 4 - 5 - 0 = -1 here
    // and 3 - 0 - 1 = 2 in the next row. One row thus shows a shortage and the other a surplus.
    g->setRowTexts(1, {u"TR"_s, u"Trekkingrad"_s, u"-1"_s, u"4"_s, u"5"_s, u"0"_s});
    g->setRowTexts(2, {u"KA"_s, u"Kanu"_s, u"2"_s, u"3"_s, u"0"_s, u"1"_s});
    // Colours in the middle of the cells' lower edge, where no letter is drawn.
    QList<QColor> farben;
    Bedienen([&](QDialog*) {
        EXPECT_EQ(g->rowTexts(0).at(2), u"verfügbar"_s);
        // Grabbed before the double click below, which closes the dialog and takes the grid with
        // it.
        const QImage bild = g->viewport()->grab().toImage();
        // The order matters for the comparison at the end. The first six cells are the ones under
        // test; the last two, in the "total" column of rows 1 and 2, get no colour of their own
        // and serve as the reference for their rows.
        for (const auto& [z, sp] : {std::pair{1, 2}, {2, 2}, {1, 4}, {1, 5}, {2, 5}, {2, 4}, {1, 3}, {2, 3}}) {
            const QRect r = g->visualRect(g->model()->index(z, sp));
            farben << bild.pixelColor(r.center().x(), r.bottom() - 1);
        }
        // Column 3 shows "3", but the choice is still column 0 of that row, "KA".
        ZelleDoppelklicken(g, 2, 3);
    });
    const QString Auswahl = Fensterdienste().WertDialogSG_Zeigen();
    EXPECT_EQ(Auswahl, u"KA"_s);
    // The service hands out no grid once the dialog is closed, so g must not be used after
    // WertDialogSG_Zeigen.
    EXPECT_EQ(Fensterdienste().WertDialogSG_Grid(), nullptr);
    // A "0" keeps the colour of its row's uncoloured cells.
    ASSERT_EQ(farben.size(), 8);
    // In order: red for -1, pale green for 2, blue for 5, then a "0" in row 1 that must match
    // farben[6], gold for 1, and a "0" in row 2 that must match farben[7].
    EXPECT_EQ(farben.mid(0, 6), (QList<QColor>{QColor(Qt::red), QColor(0x98, 0xFB, 0x98), QColor(0x87, 0xCE, 0xFA),
                                               farben[6], QColor(0xFF, 0xD7, 0x00), farben[7]}));
}

// Checks the sizing as plain numbers, without a window. In both size cases the expected width is
// the sum of the columns plus 60: 55 + 135 + 60 = 250 and 55 + 60 = 115.
TEST(WertDialogWerte, GroesseAusDenSpalten)
{
    EXPECT_EQ(WertDialogSpaltenbreite(10), 55);
    // A wide column gets 15 more than its text, 120 + 15 = 135; for the narrow one above, 10 + 15
    // would be only 25, yet 55 is expected.
    EXPECT_EQ(WertDialogSpaltenbreite(120), 135);
    EXPECT_EQ(WertDialogGroesse({55, 135}, 20, 1, 4, 1000), QSize(250, 184));
    // Never taller than the screen less 50.
    EXPECT_EQ(WertDialogGroesse({55}, 20, 1, 400, 768), QSize(115, 718));
}

// Columns 2, 4 and 5 can be coloured, and only for a number other than zero; in column 2 the sign
// decides between red and green. Columns 1 and 3 stay plain even with "-2" or "7".
TEST(WertDialogWerte, FarbenDerVerfuegbarkeit)
{
    // The words are found in the middle of a title and regardless of case, umlaut included.
    EXPECT_TRUE(VerfuegbarkeitsFarbenAn(u"12 OBJEKTE VERFÜGBAR"_s));
    EXPECT_FALSE(VerfuegbarkeitsFarbenAn(u"Bitte wählen Sie einen Wert"_s));
    const QColor rot(Qt::red), gruen(0x98, 0xFB, 0x98), blau(0x87, 0xCE, 0xFA), gold(0xFF, 0xD7, 0x00);
    const struct {
        int Spalte;
        const char* Text;
        // Both are empty when the cell is to keep its normal look; otherwise both are set, as the
        // comparison below dereferences them together.
        std::optional<QColor> Hinter, Schrift;
    } faelle[] = {
        {2, "-1", rot, QColor(Qt::white)},
        {2, "3", gruen, QColor(Qt::black)},
        {2, "0", {}, {}},
        {2, "", {}, {}},
        {4, "2", blau, QColor(Qt::black)},
        {4, "0", {}, {}},
        {5, "1", gold, QColor(Qt::black)},
        {5, " 0 ", {}, {}},
        {3, "7", {}, {}},
        {1, "-2", {}, {}},
    };
    for (const auto& f : faelle) {
        const auto farbe = VerfuegbarkeitsFarbe(f.Spalte, QString::fromUtf8(f.Text));
        EXPECT_EQ(farbe.has_value(), f.Hinter.has_value()) << f.Spalte << " " << f.Text;
        // A mismatch has already been reported by the line above, which does not stop the test, so
        // the values are only compared when both exist.
        if (farbe && f.Hinter) {
            EXPECT_EQ(farbe->Hintergrund, *f.Hinter) << f.Spalte << " " << f.Text;
            EXPECT_EQ(farbe->Schrift, *f.Schrift) << f.Spalte << " " << f.Text;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Filter dialog

double Tag(int j, int m, int t) { return double(DatumZuTagNummer(QDate(j, m, t))); }

// Moves the calendar's cursor by days with the arrow keys and picks the day with Enter.
void TagPerTasten(TF_Wertdialog* d, int Tage)
{
    // The keys go to the table inside the calendar widget, which is the part that moves the day
    // cursor.
    QWidget* ansicht = Teil<TBereichsKalender>(d, "MC")->findChild<QTableView*>();
    // Leaves only this helper on failure; the calling steps go on.
    ASSERT_NE(ansicht, nullptr);
    ansicht->setFocus();
    // Starts from the day the cursor is on. With 0 the loop does nothing, and Enter picks the
    // current day.
    for (int i = 0; i < std::abs(Tage); ++i)
        QTest::keyClick(ansicht, Tage > 0 ? Qt::Key_Right : Qt::Key_Left);
    QTest::keyClick(ansicht, Qt::Key_Return);
}

// Walks a filter through the dialog and back: entries fill the controls by name, controls without
// an entry stay hidden, and OK writes the new values into the same array.
TEST_F(WertDialogTest, FilterHinUndZurueck)
{
    TWertDialogFilterArray filter = {
        {u"MC"_s, u"Zeitraum"_s, Tag(2024, 3, 1), Tag(2024, 3, 31)},
        {u"CB1"_s, u"nur offene"_s, true, {}},
    };
    Bedienen([&](QDialog* o) {
        TF_Wertdialog* d = WD(o);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), u"Aufträge filtern"_s);
        EXPECT_TRUE(Teil<TBereichsKalender>(d, "MC")->isVisible());
        EXPECT_EQ(Teil<TBereichsKalender>(d, "MC")->Von(), QDate(2024, 3, 1));
        EXPECT_EQ(Teil<TBereichsKalender>(d, "MC")->Bis(), QDate(2024, 3, 31));
        EXPECT_EQ(Teil<QLabel>(d, "L_DTP")->text(), u"Zeitraum"_s);
        EXPECT_TRUE(Teil<QCheckBox>(d, "CB1")->isVisible());
        EXPECT_EQ(Teil<QCheckBox>(d, "CB1")->text(), u"nur offene"_s);
        EXPECT_TRUE(Teil<QCheckBox>(d, "CB1")->isChecked());
        EXPECT_FALSE(Teil<QCheckBox>(d, "CB2")->isVisible());
        EXPECT_FALSE(Teil<QCheckBox>(d, "CB3")->isVisible());
        // A new range: 5 March, then 19 March; the box unticked.
        TagPerTasten(d, 4);
        // The cursor stood on the old start, so 1 + 4 gives 5 March. Picking a day while a full
        // range is set begins a new one and drops the old end, hence the invalid Bis; the next
        // pick, 5 + 14 = 19, completes it.
        EXPECT_EQ(Teil<TBereichsKalender>(d, "MC")->Von(), QDate(2024, 3, 5));
        EXPECT_FALSE(Teil<TBereichsKalender>(d, "MC")->Bis().isValid());
        TagPerTasten(d, 14);
        EXPECT_EQ(Teil<TBereichsKalender>(d, "MC")->Bis(), QDate(2024, 3, 19));
        Ankreuzen(Teil<QCheckBox>(d, "CB1"));
        Klicken(Teil<QPushButton>(d, "B_OK"));
    });
    EXPECT_TRUE(WertDialogFilterWaehlen(u"Aufträge filtern"_s, filter));
    EXPECT_EQ(schritteGelaufen, 1);
    ASSERT_EQ(filter.size(), 2);
    // Dates travel as whole day numbers held in a double, so comparing them with == is exact.
    EXPECT_EQ(filter[0].Wert1.toDouble(), Tag(2024, 3, 5));
    EXPECT_EQ(filter[0].Wert2.toDouble(), Tag(2024, 3, 19));
    EXPECT_EQ(filter[1].Wert1, QVariant(false));
    EXPECT_EQ(filter[1].Text, u"nur offene"_s);
    EXPECT_EQ(FensterRegister::Offen<TF_Wertdialog>(), nullptr);
    EXPECT_TRUE(HatFokus(aufrufer));
    EXPECT_TRUE(Meldungen().isEmpty());
}

// Also covers loose input: a control name in lower case, a range handed in backwards, and a tick
// given as the text "-1", which comes back as a real bool.
TEST_F(WertDialogTest, FilterOkUnveraendertGibtDieVorgabenZurueck)
{
    TWertDialogFilterArray filter = {
        {u"mc"_s, u"Zeitraum"_s, Tag(2024, 3, 31), Tag(2024, 3, 1)},
        {u"CB3"_s, u"mit Storno"_s, u"-1"_s, {}},
    };
    Bedienen([](QDialog* o) {
        EXPECT_TRUE(Teil<QCheckBox>(WD(o), "CB3")->isChecked());
        // The space bar presses the button, so OK also works from the keyboard.
        QTest::keyClick(Teil<QPushButton>(WD(o), "B_OK"), Qt::Key_Space);
    });
    EXPECT_TRUE(WertDialogFilterWaehlen(u"Filter"_s, filter));
    // A range handed in backwards comes back in order.
    EXPECT_EQ(filter[0].Wert1.toDouble(), Tag(2024, 3, 1));
    EXPECT_EQ(filter[0].Wert2.toDouble(), Tag(2024, 3, 31));
    EXPECT_EQ(filter[1].Wert1, QVariant(true));
}

// OK is refused until both ends of the range are set. Each refusal adds one message and leaves the
// dialog open, so the three attempts run within a single call.
TEST_F(WertDialogTest, OhneVollenBereichBleibtDerFilterOffen)
{
    TWertDialogFilterArray filter = {{u"MC"_s, u"Zeitraum"_s, {}, {}}};
    const QString meldung = u"Bitte wählen Sie einen Datumsbereich."_s;
    Bedienen([&](QDialog* o) {
        TF_Wertdialog* d = WD(o);
        EXPECT_FALSE(Teil<TBereichsKalender>(d, "MC")->BereichGewaehlt());
        Klicken(Teil<QPushButton>(d, "B_OK"));
        EXPECT_TRUE(d->isVisible());
        // The message is collected and does not wait for an answer, so the steps can go straight
        // on.
        EXPECT_EQ(Meldungen(), QStringList{meldung});
        // Only a start: still refused.
        Teil<TBereichsKalender>(d, "MC")->setSelectedDate(QDate(2024, 6, 10));
        // Zero steps: Enter picks 10 June, the day just selected, as the start while the end is
        // still missing.
        TagPerTasten(d, 0);
        Klicken(Teil<QPushButton>(d, "B_OK"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Meldungen(), (QStringList{meldung, meldung}));
        // The end before the start: the two change places.
        TagPerTasten(d, -3);
        // The cursor was still on 10 June, so three days back gives 7 June. That day is picked
        // second but comes back as the start.
        Klicken(Teil<QPushButton>(d, "B_OK"));
    });
    EXPECT_TRUE(WertDialogFilterWaehlen(u"Filter"_s, filter));
    EXPECT_EQ(filter[0].Wert1.toDouble(), Tag(2024, 6, 7));
    EXPECT_EQ(filter[0].Wert2.toDouble(), Tag(2024, 6, 10));
}

// Runs once with the cancel button and once with Esc. Both must return false and leave the array
// as it was.
TEST_F(WertDialogTest, FilterAbbrechenLaesstDieEintraege)
{
    for (const bool mitEsc : {false, true}) {
        TWertDialogFilterArray filter = {{u"MC"_s, u"Zeitraum"_s, Tag(2024, 3, 1), Tag(2024, 3, 31)},
                                         {u"CB2"_s, u"nur meine"_s, false, {}}};
        const TWertDialogFilterArray vorher = filter;
        Bedienen([&](QDialog* o) {
            TF_Wertdialog* d = WD(o);
            // Leaves the range half chosen, with a start on 3 March and no end. Cancelling must
            // work all the same, without the check that OK makes.
            TagPerTasten(d, 2);
            Ankreuzen(Teil<QCheckBox>(d, "CB2"));
            if (mitEsc)
                QTest::keyClick(Teil<QCheckBox>(d, "CB2"), Qt::Key_Escape);
            else
                Klicken(Teil<QPushButton>(d, "Button1"));
        });
        // The calendar and the box were both changed, so unchanged entries show that the dialog
        // wrote nothing back.
        EXPECT_FALSE(WertDialogFilterWaehlen(u"Filter"_s, filter));
        for (int i = 0; i < filter.size(); ++i) {
            EXPECT_EQ(filter[i].Wert1, vorher[i].Wert1) << mitEsc;
            EXPECT_EQ(filter[i].Wert2, vorher[i].Wert2) << mitEsc;
        }
        EXPECT_TRUE(HatFokus(aufrufer));
    }
}

// The search compares the whole text of an entry. When none fits, it returns false and leaves both
// output values alone, so a caller can preset its defaults in them.
TEST(WertDialogWerte, FilterSuchen)
{
    const TWertDialogFilterArray filter = {
        {u"MC"_s, u"Zeitraum"_s, Tag(2024, 3, 1), Tag(2024, 3, 31)},
        {u"CB1"_s, u"nur offene"_s, true, {}},
        {u"CB2"_s, u"nur offene"_s, false, {}},
    };
    QVariant w1 = u"alt1"_s, w2 = u"alt2"_s;
    // "Zeitraum bis" begins like an existing entry but is not equal to it, so it must not be
    // found.
    EXPECT_FALSE(WertDialogFilterSuchen(filter, u"Zeitraum bis"_s, w1, w2));
    EXPECT_EQ(w1, QVariant(u"alt1"_s));
    EXPECT_EQ(w2, QVariant(u"alt2"_s));
    // Found without case and blanks; the first entry of that text counts.
    EXPECT_TRUE(WertDialogFilterSuchen(filter, u" NUR OFFENE "_s, w1, w2));
    // CB1 and CB2 share the text; true is the value of CB1, the earlier one.
    EXPECT_EQ(w1, QVariant(true));
    EXPECT_TRUE(WertDialogFilterSuchen(filter, u"zeitraum"_s, w1, w2));
    EXPECT_EQ(w2.toDouble(), Tag(2024, 3, 31));
    EXPECT_FALSE(WertDialogFilterSuchen({}, u"Zeitraum"_s, w1, w2));
}

// A filter value may be a day number, a date, a date with time or German text; each yields the
// plain date. Anything else yields an invalid QDate.
TEST(WertDialogWerte, FilterDatumAusAllenFormen)
{
    const QDate m(2024, 3, 1);
    EXPECT_EQ(FilterDatum(Tag(2024, 3, 1)), m);
    // The fraction is the time of day, 0.75 being 18:00. It must be cut off, as rounding would
    // give 2 March.
    EXPECT_EQ(FilterDatum(Tag(2024, 3, 1) + 0.75), m);
    EXPECT_EQ(FilterDatum(m), m);
    EXPECT_EQ(FilterDatum(QDateTime(m, QTime(12, 0))), m);
    EXPECT_EQ(FilterDatum(u"1.3.2024"_s), m);
    EXPECT_FALSE(FilterDatum(QVariant()).isValid());
    // A number alone is not enough: one as small as 1.5 is not accepted as a day.
    EXPECT_FALSE(FilterDatum(1.5).isValid());
    EXPECT_FALSE(FilterDatum(u""_s).isValid());
}

} // namespace
} // namespace korv::test
