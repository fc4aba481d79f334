// Writing the records of the previous generation's order and case files: each record in a
// transaction of its own (an order with all its labour and material lines, or a case), whole or
// not at all. That transaction first holds the record's day for its kind, so that another
// import of the same file running at the same time (another workstation) waits at the duplicate
// test until this record is committed, and then finds it. A record that fails is listed with its number and reason and the run goes on; a
// record already in the database (the duplicate tests) is left out, so a second run of the same
// file adds exactly what the first one missed. Values go only as bound parameters; new keys come
// from the tables' key sequences. Progress and cancel are callbacks: nothing here shows a window.
#pragma once

#include "database/business/AuftraegeAltImport.h"

#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace korv {

// Values of the order import that come from the settings, not from the file.
struct TAuftragAltVorgaben {
    QString ArbeitenUSt;           // VAT name of the labour rate
    double ArbeitenProzent = 0.0;  // its percent today
    double StundensatzBrutto = 0.0; // gross hourly rate
};

struct TAltImportRueckmeldung {
    // After each record: its number and, for a record just written, a short text
    // ("Auftrag 17 / A-4711"); empty for a duplicate or a failure.
    std::function<void(int Nummer, const QString& Text)> Fortschritt;
    // Asked before each record; true stops the run, the records written so far stay.
    std::function<bool()> Abbrechen;
};

struct TAltSatzFehler {
    int Nummer = 0;
    qint64 Zeile = 0; // the record's first line
    QString Grund;
};

struct TAltImportErgebnis {
    int Importiert = 0;
    int Doppelt = 0;
    int Fehlerhaft = 0;
    bool Abgebrochen = false;
    // Not empty: the run could not start or could not go on (no standard VAT rate, the link to the
    // database broke); the records counted above stay written.
    QString Abbruch;
    // The first failed records and unreadable lines; the counts above and ProblemZahl count all.
    QList<TAltSatzFehler> Fehler;
    QList<TAltZeilenProblem> Probleme;
    int ProblemZahl = 0;

    // "Es wurden 3 Aufträge importiert." with the duplicates, failures and a cancel.
    QString Zusammenfassung(const QString& Was) const;
    // The failed records with their first line and reason, then the lines that could not be
    // read, one a line, with the number of those left out of the lists; empty when there are none.
    QString Bericht() const;
};

// At most this many failures and line problems are kept for the report.
inline constexpr int AltImportHoechstMeldungen = 1000;

// The message that refuses an import while no VAT rate is marked standard, with what is to be
// imported ("Aufträge", "Tagesgeschäfts-Vorfälle"); empty when there is one.
QString AltImportOhneStandardUSt(const QString& Was);

// The settings of the labour rate every imported order takes, as stored (empty: not set):
// "Basis_WSA_StundensatzUSTBezeichnung", "Basis_WSA_StundensatzBetrag" and
// "Basis_WSA_StundensatzIstNetto".
struct TStundensatzEinstellungen {
    QString USt;
    QString Betrag;
    bool IstNetto = false;
};

// Which of the two settings the order import needs is missing, the VAT name first; an amount
// that is no number counts as missing.
enum class TStundensatzFehlt { Nichts, USt, Betrag };
TStundensatzFehlt StundensatzFehlt(const TStundensatzEinstellungen& E);

// The gross hourly rate: the amount, with the percent added when it is net; in whole cents, as
// the user is told it and as every order stores it.
double StundensatzBrutto(double Betrag, double Prozent, bool IstNetto);

// The values of the order import from complete settings, with today's percent of the VAT name;
// throws UStFehler when no rate of that name is valid today.
TAuftragAltVorgaben AuftragAltVorgabenLesen(const TStundensatzEinstellungen& E);

// The whole file of cases (12 lines each) into TAGESGESCHAEFT, on the program's connection.
TAltImportErgebnis VorfaelleAltImportieren(QIODevice& Datei, const TAltImportRueckmeldung& Rueckmeldung = {});

// The whole file of orders (23 lines each) into AUFTRAG, AUFTRAGARBEITEN and AUFTRAGMATERIAL.
TAltImportErgebnis AuftraegeAltImportieren(QIODevice& Datei, const TAuftragAltVorgaben& Vorgaben,
                                           const TAltImportRueckmeldung& Rueckmeldung = {});

} // namespace korv
