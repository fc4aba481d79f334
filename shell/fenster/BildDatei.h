// Pictures between files and the pictures table, without widgets: a file is read into the bytes
// that are stored (JPEG and PNG as they are, so that nothing is lost; any other picture Qt reads
// converted to PNG), and the bytes held are written back to a file under a name with the ending
// of their format.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace korv {

struct TBildDaten {
    QByteArray Bytes;  // as stored in the table
    QByteArray Format; // "jpeg" or "png" (any format Qt sniffs from the bytes)
    QImage Bild;

    bool leer() const { return Bytes.isEmpty() || Bild.isNull(); }
};

// Reads a picture file. False with the German message when the file cannot be read, holds no
// picture or is larger than the limits of every picture (report::pictureLimits); its declared size is
// checked before anything of it is decoded.
bool BildAusDateiLesen(const QString& Datei, TBildDaten& Bild, QString& Meldung);

// The picture of stored bytes (the format is sniffed); an empty picture for bytes that are none or
// that declare a picture beyond the limits.
TBildDaten BildAusBytes(const QByteArray& Bytes);

// The file name a picture is written to: a name ending in a dot gets the format's ending, a name
// without any ending gets a dot and the format's ending.
QString BildDateiname(const QString& Gewaehlt, const QByteArray& Format);

// Writes the bytes held to the file as a whole (a temporary file renamed at the end). False with
// the German message on failure; an existing file then stays as it was.
bool BildInDateiSchreiben(const TBildDaten& Bild, const QString& Datei, QString& Meldung);

} // namespace korv
