// The rules of business trips as functions of values: the distance and driving time from the
// stored distances, the order of times, the booking rules by date, the origin record, the totals
// the window and the reports show with the km allowance, and which trips a bulk assignment may
// change. Reading and writing trips is FahrtAbfragen.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv {

// The trip types the window offers, and those that name an origin record (exact texts).
const QStringList& FahrtTypen();
const QStringList& FahrtHerkunftsTypen();
bool HerkunftIDErlaubt(const QString& Typ);
// The refusal of an origin ID for any other type.
QString HerkunftIDMeldung();

// Distance and driving time of one way, each found or not.
struct TDistanz {
    std::optional<double> km;
    std::optional<int> Minuten;
    bool Gefunden() const { return km || Minuten; }
};
// A value missing from the row from start to target is taken from the row the other way.
TDistanz DistanzAusRichtungen(const TDistanz& Hin, const TDistanz& Zurueck);
// The texts of "Distanz" and "Dauer" for a found distance (an unfound value gives the empty text).
QString DistanzText(const TDistanz& d);
QString DauerText(const TDistanz& d);

// The refusal when, on one day, the target time lies before the start time; nothing otherwise.
std::optional<QString> ZeitenPruefen(int StartTag, int ZielTag, const QString& StartZeit, const QString& ZielZeit);

inline const QString FahrtGebucht = QStringLiteral("GEBUCHT");
inline const QString MeldungGebuchtUnveraenderlich =
    QStringLiteral("Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden.");
inline const QString FrageFahrtBuchen = QStringLiteral(
    "Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird er endgültig weder verändert "
    "noch gelöscht werden können.");
bool FahrtIstGebucht(const QString& Zustand);

// "Ändern" on a trip: refused with the message while its stored state is "GEBUCHT".
std::optional<QString> FahrtAendernPruefen(const QString& GespeicherterZustand);
// Choosing "GEBUCHT" in the state list: without the right "b" the stored state comes back; a start
// day after today is refused with the message; otherwise the user must confirm FrageFahrtBuchen.
struct TBuchenWahl {
    enum class Art { OhneRecht, ZuFrueh, Bestaetigen } Ergebnis = Art::OhneRecht;
    QString Meldung;
};
TBuchenWahl FahrtBuchenWaehlen(bool RechtB, int StartTag, int Heute);
// Saving a trip in the state "GEBUCHT" whose start day lies after today: the refusal.
std::optional<QString> FahrtSpeichernPruefen(const QString& Zustand, int StartTag, int Heute);

// "<>": start and target place swapped when both lists can be changed.
struct TFahrtOrte {
    QString Start;
    QString Ziel;
    bool operator==(const TFahrtOrte&) const = default;
};
TFahrtOrte BstartMitZielTauschen(const TFahrtOrte& Orte, bool BeideAenderbar);

// One trip as the list and the reports show it.
struct TFahrtWerte {
    qint64 ID = 0;
    QString Typ, Zustand, Grund, StartZeit, Startort, ZielZeit, ZielOrt, Bereich, Fahrer, Fahrzeug, Trailer, Info;
    int StartTag = 0;
    int ZielTag = 0;
    std::optional<double> Distanz;
    std::optional<int> Dauer;
    bool RoundTrip = false;
    std::optional<qint64> HerkunftID;
};
// Distance and minutes of the whole trip: doubled for a trip there and back.
double DistanzGesamt(const TFahrtWerte& f);
int DauerGesamt(const TFahrtWerte& f);
// The start day, and the target day unless it equals the start day, as "ddd dd.MM.yyyy".
QString FahrtStartDatumText(const TFahrtWerte& f);
QString FahrtZielDatumText(const TFahrtWerte& f);

struct TFahrtSummen {
    double km = 0;
    int Minuten = 0;
};
TFahrtSummen FahrtenSummieren(const QList<TFahrtWerte>& Fahrten);

// The two total edits: the km with 2 decimals; the minutes as "hh:mm (h:min)" below one day, and
// from one whole day on as the whole days, " (Tg)  ", "hh:mm" and " (h:min)", so that 1,440
// minutes read one day and never a bare "00:00".
struct TSummenTexte {
    QString Distanz;
    QString Dauer;
};
TSummenTexte SummenInEditsEintragen(const TFahrtSummen& Summen);

// The two trip reports: the rows, the totals and the km allowance ("Basis_km_PauschaleCent", whole
// cents per km). The time total is in hours, minutes and seconds, hours not wrapped at a day.
inline const QString SchluesselKmPauschaleCent = QStringLiteral("Basis_km_PauschaleCent");
struct TFahrtReport {
    QList<TFahrtWerte> Zeilen;
    QString SummeKm;
    QString SummeZeit;
    std::optional<QString> kmPauschale; // nothing: the memo keeps its design text
    std::optional<QString> kmKosten;
};
TFahrtReport FahrtReportErstellen(const QList<TFahrtWerte>& Fahrten, const std::optional<QString>& PauschaleCent);

// A bulk assignment ("Wie bei aktuellem DS ..."): the fields it may write, and what it does with
// one trip. A booked trip is never changed, and no trip is booked or unbooked by it: setting the
// state "GEBUCHT" leaves every trip as it is. With NurLeere a trip whose value is set is skipped.
const QStringList& FahrtZuweisungsFelder();
enum class TFahrtZuweisung { Schreiben, Ueberspringen, Belassen };
TFahrtZuweisung FahrtZuweisungPruefen(const QString& Feld, const QVariant& Wert, const QString& Zustand,
                                      const QVariant& Bisher, bool NurLeere);
struct TFahrtZuweisungsErgebnis {
    int Geschrieben = 0;
    int Uebersprungen = 0;
    int Belassen = 0; // booked trips, or trips a bulk write would have booked
};
// What the window reports after a bulk assignment.
QString ZuweisungsErgebnisText(const TFahrtZuweisungsErgebnis& e);

} // namespace korv
