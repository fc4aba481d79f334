// Pictures from files and from the pictures table: any bytes read without harm and within the
// limits. A picture is refused by the size it declares before it is decoded; whatever is read
// lies within the limits and is the size it declared.
#include "fuzz/FuzzZiele.h"

#include "platform/report/PictureReader.h"

namespace korv::fuzz {

void Bild(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    // Lower limits than the program's keep each input cheap, so that a fuzzer tries many; the
    // rules are the same.
    report::pictureLimits = {2000, 1'000'000};
    QImage Gelesen(1, 1, QImage::Format_RGB32);
    QByteArray Format;
    QSize Erklaert;
    const report::PictureRead Ergebnis = report::readPicture(Bytes, Gelesen, &Format, &Erklaert);
    const report::PictureLimits Grenzen = report::pictureLimits;
    report::pictureLimits = {};
    const auto Innerhalb = [&](const QSize& s) {
        return s.width() <= Grenzen.maxSide && s.height() <= Grenzen.maxSide
            && qint64(s.width()) * s.height() <= Grenzen.maxPixels;
    };
    if (Ergebnis != report::PictureRead::Ok) {
        if (!Gelesen.isNull())
            Verletzt("ein abgelehntes Bild hinterlässt Bildpunkte");
        return;
    }
    if (Gelesen.isNull())
        Verletzt("ein gelesenes Bild ist leer");
    if (!Innerhalb(Gelesen.size()))
        Verletzt("ein gelesenes Bild liegt über den Grenzen");
    if (Erklaert.isValid() && !Innerhalb(Erklaert))
        Verletzt("ein Bild über den Grenzen wurde gelesen");
}

} // namespace korv::fuzz
