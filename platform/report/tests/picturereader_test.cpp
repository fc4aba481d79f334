// Pictures read within the program's limits: the size a header declares decides before anything
// is decoded, whatever the size of the file.
#include "platform/report/PictureReader.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace korv::report {
namespace {

QByteArray Datei(const QImage& Bild, const char* Format)
{
    // The buffer writes straight into this array, so the encoded picture never touches the disk.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    Bild.save(&puffer, Format);
    return bytes;
}

QImage Muster(int Breite, int Hoehe)
{
    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    // Colours depend on the position, so a shifted or swapped pixel shows up in a comparison. qRgb
    // keeps the low eight bits of each part: at x = 37 red is 259, stored as 3.
    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < Breite; ++x)
            bild.setPixel(x, y, qRgb(7 * x, 11 * y, 13 * (x + y)));
    return bild;
}

// A small JPEG whose frame header declares another size (marker FFC0, length, precision, then
// height and width, two bytes each).
QByteArray JpegMitGroesse(int Breite, int Hoehe)
{
    QByteArray jpeg = Datei(Muster(8, 8), "JPEG");
    // Finds the start of a baseline frame header; the offsets below count from its marker.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // Both sizes are stored high byte first. For 65287 by 252 the four bytes become 00 FC FF 07,
    // while the picture data stays that of 8 by 8 pixels.
    jpeg[sof + 5] = char(Hoehe >> 8);
    jpeg[sof + 6] = char(Hoehe & 0xFF);
    jpeg[sof + 7] = char(Breite >> 8);
    jpeg[sof + 8] = char(Breite & 0xFF);
    return jpeg;
}

TEST(PictureReader, TheDeclaredSizeDecidesBeforeDecoding)
{
    // The two oversized rows differ in kind: 65287 by 252 is about 16.5 million pixels with one
    // very long side, 9000 by 9000 is 81 million with moderate sides. Both still expect format and
    // declared size to be reported; data that is no picture leaves these empty.
    const struct {
        const char* Name;
        QByteArray Bytes;
        PictureRead Ergebnis;
        QByteArray Format;
        QSize Erklaert;
    } faelle[] = {
        {"JPEG", Datei(Muster(7, 5), "JPEG"), PictureRead::Ok, "jpeg", {7, 5}},
        {"PNG", Datei(Muster(640, 480), "PNG"), PictureRead::Ok, "png", {640, 480}},
        {"Bitmap", Datei(Muster(3, 2), "BMP"), PictureRead::Ok, "bmp", {3, 2}},
        {"eine Seite zu lang", JpegMitGroesse(65287, 252), PictureRead::TooLarge, "jpeg", {65287, 252}},
        {"zu viele Bildpunkte", JpegMitGroesse(9000, 9000), PictureRead::TooLarge, "jpeg", {9000, 9000}},
        {"kein Bild", QByteArray("Sehr geehrte Damen und Herren"), PictureRead::NotAPicture, "", {}},
        {"leer", QByteArray(), PictureRead::NotAPicture, "", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        // Starts with a valid picture, so that the null check below proves a refused read clears
        // what was there.
        QImage bild(4, 4, QImage::Format_RGB32);
        QByteArray format;
        QSize erklaert;
        EXPECT_EQ(readPicture(f.Bytes, bild, &format, &erklaert), f.Ergebnis);
        EXPECT_EQ(format, f.Format);
        EXPECT_EQ(erklaert, f.Erklaert);
        EXPECT_EQ(bild.isNull(), f.Ergebnis != PictureRead::Ok);
        if (f.Ergebnis == PictureRead::Ok) {
            EXPECT_EQ(bild.size(), f.Erklaert);
        }
    }
}

TEST(PictureReader, LimitsCanBeLowered)
{
    const QByteArray png = Datei(Muster(300, 200), "PNG");
    QImage bild;
    // One below the 60000 pixels of the picture, the closest limit that must refuse it.
    pictureLimits.maxPixels = 300 * 200 - 1;
    EXPECT_EQ(readPicture(png, bild), PictureRead::TooLarge);
    pictureLimits.maxPixels = 300 * 200;
    // Now the pixel limit equals the picture's count, and the side limit is one below its width of
    // 300.
    pictureLimits.maxSide = 299;
    EXPECT_EQ(readPicture(png, bild), PictureRead::TooLarge);
    // The limits are shared by all reads in the program; the defaults must be back before the next
    // read or test.
    pictureLimits = {};
    EXPECT_EQ(readPicture(png, bild), PictureRead::Ok);
    // PNG is lossless, so the pixels can be compared exactly.
    EXPECT_EQ(bild, Muster(300, 200));
}

} // namespace
} // namespace korv::report
