// The contact file of the previous program generation: any bytes give either an error and no
// record, or records in file order whose values hold neither their end marker nor a line break.
#include "fuzz/FuzzZiele.h"

#include "database/business/KontakteAltImport.h"

namespace korv::fuzz {

void KontakteAlt(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    const TKontakteAltDatei d = KontakteAltLesen(Bytes);
    if (d.FehlerZeile && !d.Kontakte.isEmpty())
        Verletzt("Fehler und trotzdem Datensätze");
    int Zeile = 0;
    for (const TKontaktAlt& k : d.Kontakte) {
        if (k.Zeile <= Zeile)
            Verletzt("Datensätze nicht in Dateifolge");
        Zeile = k.Zeile;
        const std::pair<const char*, const QString*> Werte[] = {{"nn", &k.Name}, {"vn", &k.Vorname},
                                                                {"ad", &k.Adresse1}, {"em", &k.EMail}};
        for (const auto& [Tag, Wert] : Werte)
            if (Wert->contains(QLatin1String(Tag) + QStringLiteral("-]")))
                Verletzt("Wert enthält seine Endmarke");
        for (const QString* w : {&k.Name, &k.InfoDiskret, &k.Info})
            if (w->contains(u'\n') || w->contains(u'\r'))
                Verletzt("Zeilenumbruch in einem Wert");
    }
}

} // namespace korv::fuzz
