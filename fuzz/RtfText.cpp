// Rich texts from the database: any text reads without harm, and what the reader made survives a
// round through the writer and the reader unchanged (the text, paragraph by paragraph).
#include "fuzz/FuzzZiele.h"

#include "platform/report/RtfReader.h"
#include "platform/report/RtfWriter.h"

#include <QTextDocument>

namespace korv::fuzz {

void RtfText(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QString Rtf = QString::fromUtf8(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    (void)report::looksLikeRtf(Rtf);
    (void)report::rtfToPlainText(Rtf);
    QTextDocument Dok;
    QString Fehler;
    (void)report::readRtf(Rtf, Dok, &Fehler);

    const QString Geschrieben = report::writeRtf(Dok);
    QTextDocument Wieder;
    if (!report::readRtf(Geschrieben, Wieder, &Fehler))
        Verletzt("geschriebenes RTF wird nicht gelesen");
    if (Wieder.toPlainText() != Dok.toPlainText())
        Verletzt("Text ändert sich beim Schreiben und Lesen");
}

} // namespace korv::fuzz
