// Saved dealer pages: any bytes, read by any layout, give shops without line breaks in a field
// and, where the layout requires one, with a name.
#include "fuzz/FuzzZiele.h"

#include "database/business/Haendlerseiten.h"

namespace korv::fuzz {

// The first byte chooses the layout; the rest is the saved page.
void Haendlerseiten(const std::uint8_t* Daten, std::size_t Laenge)
{
    if (Laenge == 0)
        return;
    const QList<THaendlerseitenSchema>& Schemata = HaendlerseitenSchemata();
    const THaendlerseitenSchema& Schema = Schemata[Daten[0] % Schemata.size()];
    const QByteArray Seite(reinterpret_cast<const char*>(Daten + 1), qsizetype(Laenge - 1));
    int Gefragt = 0;
    const QList<TLaden> Laeden = HaendlerseiteLesen(Schema, HaendlerseiteDekodieren(Seite), [&](int Nummer) {
        if (Nummer != ++Gefragt)
            Verletzt("Laufende Nummer springt");
        return false;
    });
    for (const TLaden& l : Laeden) {
        for (const QString* f : {&l.Name, &l.Inhaber, &l.Adresse1, &l.Adresse2, &l.PLZ, &l.Ort, &l.Land, &l.Festnetz,
                                 &l.EMail, &l.Web})
            if (f->contains(u'\n') || f->contains(u'\r'))
                Verletzt("Zeilenumbruch in einem Feld");
        if (Schema.NameNoetig && l.Name.isEmpty())
            Verletzt("Laden ohne Namen");
        if (l == TLaden{})
            Verletzt("Leerer Laden");
    }
}

} // namespace korv::fuzz
