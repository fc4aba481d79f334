// Stored colour numbers and widget colours, both ways, system colours included.
#include "core/Farben.h"

#include <gtest/gtest.h>

using namespace korv;

TEST(FarbUmrechnung, StoredNumbersBecomeColoursAndBack)
{
    // Red sits in the lowest byte and blue in the highest of three: 5275647 is 0x507FFF, so red
    // 0xFF = 255, green 0x7F = 127 and blue 0x50 = 80.
    const struct {
        int farbe;
        QColor farbeQt;
    } faelle[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},
        {65535, QColor(255, 255, 0)},
        {5275647, QColor(255, 127, 80)},
        {16777215, QColor(255, 255, 255)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FarbeAlsQColor(f.farbe), f.farbeQt) << f.farbe;
        EXPECT_EQ(QColorAlsFarbe(f.farbeQt), f.farbe) << f.farbe;
        EXPECT_FALSE(IstSystemFarbe(f.farbe)) << f.farbe;
    }
    // The alpha channel is no part of a stored colour.
    EXPECT_EQ(QColorAlsFarbe(QColor(255, 0, 0, 10)), 255);
    // A colour kept as HSV must be converted to its RGB parts before it is stored.
    EXPECT_EQ(QColorAlsFarbe(QColor::fromHsv(0, 255, 255)), 255);
}

TEST(FarbUmrechnung, SystemColoursComeFromThePalette)
{
    // Each role gets its own colour, so a mix-up of roles shows. Only the active group is set, so
    // reading another group fails as well.
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    p.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
    p.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 11, 12));
    p.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(13, 14, 15));
    // The plain numbers are system colours written out: -16777211 is 0xFF000005, negative because
    // the top byte is 0xFF.
    const struct {
        int farbe;
        QColor erwartet;
    } faelle[] = {
        {clWindow, QColor(1, 2, 3)},       {clWindowText, QColor(4, 5, 6)},   {-16777211, QColor(1, 2, 3)},
        {-16777208, QColor(4, 5, 6)},      {clBtnFace, QColor(7, 8, 9)},      {clHighlight, QColor(10, 11, 12)},
        {clInfoBk, QColor(13, 14, 15)},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(IstSystemFarbe(f.farbe)) << f.farbe;
        EXPECT_EQ(FarbeAlsQColor(f.farbe, p), f.erwartet) << f.farbe;
    }
    // "No colour", "default" and an unknown system number leave the choice to the widget.
    EXPECT_FALSE(FarbeAlsQColor(clNone, p).isValid());
    // Masking to the low 24 bits would turn this 0x1FFFFFFF into white.
    EXPECT_FALSE(FarbeAlsQColor(536870911, p).isValid());
    EXPECT_FALSE(FarbeAlsQColor(clDefault, p).isValid());
    EXPECT_FALSE(FarbeAlsQColor(static_cast<int>(0xFF0000FFu), p).isValid());
    // An invalid QColor has zero parts and would otherwise be stored as black. clDefault does not
    // survive the way there and back: it comes back as clNone.
    EXPECT_EQ(QColorAlsFarbe(QColor()), clNone);
}
