// The installation itself: checks and creates the target folder, sets its rights, copies the
// package into it (never over an existing database) and creates the shortcuts. The wizard hands
// in the user's choices and shows what the engine reports through TSetupRueckmeldung.
#pragma once

#include "setup/engine/Ordnerrechte.h"
#include "setup/engine/SetupLog.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace korv::setup {

// The choices of the wizard's pages.
struct TInstallationsAuftrag {
    QString PaketOrdner;
    QString Zielordner;
    bool DesktopIcon = true;
    bool StartmenueEintrag = true;
    bool NurUpdate = false;    // "Nur Update von Programm und Hilfe"
    bool ClientServer = false; // the client/server installation: the finish page offers the server
};

enum class TAntwort { Ja, Nein, JaAlle, Abbrechen };

// What the engine tells the user and the install page; the wizard shows it, tests record it.
class TSetupRueckmeldung {
public:
    virtual ~TSetupRueckmeldung() = default;
    // A message with "OK".
    virtual void Meldung(const QString& Text) = 0;
    // A question with the offered answers; Vorgabe is the button taken by Enter.
    virtual TAntwort Frage(const QString& Text, const QList<TAntwort>& Antworten, TAntwort Vorgabe) = 0;
    // The progress bar: stepped, or set.
    virtual void Fortschritt(int Schritte) { (void)Schritte; }
    virtual void FortschrittSetzen(int Wert) { (void)Wert; }
    // A line for the install page's list ("<file> kopiert.").
    virtual void Kopiert(const QString& Zeile) { (void)Zeile; }
};

struct TInstallationsErgebnis {
    bool Installiert = false; // false: the target folder was refused, with its message
    QString Zielordner;
    TInstallationsArt Art;
    bool ProgrammVorhanden = false; // the main program lies in the target folder afterwards
    bool ServerVorgesehen = false;  // the finish page offers the database server
    // The files of the package that are not installed: missing in the package, or their copy
    // failed (a full disk, no right to write); as paths below the target folder.
    QStringList Fehlend;
    // Installed and nothing missing.
    bool Vollstaendig() const { return Installiert && ProgrammVorhanden && Fehlend.isEmpty(); }
};

class TInstallation {
public:
    TInstallation(TInstallationsAuftrag Auftrag, TSetupRueckmeldung& Rueckmeldung, TSetupLog& Log);

    // The whole installation.
    TInstallationsErgebnis InstallationDurchfuehren();

    // The steps on their own, for an existing target folder (the rights on a shared folder
    // need InstallationsArtSetzen first).
    void InstallationsArtSetzen(const TInstallationsArt& Art) { art_ = Art; }
    void OrdnerberechtigungenSetzen(const QString& Ordner);
    void DateienInstallieren();
    void UnterordnerKopieren();
    // Copies one file; false when it was not copied (each reason with its message).
    bool DateiKopieren(const QString& Quelle, const QString& Ziel);

    bool QuelleFehlt() const { return quelleFehlt_; }
    const TInstallationsErgebnis& Ergebnis() const { return ergebnis_; }

private:
    // File-existence tests are the log's content.
    bool DateiVorhanden(const QString& Pfad) const;
    void VerknuepfungenErstellen();
    // The progress step before each file, with the window's events now and then.
    void Schritt();
    // DateiKopieren after the source was found: never over a database, the client library only
    // when confirmed. A failed copy is reported and noted as missing.
    bool Kopieren(const QString& Quelle, const QString& Ziel);
    void Fehlt(const QString& Ziel);

    TInstallationsAuftrag auftrag_;
    TSetupRueckmeldung& rueckmeldung_;
    TSetupLog& log_;
    QString ziel_;
    TInstallationsArt art_;
    TInstallationsErgebnis ergebnis_;
    bool rechteMeldungen_ = false;
    bool alleErsetzen_ = false;
    bool quelleFehlt_ = false;
    bool kopieFehlgeschlagen_ = false;
    QElapsedTimer ereignisUhr_;
};

} // namespace korv::setup
