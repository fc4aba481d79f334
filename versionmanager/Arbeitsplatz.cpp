/*
 * Sets up a workstation through a chain of dialogs, in one of two ways. The single workstation way
 * loads an archive through the run, unpacks it and starts the setup program in it. The
 * client/server way proves that the client library loads, asks for server and folder, moves
 * existing settings aside, writes new ones and starts the main program. A step that a later one
 * depends on returns after its message when it fails. After such a return the window stays open,
 * because Beenden is reached only at the end of either way.
 */
#include "versionmanager/Arbeitsplatz.h"

#include "core/Log.h"
#include "core/TextVergleich.h"
#include "platform/os/IniFile.h"
#include "platform/ui/DialogService.h"
#include "versionmanager/ManagerLauf.h"
#include "versionmanager/ProgrammStart.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <dlfcn.h>

namespace korv {

using ui::DialogButton;
using ui::DialogService;

namespace {

// The size the status shows while the set-up archive loads.
constexpr qint64 SetupAnzeigeGroesse = 17000000;

void Log(const QString& Text)
{
    LogZeileSchreiben(Text, false, 3);
}

// An entry that would add lines to the settings file is no name and no folder.
bool HatSteuerzeichen(const QString& Text)
{
    // Line feed (0x0a), carriage return (0x0d) and tab (0x09) lie below 0x20. The blank is 0x20
    // itself and passes, so a folder name with blanks is accepted.
    for (const QChar c : Text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// The answer of an input box, empty when the user cancelled.
QString Eingabe(const QString& Titel)
{
    // A cancelled box and an empty entry look the same to the caller, which treats both as no
    // answer.
    return DialogService::input(Titel, QString()).value_or(QString());
}

// Unpacks the archive into the folder (emptied first). GNU tar leaves out members that would land
// outside the folder.
bool Entpacken(const QString& Archiv, const QString& Ordner, QString& Fehler)
{
    // Tar only adds and replaces files, so what an earlier set-up left here would otherwise stay
    // among the new files.
    QDir(Ordner).removeRecursively();
    if (!QDir().mkpath(Ordner)) {
        Fehler = QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(Ordner);
        return false;
    }
    const QString Tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    if (Tar.isEmpty()) {
        Fehler = QStringLiteral("Das Programm tar fehlt.");
        return false;
    }
    QProcess p;
    // Tar writes its complaints to stderr; merged into one channel, they are what readAll fetches
    // for the message below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments go to tar as a list and through no shell, so blanks in the paths need no
    // quoting. With --no-same-owner the files belong to the user who unpacks them, even when that
    // is root.
    p.start(Tar, {QStringLiteral("-x"), QStringLiteral("-z"), QStringLiteral("--no-same-owner"), QStringLiteral("-f"),
                  Archiv, QStringLiteral("-C"), Ordner});
    // The wait ends after 300000 ms, five minutes, and is also false when tar could not be
    // started. The exit code means something only after a normal exit, so the exit status is asked
    // first.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        Fehler = QString::fromLocal8Bit(p.readAll()).trimmed();
        // A tar that never started has written nothing; the reason then comes from QProcess.
        if (Fehler.isEmpty())
            Fehler = p.errorString();
        return false;
    }
    return true;
}

} // namespace

// Makes up to two tries: the copy in the program folder, then the bare name, which is tried also
// when the copy exists but does not load. If both fail, Fehler holds both reasons, joined by "; ".
// If only the second succeeds, Fehler still holds the first reason, so the result decides and not
// an empty Fehler.
bool ClientBibliothekLaedt(const QString& ProgrammOrdner, const QString& Name, QString& Fehler)
{
    Fehler.clear();
    const QString Lokal = QDir(ProgrammOrdner).filePath(Name);
    // The handle stays open: a client library is not made to be unloaded.
    if (QFileInfo::exists(Lokal)) {
        // RTLD_NOW resolves the library's functions at once, so a missing dependency shows here
        // and not at a later call. The path names one file, and the loader does not look for it
        // elsewhere.
        if (dlopen(QFile::encodeName(Lokal).constData(), RTLD_NOW | RTLD_LOCAL))
            return true;
        Fehler = QString::fromLocal8Bit(dlerror()) + QStringLiteral("; ");
    }
    // Given a name without a slash, dlopen goes through the loader's own search path.
    if (dlopen(QFile::encodeName(Name).constData(), RTLD_NOW | RTLD_LOCAL))
        return true;
    Fehler += QString::fromLocal8Bit(dlerror());
    return false;
}

QString IniSicherungsName(const QString& IniDatei)
{
    // The year comes first and the seconds last, so backups sorted by name stand in the order of
    // their times.
    const QString Basis = IniDatei + u'_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString Name = Basis;
    // The name without a number counts as the first, so a second backup within the same second
    // ends in "_2" and a third in "_3".
    for (int i = 2; QFileInfo::exists(Name); ++i)
        Name = Basis + u'_' + QString::number(i);
    return Name;
}

void ArbeitsplatzEinrichten(TManagerLauf& Lauf)
{
    const QString Frage =
        QStringLiteral("Korvantis kann an diesem Arbeitsplatz sowohl als Einzelplatzversion als auch als "
                       "Client/Server-Version eingerichtet werden.")
        + Zeilenende + QStringLiteral("Einfacher zu installieren ist die Einzelplatz-Version.") + Zeilenende
        + QStringLiteral("Falls Sie aber auf bereits in Ihrem Netzwerk installiere Korvantis-Datenbanken zugreifen möchten "
                         "(dann haben Sie auch schon die Lizenz-Bedingungen bestätigt), verwenden Sie hier ebenfalls die "
                         "Client/Server-Version")
        + Zeilenende + Zeilenende
        + QStringLiteral("Möchten Sie Korvantis an diesem Arbeitsplatz als Einzelplatz-Version einrichten?") + Zeilenende;
    // Yes leads to the single workstation. Only No brings the second question, and only Yes there
    // leads to the client; Cancel in either dialog leaves everything as it is.
    const DialogButton Antwort = DialogService::ask(Frage, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    if (Antwort == DialogButton::Yes) {
        EinzelplatzEinrichten(Lauf);
    } else if (Antwort == DialogButton::No
               && DialogService::ask(QStringLiteral("Als Client/Server-Version einrichten?"),
                                     DialogButton::Yes | DialogButton::No | DialogButton::Cancel)
                      == DialogButton::Yes) {
        ClientServerEinrichten(Lauf);
    }
}

void EinzelplatzEinrichten(TManagerLauf& Lauf)
{
    DialogService::information(Zeilenende + QStringLiteral("Möchten Sie benötigten Datei(en) nun downloaden?") + Zeilenende
                               + QStringLiteral("Bis zum Ende des Downloads deaktivieren Sie bitte Ihren Virenscanner")
                               + Zeilenende + QStringLiteral("Es wird die Setup-Datei vom Server geholt und ausgeführt.")
                               + Zeilenende);
    const QString Archiv = Lauf.ProgrammVerzeichnis() + SetupArchivName;
    QString Grund;
    // Loaded the same way as an update: without an accepted version file the download is refused,
    // and Grund says why. The false stands for a file that is not to be executable, since the
    // archive is only read by tar.
    if (!Lauf.DateiHerunterladen(SetupArchivName, Archiv, SetupAnzeigeGroesse, false, Grund)) {
        DialogService::warning(QStringLiteral("Die Setup-Datei konnte nicht heruntergeladen werden.") + Zeilenende + Grund);
        return;
    }
    const QString Ordner = Lauf.ProgrammVerzeichnis() + SetupOrdnerName;
    if (!Entpacken(Archiv, Ordner, Grund)) {
        Log(QStringLiteral("Setup entpacken: ") + Grund);
        DialogService::warning(QStringLiteral("Die Setup-Datei konnte nicht entpackt werden.") + Zeilenende + Grund);
        return;
    }
    const QString Setup = Ordner + u'/' + SetupProgrammName;
    const TStartErgebnis Ergebnis = ProgrammStarten(Setup);
    Log(QStringLiteral("Setup starten Datei: ") + Setup + QStringLiteral("   Code: ") + StartErgebnisText(Ergebnis, Setup));
    if (Ergebnis != TStartErgebnis::Gestartet)
        DialogService::warning(StartErgebnisText(Ergebnis, Setup));
    // Reached also when the setup did not start, after the warning. Beenden only notes the end;
    // the window closes once the run has returned to it.
    Lauf.Anzeige().Beenden();
}

void ClientServerEinrichten(TManagerLauf& Lauf)
{
    // Nothing is downloaded for a client: the client library comes with the system's package.
    QString Fehler;
    // Asked before the dialogs, so that nobody types in a server and a folder that could not be
    // used.
    if (!ClientBibliothekLaedt(Lauf.ProgrammVerzeichnis(), Lauf.Ort().ClientBibliothek, Fehler)) {
        Log(QStringLiteral("Client-Bibliothek: ") + Fehler);
        DialogService::warning(
            QStringLiteral("Die Firebird-Client-Bibliothek %1 lässt sich nicht laden (%2). Ohne sie kann keine "
                           "Client/Server-Version eingerichtet werden; bitte installieren Sie das Paket libfbclient2.")
                .arg(Lauf.Ort().ClientBibliothek, Fehler));
        return;
    }

    DialogService::information(QStringLiteral("Es wird der Name des Servers benötigt. Das ist der Name des Computers auf "
                                              "dem der Firebird-Datenbankserver läuft (und sich die Datenbank befindet)"));
    const QString Server = Eingabe(QStringLiteral("Servername"));
    if (TextLeer(Server)) {
        DialogService::information(QStringLiteral("Ohne Servernamen kann keine Client/Server-Version eingerichtet werden."));
        return;
    }
    DialogService::information(
        QStringLiteral("Es wird der Pfad des Ordners, in dem sich die Datenbank auf dem Server befindet, benötigt.")
        + Zeilenende + QStringLiteral("Dabei MUSS diese Angabe aus \"Serversicht\" erfolgen, NICHT aus der Sicht von diesem "
                                      "Arbeitsplatz aus.")
        + Zeilenende + QStringLiteral("Also nicht: \\\\servername\\...   sondern z.B. C:\\..."));
    const QString Ordner = Eingabe(QStringLiteral("Server-Ordner der Datenbank"));
    if (TextLeer(Ordner)) {
        DialogService::information(
            QStringLiteral("Ohne Datenbank-Ordner kann keine Client/Server-Version eingerichtet werden."));
        return;
    }
    // Both entries are checked before a file is touched, so the message that nothing was set up
    // holds.
    if (HatSteuerzeichen(Server) || HatSteuerzeichen(Ordner)) {
        DialogService::warning(QStringLiteral("Servername und Datenbank-Ordner dürfen keine Zeilenumbrüche oder "
                                              "Steuerzeichen enthalten; es wurde nichts eingerichtet."));
        return;
    }

    // The old settings are kept under a name of their own, never overwritten unnoticed.
    const QString Ini = Lauf.ProgrammVerzeichnis() + IniDateiName;
    // Stays empty when there were no settings before; the failed save below takes that as the sign
    // that there is nothing to put back.
    QString Sicherung;
    if (QFileInfo::exists(Ini)) {
        Sicherung = IniSicherungsName(Ini);
        // QFile::rename does not overwrite: if the new name has been taken meanwhile, it fails and
        // the set-up ends here.
        if (!QFile::rename(Ini, Sicherung)) {
            DialogService::warning(QStringLiteral("Die bestehende \"%1\" konnte nicht in \"%2\" umbenannt werden; es "
                                                  "wurde nichts eingerichtet.")
                                       .arg(IniDateiName, Sicherung));
            return;
        }
        DialogService::information(QStringLiteral("Die bestehende \"") + IniDateiName + QStringLiteral("\" wurde in \"")
                                   + Sicherung + QStringLiteral("\" umbenannt."));
    }
    // Owner-only, as every settings file of a workstation: it may come to hold a password.
    os::IniFile Neu;
    Neu.setValue(QStringLiteral("DB"), QStringLiteral("DB Name"), QStringLiteral("Korvantis"));
    Neu.setValue(QStringLiteral("DB"), QStringLiteral("Server Name"), Server);
    Neu.setValue(QStringLiteral("DB"), QStringLiteral("DB Ordner Server"), Ordner);
    if (!Neu.save(Ini)) {
        // Undoes the renaming above, as otherwise the old settings would be left under their
        // backup name only.
        if (!Sicherung.isEmpty())
            QFile::rename(Sicherung, Ini);
        DialogService::warning(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden; es wurde nichts "
                                              "eingerichtet.")
                                   .arg(Ini));
        return;
    }
    Log(QStringLiteral("Client/Server eingerichtet, Server: ") + Server);
    // False leaves out the announcement of the start. KorvantisStarten also ends the version
    // manager, so no call of Beenden is needed here.
    Lauf.KorvantisStarten(false);
}

} // namespace korv
