// One run of the version manager, without widgets: it reads what the main program left in the
// information file, asks the download server what is newer, offers it, loads what the user
// accepts and starts the main program, or sets a new workstation up. Everything it loads is
// loaded whole and checked against the signed version file before anything in the program
// folder changes; then each file takes its place by a rename, so that a kill at any moment
// leaves a working main program. Its window shows the progress through TManagerAnzeige and
// lets the user cancel a transfer.
#pragma once

#include "core/Downloads.h"
#include "core/Versionsdatei.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korv {

// The line end of the messages the manager shows.
inline const QString Zeilenende = QStringLiteral("\r\n");

// Where the version manager works; empty members take the program's own values.
struct TManagerOrt {
    // The program folder; empty: the folder of the running program.
    QString ProgrammOrdner;
    // Scheme and host of the download server; empty: DownloadServerStandard.
    QString Server;
    // Certificates and signing key; empty: the system's and the maker's.
    TDownloadVertrauen Vertrauen;
    // The Firebird client library that a client workstation needs.
    QString ClientBibliothek = QStringLiteral("libfbclient.so.2");
    // The limits of every download: nothing arriving for 30 seconds, 30 minutes in all; tests
    // shorten them.
    net::TransferLimits Grenzen = DownloadGrenzen();
    // Told each step of an update as it begins ("laden Korvantis", "ersetzen Korvantis", ...),
    // after it was written to the log.
    std::function<void(const QString& Schritt)> Schritt;
};

// What a run shows in its window.
class TManagerAnzeige {
public:
    virtual ~TManagerAnzeige() = default;
    virtual void StatusZeigen(const QString& Text) = 0;
    // A transfer begins (the bar at 0, shown, the transfer can be cancelled), goes on (the
    // announced total once known, the bytes so far; false once the user cancelled it), and ends
    // (the bar full, then hidden, the status emptied).
    virtual void FortschrittBeginnen() = 0;
    virtual bool FortschrittSetzen(qint64 Position, qint64 Gesamt) = 0;
    virtual void FortschrittBeenden() = 0;
    // The version manager ends.
    virtual void Beenden() = 0;
};

// The state of one run.
struct TLaufZustand {
    bool ProgrammVorhanden = false; // the main program was there when the run began
    QString Firmenname;             // line 3 of the information file
    QString LokaleVersion;          // line 4 of the information file
    bool ExeNeuer = false;
    bool HilfeNeuer = false;
    bool ManagerNeuer = false;
    QString WebVersion;             // line 1 of the version file
    double ExeWebDatum = 0;
    double HilfeWebDatum = 0;
    double ManagerWebDatum = 0;
    qint64 ExeGroesse = 0;
    qint64 HilfeGroesse = 0;
    qint64 ManagerGroesse = 0;
    // Cleared when the version file could not be had from the server.
    bool Erfolg = true;
    // The version file once its signature was found valid; its sums vouch for every download.
    std::optional<TVersionsdatei> Versionsdatei;
};

class TManagerLauf {
public:
    TManagerLauf(const TManagerOrt& Ort, TManagerAnzeige& Anzeige);

    // The whole run, once: the update check, then the start of the main program, or the set-up
    // of the workstation when the main program was missing at the start.
    void Ausfuehren();

    // The update check; true when files were offered and the user agreed to load them.
    bool NeueVersionenPruefen();
    // Reads the information file into the run state; true when it exists.
    bool VersionsInfoDateiLesen();
    // Loads and checks the version file; true when the server's program version is newer than
    // the local one. Clears Erfolg when the file could not be had.
    bool WebVersionPruefen(bool& Erfolg);
    // The server's date of a file (a day number, 0 when none or unknown) and its size.
    double WebDateiDatumUndGroesse(const QString& URL, qint64& Groesse);
    // Loads a file of the server (its name there is ServerName) into LokaleDatei, checked against
    // the signed sums, with the status text and the progress shown; `Groesse` is only shown.
    // False, with the reason for the user in Grund, when it was not kept (the local file is then
    // as before); Abgebrochen() tells whether the user cancelled it.
    // The status names the file as the user knows it: `Name`, else the local file's name.
    bool DateiHerunterladen(const QString& ServerName, const QString& LokaleDatei, qint64 Groesse, bool Ausfuehrbar,
                            QString& Grund, const QString& Name = {});
    // The last transfer was cancelled by the user.
    bool Abgebrochen() const { return abgebrochen_; }
    // Starts the main program unless it runs already, announcing it when asked, and ends the
    // version manager.
    void KorvantisStarten(bool Ankuendigen);

    // The program folder with one trailing "/".
    QString ProgrammVerzeichnis() const { return ordner_; }
    // Scheme and host of the download server, and the address of one of its files.
    QString Server() const { return server_; }
    QString URL(const QString& ServerName) const;
    const TManagerOrt& Ort() const { return ort_; }
    const TLaufZustand& Zustand() const { return zustand_; }
    TManagerAnzeige& Anzeige() { return anzeige_; }

private:
    // Loads and checks the version file; valid, it goes into the run state, else the reason into
    // summenFehler_.
    TVersionsdateiErgebnis VersionsdateiHolen();
    // The signed sums, the version file loaded first when the run has tried none yet; false with
    // the reason when they cannot be had, or when the server's version is lower than the
    // installed one.
    bool SummenBereit(QString& Grund);
    // The version of the installed main program: line 4 of the information file, else the one
    // its program file carries; empty when neither is known.
    QString InstallierteVersion();
    // Loads the offered files, each whole and checked, then puts each in its place; the report
    // for the user of what was loaded, with the reasons of what failed.
    QString AngeboteneDateienLaden();
    // Removes what an earlier run left half-way: the waiting copies of the files it loads.
    void WartendeDateienEntfernen() const;
    // The progress of a transfer for the window; false once the user cancelled it.
    net::Progress Fortschritt();
    void Schritt(const QString& Name) const;
    void Log(const QString& Text) const;

    TManagerOrt ort_;
    TManagerAnzeige& anzeige_;
    QString ordner_;
    QString server_;
    TLaufZustand zustand_;
    // Why the signed sums cannot be had in this run, once that is known.
    std::optional<QString> summenFehler_;
    // Why the version file could not be had, for the user.
    QString versionsdateiFehler_;
    bool gelaufen_ = false;
    bool abgebrochen_ = false;
};

} // namespace korv
