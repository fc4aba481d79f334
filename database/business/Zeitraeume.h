// Periods around the lists of the windows: the days of a period setting, the rules of price
// periods (in order, free of overlaps; their stored rows: database/queries/ZeitraumAbfragen.h), the assignment of one value to a column of all listed rows under the state
// rules, and the state texts of workshop material orders.
#pragma once

#include "database/business/Regelantwort.h"
#include "database/settings/Zustandsfarben.h"

#include <QList>

#include <QString>
#include <QVariant>

#include <functional>

namespace korv::data {
class Dataset;
}

namespace korv {

// User setting read before the summary of a bulk assignment.
inline const QString SchluesselAuswahlOhneMeldung = QStringLiteral("User_AuswahEigenschaftAendern_OhneMeldung");

// Days of a period setting ("2 Wochen" 14, "6 Monate" 180, "1 Jahr" 365, "Alles" 10000); -1
// when the setting is missing or names no unit ("Heute").
int ZeitraumTageAusEinstellung(const QString& Key);

// One stored period of a head's rows: its line number (Null without a line field) and its first
// and last day (day numbers; Null, or a last day below 1, leaves that end open).
struct TZeitraumZeile {
    QVariant Zeile;
    QVariant Von;
    QVariant Bis;
};

// The period VonDatum..BisDatum (whole days; a start below 1 begins at the beginning, an end
// below 1 is open) against the stored periods of its head: refused, naming the first stored
// period that overlaps it (ends included), with "Es gibt bereits Einträge mit
// Überschneidungs-Zeiträumen: ". The row with the own line number (above 0) is the edited one
// and skipped. Each comparison is logged.
TRegelAntwort ZeitraumUeberschneidungRegel(double VonDatum, double BisDatum, int EigeneZeile,
                                           const QList<TZeitraumZeile>& Zeilen);

// A last day before the first day is refused ("Das Enddatum kann nicht vor dem Startdatum
// liegen."); a last day below 1 is open and always allowed.
TRegelAntwort ZeitraumReihenfolgeRegel(double Ab, double Bis);

// One row as the bulk assignment sees it.
struct TZuweisungsZeile {
    QVariant Bisher;          // the row's value of the assigned field
    QString BisherText;       // the same as text (the row's state when the field is the state)
    double Start = 0.0;       // start moment (day number with time), 0 without a start field
    bool HatAufgabe = false;  // the row's task field holds something
    // The row's state when its table has a state field: a booked row keeps every field.
    QString Zustand = {};
};

// What the assignment does with one row: it may count under several reasons to be left alone;
// a row left alone is neither "already present" nor assigned.
struct TZuweisungsErgebnis {
    bool Zukunft = false;
    bool Aufgabe = false;
    bool Gesperrt = false;
    bool Vorhanden = false;
    bool Zuweisen = false;
};

// The rule for one row: with AuchGefuellte or an empty field the row takes part; a state field
// is not closed ("ERLEDIGT", "GEBUCHT") on a row that starts after Jetzt or still has a task,
// and not changed at all on a row that is "Zahlung offen", "GEBUCHT" or "STORNIERT"; no other
// field of a booked row changes either.
TZuweisungsErgebnis ZuweisungPruefen(const QVariant& Wert, bool IstZustandFeld, bool AuchGefuellte,
                                     const TZuweisungsZeile& Zeile, double Jetzt);

// Whether the value may be assigned to all shown rows at all: a bulk assignment never books, since
// booking goes through the booking checks one record at a time.
TRegelAntwort ZuweisungswertPruefen(const QString& FeldName, const QVariant& Wert);

// The counters of a run and the summary shown afterwards.
struct TZuweisungsZaehler {
    int Zukunft = 0;
    int Aufgabe = 0;
    int Gesperrt = 0;
    int Vorhanden = 0;
    int Zugewiesen = 0;
    void Zaehlen(const TZuweisungsErgebnis& e);
    bool NichtAlle() const { return Zukunft + Aufgabe + Gesperrt > 0; }
};
QString ZuweisungsZusammenfassung(const TZuweisungsZaehler& Z);

// What a bulk assignment respects in a table: the right's topic, the key, state, start and task
// fields (rental orders and trips; any other table only its state column).
struct TZuweisungsRegel {
    QString Thema;
    QString IDFeld;
    QString ZustandFeld;
    QString StartTagFeld;
    QString StartZeitFeld;
    QString AufgabeFeld;
};
TZuweisungsRegel ZuweisungsRegel(const QString& Tabelle, const QString& FeldName);

// Assigns the value to the field of every row of the query by ZuweisungPruefen (with
// AuchGefuellte also to rows that already hold a value); NachZeile runs before each row. Database
// errors while writing a row reach the caller; rows written before stay changed.
TZuweisungsZaehler WertZuweisen(data::Dataset& Abfrage, const QString& FeldName, const QVariant& Wert,
                                bool AuchGefuellte, const std::function<void()>& NachZeile = {});

// Fills the three order-state globals (WSAM_Zustand…, declared with the state colours that use
// them) from their settings; defaults where missing.
void WSAMBestellZustaendeLesen();

} // namespace korv
