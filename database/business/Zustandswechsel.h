// The bulk state change of the shown orders (or daily-business cases) through the small dialog
// "Zustandswechsel", the closing of old pick-ups and the amount summary of the shown orders: the
// rules as functions of values, and the direct writes they lead to. A booked document is never
// changed by them: they leave it as it is and count it for the message.
#pragma once

#include "database/business/Auftragsbetraege.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// The window whose records change.
enum class TZustandswechselZiel { Auftrag, Tagesgeschaeft };

inline const QString MeldungNurAngezeigteAenderbar =
    QStringLiteral("Nur angezeigte Datensätze können geändert werden.");
inline const QString MeldungGleicherTypUndZustand =
    QStringLiteral("Alle Datensätze müssen zunächst den gleichen Typ und den gleichen Zustand haben.");
inline const QString MeldungGebuchteBelassen =
    QStringLiteral("@@ gebuchte Datensätze wurden nicht verändert.");
inline const QString FrageAbholungenErledigen = QStringLiteral(
    "Sollen nun alle Aufträge mit einem Abholtermin vor dem @@ den neuen Zustand @@ erhalten?");

// A shown document: its key, type and state.
struct TAngezeigterBeleg {
    qint64 ID = 0;
    QString Typ;
    QString Zustand;
};

// Whether the shown documents may change their state together, and which.
struct TZustandswechselAuswahl {
    bool Erlaubt = false;
    // The keys, from the last shown document to the first.
    QList<qint64> IDs;
    // Their common state.
    QString Zustand;
    // The refusal to show.
    QString Meldung;
};

// Every shown document must have the type and state of the last one (compared exactly); an empty
// list and the first difference refuse with their messages.
TZustandswechselAuswahl ZustandswechselPruefen(const QList<TAngezeigterBeleg>& Angezeigt);

// The states the dialog offers: the window's states without "GEBUCHT", the empty entry and the
// documents' current state (compared trimmed, without case).
QStringList ZustandsAuswahl(const QStringList& Zustaende, const QString& AktuellerZustand);

// What a bulk write did.
struct TZustandswechselErgebnis {
    int Geaendert = 0;
    // Booked rows left as they were.
    int GebuchtBelassen = 0;
    // Keys without a row (deleted meanwhile).
    int Fehlend = 0;
    // The note on the booked rows left; empty when there were none.
    QString Meldung() const;
};

// Sets the state of every row with one of the keys, in one transaction, except booked rows. The
// daily-business case also stamps the moment of the change (Jetzt). A new state "GEBUCHT" or an
// empty one changes nothing: booking goes through the booking checks, one document at a time.
// A database error reaches the caller, and nothing is changed then.
TZustandswechselErgebnis ZustandWechseln(TZustandswechselZiel Ziel, const QList<qint64>& IDs,
                                         const QString& NeuerZustand, double Jetzt);

// The statement that shows the changed orders again after a bulk change, for any number of keys
// (long key lists are split into lists the database takes).
QString ZustandswechselNeuLadenSQL(const QList<qint64>& IDs);

// The last day of a pick-up that is not yet old: now minus 14 days, without the time of day.
int AbholGrenztag(double Jetzt);
// The question before old pick-ups are closed, with that day as a date and "ERLEDIGT".
QString AbholFrage(int Grenztag);
// Whether a due day, rounded to a whole day, is greater than 1 and before the limit day.
bool AbholtagAbgelaufen(std::optional<double> ErledigenBisTag, int Grenztag);
// An order is closed as an old pick-up when its due day is past (above) and it is ready for pick-up
// ("OK abholbereit", trimmed, without case): a booked order, a done one and one still in work stay.
bool AbholungAbgelaufen(std::optional<double> ErledigenBisTag, const QString& Zustand, int Grenztag);
// Closes every order whose pick-up is old ("ERLEDIGT"); booked ones with a past due day are left
// and counted. A database error reaches the caller.
TZustandswechselErgebnis AlteAbholungenErledigen(double Jetzt);

// The summary "Beträge der selektierten Aufträge zeigen" of the computed head amounts.
struct TBetragsUebersicht {
    int Anzahl = 0;
    double Brutto = 0, Netto = 0;
    double ArbeitenBrutto = 0, ArbeitenNetto = 0;
    double MaterialBrutto = 0, MaterialNetto = 0;
    // Shares of the gross sum in percent; 0 when the gross sum is 0.
    double ArbeitenAnteil = 0, MaterialAnteil = 0;
};
TBetragsUebersicht BetraegeZusammenfassen(const QList<TKopfBetraege>& Koepfe);
// The message of the summary, money with two decimals and the currency sign.
QString BetragsUebersichtText(const TBetragsUebersicht& U);

} // namespace korv
