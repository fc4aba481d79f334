// The workshop scheduler without widgets: lays every open workshop order onto the planned working
// time of the mechanics, minute by minute, in memory, and answers the earliest completion of one
// order with its mechanic, or lists the orders that will miss their date. It reads through a
// source (the database, or rows held in memory) and writes nothing.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// One period, in minutes since day 0 (day number x 1440 + minute of the day): whole minutes stay
// exact, so "less than one minute" means what it says.
struct TArbeitsZeit {
    double Von = 0.0;
    double Bis = 0.0;
    double Laenge() const { return Bis - Von; }
    bool operator==(const TArbeitsZeit&) const = default;
};

// An employee as the source gives it: only active ones are asked for.
struct TPlanerMitarbeiterZeile {
    QString Kurzname;
    int KontaktID = 0;
    QString Eigenschaften; // the ticked properties joined by ", "
};

// One row of the working-time planning.
struct TPlanungsZeile {
    int Zeile = 0;
    int VonTag = 0;
    QString VonZeit;
    std::optional<int> BisTag; // a row without an end day never counts
    QString BisZeit;
    QString Typ;
    bool Woechentlich = false;
    QString Wochentage;
    int WSanteilProzent = 0;
};

// One open workshop order.
struct TPlanerAuftrag {
    int ID = 0;
    QString Zustand;
    QString Mitarbeiter; // the responsible mechanic's short name
    QString Kunde;
    int ErledigenBisTag = 0; // 0: no due date
    QString ErledigenBisZeit;
};

// Where the scheduler reads. One call of each kind per run and employee (Planung) or order
// (ArbeitsSekunden): the counts are what a run costs the database.
class TPlanerQuelle {
public:
    virtual ~TPlanerQuelle() = default;
    // The employees that are not inactive, by contact ID.
    virtual QList<TPlanerMitarbeiterZeile> AktiveMitarbeiter() = 0;
    // The employee's planning rows that touch VonTag..BisTag (start day not after BisTag, end day
    // not before VonTag), in line order.
    virtual QList<TPlanungsZeile> Planung(int KontaktID, int VonTag, int BisTag) = 0;
    // The orders whose state is empty or none of "ERLEDIGT", "OK abholbereit", "GEBUCHT", by due
    // day, then by ID.
    virtual QList<TPlanerAuftrag> OffeneAuftraege() = 0;
    // The sum of the seconds of the order's labour lines.
    virtual double ArbeitsSekunden(int AuftragID) = 0;
};

// What the order window asks.
struct TPlanerAufruf {
    int AuftragsID = -1;                 // -1: the situation report
    QString AuftragsMitarbeiter;         // the wanted mechanic of the shown order
    double MinutenAktuellerAuftrag = 0;  // the shown order's minutes
    bool ArbeitsbeginnMoeglichstSpaet = false;
    QStringList AngeboteneMonteure;      // the names the order window offers as mechanics
    double Jetzt = 0.0;                  // day number with the time of day
    QString EigenschaftZustaendig;       // "Basis_WSA_MABeigenschaftZustaendig"
    int MinutenRichtZeitProAuftrag = 0;  // "Basis_WSA_MinutenRichtZeitProAuftrag"
};

// One line of the situation report as columns; the window fills them up to its font's widths.
struct TLageZeile {
    QString Termin;  // "dd.MM.yyyy hh:mm", or "-- kein Termin --    " in list B
    QString Auftrag; // the order's ID
    QString Kunde;
    QString Minuten;
    QString Monteur;
    QString Vorschlag; // list C: the proposal, or " | Kein Terminvorschlag."
};

struct TPlanerErgebnis {
    // False: nothing could be computed; Meldung says why.
    bool Berechnet = false;
    QString Meldung;
    // The situation report: orders without a valid mechanic (A), past their date (B), that can
    // no longer make their date (C); the overdue minutes no employee could take.
    QList<TLageZeile> ListeA, ListeB, ListeC;
    double MinutenOhneMonteur = 0;
    // The shown order: found only when a mechanic has time for it; then the moment (day number
    // with time) and the mechanic, else Meldung names the reason and nothing is to be entered.
    bool TerminGefunden = false;
    double Termin = 0.0;
    QString Monteur;
};

// One employee during a run; entry 0 is the pseudo-employee "?" that gathers the overdue
// minutes of orders without a valid mechanic.
struct TMitarbeiterTag {
    QString Kurzname;
    int KontaktID = 0;
    double Minuten_NochZuErledigen_VergangeneTage = 0;
    QList<TArbeitsZeit> ArbeitsZeit;
    QList<TArbeitsZeit> ArbeitsZeit_Verfuegbar;
};

// An overdue order without a valid mechanic, handed to the next free employee.
struct TAufMonteureVerteilen {
    int Auftrag = 0;
    double Minuten = 0;
    QString MonteurNeu;
    double FruehesterTermin = 0; // minutes since day 0
};

// The periods one day adds for one employee from the rows that cover the day: planned time
// (its workshop share, the last part of the period), one-off rows over weekly ones, a holiday
// counting as Sunday; then the day's absences ("Urlaub", "krank") taken out of Zeiten from
// ErsterIndex on.
void TagesArbeitszeitEintragen(int Tag, const QList<TPlanungsZeile>& Zeilen, QList<TArbeitsZeit>& Zeiten,
                               qsizetype ErsterIndex = 0);

// Removes the absence from the periods from ErsterIndex on: a covered period goes, one holding it
// strictly inside is split (the part after it appended at the end), one overlapping an end is cut.
void AbwesenheitenAbziehen(QList<TArbeitsZeit>& Zeiten, const TArbeitsZeit& Abwesenheit, qsizetype ErsterIndex = 0);

// The day plus Anzahl days that are Monday to Friday.
int ArbeitstageAddieren(int Tag, int Anzahl);

// One run of the scheduler.
class TWerkstattplaner {
public:
    explicit TWerkstattplaner(TPlanerQuelle& Quelle) : Quelle_(Quelle) {}

    // The whole computation the order window asks for.
    TPlanerErgebnis Berechnen(const TPlanerAufruf& Aufruf);

    // Its steps, in the order Berechnen takes them.
    bool MitarbeiterTageErzeugen();
    double UnerledigteAuftraegeHolen(); // the latest due moment in minutes, 0 without orders
    void MitarbeiterTage_ArbeitsZeitEintragen(double Horizont);
    bool VerfuegbareArbeitszeitEintragen();
    void ZeitpunktFruehesterArbeitsbeginnEintragen();
    void AuftraegeOhneMonteurVerteilen();
    void AuftraegeAbHeuteAnalysieren();
    // The mechanic that finishes Minuten earliest (only Gewuenscht when given), without placing
    // them; false when none has the time.
    bool MonteurUndTerminAusVerfuegbarenZeitenErmitteln(const QString& Gewuenscht, double Minuten,
                                                        QString& Monteur, double& Termin) const;
    QString NaechsterFreierMitarbeiter(double Minuten) const;
    QString SpaetesterFreierMitarbeiter(double Faellig, double Minuten) const;
    // The shown order's answer (after everything else is placed).
    void FruehesterFertigTermin();

    // Index in the employee array by short name (trimmed, case-free); -1 when absent.
    int MitarbeiterTagIndex(const QString& Kurzname) const;
    const QList<TMitarbeiterTag>& MitarbeiterTage() const { return Tage_; }
    const TPlanerErgebnis& Ergebnis() const { return Ergebnis_; }
    void AufrufSetzen(const TPlanerAufruf& Aufruf);

private:
    struct TOffenerAuftrag {
        TPlanerAuftrag Zeile;
        double Minuten = 0;
        double Faellig = 0; // minutes since day 0
    };
    bool MonteurGueltig(const QString& Monteur) const;
    TLageZeile LageZeile(const TOffenerAuftrag& a, const QString& Monteur) const;
    bool AusVerfuegbarerArbeitszeitLoeschen(int Index, bool VomEnde, double Minuten, double& Fertig);
    bool PasstInVerfuegbareArbeitszeit(int Index, bool VomEnde, double Minuten, double Faellig);
    double FruehesterMitarbeiterArbeitsbeginn(const TMitarbeiterTag& m) const;

    TPlanerQuelle& Quelle_;
    TPlanerAufruf Aufruf_;
    double JetztMin_ = 0;
    int Heute_ = 0;
    QList<TMitarbeiterTag> Tage_;
    QList<TOffenerAuftrag> Auftraege_;
    QList<TAufMonteureVerteilen> Verteilen_;
    TPlanerErgebnis Ergebnis_;
};

// The situation report as one text (columns joined without filling; "" when nothing to report).
QString LageText(const TPlanerErgebnis& Ergebnis);
// One report line with its columns joined as the report shows them.
QString LageZeileText(const TLageZeile& z);

} // namespace korv
