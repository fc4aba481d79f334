// The colour choice dialog worked through its list and buttons for an edit of a small window:
// the ticks it opens with, the text it writes, "0", cancel, the focus afterwards, the drawing of
// its items and a remembered place that lies off the screen.
#include "shell/dialoge/Farbauswahl.h"
#include "controls/FensterRegister.h"
#include "shell/tests/dialoge_fixture.h"

#include "controls/fenster/Layouts.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Gives each test a small window with two edits, on which the dialog is opened by Fensterzeigen. A
// test first hands its steps to Bedienen and then calls Fensterzeigen; the steps run while that
// call is under way, so what they collect in captured locals can be checked once it returns.
// schritteGelaufen shows that they ran at all. Both edits belong to the window, so andere and edit
// are valid just as long as fenster is.
class FarbauswahlTest : public DialogeTest {
protected:
    void SetUp() override
    {
        DialogeTest::SetUp();
        fenster = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(fenster.get());
        andere = new QLineEdit(fenster.get());
        edit = new QLineEdit(fenster.get());
        l->addWidget(andere);
        l->addWidget(edit);
        fenster->show();
        fenster->activateWindow();
        // The focus checks need a window that is really up. A failed assertion here also keeps the
        // test body from running, while TearDown still does.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void TearDown() override
    {
        // The window goes before the base class tears down its own set-up, and takes both edits
        // with it.
        fenster.reset();
        DialogeTest::TearDown();
    }
    static TF_Farbauswahl* Dialog(QDialog* d) { return qobject_cast<TF_Farbauswahl*>(d); }
    static QStringList Angehakt(TF_Farbauswahl* f)
    {
        // Collects the item texts as the list holds them, with their two leading blanks, which is
        // why the expected values carry them too.
        QStringList l;
        for (int i = 0; i < Teil<ui::CheckListBox>(f, "CLB_Farbe")->count(); ++i)
            if (Teil<ui::CheckListBox>(f, "CLB_Farbe")->isChecked(i))
                l << Teil<ui::CheckListBox>(f, "CLB_Farbe")->item(i)->text();
        return l;
    }
    // Ticks or unticks an item as the user does: to it with the arrow keys, then Space.
    static void Umschalten(TF_Farbauswahl* f, int Zeile)
    {
        auto* l = Teil<ui::CheckListBox>(f, "CLB_Farbe");
        l->setFocus();
        // Starting from row 0 makes the number of Down presses equal the row, wherever an earlier
        // call left the current item: Zeile 2 takes two presses.
        l->setCurrentRow(0);
        for (int i = 0; i < Zeile; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Space);
    }

    std::unique_ptr<QWidget> fenster;
    QLineEdit* andere = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(FarbauswahlTest, HakenAusDemEditTextUndWasOkNullUndAbbrechenSchreiben)
{
    const struct {
        const char* Fall;
        const char* Vorher;
        QStringList Haken;
        std::function<void(TF_Farbauswahl*)> Schritt;
        const char* Nachher;
    } faelle[] = {
        {"OK", "Rot/Weiß", {u"  rot"_s, u"  weiß"_s}, [](TF_Farbauswahl* f) { Klicken(Teil<QPushButton>(f, "B_OK")); },
         "rot/weiß"},
        {"Enter, Name im Wort", "hellblau", {u"  blau"_s},
         [](TF_Farbauswahl* f) { QTest::keyClick(Teil<ui::CheckListBox>(f, "CLB_Farbe"), Qt::Key_Return); }, "blau"},
        {"gelb dazu, rot weg", "Rot/Weiß", {u"  rot"_s, u"  weiß"_s},
         [](TF_Farbauswahl* f) {
             // Ticks gelb before unticking rot, yet the expected text is "gelb/weiß": names come
             // out in list order, whatever the order of the ticks.
             Umschalten(f, 1);
             Umschalten(f, 0);
             Klicken(Teil<QPushButton>(f, "B_OK"));
         },
         "gelb/weiß"},
        {"keiner angehakt", "", {}, [](TF_Farbauswahl* f) { Klicken(Teil<QPushButton>(f, "B_OK")); }, ""},
        {"0 leert trotz Haken", "Rot/Weiß", {u"  rot"_s, u"  weiß"_s},
         [](TF_Farbauswahl* f) { Klicken(Teil<QPushButton>(f, "B_Leer")); }, ""},
        {"Abbrechen", "Rot/Weiß", {u"  rot"_s, u"  weiß"_s},
         [](TF_Farbauswahl* f) {
             // Changes a tick first, so that the unchanged text afterwards shows that cancelling
             // drops a real change.
             Umschalten(f, 2);
             Klicken(Teil<QPushButton>(f, "B_Abbrechen"));
         },
         "Rot/Weiß"},
        {"Esc", "schwarz", {u"  schwarz"_s},
         [](TF_Farbauswahl* f) {
             Umschalten(f, 2);
             QTest::keyClick(Teil<ui::CheckListBox>(f, "CLB_Farbe"), Qt::Key_Escape);
         },
         "schwarz"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        edit->setText(QString::fromUtf8(fall.Vorher));
        // Puts the focus on the other edit, so that the check at the end of the loop cannot pass
        // just because edit had it all along.
        andere->setFocus();
        QStringList gezeigt;
        Bedienen([&](QDialog* d) {
            TF_Farbauswahl* f = Dialog(d);
            // A failed ASSERT in here leaves just the lambda; the checks after Fensterzeigen still
            // run.
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), u"Farbauswahl"_s);
            gezeigt = Angehakt(f);
            fall.Schritt(f);
        });
        TF_Farbauswahl::Fensterzeigen(edit);
        EXPECT_EQ(schritteGelaufen, 1);
        // The counter adds up across calls, so it is set back for the next case to expect 1 again.
        schritteGelaufen = 0;
        EXPECT_EQ(gezeigt, fall.Haken);
        EXPECT_EQ(edit->text(), QString::fromUtf8(fall.Nachher));
        EXPECT_EQ(FensterRegister::Offen<TF_Farbauswahl>(), nullptr);
        // The edit the dialog was called from has the focus again, whatever was pressed.
        EXPECT_TRUE(HatFokus(edit));
    }
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(FarbauswahlTest, OhneZielEditSchliesstOkOhneEtwasZuSchreiben)
{
    Bedienen([](QDialog* d) {
        EXPECT_TRUE(Dialog(d)->ExternesEdit.isNull());
        Klicken(Teil<QPushButton>(Dialog(d), "B_OK"));
    });
    TF_Farbauswahl::Fensterzeigen(nullptr);
    EXPECT_EQ(schritteGelaufen, 1);
}

TEST(FarbauswahlWerte, TexteHinUndZurueck)
{
    const struct {
        const char* Text;
        const char* Haken; // one character per colour of the list
        const char* Zurueck;
    } faelle[] = {
        {"Rot/Weiß", "100000001", "rot/weiß"},
        {"hellblau", "000100000", "blau"},
        {"GRÜN-schwarz", "001010000", "grün/schwarz"},
        {"dunkelgrau metallic", "000000100", "grau"},
        {"", "000000000", ""},
        {"lila", "000000000", ""},
    };
    for (const auto& f : faelle) {
        QList<bool> erwartet;
        // Turns the mask into flags by position: "001010000" gives true at 2 and 4, which are grün
        // and schwarz.
        for (const char* c = f.Haken; *c; ++c)
            erwartet << (*c == '1');
        const QList<bool> haken = FarbenAusText(QString::fromUtf8(f.Text));
        // Comparing whole lists also checks the length, so even a text without a colour must yield
        // nine flags.
        EXPECT_EQ(haken, erwartet) << f.Text;
        // The way back need not restore the input: "hellblau" ticks blau and returns as "blau".
        EXPECT_EQ(FarbenAlsText(haken), QString::fromUtf8(f.Zurueck)) << f.Text;
    }
}

// A ticked item is filled over its whole area, an unticked one over its left half only; the
// space left of the 3-pixel inset keeps the list's colour.
TEST(FarbauswahlWerte, EintragFuelltGanzOderHalb)
{
    const QColor liste(Qt::white);
    // Less the inset of 3, a width of 203 leaves 200 pixels, so the halves meet near x = 103; the
    // samples at 60 and 190 lie well inside either one.
    const QRect bereich(0, 0, 203, 20);
    for (const bool angehakt : {true, false}) {
        QImage bild(bereich.size(), QImage::Format_RGB32);
        // Magenta is neither the item's colour nor the list's, so a pixel still magenta was not
        // painted.
        bild.fill(Qt::magenta);
        QPainter p(&bild);
        FarbeintragZeichnen(p, bereich, u"  rot"_s, angehakt, liste);
        p.end();
        EXPECT_EQ(bild.pixelColor(1, 10), QColor(Qt::magenta)) << angehakt;
        EXPECT_EQ(bild.pixelColor(60, 2), QColor(0xFF, 0, 0)) << angehakt;
        EXPECT_EQ(bild.pixelColor(190, 2), angehakt ? QColor(0xFF, 0, 0) : liste) << angehakt;
    }
    // Has to be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(FahrradfarbeZuText(u"  braun "_s).has_value());
    EXPECT_EQ(FahrradfarbeZuText(u"  braun "_s)->Hintergrund, QColor(0x80, 0, 0));
    EXPECT_EQ(FahrradfarbeZuText(u"Weiß"_s)->Schrift, QColor(Qt::black));
    EXPECT_FALSE(FahrradfarbeZuText(u"lila"_s).has_value());
}

// A place and size remembered on a larger screen would put the dialog off this one.
TEST_F(FarbauswahlTest, GemerkterPlatzAusserhalbDesBildschirms)
{
    const QString n = u"TF_Farbauswahl"_s;
    // The keys are the dialog's name plus a suffix, such as TF_Farbauswahl_left, and must be
    // stored before the dialog opens.
    for (const auto& [k, v] : {std::pair{u"_left"_s, 9000}, {u"_top"_s, 7000}, {u"_width"_s, 8000},
                               {u"_height"_s, 6000}})
        ASSERT_TRUE(LayoutWertSchreiben(n + k, v, Tdatentyp::i));
    QRect platz;
    Bedienen([&](QDialog* d) {
        // Lets pending move and resize events run before the geometry is read.
        QTest::qWait(20);
        platz = d->frameGeometry();
        Klicken(Teil<QPushButton>(Dialog(d), "B_Abbrechen"));
    });
    TF_Farbauswahl::Fensterzeigen(edit);
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    // Position and size must both fit. A null rectangle is not contained either, so this also
    // fails if the steps did not run.
    EXPECT_TRUE(bereich.contains(platz)) << platz.x() << "," << platz.y() << " " << platz.width()
                                         << "x" << platz.height();
}

} // namespace
} // namespace korv::test
