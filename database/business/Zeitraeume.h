// Periods around the lists of the windows: the days of a period setting, the overlap check of
// price periods, the assignment of one value to a column of all listed rows under the state
// rules, and the state texts of workshop material orders.
#pragma once

#include "database/settings/Zustandsfarben.h"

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

// True, after telling the user, when another row of the same head overlaps the period being
// saved (ends included; an empty to day is open-ended, an empty from day starts at the
// beginning). The row with the own line number (above 0) is the edited one and skipped.
bool DatumsUeberschneidungVorhanden(int KeyWert, int EigeneZeile, const QString& KeyFeld, double VonDatum,
                                    double BisDatum, const QString& ZeilenFeld, const QString& VonFeld,
                                    const QString& BisFeld, const QString& Bedingung2Feld,
                                    const QString& Bedingung2Wert);

// One row as the bulk assignment sees it.
struct TZuweisungsZeile {
    QVariant Bisher;          // the row's value of the assigned field
    QString BisherText;       // the same as text (the row's state when the field is the state)
    double Start = 0.0;       // start moment (day number with time), 0 without a start field
    bool HatAufgabe = false;  // the row's task field holds something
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
// and not changed at all on a row that is "Zahlung offen", "GEBUCHT" or "STORNIERT".
TZuweisungsErgebnis ZuweisungPruefen(const QVariant& Wert, bool IstZustandFeld, bool AuchGefuellte,
                                     const TZuweisungsZeile& Zeile, double Jetzt);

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
