// The connection set-up: reads the workstation's Korvantis.ini once into one typed record, checks
// the Firebird client library and the folders, decides between the embedded engine and a server
// and asks that server once. Connecting itself is MitDB_Verbinden (DBLib.h).
#pragma once

#include "platform/data/Services.h"
#include "platform/os/FirebirdProbe.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv::data {
class Connection;
class Dataset;
struct ConnectionParams;
} // namespace korv::data

namespace korv {

inline const QString IniDateiStandardName = QStringLiteral("Korvantis.ini");
inline const QString HauptprogrammName = QStringLiteral("Korvantis");
inline const QString ClientBibliothekName = QStringLiteral("libfbclient.so.2");
inline const QString FirebirdDienstName = QStringLiteral("FirebirdServerDefaultInstance");
// What single-workstation use needs of the engine, relative to the program folder or to the
// system's Firebird installation.
inline const QStringList EmbeddedDateien = {
    QStringLiteral("plugins/libEngine12.so"),
    QStringLiteral("intl/libfbintl.so"),
    QStringLiteral("intl/fbintl.conf"),
};
// The administrator password of the connection and the backup service when the workstation sets
// none (section "DB", key "Firebird Passwort", or the environment variable KORVANTIS_FB_PASSWORT).
inline const QString FirebirdPasswortStandard = QStringLiteral("plumvador");
inline const QString IniSchluesselFirebirdPasswort = QStringLiteral("Firebird Passwort");

// What the start-up hands to the set-up. Defaults: the running program and the system as found.
struct DatConnStart {
    // The program file; the set-up runs only when its name is "Korvantis" (without case). Its
    // folder is the program folder of the set-up (settings file, client library, default folders).
    QString ProgrammPfad;
    // The client library the system's loader would take when none lies beside the program; unset:
    // asked of the loader, empty: none.
    std::optional<QString> SystemClientBibliothek;
    // The Firebird installation whose engine files count as present; unset: the client's root.
    std::optional<QString> FirebirdWurzel;
    // The program that checks the database file before the embedded engine opens it here; unset:
    // the one beside the program, else beside the running executable; empty: no check.
    std::optional<QString> PruefProgramm;
    // How long that check may take before the file counts as damaged, and how long any call into
    // the engine may take during the start and when the connection is closed.
    int PruefZeitMs = 20000;
};

// The workstation's connection settings, made once by the set-up: Korvantis.ini read into it, the
// choice between the embedded engine and a server taken (an empty "Server Name" means the
// embedded engine, any name that server over TCP, this computer's own name and "localhost"
// included), the server asked once. The connection and the backup services open from it.
struct TVerbindungsDaten {
    // 1: Firebird, the only database the program knows.
    int DatenbankTyp = 1;
    // The folder of the database file as the server computer sees it (no trailing "/").
    QString DBOrdnerServer;
    // The local data folder once it exists; start folder of the exports' folder dialogs.
    // (DatenOrdnerLokal, the folder as read, lives with the log writer in core/Log.h.)
    QString DatenOrdnerLokalGeprueft;
    // Base name of the database file.
    QString DBDateiName = QStringLiteral("Korvantis");
    // "Server Name", trimmed: the Firebird server's computer; empty for the embedded engine.
    QString DBServerName;
    // Single-workstation use: no server name, so the embedded engine opens the database file.
    bool EinPlatzSystem = false;
    // False once the set-up met a problem that makes work impossible; the start-up then ends.
    bool IniDatenAusreichend = true;
    // The port of the Firebird server on every computer; tests point it at a free port to stand
    // for a computer without a server.
    quint16 FirebirdServerPort = os::kFirebirdPort;

    QString IniDatei;          // the settings file read; empty when none was found
    QString DatenbankDatei;    // the database file, as the engine that opens it sees it
    QString Passwort;          // administrator password of a server; never logged or shown
    // The server's state as asked once by the set-up (os::kServerRunning, …); only with a name.
    int ServerStatus = os::kServerUnknown;
    // The set-up came through to the parameters; before that nothing may be opened from it.
    bool Vollstaendig = false;

    bool Embedded() const { return DBServerName.isEmpty(); }
    // Forgets what a set-up found in the settings file and of the server, before a new one.
    void EinrichtungVergessen();
    // The server as the network reaches it: "localhost" for this computer's own name, with the
    // port when it is not Firebird's usual one ("host/port").
    QString ServerAdresse() const;
    // What the one connection opens.
    data::ConnectionParams VerbindungsParameter() const;
    // What the backup and restore services attach to: the server, or the embedded engine.
    data::ServiceParams DienstParameter() const;
    // The parameters as lines for the log, the password replaced by asterisks.
    QString FuerLog() const;
};

// The workstation's one connection record, read by every unit that needs to know where the
// database is; filled by the set-up.
inline TVerbindungsDaten VerbindungsDaten;

// The connection window of the start-up, without a window: it owns the one connection FDConn, the
// two queries of the schema upgrade and the connection settings.
class TFDatConn : public QObject {
    Q_OBJECT
public:
    explicit TFDatConn(const DatConnStart& Start = {}, QObject* Parent = nullptr);
    ~TFDatConn() override;

    // The creation steps: log lines, client library path, the set-up when this is the main program,
    // then the main frame's refresh timer (its error is shown and the start-up goes on).
    void FormCreate();
    // The set-up proper; normally run by FormCreate.
    void VerbindungEinrichten();

    // Opens the connection from the settings; throws data::DbError.
    void Verbinden();
    // The settings as a text for the log, the password replaced by asterisks.
    QString ParameterFuerLog() const { return Verbindung.FuerLog(); }

    QString ProgrammOrdner() const { return programmOrdner_; } // with trailing "/"
    const DatConnStart& Start() const { return start_; }

    data::Connection* FDConn = nullptr;
    data::Dataset* FDQuery = nullptr;
    data::Dataset* FDTable = nullptr;
    QString DriverName = QStringLiteral("FB");
    // The program's one connection record (VerbindungsDaten), which the set-up fills.
    TVerbindungsDaten& Verbindung = VerbindungsDaten;
    // The client library the connection uses.
    QString VendorLib;

private:
    void FehlerMelden(const QString& Text);
    DatConnStart start_;
    QString programmOrdner_;
};

// The one instance, made by DatConnErzeugen; nullptr before.
inline TFDatConn* FDatConn = nullptr;

// Creates FDatConn and runs its creation steps.
void DatConnErzeugen(const DatConnStart& Start = {});
// Closes the connection and frees FDatConn (logs "FDatConn.close 1").
void DatConnFreigeben();
// Puts the connection record's settings back to their values at program start; the servers' port
// and what a connection object's set-up found stay.
void DatConnGlobaleZuruecksetzen();

// The program folder of the set-up (with trailing "/"): FDatConn's, else the running program's.
QString DatConnProgrammOrdner();

// The settings file of the program folder (with trailing "/"): the one the environment variable
// KORVANTIS_INI names, else as IniDateiSuchen finds it. Pfad names the file found or missing.
bool EinstellungsdateiFinden(const QString& ProgrammOrdner, QString& Pfad);
// The program file of a start: the one it names, else the running program.
QString ProgrammPfadDesStarts(const DatConnStart& Start);
// The database file the set-up of this start will open with the embedded engine, read ahead from
// the settings file alone (nothing is asked, no folder made): empty when the settings name a
// server, when this is not the main program, or when there is no such file. `LokalerOrdner` takes
// the local data folder the settings file names (the program folder without one).
QString EmbeddedDatenbankDateiVorab(const DatConnStart& Start, QString* LokalerOrdner = nullptr);

// Looks for the settings file: folder (trimmed; the program folder when empty or missing) + file
// name; with alleIniErlaubt any "*.ini" of that folder when the file is missing. Pfad names the
// file found, or the missing one.
bool IniDateiSuchen(const QString& Ordner, const QString& DateiName, QString& Pfad, bool alleIniErlaubt);
// One value of a settings file; true when its trimmed text is not empty. Any failure: empty, false.
bool IniWertLesen(const QString& Pfad, const QString& Sektion, const QString& Schluessel, QString& Wert);

// Advances the splash window by one step with the text, and logs it; never fails.
void StartbildInfo(const QString& Text);

// Decides and returns VerbindungsDaten.EinPlatzSystem (no server name); asks a named server once whether it runs;
// shows "Ein-Platz" or "Client/Server" in status panel 1.
bool EinPlatzSystemErmitteln();

// This computer's name, cut to maxLaenge when that is greater than 1; empty when the system
// cannot give it.
void ComputerNameHolen(int maxLaenge, QString& Name);
// The state of a service on a computer (empty or this computer's name: this computer), as
// 4 running, 1 stopped, -1 when it cannot be asked. Only the Firebird server is known; it is asked
// on its port (this computer's on loopback).
int ServiceStatus(const QString& Computer, const QString& Dienst);
bool ServiceLaeuft(const QString& Computer, const QString& Dienst);
// The address under which the Firebird server of that computer is reached: "localhost" for
// this computer, else the name as given (trimmed).
QString ServerAdresse(const QString& Computer);

// The administrator password of the connection and the backup service (never log or show it):
// the environment variable KORVANTIS_FB_PASSWORT, else the settings file's, else the default.
QString FirebirdPasswort();

// The version "a.b.c.d" of a Firebird client library file, read from the version text compiled
// into it (nothing is loaded); KeineVersionsangabe when it carries none or cannot be read.
QString ClientBibliothekVersion(const QString& Pfad);
// The number formed by the leading digits of the trimmed version text; 0 when there are none.
int VersionHauptnummer(const QString& Version);
// The client library the system's loader finds for ClientBibliothekName; empty when none.
QString SystemClientBibliothekFinden();

} // namespace korv
