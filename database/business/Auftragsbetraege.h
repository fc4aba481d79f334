// The amounts of quotes and workshop orders as functions of values. Nothing of them is stored:
// the windows, the lists, the printouts and the conversions compute them from the stored lines
// whenever a row is read, and all of them through these functions, so that a customer sees the
// same cent in every place. Quotes and orders are twins: the functions know no field prefix.
//
// An empty stored value is std::nullopt; where the rules let an empty value count as 0 the
// functions say so. Money is rounded to cents only where a rule says so, with halves to the
// even neighbour (AufHundertstelRunden).
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korv {

// A labour line as stored.
struct TArbeitszeile {
    std::optional<qint64> Sekunden = {};
    // A percentage applied to the time-based price; empty, 0 and 100 leave it unchanged.
    std::optional<qint64> Hebesatz = {};
    // A fixed gross price: when set it is the line's price, whatever its time.
    std::optional<double> Festpreis = {};
};

// What the line shows: its minutes and its gross price, both rounded to cents (a fixed price is
// taken as it is).
struct TArbeitszeilenWerte {
    double Minuten = 0;
    double PreisBrutto = 0;
};

// StundenlohnBrutto is the head's hourly rate (0 when empty). The line's price starts from the
// rounded minutes, so it may differ by a cent from the document total, which uses the exact time.
TArbeitszeilenWerte ArbeitszeileBerechnen(const TArbeitszeile& Zeile,
                                          std::optional<double> StundenlohnBrutto);

// The labour totals of a document, from the exact time of every line, not rounded.
struct TArbeitenSummen {
    double Brutto = 0;
    double Netto = 0;
    double Minuten = 0;
    qint64 Sekunden = 0;
};

// UStProzent is the head's labour VAT in percent (0 when empty).
TArbeitenSummen ArbeitenBerechnen(const QList<TArbeitszeile>& Zeilen,
                                  std::optional<double> StundenlohnBrutto,
                                  std::optional<double> UStProzent);

// The surcharge type that charges a line's surcharge once for the whole quantity; any other
// type (normally the unit) charges it per unit.
inline constexpr auto AufpreisTypGesamtmenge = u"Gesamtmenge";

// A material line as stored; the gross prices are the stored ones, the VAT percent the one taken
// when the line was priced.
struct TMaterialzeile {
    double Menge = 0;
    std::optional<double> Brutto1Einheit = {};
    std::optional<double> BruttoAufpreis = {};
    QString AufpreisTyp = {};
    std::optional<double> UStProzent = {};
};

// What the line shows. The unit and surcharge net amounts are rounded to cents; the line amounts
// built from them are not.
struct TMaterialzeilenWerte {
    double Netto1Einheit = 0;
    double NettoAufpreis = 0;
    double NettoZeile = 0;
    double BruttoZeile = 0;
    double UStZeile = 0;
};

TMaterialzeilenWerte MaterialzeileBerechnen(const TMaterialzeile& Zeile);

// The surcharge is charged once for the quantity (type "Gesamtmenge", trimmed, without case);
// an empty type means "Stück", charged per unit.
bool AufpreisFuerGesamtmenge(const QString& AufpreisTyp);

struct TMaterialSummen {
    double Netto = 0;
    double Brutto = 0;
    // Some line carries a surcharge.
    bool EsGibtAufpreise = false;
};

TMaterialSummen MaterialBerechnen(const QList<TMaterialzeile>& Zeilen);

// The computed fields of a head row. A total of exactly 0 is empty, as the list shows it.
struct TKopfBetraege {
    std::optional<double> ArbeitenNetto = {};
    std::optional<double> ArbeitenBrutto = {};
    // The labour minutes as a whole number.
    std::optional<qint64> Minuten = {};
    std::optional<double> MaterialNetto = {};
    std::optional<double> MaterialBrutto = {};
    std::optional<double> Netto = {};
    std::optional<double> Brutto = {};
    std::optional<double> USt = {};
    // Set only when a line carries a surcharge.
    std::optional<bool> MaterialEsGibtAufpreise = {};
};

TKopfBetraege KopfBetraegeBerechnen(const TArbeitenSummen& Arbeiten, const TMaterialSummen& Material);

// The VAT the head's VAT edit shows: all gross minus all net, rounded to cents.
double KopfUStBetrag(const TArbeitenSummen& Arbeiten, const TMaterialSummen& Material);

// The due day as the list's "Termin" shows it: "ddd dd.MM.yyyy" for a day number of 1 or more
// (days counted from 30 December 1899), empty otherwise.
QString TerminText(std::optional<qint64> ErledigenBisTag);

} // namespace korv
