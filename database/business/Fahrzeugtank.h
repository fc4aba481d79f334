// The rules of a vehicle's refuelling log as functions of values: the moment of a refuelling, the
// check for a second refuelling in the same hour, the fuel consumption over each interval between
// two full-tank fills, and the rows and VAT of the refuelling report. Reading and writing the log
// is FahrzeugAbfragen.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korv {

// Every comparison of refuelling moments allows 5 minutes either way.
inline constexpr double TankToleranz = 5.0 / 1440.0;

// The hour a new refuelling starts with.
inline const QString TankStandardStunde = QStringLiteral("12");

// The day plus the hour / 24; an hour text that is not a whole number counts as 12.
double Tankzeitpunkt(int Tag, const QString& StundeText);
// The values a new refuelling starts with: the hour "12".
struct TTankNeuanlage {
    QString Stunde = TankStandardStunde;
};
TTankNeuanlage Tank_StandardWerte_BeiNeuanlage();

// The refusal of a second refuelling of a vehicle in the same day and hour, filled with the hour.
QString TankzeitBelegtMeldung(const QString& StundeText);

// One row of the log as the computation needs it.
struct TTankung {
    qint64 ID = 0;
    double Zeitpunkt = 0;
    bool Voll = false;
    int km = 0;
    double Liter = 0;
};

// A consumption to write into a row.
struct TVerbrauch {
    qint64 ID = 0;
    double Verbrauch = 0;
    bool operator==(const TVerbrauch&) const = default;
};

// The moments the recomputation after a refuelling moved from Vorher to Neu (0 for none: a new row,
// a deleted row) starts and ends at: the earlier and the later of the two that are set. Taking
// both in their order means a refuelling moved to an earlier hour recomputes everything between
// its old and new place, and a deleted one recomputes the intervals around where it was.
struct TTankBereich {
    double Start = 0;
    double Ende = 0;
};
TTankBereich TankBereich(double Vorher, double Neu);

// The full fill before the moment (the latest full-tank row with an odometer reading above 0 and
// a moment before t - 5 minutes), and the one after it (the earliest after t + 5 minutes).
std::optional<TTankung> LetzteVolltankungVor(const QList<TTankung>& Log, double t);
std::optional<TTankung> ErsteVolltankungNach(const QList<TTankung>& Log, double t);

// The consumption of one row: litres of the rows after the full fill before it up to the full fill
// that closes its interval (the row itself when it is full), per 100 km between the two readings;
// 0 for less than 1 km; nothing when either bounding fill is missing (the row keeps its value).
std::optional<double> VerbrauchBerechnen(const QList<TTankung>& Log, const TTankung& Zeile);

// The consumption of every row from Von - 5 to Bis + 5 minutes (inclusive) that lies in an interval
// between two full fills. Log holds the vehicle's rows sorted by moment, at least from the full
// fill before Von up to Bis.
QList<TVerbrauch> VerbrauchBerechnenUndEintragen(const QList<TTankung>& Log, double Von, double Bis);

// The refuelling report's filter as the filter dialog returns it, and what the report shows.
struct TTankReportFilter {
    int VonTag = 0;
    int BisTag = 0;
    bool AlleFahrzeuge = true;
    bool Verbrauchsdaten = false;
};
struct TTankReportZeile {
    QString Fahrzeug;
    QString Datum;     // "ddd dd.MM.yyyy"
    QString Zeitpunkt; // "ddd dd.MM.yyyy  hh:mm"
    int km = 0;
    double Liter = 0;
    double Zahlbetrag = 0;
    std::optional<double> ZahlbetragProLiter;
    bool Voll = false;
    QString Verbrauch; // 0 to 3 decimals
    QString Fahrer;
};
struct TTankReport {
    QString Datumsbereich; // "dd.MM.yyyy - dd.MM.yyyy"
    QString Fahrzeuge;     // "Alle" or the vehicle's name
    bool VerbrauchZeigen = false;
    double MwStSatz = 0;   // the rate of fuel bills in percent
    QList<TTankReportZeile> Zeilen;
};
// The memos of the report's title from the filter and the shown vehicle's name.
QString TankReportDatumsbereich(const TTankReportFilter& Filter);
QString TankReportFahrzeuge(const TTankReportFilter& Filter, const QString& FahrzeugBezeichnung);
// Paid amount per litre, only when both are above 0.
std::optional<double> ZahlbetragProLiter(double Zahlbetrag, double Liter);

// The caption and control of the missing VAT setting of fuel bills.
inline const QString SchluesselTankUSt = QStringLiteral("Basis_BetriebsfahrtTankrechnung_UST_Bezeichnung");
inline const QString TankUStTitel = QStringLiteral("Für Tankrechnungen geltende Mehrwertsteuer");
inline const QString TankUStControl = QStringLiteral("Cob_BetriebsfahrtTankrechnung_UST_Bezeichnung");

} // namespace korv
