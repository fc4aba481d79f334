/*
 * Turns picture files and stored bytes into bytes, format and decoded image, and writes such bytes
 * back to a file. Both ways in go through Lesen, which leaves the result empty unless the reader
 * accepts the bytes. Reading a file adds messages and the conversion to PNG; reading stored bytes
 * reports failure by an empty picture alone.
 */
#include "shell/fenster/BildDatei.h"

#include "core/Meldungen.h"
#include "platform/os/PrivateFile.h"
#include "platform/report/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace korv {

namespace {

// The picture of the bytes and the format the reader found in them; Zugross set when the
// picture is larger than the limits.
TBildDaten Lesen(const QByteArray& Bytes, bool& Zugross)
{
    TBildDaten b;
    QImage bild;
    QByteArray format;
    const report::PictureRead r = report::readPicture(Bytes, bild, &format);
    // Set on every call, so that a caller can tell a picture that is too large from bytes that are
    // no picture; both come back empty.
    Zugross = r == report::PictureRead::TooLarge;
    if (r != report::PictureRead::Ok)
        return b;
    b.Bytes = Bytes;
    b.Format = format;
    b.Bild = std::move(bild);
    return b;
}

} // namespace

bool BildAusDateiLesen(const QString& Datei, TBildDaten& Bild, QString& Meldung)
{
    const QString& name = Datei;
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly)) {
        Meldung = MeldungMitWerten(QStringLiteral("Die Datei @@ konnte nicht gelesen werden."), name);
        return false;
    }
    const QString zugross = MeldungMitWerten(
        QStringLiteral("Das Bild in der Datei @@ ist zu groß, um es in den Speicher zu laden."), name);
    // A file larger than the largest picture decoded is not read at all.
    if (f.size() > report::pictureLimits.maxPixels * 4) {
        Meldung = zugross;
        return false;
    }
    const QByteArray bytes = f.readAll();
    // The bytes returned by readAll do not show a failure, so the error state is asked; otherwise
    // a partly read file would go to the decoder.
    if (f.error() != QFileDevice::NoError) {
        Meldung = MeldungMitWerten(QStringLiteral("Die Datei @@ konnte nicht gelesen werden."), name);
        return false;
    }
    bool zuGross = false;
    TBildDaten b = Lesen(bytes, zuGross);
    if (b.leer()) {
        Meldung = zuGross ? zugross
                          : MeldungMitWerten(QStringLiteral("Die Datei @@ enthält kein Bild, das gelesen werden kann."),
                                             name);
        return false;
    }
    if (b.Format != "jpeg" && b.Format != "png") {
        // Other formats are kept as PNG: lossless, and every reader of the table knows it.
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!b.Bild.save(&puffer, "PNG")) {
            Meldung = MeldungMitWerten(QStringLiteral("Die Datei @@ enthält kein Bild, das gelesen werden kann."),
                                       name);
            return false;
        }
        // Bytes and format change together; the image already decoded stays in use.
        b.Bytes = png;
        b.Format = "png";
    }
    // Handed over only once everything has succeeded: on each failure above the caller's picture
    // stays as it was.
    Bild = std::move(b);
    return true;
}

TBildDaten BildAusBytes(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return {};
    bool zuGross = false;
    return Lesen(Bytes, zuGross);
}

QString BildDateiname(const QString& Gewaehlt, const QByteArray& Format)
{
    const QString endung = Format == "png" ? QStringLiteral("png") : QStringLiteral("jpg");
    // Only the last part of the path counts, so a dot in a folder name is no ending. With the
    // format "png", both "logo." and "logo" become "logo.png", while "logo.bmp" stays as chosen.
    const QString name = QFileInfo(Gewaehlt).fileName();
    if (name.endsWith(u'.'))
        return Gewaehlt + endung;
    if (!name.contains(u'.'))
        return Gewaehlt + u'.' + endung;
    return Gewaehlt;
}

bool BildInDateiSchreiben(const TBildDaten& Bild, const QString& Datei, QString& Meldung)
{
    return os::writePrivateFile(Datei, Bild.Bytes, &Meldung);
}

} // namespace korv
