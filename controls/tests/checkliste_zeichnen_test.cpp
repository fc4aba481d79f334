// Drawing check list items: bold when checked, grey when the box is disabled, on the box's own
// colour, with one log line per item; and the hand-over values between windows.
#include "controls/CheckListeZeichnen.h"
#include "core/Programm.h"
#include "core/Log.h"
#include "core/Programmwerte.h"
#include "platform/ui/CheckListBox.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korv;

namespace {

// Paints single check list items into an image and judges them by their pixels: background, amount
// of ink and text colour. Zeichnen does the painting and measuring, while the fixture sends the
// log to a temporary folder, so that the log lines serve as a second proof of what was drawn. One
// test instead lets the box paint itself through the installed painter. The last test is separate
// and checks that the global hand-over values drop a window that has been deleted.
struct Zeichnung {
    int Tinte = 0;      // pixels that differ from the background
    QColor Farbe;       // the colour of the text pixels
    QColor Hintergrund; // the colour in the corner
};

// Takes the bottom right pixel as the background and counts each pixel that differs from it, so
// the text must be short enough not to reach that corner.
Zeichnung Zeichnen(ui::CheckListBox& Box, int Index, bool Enabled)
{
    QImage Bild(200, 30, QImage::Format_RGB32);
    Bild.fill(Qt::magenta); // anything the drawing does not fill stays magenta
    {
        // The inner block ends the painter before the pixels are read.
        QPainter Maler(&Bild);
        CLB_OwnerDraw(&Box, Index, Maler, Bild.rect(), Enabled, QStyle::State_None);
    }
    Zeichnung z;
    z.Hintergrund = Bild.pixelColor(199, 29);
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            if (Bild.pixelColor(x, y) != z.Hintergrund) {
                ++z.Tinte;
                // The darkest pixel is the text colour itself, free of smoothing.
                if (!z.Farbe.isValid() || Bild.pixelColor(x, y).lightness() < z.Farbe.lightness())
                    z.Farbe = Bild.pixelColor(x, y);
            }
    return z;
}

class CheckListeZeichnen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each test gets its own folder and so an empty log, which makes counting the lines
        // meaningful.
        DatenOrdnerLokal = dir.path();
        Programm().Log.GlobalLogLevel = 0;
    }
    void TearDown() override
    {
        // The folder disappears with the fixture, so the global path must not keep pointing to it.
        DatenOrdnerLokal.clear();
        Programm().Log.GlobalLogLevel = 0;
    }
    // A file that cannot be opened gives an empty text, so a test that expects no log line also
    // passes when no log was ever written.
    QString Log() const
    {
        QFile f(LogDateiName());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(CheckListeZeichnen, CheckedBoldDisabledGreyOnTheBoxColour)
{
    ui::CheckListBox Box;
    // Both items carry the same text, so a difference in ink can only come from the bold type.
    Box.setItems({QStringLiteral("Rennrad"), QStringLiteral("Rennrad")});
    Box.setChecked(1, true);
    QPalette p = Box.palette();
    p.setColor(QPalette::Base, QColor(240, 248, 255));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    Box.setPalette(p);

    const Zeichnung Normal = Zeichnen(Box, 0, true);
    const Zeichnung Fett = Zeichnen(Box, 1, true);
    // The box itself stays enabled; the grey has to follow from the argument alone.
    const Zeichnung Grau = Zeichnen(Box, 0, false);
    EXPECT_EQ(Normal.Hintergrund, QColor(240, 248, 255)); // the whole rectangle is filled
    EXPECT_GT(Normal.Tinte, 0);
    EXPECT_GT(Fett.Tinte, Normal.Tinte); // the same text, bold
    EXPECT_EQ(Normal.Farbe, QColor(Qt::black));
    EXPECT_EQ(Grau.Farbe, QColor(128, 128, 128));

    const QString l = Log();
    EXPECT_TRUE(l.contains(u"-- -- -- CLB_OwnerDraw Item: Rennrad  checked: 0")) << l.toStdString();
    // A checked item is logged as -1, an unchecked one as 0.
    EXPECT_TRUE(l.contains(u"-- -- -- CLB_OwnerDraw Item: Rennrad  checked: -1")) << l.toStdString();
    EXPECT_EQ(l.count(u"CLB_OwnerDraw"), 3);
}

TEST_F(CheckListeZeichnen, OtherControlsAndMissingItemsDrawNothing)
{
    ui::CheckListBox Box;
    Box.setItems({QStringLiteral("a")});
    QListWidget Liste;
    Liste.addItem(QStringLiteral("a"));
    // The plain list does have an item 0, so it is refused for its type. For the box, 1 is just
    // past its single item and -1 is no item.
    const std::pair<QWidget*, int> Faelle[] = {{&Liste, 0}, {&Box, 1}, {&Box, -1}};
    for (auto [w, Index] : Faelle) {
        QImage Bild(50, 20, QImage::Format_RGB32);
        Bild.fill(Qt::magenta);
        {
            QPainter Maler(&Bild);
            CLB_OwnerDraw(w, Index, Maler, Bild.rect(), true, QStyle::State_None);
        }
        // One pixel is enough, since drawing an item fills the whole rectangle.
        EXPECT_EQ(Bild.pixelColor(0, 0), QColor(Qt::magenta));
    }
    EXPECT_FALSE(Log().contains(u"CLB_OwnerDraw"));
}

TEST_F(CheckListeZeichnen, TheBoxDrawsThroughItWhenSetUp)
{
    ui::CheckListBox Box;
    Box.setItems({QStringLiteral("Kette"), QStringLiteral("Sattel")});
    Box.setChecked(0, true);
    Box.resize(200, 100);
    CLB_OwnerDrawEinrichten(&Box);
    ASSERT_TRUE(Box.hasItemPainter());
    // Renders the widget at once without showing it, which calls the installed painter for both
    // items.
    Box.grab();
    const QString l = Log();
    EXPECT_TRUE(l.contains(u"CLB_OwnerDraw Item: Kette  checked: -1")) << l.toStdString();
    EXPECT_TRUE(l.contains(u"CLB_OwnerDraw Item: Sattel  checked: 0")) << l.toStdString();
}

TEST(Programmwerte, AnswerForgetsAnAskingWindowThatClosed)
{
    // Created with new so that the test can delete it while the global values still refer to it.
    auto* Fragend = new QWidget;
    TransferListe = {{Fragend, QStringLiteral("KT_Name"), QStringLiteral("Vogel")}};
    TransferAntwort = {Fragend, QStringLiteral("KONTAKTE"), 7};
    delete Fragend;
    EXPECT_TRUE(TransferAntwort.Sender.isNull());
    EXPECT_TRUE(TransferListe.first().Sender.isNull());
    EXPECT_EQ(TransferAntwort.Wert, QVariant(7)); // the key itself stays
    // These values are global, so they are emptied for the tests that follow.
    TransferListe.clear();
    TransferAntwort = {};
}

} // namespace
