/*
 * Carries out the version manager's single run: it looks for newer files on the server, offers and
 * loads them, then starts the main program or sets up the workstation. NeueVersionenPruefen fills
 * zustand_ with dates, sizes and flags, and AngeboteneDateienLaden works from them, so the two
 * must run in this order. A download needs the accepted version file in zustand_, whose sums go
 * into the checked loading; when there is none, summenFehler_ keeps the reason for the rest of the
 * run. Loading and replacing are separate passes, with the loaded files waiting beside their
 * places in between. The display gets the progress and hands back the user's cancel, which
 * abgebrochen_ holds for the current transfer.
 */
#include "versionmanager/ManagerLauf.h"

#include "core/Datum.h"
#include "core/Downloads.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/Zahlen.h"
#include "platform/os/FileReplace.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/WhatString.h"
#include "platform/ui/DialogService.h"
#include "versionmanager/Arbeitsplatz.h"
#include "versionmanager/ProgrammStart.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace korv {

using ui::DialogService;

namespace {

QString Wahrheit(bool b)
{
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

// The start of the current day as a day number.
double HeuteBeginn()
{
    return DatumZeitZuZeitwert(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// The ending under which a loaded file waits, whole and checked, until every offered file is
// loaded and they take their places.
const QString WarteEndung = QStringLiteral(".download");

// One offered file: its name on the server, its place here, and the copy that waits for it.
struct TAngebot {
    // Also the key under which the sum is looked up and the report finds the entry. For the
    // version manager it differs from the name in Ziel, which has a further ending.
    QString ServerName;
    QString Ziel;
    qint64 Groesse = 0;
    bool Ausfuehrbar = false;
    // Set when the waiting copy is complete and checked; the second pass skips entries without it.
    bool Geladen = false;
    // Set after the rename succeeded. The report goes by this and not by Geladen, since a loaded
    // file may still fail to take its place.
    bool Eingesetzt = false;
    QString Wartend() const { return Ziel + WarteEndung; }
};

QString AeltereVersionMeldung(const QString& Web, const QString& Installiert)
{
    return QStringLiteral("Die Programmversion %1 auf dem Korvantis-Server ist älter als die installierte Version %2; "
                          "eine ältere Version wird nicht installiert.")
        .arg(Web, Installiert);
}

} // namespace

// An empty folder or server in Ort falls back to the default. File names are appended directly to
// ordner_ throughout this class, so it has to end in a separator.
TManagerLauf::TManagerLauf(const TManagerOrt& Ort, TManagerAnzeige& Anzeige)
    : ort_(Ort)
    , anzeige_(Anzeige)
    , ordner_(MitEndBackslash(TextLeer(Ort.ProgrammOrdner) ? ProgrammOrdner() : Ort.ProgrammOrdner))
    , server_(TextLeer(Ort.Server) ? DownloadServerStandard : Ort.Server.trimmed())
{
    // URL appends DownloadPfad directly, so the base keeps no slash at its end: "server//" becomes
    // "server".
    while (server_.endsWith(u'/'))
        server_.chop(1);
}

void TManagerLauf::Log(const QString& Text) const
{
    LogZeileSchreiben(Text, false, 3);
}

// The returned function holds this and must not outlive the run object. Once the display has
// answered false, abgebrochen_ stays set and later calls return false too, until the next transfer
// resets it; each transfer must therefore clear it before it starts.
net::Progress TManagerLauf::Fortschritt()
{
    return [this](qint64 Jetzt, qint64 Gesamt) {
        if (!anzeige_.FortschrittSetzen(Jetzt, Gesamt))
            abgebrochen_ = true;
        return !abgebrochen_;
    };
}

// The log line is written before the hook is called, so the log names the step even if the hook
// does not return. The hook may be left empty.
void TManagerLauf::Schritt(const QString& Name) const
{
    Log(QStringLiteral("Update: ") + Name);
    if (ort_.Schritt)
        ort_.Schritt(Name);
}

QString TManagerLauf::URL(const QString& ServerName) const
{
    return server_ + DownloadPfad + ServerName;
}

void TManagerLauf::Ausfuehren()
{
    // zustand_ and summenFehler_ keep what one run found, so a second call on the same object does
    // nothing.
    if (gelaufen_)
        return;
    gelaufen_ = true;
    // Noted before the download, which may itself put the main program into the folder. A new
    // workstation is thus still set up afterwards and not just started.
    zustand_.ProgrammVorhanden = QFileInfo::exists(ordner_ + ProgrammDateiName);
    // True means that the user agreed and the loading was tried, not that it succeeded; it decides
    // whether the start is announced.
    const bool Geladen = NeueVersionenPruefen();
    if (zustand_.ProgrammVorhanden)
        KorvantisStarten(Geladen);
    else
        ArbeitsplatzEinrichten(*this);
}

bool TManagerLauf::VersionsInfoDateiLesen()
{
    QFile f(ordner_ + VersionsInfoDateiName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // "\r\n" stands first in the pattern so that it counts as one break. The text
    // "a\r\nb\r\nc\r\nd" gives four parts with "d" at index 3; with the single characters alone it
    // would give seven, and index 3 would be empty.
    const QStringList Zeilen = os::IniFile::decode(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Indexes count from 0, so these are the third and fourth lines. value() gives an empty text
    // for a line that is not there, so a file that is too short still counts as read, with an
    // empty version.
    zustand_.Firmenname = Zeilen.value(2);
    zustand_.LokaleVersion = Zeilen.value(3).trimmed();
    return true;
}

// Leaves either an accepted Versionsdatei or a value in summenFehler_, never neither; SummenBereit
// relies on this when it reads the reason. The file is loaded into a local object first, so a
// refused one does not get into zustand_.
TVersionsdateiErgebnis TManagerLauf::VersionsdateiHolen()
{
    anzeige_.StatusZeigen(VersionsDateiName + QStringLiteral(" (0 Byte)"));
    TVersionsdatei Datei;
    QString Fehler;
    anzeige_.FortschrittBeginnen();
    abgebrochen_ = false;
    const TVersionsdateiErgebnis Ergebnis =
        VersionsdateiLaden(server_ + DownloadPfad, ordner_, ort_.Vertrauen, Datei, Fehler, ort_.Grenzen, Fortschritt());
    anzeige_.FortschrittBeenden();
    if (Ergebnis == TVersionsdateiErgebnis::Gueltig)
        zustand_.Versionsdatei = Datei;
    else if (Ergebnis == TVersionsdateiErgebnis::NichtGeladen || Ergebnis == TVersionsdateiErgebnis::Fehlgeschlagen)
        summenFehler_ = Fehler;
    else
        summenFehler_ = VersionsdateiMeldung(Ergebnis);
    // The bare reason is kept apart for the dialog in WebVersionPruefen, which builds its own
    // message around it.
    versionsdateiFehler_ = Fehler;
    return Ergebnis;
}

// Erfolg is only ever set to false here, and only when nothing could be loaded, so the caller must
// set it to true first. A refused file leaves Erfolg true and Versionsdatei empty, which is how
// the caller tells the two cases apart.
bool TManagerLauf::WebVersionPruefen(bool& Erfolg)
{
    const TVersionsdateiErgebnis Ergebnis = VersionsdateiHolen();
    if (Ergebnis == TVersionsdateiErgebnis::NichtGeladen) {
        Erfolg = false;
        DialogService::information(VersionsdateiMeldung(Ergebnis));
        return false;
    }
    // A server that was reached but whose answer was refused is no missing connection: the
    // message names the real cause.
    if (Ergebnis != TVersionsdateiErgebnis::Gueltig) {
        DialogService::warning(VersionsdateiMeldung(Ergebnis, versionsdateiFehler_));
        return false;
    }
    Log(QStringLiteral("Lesen: ") + ordner_ + VersionsDateiName);
    zustand_.WebVersion = zustand_.Versionsdatei->Version;
    Log(QStringLiteral("KorvExeVersion_Web: ") + zustand_.WebVersion);
    return KorvVersion_WebJuengerAlsLokal(zustand_.WebVersion, zustand_.LokaleVersion);
}

double TManagerLauf::WebDateiDatumUndGroesse(const QString& URL, qint64& Groesse)
{
    const double Datum = WebDateiDatum(URL, Groesse, ort_.Vertrauen.Zertifikate);
    // The sizes kept for the status text are never negative: -1 becomes 0.
    Groesse = std::max<qint64>(Groesse, 0);
    return Datum;
}

// The version from the information file comes first; the program file is read only when there is
// none. The result is empty when the program is not in the folder either, and the caller then has
// nothing to compare with.
QString TManagerLauf::InstallierteVersion()
{
    if (!TextLeer(zustand_.LokaleVersion))
        return zustand_.LokaleVersion;
    const QString Exe = ordner_ + ProgrammDateiName;
    return QFileInfo::exists(Exe) ? os::readWhatStringVersion(Exe, ProgrammDateiName) : QString();
}

bool TManagerLauf::SummenBereit(QString& Grund)
{
    // Neither value set means that the version file was not asked for yet. After the first try the
    // stored outcome answers, so a refusal holds for the rest of the run without another request.
    if (!zustand_.Versionsdatei && !summenFehler_) {
        VersionsdateiHolen();
        // Asked only now when the information file was missing: a version file older than the
        // installed program (an old one played back) loads nothing.
        const QString Installiert = InstallierteVersion();
        if (zustand_.Versionsdatei && !Installiert.isEmpty()
            && VersionenVergleichen(zustand_.Versionsdatei->Version, Installiert) < 0) {
            // The message is built before the reset, because it takes the version from the object
            // that the reset destroys. With the object gone, later downloads of this run are
            // refused too.
            summenFehler_ = AeltereVersionMeldung(zustand_.Versionsdatei->Version, Installiert);
            zustand_.Versionsdatei.reset();
        }
    }
    if (zustand_.Versionsdatei)
        return true;
    // summenFehler_ has a value here: without a version file, either the fetching or the version
    // comparison has set it.
    Grund = QStringLiteral("Ohne die geprüfte Versionsdatei des Korvantis-Servers wird nichts heruntergeladen: ")
        + *summenFehler_;
    return false;
}

bool TManagerLauf::DateiHerunterladen(const QString& ServerName, const QString& LokaleDatei, qint64 Groesse,
                                      bool Ausfuehrbar, QString& Grund, const QString& AnzeigeName)
{
    Grund.clear();
    // Cleared for each file, so after the return Abgebrochen() speaks of this file alone.
    abgebrochen_ = false;
    if (!SummenBereit(Grund)) {
        Log(QStringLiteral("Download abgelehnt ") + ServerName + QStringLiteral(": ") + Grund);
        return false;
    }
    QString GroesseText;
    GroesseAlsText(Groesse, GroesseText);
    // A file loaded under its waiting name would show the ending ".download" in the status; the
    // caller passes the final name for that case.
    const QString Name = AnzeigeName.isEmpty() ? QFileInfo(LokaleDatei).fileName() : AnzeigeName;
    anzeige_.StatusZeigen(Name + QStringLiteral(" (") + GroesseText + u')');
    anzeige_.FortschrittBeginnen();
    // ServerName serves twice, in the address and as the name whose sum must match, while
    // LokaleDatei may be called something else. Versionsdatei may be dereferenced because
    // SummenBereit returned true.
    const bool Ok = GeprueftLaden(URL(ServerName), LokaleDatei, ServerName, zustand_.Versionsdatei->Summen, Ausfuehrbar,
                                  ort_.Vertrauen.Zertifikate, Fortschritt(), Grund, ort_.Grenzen,
                                  [&](const QString& s) { Schritt(s + u' ' + Name); });
    anzeige_.FortschrittBeenden();
    Log(QStringLiteral("Download ") + ServerName + QStringLiteral(": ") + (Ok ? QStringLiteral("OK") : Grund));
    return Ok;
}

// Returns true only when the user agreed to the download. With a wrong address, no connection, a
// refused version file, nothing newer or a No it returns false, and the run goes on with what is
// in the folder.
bool TManagerLauf::NeueVersionenPruefen()
{
    zustand_.Erfolg = true;
    QString Basis;
    // Comes before the information file is read, so an address that is refused ends the search
    // before a request goes out.
    switch (DownloadServerPruefen(server_, Basis)) {
    case TServerAdresse::Gueltig:
        break;
    case TServerAdresse::KeinHttps:
        DialogService::warning(QStringLiteral("Die Adresse des Korvantis-Servers \"%1\" ist keine https-Adresse. "
                                              "Programmaktualisierungen werden nur über eine sichere Verbindung "
                                              "(https://) geladen; es wurde nicht nach einer neueren Programmversion "
                                              "gesucht.")
                                   .arg(server_));
        return false;
    case TServerAdresse::Ungueltig:
        DialogService::warning(QStringLiteral("Die Adresse des Korvantis-Servers \"%1\" ist keine gültige Angabe aus "
                                              "https:// und dem Servernamen. Es wurde nicht nach einer neueren "
                                              "Programmversion gesucht.")
                                   .arg(server_));
        return false;
    }

    TLaufZustand& z = zustand_;
    if (!VersionsInfoDateiLesen()) {
        // A workstation whose main program never ran: everything is offered, nothing is asked of
        // the server before the user agrees.
        Log(QStringLiteral("VersionsInfoDatei fehlt: Neue Korvantis-Version IST vorhanden."));
        z.ExeNeuer = true;
        z.HilfeNeuer = true;
        z.ManagerNeuer = false;
    } else {
        Log(QStringLiteral("VersionsInfoDatei gelesen: Neue Korvantis-Version ist NICHT vorhanden."));
        const bool WebNeuer = WebVersionPruefen(z.Erfolg);
        Log(QStringLiteral("Web_NeueVersion: ") + Wahrheit(WebNeuer));
        if (!z.Erfolg) {
            DialogService::information(
                QStringLiteral("Es besteht keine Internetverbindung oder es ist keine Ausnahme für \"") + QUrl(server_).host()
                + QStringLiteral("/downloads\" in Ihrem Virenscanner eingetragen.") + Zeilenende
                + QStringLiteral("Deshalb kann nicht geprüft werden ob auf dem Korvantis-Server eine neuere "
                                 "Programmversion zum Download bereit liegt."));
            return false;
        }
        // A version file that is not the maker's offers nothing; the user was told why.
        if (!z.Versionsdatei)
            return false;
        // A lower version is a downgrade, whatever the dates of its files say: a version file
        // played back from an earlier release offers nothing at all (its sums vouch only for
        // that release's files).
        const QString Installiert = TextLeer(z.LokaleVersion) ? ProgrammVersion() : z.LokaleVersion;
        if (VersionenVergleichen(z.WebVersion, Installiert) < 0) {
            Log(QStringLiteral("Version des Servers ") + z.WebVersion + QStringLiteral(" älter als die installierte ")
                + Installiert + QStringLiteral(": nichts angeboten."));
            return false;
        }
        const double HilfeLokal = LokalesDateiDatum(ordner_ + HilfeDateiName);
        const double ExeLokal = LokalesDateiDatum(ordner_ + ProgrammDateiName);
        const double ManagerLokal = LokalesDateiDatum(ordner_ + VersionsManagerDateiName);
        // Each call fills two fields: the date as its result and the size through the reference.
        z.ExeWebDatum = WebDateiDatumUndGroesse(URL(ProgrammDateiName), z.ExeGroesse);
        z.HilfeWebDatum = WebDateiDatumUndGroesse(URL(HilfeDateiName), z.HilfeGroesse);
        z.ManagerWebDatum = WebDateiDatumUndGroesse(URL(VersionsManagerDateiName), z.ManagerGroesse);
        Log(QStringLiteral("DateiAlter_LokalExe    : ") + DatumZeitSekundenText(ExeLokal));
        Log(QStringLiteral("DateiAlter_WebExe      : ") + DatumZeitSekundenText(z.ExeWebDatum));
        Log(QStringLiteral("Web_NeueVersion        : ") + Wahrheit(WebNeuer));
        // A server file without a date counts 0 and is never newer.
        z.ExeNeuer = WebNeuer || ExeLokal < z.ExeWebDatum;
        z.HilfeNeuer = HilfeLokal < z.HilfeWebDatum;
        z.ManagerNeuer = ManagerLokal < z.ManagerWebDatum;
    }

    QString Angebot;
    if (z.ExeNeuer)
        Angebot += QStringLiteral("Es steht eine neuere Korvantis Programmversion (") + z.WebVersion
            + QStringLiteral(") zum Download bereit.") + Zeilenende;
    if (z.HilfeNeuer) {
        const QString Datum = z.HilfeWebDatum > HeuteBeginn()
            ? QStringLiteral("vom ") + DatumZeitSekundenText(z.HilfeWebDatum) : QString();
        Angebot += QStringLiteral("Es steht eine neuere Korvantis Hilfe (") + Datum + QStringLiteral(") zum Download bereit.")
            + Zeilenende;
    }
    if (z.ManagerNeuer)
        Angebot += QStringLiteral("Es steht ein neuerer Korvantis Versions-Manager (") + DatumZeitSekundenText(z.ManagerWebDatum)
            + QStringLiteral(") zum Download bereit.") + Zeilenende;
    // Nothing newer means no question at all; the main program then starts without an
    // announcement.
    if (Angebot.isEmpty())
        return false;

    QString Frage = Angebot + Zeilenende + QStringLiteral("Möchten Sie die Datei(en) nun downloaden?") + Zeilenende;
    // The help file alone is no program, so the hint about the virus scanner is left out for it.
    if (z.ExeNeuer || z.ManagerNeuer)
        Frage += QStringLiteral("Bis zum Ende des Downloads deaktivieren Sie bitte Ihren Virenscanner") + Zeilenende;
    const auto Ausnahme = [this](const QString& Name) {
        return QStringLiteral("oder fügen Sie dort als Ausnahme die URL \"") + URL(Name) + QStringLiteral("\" hinzu.");
    };
    if (z.ExeNeuer)
        Frage += Ausnahme(ProgrammDateiName);
    if (z.ManagerNeuer)
        Frage += Ausnahme(VersionsManagerDateiName);
    if (!DialogService::confirm(Frage)) {
        Log(QStringLiteral("Neue Version nicht downloaden. Korvantis starten..."));
        return false;
    }

    // The report is shown whether the files were replaced or not; failures are part of its text.
    DialogService::information(AngeboteneDateienLaden());
    return true;
}

// Clears the waiting copies and any file whose name goes on after them, such as "X.download.1"
// beside "X.download", hidden ones included; "X" itself does not match. It runs before the
// loading, for what a stopped run left behind, and after the replacing. Between the two passes it
// would delete the files about to be put in place.
void TManagerLauf::WartendeDateienEntfernen() const
{
    const QDir Ordner(ordner_);
    for (const QString& Name : {ProgrammDateiName, HilfeDateiName, VersionsManagerDateiName + VersionsManagerTempEndung}) {
        const QString Wartend = Name + WarteEndung;
        for (const QString& Datei : Ordner.entryList({Wartend, Wartend + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            QFile::remove(Ordner.filePath(Datei));
    }
}

QString TManagerLauf::AngeboteneDateienLaden()
{
    const TLaufZustand& z = zustand_;
    QList<TAngebot> Angebote;
    // The order of the list matters, as loading stops at the first failure: the main program comes
    // first, then the help, then the version manager.
    if (z.ExeNeuer)
        Angebote << TAngebot{ProgrammDateiName, ordner_ + ProgrammDateiName, z.ExeGroesse, true};
    if (z.HilfeNeuer)
        Angebote << TAngebot{HilfeDateiName, ordner_ + HilfeDateiName, z.HilfeGroesse, false};
    // The running version manager is never overwritten; the main program puts the new one in
    // place when it ends.
    const QString Manager = ordner_ + VersionsManagerDateiName;
    if (z.ManagerNeuer && QFileInfo::exists(Manager))
        Angebote << TAngebot{VersionsManagerDateiName, Manager + VersionsManagerTempEndung, z.ManagerGroesse, true};

    // First every file is loaded whole and checked, each beside its place; nothing in the folder
    // changes meanwhile. After the first that fails no further one is asked for: the server or
    // the line is not fit for it now, and a cancel means the whole download.
    WartendeDateienEntfernen();
    QString Gruende;
    bool Abbruch = false;
    for (TAngebot& a : Angebote) {
        QString Grund;
        a.Geladen = DateiHerunterladen(a.ServerName, a.Wartend(), a.Groesse, a.Ausfuehrbar, Grund,
                                       QFileInfo(a.Ziel).fileName());
        if (!a.Geladen) {
            // Must be asked before another download starts, since that clears the flag.
            Abbruch = Abgebrochen();
            Gruende += Grund + Zeilenende;
            break;
        }
    }

    // Then each takes its place by a rename: the name holds the old file or the new one, never
    // none. The old main program stays beside it under its backup name, unless a backup of an
    // earlier update is there.
    if (!Abbruch) {
        for (TAngebot& a : Angebote) {
            if (!a.Geladen)
                continue;
            if (a.ServerName == ProgrammDateiName && QFileInfo::exists(a.Ziel)) {
                Schritt(QStringLiteral("umbenennen ") + a.ServerName);
                QString Warum;
                // Has to happen before the rename, after which Ziel is the new program. A backup
                // that cannot be made is only logged and does not stop the update.
                if (!os::keepUnderSecondName(a.Ziel, a.Ziel + TempEndung, Warum))
                    Log(QStringLiteral("Keine Sicherung ") + a.Ziel + TempEndung + QStringLiteral(": ") + Warum);
            }
            Schritt(QStringLiteral("ersetzen ") + a.ServerName);
            // Both names lie in the same folder, so the rename stays within one file system. An
            // empty text means success; after a failure the old file keeps its place and the next
            // entry still gets its turn.
            const QString Fehler = os::renameIntoPlace(a.Wartend(), a.Ziel);
            if (!Fehler.isEmpty()) {
                Gruende += QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden (%2).").arg(a.Ziel, Fehler) + Zeilenende;
                continue;
            }
            a.Eingesetzt = true;
            Schritt(QStringLiteral("ersetzt ") + a.ServerName);
        }
    }
    // Removes the copies that were not used, after a cancel or a failed rename. Those that took
    // their place no longer have the ending and are not touched.
    WartendeDateienEntfernen();

    // False also for a file that is not in the list, so in the report "not offered", "not loaded"
    // and "not replaced" all count as not downloaded.
    const auto Eingesetzt = [&](const QString& ServerName) {
        for (const TAngebot& a : Angebote)
            if (a.ServerName == ServerName)
                return a.Eingesetzt;
        return false;
    };
    QString Bericht = Gruende;
    if (z.HilfeNeuer) {
        if (Eingesetzt(HilfeDateiName)) {
            Bericht += QStringLiteral("Die neue Hilfedatei wurde erfolgreich heruntergeladen.") + Zeilenende;
            // Done only once the new help is in place. This method keeps a copy under that ending
            // for the main program only, not for the help.
            QFile::remove(ordner_ + HilfeDateiName + TempEndung);
        } else {
            Bericht += QStringLiteral("Die neue Hilfedatei konnte nicht heruntergeladen werden.") + Zeilenende;
        }
    }
    if (z.ManagerNeuer)
        Bericht += (Eingesetzt(VersionsManagerDateiName)
                        ? QStringLiteral("Der neue Versions-Manager wurde erfolgreich heruntergeladen.")
                        : QStringLiteral("Der neue Versions-Manager konnte nicht heruntergeladen werden."))
            + Zeilenende;
    if (z.ExeNeuer) {
        Bericht += Eingesetzt(ProgrammDateiName)
            ? QStringLiteral("Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.") + Zeilenende + Zeilenende
            : QStringLiteral("Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.") + Zeilenende;
    }
    return Bericht;
}

// Starts the main program unless its instance lock is held for this folder. In either case, and
// also after a failed start, the version manager ends, so callers need not call Beenden
// themselves.
void TManagerLauf::KorvantisStarten(bool Ankuendigen)
{
    Log(QStringLiteral("Korvantis starten 1"));
    if (os::InstanceLock::isHeld(ProgrammDateiName, ordner_)) {
        DialogService::information(QStringLiteral("Korvantis läuft bereits!"));
    } else {
        if (Ankuendigen)
            DialogService::information(QStringLiteral("Korvantis wird nun gestartet"));
        const QString Datei = ordner_ + ProgrammDateiName;
        const TStartErgebnis Ergebnis = ProgrammStarten(Datei);
        // Logged before the warning, so the outcome is in the log while the dialog still waits for
        // the user.
        Log(QStringLiteral("Korvantis starten 2 Datei: ") + Datei + QStringLiteral("   Code: ")
            + StartErgebnisText(Ergebnis, Datei));
        if (Ergebnis != TStartErgebnis::Gestartet)
            DialogService::warning(StartErgebnisText(Ergebnis, Datei));
    }
    anzeige_.Beenden();
}

} // namespace korv
