#include "shell/fenster/BildDatei.h"

#include "core/Meldungen.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace korv {

namespace {

constexpr qint64 MB = 1024 * 1024;

// The picture of the bytes and the format the reader found in them; Zugross set when the
// picture is larger than the limit.
TBildDaten Lesen(const QByteArray& Bytes, bool& Zugross)
{
    Zugross = false;
    TBildDaten b;
    QBuffer puffer;
    puffer.setData(Bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    leser.setDecideFormatFromContent(true);
    // Asked before reading: afterwards the reader no longer names it.
    QByteArray format = leser.format().toLower();
    if (format == "jpg")
        format = "jpeg";
    const QSize groesse = leser.size();
    if (groesse.isValid() && qint64(groesse.width()) * groesse.height() * 4 > BildGrenzeMB * MB) {
        Zugross = true;
        return b;
    }
    // The reader's own limit guards the formats that name no size before decoding.
    const int vorher = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(BildGrenzeMB);
    QImage bild = leser.read();
    QImageReader::setAllocationLimit(vorher);
    if (bild.isNull()) {
        Zugross = leser.error() == QImageReader::InvalidDataError && groesse.isValid()
                  && leser.errorString().contains(QStringLiteral("limit"), Qt::CaseInsensitive);
        return b;
    }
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
    if (f.size() > BildGrenzeMB * MB) {
        Meldung = zugross;
        return false;
    }
    const QByteArray bytes = f.readAll();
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
        b.Bytes = png;
        b.Format = "png";
    }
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
    const QString name = QFileInfo(Gewaehlt).fileName();
    if (name.endsWith(u'.'))
        return Gewaehlt + endung;
    if (!name.contains(u'.'))
        return Gewaehlt + u'.' + endung;
    return Gewaehlt;
}

bool BildInDateiSchreiben(const TBildDaten& Bild, const QString& Datei, QString& Meldung)
{
    QSaveFile f(Datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(Bild.Bytes) != Bild.Bytes.size() || !f.commit()) {
        Meldung = MeldungMitWerten(QStringLiteral("Die Datei @@ konnte nicht geschrieben werden."),
                                   Datei);
        return false;
    }
    return true;
}

} // namespace korv
