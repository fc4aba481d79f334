// Report design files: any bytes are read or refused with a message; a design that was read is
// written and read again to the same text.
#include "fuzz/FuzzZiele.h"

#include "platform/report/ReportDesignFile.h"

namespace korv::fuzz {

void Berichtsentwurf(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Json(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    report::Report Bericht;
    QString Fehler;
    if (!report::parseReportDesign(Json, Bericht, &Fehler)) {
        if (Fehler.isEmpty())
            Verletzt("abgelehnter Entwurf ohne Meldung");
        return;
    }
    const QByteArray Geschrieben = report::reportDesignJson(Bericht);
    report::Report Wieder;
    if (!report::parseReportDesign(Geschrieben, Wieder, &Fehler))
        Verletzt("geschriebener Entwurf wird nicht gelesen");
    if (report::reportDesignJson(Wieder) != Geschrieben)
        Verletzt("Entwurf ändert sich beim Schreiben und Lesen");
}

} // namespace korv::fuzz
