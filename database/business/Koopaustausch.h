// The cooperation exchange of rental orders: the four cooperation areas and their FTP servers, the
// sending run (the shop's partner file of each active area onto its server), the receiving run
// (the partners' files into the local partner folder), the result texts, the partners' row colours,
// automatic sending after changes, and the bulk assignments of the rental-order list that never
// touch a booked order. The database is reached through the sources below (database/queries
// implements them), so the rules run on values.
#pragma once

#include "database/business/Koopdatei.h"
#include "database/business/Regelantwort.h"
#include "database/business/Zeitraeume.h"
#include "platform/net/TransferGuard.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace korv {

// One cooperation area as a run sees it.
struct TKoop_IniRec {
    bool aktiv = false;
    bool EigeneDatenVomServerHolen = true;
    QString Server;
    QString User;
    // The FTP password of this workstation (Korvantis.ini); never from the shared settings.
    QString Passwort;
    bool PasswortVorhanden = false;
    // Plain FTP for a server that offers no TLS (Korvantis.ini of the workstation).
    bool UnverschluesseltErlaubt = false;
    QString LokalerPartnerOrdner;
    // Certificates to trust instead of the system's (Korvantis.ini); empty: the system's.
    QString Zertifikate;
};
using TKoopBereiche = std::array<TKoop_IniRec, 4>;

// The section of Korvantis.ini that holds the exchange's secrets of this workstation, and its keys
// per area ("Koop1_Passwort", "Koop1_Unverschluesselt", "Koop1_Zertifikate").
inline const QString KoopIniSektion = QStringLiteral("Kooperation");
QString KoopIniSchluessel(int Bereich, const QString& Teil);

// A global setting's key of an area: area 1 "Basis_Verleih_Koop1_" + part; areas 2 to 4 with a
// small "koop" for the parts that the settings store so ("aktiv", "OrdnerServer", "Passwort",
// "Bereich", "verfuegbarkeit_senden").
QString KoopEinstellung(int Bereich, const QString& Teil);

// Fills the four areas from the global settings and the workstation's Korvantis.ini (IniPfad; no
// file: no passwords). Host and user keep their previous value where the setting is missing.
void ServerdatenZusammenstellen(TKoopBereiche& Bereiche, const QString& PartnerOrdner, const QString& IniPfad);

// The send areas of an area's setting; false (and an empty list) when the setting is missing.
bool SendebereicheErmitteln(QStringList& Liste, int Bereich);
// The area's four switches (each on when missing) and its day limit (0 when missing).
TKoopSchalter KoopSchalterLesen(int Bereich);
int KoopTageAbHeute(int Bereich);

// Result codes of one transfer.
enum KoopCode {
    KoopOk = 0,
    KoopKeinOrdner = 1,
    KoopKeinServer = 2,
    KoopKeineVerbindung = 5,
    KoopKeineDatei = 6,
    // The server offers no TLS and plain FTP is not allowed for the area.
    KoopKeinTls = 7,
    // This workstation holds no FTP password for the area.
    KoopKeinPasswort = 8,
    // A step after connecting failed; the run ends with the error's own text.
    KoopAbbruch = 9,
};

// "Online Mietaufträge: \r\n" and the code's text (empty for 0).
QString KoopFehlertext(int Code, const QString& Ordner, int Bereich = 0);

// How the transfers of a run are watched. The limits: nothing arriving (or leaving) for the stall
// time, a step taking longer than the total limit, and a partner file larger than the exchange
// reads. The progress is called at every step, also while nothing moves (at least about once a
// second), with the name of the file moved (empty while connecting, listing or deleting), the
// bytes moved and the total when known; false cancels the run.
using TKoopFortschritt = std::function<bool(const QString& Datei, qint64 Bewegt, qint64 Gesamt)>;
struct TKoopWaechter {
    net::TransferLimits Grenzen = KoopGrenzen();
    TKoopFortschritt Fortschritt;

    // The exchange's limits: 30 seconds without data, five minutes for one step, and files of
    // KoopDateiHoechstBytes.
    static net::TransferLimits KoopGrenzen();
};

// What one transfer did.
struct TKoopUebertragung {
    int Code = KoopOk;
    // The error's text for KoopAbbruch, KoopKeineVerbindung and KoopKeinTls.
    QString Fehler;
    QStringList Hochgeladen;
    QStringList AufServerGeloescht;
    QStringList Geholt;
    // Names of the listing that would leave the folder: refused, with the message.
    QStringList Abgelehnt;
    // Files larger than allowed: not fetched (or stopped at the limit), with the message; the
    // others are fetched.
    QStringList ZuGross;
    QStringList Meldungen;
};

// Upload: puts the shop's local files of the area ("Partner" + number + "_" + area + "_…") and then
// deletes the shop's older files of that area on the server; the files of its other areas stay.
// Without a local file nothing on the server is deleted (code 6, and the messages say the server's
// copy stays). Download: every name of the listing that is a safe file name, not yet in the local
// folder and, unless the area downloads the shop's own files, not the shop's own. Every step runs
// under the watch's limits and progress; a file beyond the size limit is left on the server, a
// step that stalls, runs too long, is cancelled or fails ends the transfer (KoopAbbruch) with its
// message, and a file cut off leaves nothing in the folder.
TKoopUebertragung KoopFtpUebertragung(const QString& LokalerOrdner, int Bereich, bool Hochladen,
                                      const TKoop_IniRec& Rec, int EigenePartnerNr,
                                      const TKoopWaechter& Waechter = {});

// Deletes the local files "Partner" + number + "_*" from the folder of every active area.
int LokalePartnerdateienLoeschen(const TKoopBereiche& Bereiche, int EigenePartnerNr);

// Where the writer gets what is not in a plain order row.
class TKoopQuelle {
public:
    virtual ~TKoopQuelle() = default;
    // The orders starting or ending from Heute on (and up to Heute + Tage when Tage > 0).
    virtual QList<TKoopAuftrag> Auftraege(int Heute, int Tage) = 0;
    // The availability text of a day ("---" without objects).
    virtual QString Verfuegbar(int Tag) = 0;
    // The short and long texts of an order's objects (empty where none are known).
    virtual std::pair<QString, QString> ObjektTexte(int AuftragID) = 0;
};

// What a sending run needs beyond the settings.
struct TKoopSendeAuftrag {
    int EigenePartnerNr = 0;
    QString PartnerOrdner;
    QString IniPfad;
    QString ProgrammOrdner;
    QDateTime Jetzt;
};

// What a run reports: status texts, message boxes to show, and per area what the transfer did.
struct TKoopLauf {
    bool Gelaufen = false;
    // Another run of the exchange was still going on (its progress lets the windows answer): this
    // one did nothing, and its message says so.
    bool Besetzt = false;
    // The shop's short name is missing: the user is to be sent to the global settings.
    bool KuerzelFehlt = false;
    QStringList Status;
    QStringList Meldungen;
    std::array<std::optional<TKoopUebertragung>, 4> Bereiche;
    // When the sending run ended (for ZeitpunktLetztesKoopSenden); invalid when it did not run.
    QDateTime Ende;
};

// The sending run: no active area or no short name change nothing. A transfer that ends the run
// (KoopAbbruch: cancelled, stalled, too long, failed) leaves the other areas unsent.
TKoopLauf EigeneKoopDatenZumServer(const TKoopSendeAuftrag& Auftrag, TKoopQuelle& Quelle,
                                   const TKoopWaechter& Waechter = {});

// Whether a sending or receiving run is going on, and the message of one refused meanwhile.
bool KoopLaeuft();
QString KoopBesetztText();

// The receiving run: with Downloaden the shop's own local files are deleted and every active area
// transferred; a transfer that ends the run leaves the further areas out. Then the local folder is
// read, also after such an end: it shows what arrived before. The rows come sorted by "Start Datum
// Zahl".
struct TKoopEmpfang {
    TKoopLauf Lauf;
    TKoopLesung Lesung;
};
TKoopEmpfang PartnerDatenVomServerHolen(const TKoopBereiche& Bereiche, int EigenePartnerNr, bool Downloaden,
                                        const TKoopWaechter& Waechter = {});

// The colour of a row by its origin ("Herkunft"): the colour of the last of the four short names
// that equals it (trimmed, without case); nothing for an empty origin, no match, or a colour equal
// to the window's.
std::optional<quint32> PartnerFarbeErmitteln(const QString& Herkunft, const std::array<QString, 4>& Kuerzel,
                                             const std::array<quint32, 4>& Farben, quint32 Fensterfarbe);
// A colour setting: empty, 0 or not a whole number gives the window colour.
quint32 KoopFarbeAusEinstellung(const QVariant& Wert, quint32 Fensterfarbe);

// Automatic sending after a saved change: on when the switch is set and true, the span is set, and
// the change lies more than that many minutes after the last sending run (days with fraction).
bool Pruefung_MuessenPartnerDatenZumServer(const std::optional<bool>& AutoZeit, const std::optional<int>& Minuten,
                                            double LetzteAenderung, double LetztesSenden);
// The same with the two global settings.
bool MussAutomatischGesendetWerden(double LetzteAenderung, double LetztesSenden);

// ---------------------------------------------------------------------------------------------
// Bulk assignments of the rental-order list

// The rental-order fields a bulk assignment may set.
bool MietZuweisungsFeld(const QString& Feld);

// One order as the bulk assignment reads and writes it.
class TMietZuweisungsQuelle {
public:
    virtual ~TMietZuweisungsQuelle() = default;
    struct Zeile {
        bool Gefunden = false;
        QString Zustand;
        QVariant Wert;
        double Start = 0.0;
        bool HatAufgabe = false;
    };
    virtual Zeile Lesen(int ID, const QString& Feld) = 0;
    // Writes the value unless the order is booked by then; false when nothing was written.
    virtual bool Schreiben(int ID, const QString& Feld, const QVariant& Wert) = 0;
};

struct TMietZuweisung {
    TRegelAntwort Antwort;
    TZuweisungsZaehler Zaehler;
};

// Gives the listed orders the value (with AuchGefuellte also where the field holds one). A booked
// order is never changed, whatever the field, and no order is booked: the value "GEBUCHT" is
// refused whole. Orders left alone are counted (TZuweisungsZaehler::Gesperrt for booked ones).
TMietZuweisung MietauftraegeZuweisen(TMietZuweisungsQuelle& Quelle, const QList<int>& IDs, const QString& Feld,
                                     const QVariant& Wert, bool AuchGefuellte, double Jetzt);

} // namespace korv
