// The rim, hub and drivetrain files of the previous program generation: any bytes give records
// or an error naming a line of the file, never both a half list and no reason; what the records
// hold keeps the rules of their readers.
#include "fuzz/FuzzZiele.h"

#include "core/FahrradAltdateien.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv::fuzz {

namespace {

template <typename T>
void FehlerPruefen(const TAltdatei<T>& Datei, qsizetype Zeilen)
{
    if (Datei.Fehler && (Datei.Fehler->Zeile < 1 || Datei.Fehler->Zeile > Zeilen || Datei.Fehler->Text.isEmpty()))
        Verletzt("Fehler ohne Zeile der Datei");
}

} // namespace

void FahrradAltdateien(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    const qsizetype Zeilen = AltdateiZeilen(Bytes).size();

    const auto Felgen = FelgenDateiLesen(Bytes);
    FehlerPruefen(Felgen, Zeilen);
    for (const TFelgeAlt& f : Felgen.Datensaetze) {
        if (f.Hersteller.isEmpty() && f.Modell.isEmpty())
            Verletzt("Felge ohne Hersteller und Modell");
        if (!Endlich(f.Durchmesser) || (f.Nennmass && std::abs(*f.Nennmass) > 32767))
            Verletzt("Felgenmaß außerhalb seines Feldes");
    }

    const auto Naben = NabenDateiLesen(Bytes);
    FehlerPruefen(Naben, Zeilen);
    for (const TNabeAlt& n : Naben.Datensaetze) {
        for (const auto* m : {&n.S, &n.FL, &n.FR, &n.L, &n.FF, &n.R})
            if (!Endlich(*m))
                Verletzt("Nabenmaß nicht endlich");
        // The names are cut at every "-": none can hold one.
        if (n.Eigenschaften.contains(u'-') || n.Eigenschaften.startsWith(u", "_s))
            Verletzt("Eigenschaften nicht getrennt");
    }

    const auto Kurbeln = KettentriebDateiLesen(Bytes);
    FehlerPruefen(Kurbeln, Zeilen);
    for (const TKurbelAlt& k : Kurbeln.Datensaetze) {
        if (k.Baureihe.compare(u"Baureihe"_s, Qt::CaseInsensitive) == 0)
            Verletzt("Kopfzeile als Kurbel gelesen");
        if (k.Ketten.size() > 10 || k.Kassetten.size() > 10 || k.AchsLaengen.size() > 4 || k.Kettenblaetter.size() > 21)
            Verletzt("mehr Zeilen als Felder");
        for (double a : k.AchsLaengen)
            if (!std::isfinite(a))
                Verletzt("Achslänge nicht endlich");
        for (const QString& b : k.Kettenblaetter)
            if (!b.contains(u"  "_s))
                Verletzt("Kettenblatt ohne Überschrift");
    }
}

} // namespace korv::fuzz
