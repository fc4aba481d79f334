// Rules of the refuelling log.
#include "database/business/Fahrzeugtank.h"

#include "core/Datum.h"
#include "core/Meldungen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

// Day 100 with "18" gives 100.75, and with a blank hour 100.5. Dividing by 24.0 keeps the fraction
// that an integer division would drop.
double Tankzeitpunkt(int Tag, const QString& StundeText)
{
    bool ok = false;
    int Stunde = StundeText.trimmed().toInt(&ok);
    if (!ok)
        Stunde = 12;
    return Tag + Stunde / 24.0;
}

TTankNeuanlage Tank_StandardWerte_BeiNeuanlage()
{
    return {};
}

QString TankzeitBelegtMeldung(const QString& StundeText)
{
    return MeldungFuellen(u"Bitte wählen Sie eine andere Uhrzeit (volle Stunde) aus. Es existiert bereits ein weiterer "
                          "Datensatz mit der Uhrzeit @@:00."_s,
                          {StundeText.trimmed()})
           + u"\r\n(An diesem Tag wurde mehr als ein Mal getankt. Die Angabe der Uhrzeit ist notwendig um die "
             "Reihenfolge der Tankungen bestimmen zu können.)"_s;
}

// A value of 0 or below counts as not set. Vorher 100.75 and Neu 100.25 give 100.25 to 100.75;
// with Neu 0 both ends are 100.75.
TTankBereich TankBereich(double Vorher, double Neu)
{
    if (Vorher <= 0)
        return {Neu, Neu};
    if (Neu <= 0)
        return {Vorher, Vorher};
    return {std::min(Vorher, Neu), std::max(Vorher, Neu)};
}

namespace {

bool ZaehltAlsVoll(const TTankung& t)
{
    return t.Voll && t.km > 0 && t.Zeitpunkt > 0;
}

} // namespace

// Keeps the best row found so far, so the log need not be sorted. The tolerance keeps a row from
// finding itself when its own moment is passed in.
std::optional<TTankung> LetzteVolltankungVor(const QList<TTankung>& Log, double t)
{
    std::optional<TTankung> r;
    for (const TTankung& z : Log)
        if (ZaehltAlsVoll(z) && z.Zeitpunkt < t - TankToleranz && (!r || z.Zeitpunkt > r->Zeitpunkt))
            r = z;
    return r;
}

std::optional<TTankung> ErsteVolltankungNach(const QList<TTankung>& Log, double t)
{
    std::optional<TTankung> r;
    for (const TTankung& z : Log)
        if (ZaehltAlsVoll(z) && z.Zeitpunkt > t + TankToleranz && (!r || z.Zeitpunkt < r->Zeitpunkt))
            r = z;
    return r;
}

// Full at 1000 km, then 20 litres without filling up, then 40 litres full at 1500 km: 60 / 500 *
// 100 = 12. The partial row and the closing full row get the same value.
std::optional<double> VerbrauchBerechnen(const QList<TTankung>& Log, const TTankung& Zeile)
{
    const std::optional<TTankung> Von = LetzteVolltankungVor(Log, Zeile.Zeitpunkt);
    const std::optional<TTankung> Bis = Zeile.Voll ? std::optional<TTankung>(Zeile) : ErsteVolltankungNach(Log, Zeile.Zeitpunkt);
    if (!Von || !Bis || Von->Zeitpunkt <= 1 || Bis->Zeitpunkt <= 1)
        return std::nullopt;
    double Liter = 0;
    // The opening fill's litres are left out, as they replaced fuel burnt before the interval; the
    // closing fill's litres count.
    for (const TTankung& z : Log)
        if (z.Zeitpunkt > Von->Zeitpunkt + TankToleranz && z.Zeitpunkt <= Bis->Zeitpunkt + TankToleranz)
            Liter += z.Liter;
    const int km = Bis->km - Von->km;
    // Also guards the division against a distance of zero or a falling odometer.
    return km < 1 ? 0.0 : Liter / km * 100.0;
}

QList<TVerbrauch> VerbrauchBerechnenUndEintragen(const QList<TTankung>& Log, double Von, double Bis)
{
    QList<TVerbrauch> r;
    for (const TTankung& z : Log) {
        // Limits only which rows get a value; the computation still sees the whole log, as the
        // bounding fills may lie outside the range.
        if (z.Zeitpunkt < Von - TankToleranz || z.Zeitpunkt > Bis + TankToleranz)
            continue;
        if (const std::optional<double> v = VerbrauchBerechnen(Log, z))
            r.append({z.ID, *v});
    }
    return r;
}

QString TankReportDatumsbereich(const TTankReportFilter& Filter)
{
    auto Kurz = [](int Tag) { return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s); };
    return Kurz(Filter.VonTag) + u" - "_s + Kurz(Filter.BisTag);
}

QString TankReportFahrzeuge(const TTankReportFilter& Filter, const QString& FahrzeugBezeichnung)
{
    return Filter.AlleFahrzeuge ? u"Alle"_s : FahrzeugBezeichnung;
}

// Requiring litres above 0 also keeps the division from meeting zero.
std::optional<double> ZahlbetragProLiter(double Zahlbetrag, double Liter)
{
    if (Zahlbetrag > 0 && Liter > 0)
        return Zahlbetrag / Liter;
    return std::nullopt;
}

} // namespace korv
