// Numbers and dates typed or imported as text, and day numbers read from stored fields: any text
// and any double convert or are refused with the conversion error, never with undefined
// behaviour.
#include "fuzz/FuzzZiele.h"

#include "core/Datum.h"
#include "core/Feiertage.h"
#include "core/Runden.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "platform/ui/DateTimeText.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace korv::fuzz {

namespace {

template<typename F>
void Versuchen(F&& f)
{
    try {
        f();
    } catch (const KonvertierungsFehler&) {
        // The documented refusal.
    }
}

void Zahlwert(double w)
{
    Versuchen([&] { (void)TagNummerZuDatum(w); });
    Versuchen([&] { (void)ZeitwertZuDatumZeit(w); });
    Versuchen([&] { (void)DatumZeitText(true, w); });
    Versuchen([&] { (void)Wochentag(w); });
    Versuchen([&] { (void)FeiertagName(true, w); });
    Versuchen([&] { (void)WochentagText(true, w); });
    Versuchen([&] { (void)DatumPlusTageOderMonat(31, true, w); });
    Versuchen([&] { (void)FloatZuText(0, 4, w); });
    Versuchen([&] { (void)BetragAlsText(w); });
    Versuchen([&] { (void)ZahlTextRechtsbuendig(w, 12); });
    Versuchen([&] { (void)AufHundertstelRunden(w); });
    Versuchen([&] { (void)KaufmaennischRunden(w, 2); });
    Versuchen([&] { (void)FestkommaText(w, 2); });
    Versuchen([&] { (void)ProzessFloatZuText(w); });
    // A valid value names its own day, or, when its time rounds up to midnight, the start of the
    // following calendar day.
    if (ZeitwertGueltig(w)) {
        const QDate d = TagNummerZuDatum(w);
        if (!d.isValid())
            Verletzt("gültiger Wert ohne Datum");
        const int Tag = DatumZuTagNummer(d);
        const bool Folgetag = Tag == std::trunc(w) + 1 && ZeitwertZuUhrzeit(w) == QTime(0, 0);
        if (Tag != std::trunc(w) && !Folgetag)
            Verletzt("Tagnummer ergibt ein anderes Datum");
    }
}

} // namespace

// The input as a text, and its first eight bytes as a stored double.
void ZahlenUndDaten(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    Versuchen([&] { (void)TextZuFloat(Text); });
    Versuchen([&] { (void)TextZuInteger(Text); });
    Versuchen([&] { (void)ProzessTextZuFloat(Text); });
    Versuchen([&] { (void)BetragsTextNormieren(Text); });
    Versuchen([&] { (void)ZahlzeichenFiltern(Text, false); });
    Versuchen([&] { (void)DezimaltrennerVereinheitlichen(Text); });
    Versuchen([&] { (void)IstZahlText(Text, true); });
    Versuchen([&] { (void)FeiertagNameSuchen(Text, true); });
    const int Minuten = ZeitTextZuMinuten(Text, true);
    if (Minuten < 0 || Minuten > 1440)
        Verletzt("Minuten außerhalb eines Tages");
    Versuchen([&] { (void)ZeitTextZuZeit(Text); });
    Versuchen([&] {
        double Zeitpunkt = 0;
        QString Zeit;
        (void)ZeitTextAufDatum(45000, Text, Minuten, Zeitpunkt, Zeit);
    });
    Versuchen([&] { Zahlwert(TextZuFloat(Text)); });
    // A date or time typed into a date field: read as one the calendar has, or refused.
    static constexpr std::pair<bool, bool> Arten[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [MitDatum, MitZeit] : Arten) {
        const auto Gelesen = ui::readTypedDateTime(Text, MitDatum, MitZeit, QDate(2026, 5, 20));
        if (!Gelesen)
            continue;
        if (Gelesen->date && (!Gelesen->date->isValid() || Gelesen->date->year() < 100))
            Verletzt("getipptes Datum ungültig");
        if (Gelesen->time && !Gelesen->time->isValid())
            Verletzt("getippte Uhrzeit ungültig");
        if (Gelesen->empty && (Gelesen->date || Gelesen->time))
            Verletzt("leere Eingabe mit Wert");
    }
    if (Laenge >= sizeof(double)) {
        double w = 0;
        std::memcpy(&w, Daten, sizeof w);
        Zahlwert(w);
    }
}

} // namespace korv::fuzz
