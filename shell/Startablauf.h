// The main program's start-up: splash, main frame, connection, dictionary, program functions,
// the schema check (an older database is upgraded before anything is read in this program's
// layout), settings, cockpit and the user's approval, then the message loop.
#pragma once

#include <optional>

#include "core/Downloads.h"
#include "database/connection/DatConn.h"

#include <QString>

class QApplication;

namespace korv {

class TStartZeitgrenze;

// Exit codes of a start-up that cannot go on. A stop signal during the start ends it with
// 128 + the signal's number, as the message loop does.
enum StartFehler {
    StartOk = 0,
    StartIniDatenUnzureichend = 1,
    StartKeineVerbindung = 2,
    StartDatenbankNeuer = 3,
    StartNichtGenehmigt = 4,
    StartDatenbankBeschaedigt = 5,
    StartDatenbankNichtAktualisiert = 6,
};

// Shown when the start ends because the user declined the upgrade of a database the program
// cannot read in its earlier layout.
inline const QString MeldungDatenbankNichtAktualisiert = QStringLiteral(
    "Die Datenbank wurde nicht aktualisiert. In ihrem bisherigen Aufbau kann Korvantis sie nicht lesen; beim "
    "nächsten Start wird das Update wieder angeboten.\r\n"
    "Das Programm muss deshalb nun beendet werden.");

// The name of the information file for the version manager, in the program folder.
inline const QString& KorvVersManDatei = VersionsInfoDateiName;

class TStartablauf {
public:
    TStartablauf() = default;
    ~TStartablauf();
    TStartablauf(const TStartablauf&) = delete;
    TStartablauf& operator=(const TStartablauf&) = delete;

    // The steps below in their order: StartOk when the frame is ready to show, otherwise the
    // reason to end.
    int Starten(QApplication& App, const DatConnStart& Verbindung = {});
    // Step 14: shows the frame and runs the message loop; the program's exit code.
    int Ausfuehren(QApplication& App);
    // For measuring the start: shows the frame, runs the loop until the first display's checks
    // ran and ends it; 0 when the cockpit was shown.
    int BisCockpitAusfuehren(QApplication& App);
    // Shows the frame without running the loop (tests, benchmarks).
    void RahmenZeigen(QApplication& App);

    // Frees the frame, the cockpit, the database library and the connection. After a message loop
    // that ended, the closed database file is stamped for the next start.
    void Freigeben();

    // For measuring the start: Starten stops right after connecting (and reports StartOk).
    bool NachVerbindungAnhalten = false;
    // The frame's first display asks the download server for a newer program (the program; the
    // tests leave the network alone).
    bool MitUpdatePruefung = false;
    bool Angehalten() const { return angehalten_; }

private:
    // The steps of the start. Those that answer an int answer StartOk to go on, else the code the
    // start ends with.
    void Einrichten(QApplication& App, const DatConnStart& Verbindung);
    void StartbildZeigen();
    void RahmenErzeugen();
    int VerbindungEinrichten(const DatConnStart& Verbindung);
    void SpeicherErzeugen();
    int Verbinden();
    // What the start needs before the schema check, read in whatever layout the database has.
    int DatenbankStandLesen();
    // The schema check: an older database is copied and upgraded here, before its settings are read.
    int DatenbankPruefen();
    int EinstellungenLesen(const TStartZeitgrenze& Grenze);
    int CockpitErzeugen(const TStartZeitgrenze& Grenze);
    int BenutzerPruefen();

    bool angehalten_ = false;
    // The message loop ran and ended: the program closes in order.
    bool schleifeBeendet_ = false;
    // The schema check changed the database: what was read before it is read again.
    bool schemaGeaendert_ = false;
};

// The environment variable that makes the program end at a point of its start, for the start-up
// benchmark: "verbunden" right after connecting, "cockpit" once the frame and the cockpit are
// shown and the first display's checks ran. Exit code 0 in both cases.
inline constexpr const char* StartMessungVariable = "KORVANTIS_START_MESSUNG";
// The environment variable that sets, in milliseconds, how long the check of the database file
// and each engine call of the start may take (DatConnStart::PruefZeitMs); for tests.
inline constexpr const char* PruefZeitVariable = "KORVANTIS_PRUEFZEIT_MS";

// The argument with which the program shows one message and ends: what a start that hangs in the
// engine leaves behind for the user, since its own window can no longer show anything.
inline constexpr const char* MeldungArgument = "--meldung";
// Shows the message given after MeldungArgument; true when the program's arguments asked for it.
bool MeldungZeigen();

// Writes the information file: two empty lines, the shop name as the title shows it after
// "Korvantis - ", the program version; Windows-1252, CR LF. False when it cannot be written (the
// start goes on).
bool KorvVersManSchreiben(const QString& ProgrammOrdner, const QString& Firmenname, const QString& Version);

// The shop name stored in the global settings table (empty when there is none).
QString FirmennameAusDatenbank(std::optional<bool> TabelleVorhanden = std::nullopt);

// The main program's whole run, for main(): the start-up, then the message loop.
int KorvantisAusfuehren(QApplication& App);

} // namespace korv
