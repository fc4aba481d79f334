/*
 * Looks for a newer program and help file on the download server and loads what the user accepts.
 * NeueVersionPruefenUndLaden runs as a chain of gates, each of which may end it: version manager
 * present, server address, version file, version comparison, file dates, question. The checksums
 * read with the version file travel on to Laden, which makes each download and adds the reason of
 * a failure to the shared report. Only after both downloads are the result lines added and the
 * report shown in one dialog.
 */
#include "database/connection/UpdatePruefung.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/Zahlen.h"
#include "database/connection/DBLib.h"
#include "platform/dialog/DialogService.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace korv {

using ui::DialogService;

namespace {

void LogUpdatePruefung(const QString& Text, quint16 Level = 1)
{
    LogZeileSchreiben(Text, false, Level);
}

// A move that fails (the target exists, the source is missing) leaves everything where it was.
void Verschieben(const QString& Von, const QString& Nach)
{
    if (QFileInfo::exists(Von))
        QFile::rename(Von, Nach);
}

// Loads one offered file through the checked download, with the status bar and the progress of
// the main frame; the reason of a refusal becomes a line of the report.
bool Laden(const QString& URL, const QString& LokaleDatei, const QString& ServerName, qint64 Groesse,
           const QHash<QString, QByteArray>& Summen, bool Ausfuehrbar, const QString& Zertifikate, QString& Bericht)
{
    QString GroesseText;
    GroesseAlsText(Groesse, GroesseText);
    StatusbarTextSetzen(QFileInfo(LokaleDatei).fileName() + QStringLiteral(" (") + GroesseText + QLatin1Char(')'), 3);
    // The display starts only once a total size is known. If none is ever reported, it gets
    // neither a begin nor an end.
    bool Begonnen = false;
    const net::Progress Fortschritt = [&](qint64 Jetzt, qint64 Gesamt) {
        if (FDBLib) {
            if (!Begonnen && Gesamt > 0) {
                FDBLib->IdHTTP_DownloadWorkBegin(Gesamt);
                Begonnen = true;
            }
            if (Begonnen)
                FDBLib->IdHTTP_DownloadWork(Jetzt);
        }
        return true;
    };
    QString Fehler;
    const bool Ok = GeprueftLaden(URL, LokaleDatei, ServerName, Summen, Ausfuehrbar, Zertifikate, Fortschritt, Fehler);
    // The end follows a begin even when the load failed, so that the display is not left open.
    if (FDBLib && Begonnen)
        FDBLib->IdHTTP_DownloadWorkEnd();
    if (!Ok)
        Bericht += Fehler + QStringLiteral("\r\n");
    return Ok;
}

// The server's scheme and host without trailing "/", or nothing when the address is unusable.
std::optional<QString> ServerBasis(const TUpdateOrt& Ort)
{
    // The address is sought in three places: the caller's value, then the global setting, then the
    // built-in default. The first that is not blank wins, and a wrong one is not replaced by the
    // next.
    QString s = Ort.Server.trimmed();
    if (s.isEmpty()) {
        try {
            s = EinstellungsZugriff::Instanz().Lesen(BereichBasis, SchluesselDownloadServer).value_or(QString()).trimmed();
        } catch (const std::exception& e) {
            // Settings that cannot be read do not stop the check; it goes on with the default
            // server.
            LogUpdatePruefung(QStringLiteral("NeueVersionPruefenUndLaden: ") + QString::fromUtf8(e.what()));
            s.clear();
        }
    }
    if (s.isEmpty())
        s = DownloadServerStandard;
    while (s.endsWith(u'/'))
        s.chop(1);
    QString Basis;
    // Only a valid address is returned. The other two results tell the user which address was
    // tried, then fall through to the empty return, which ends the check.
    switch (DownloadServerPruefen(s, Basis)) {
    case TServerAdresse::Gueltig:
        return Basis;
    case TServerAdresse::KeinHttps:
        DialogService::warning(QStringLiteral("Die Adresse des Korvantis-Servers \"%1\" (Einstellung \"%2\") ist keine "
                                              "https-Adresse. Programmaktualisierungen werden nur über eine sichere "
                                              "Verbindung (https://) geladen; es wurde nicht nach einer neueren "
                                              "Programmversion gesucht.")
                                   .arg(s, SchluesselDownloadServer));
        break;
    case TServerAdresse::Ungueltig:
        DialogService::warning(QStringLiteral("Die Adresse des Korvantis-Servers \"%1\" (Einstellung \"%2\") ist keine "
                                              "gültige Angabe aus https:// und dem Servernamen. Es wurde nicht nach "
                                              "einer neueren Programmversion gesucht.")
                                   .arg(s, SchluesselDownloadServer));
        break;
    }
    return std::nullopt;
}

} // namespace

void NeueVersionPruefenUndLaden(bool& Geladen, const TUpdateOrt& OrtVorgabe)
{
    // Set before the first early return, since the caller closes the program when this is true.
    Geladen = false;
    TUpdateOrt Ort = OrtVorgabe;
    // File names are appended directly to the folder below, so it must end with its separator.
    const QString Ordner = MitEndBackslash(TextLeer(Ort.ProgrammOrdner) ? ProgrammOrdner() : Ort.ProgrammOrdner);
    if (TextLeer(Ort.ProgrammDatei))
        Ort.ProgrammDatei = QCoreApplication::applicationFilePath();
    if (TextLeer(Ort.Version))
        Ort.Version = ProgrammVersion();

    if (QFileInfo::exists(Ordner + VersionsManagerDateiName)) {
        LogUpdatePruefung(QStringLiteral("NeueVersionPruefenUndLaden: der Versionsmanager ist zuständig"));
        return;
    }
    const std::optional<QString> Server = ServerBasis(Ort);
    // The user has already been told the reason by ServerBasis.
    if (!Server)
        return;
    const QString Basis = *Server + DownloadPfad;

    StatusbarTextSetzen(VersionsDateiName + QStringLiteral(" (0 Byte)"), 3);
    TVersionsdatei Versionsdatei;
    QString Fehler;
    const TVersionsdateiErgebnis Ergebnis =
        VersionsdateiLaden(Basis, Ordner, Ort.Vertrauen, Versionsdatei, Fehler);
    // A version file that did not arrive is mere information; any other result except Gueltig is a
    // warning with its reason. Either way the check ends before the program or help file is asked
    // for.
    if (Ergebnis == TVersionsdateiErgebnis::NichtGeladen) {
        DialogService::information(VersionsdateiMeldung(Ergebnis));
        return;
    }
    if (Ergebnis != TVersionsdateiErgebnis::Gueltig) {
        DialogService::warning(VersionsdateiMeldung(Ergebnis, Fehler));
        return;
    }
    const QString WebVersion = Versionsdatei.Version;
    // An equal or older version on the server ends the check without a message. A newer help file
    // is therefore offered only along with a newer program version.
    if (!KorvVersion_WebJuengerAlsLokal(WebVersion, Ort.Version))
        return;

    const QString HilfeLokal = Ordner + HilfeDateiName;
    const double HilfeDatum = LokalesDateiDatum(HilfeLokal);
    const double ProgrammDatum = LokalesDateiDatum(Ort.ProgrammDatei);
    // The sizes are passed along with the date queries and afterwards serve only the text in the
    // status bar.
    qint64 ProgrammGroesse = -1;
    qint64 HilfeGroesse = -1;
    const QString ProgrammURL = Basis + ProgrammDateiName;
    const QString HilfeURL = Basis + HilfeDateiName;
    const double ProgrammWebDatum = WebDateiDatum(ProgrammURL, ProgrammGroesse, Ort.Vertrauen.Zertifikate);
    const double HilfeWebDatum = WebDateiDatum(HilfeURL, HilfeGroesse, Ort.Vertrauen.Zertifikate);

    const bool ProgrammAnbieten = ProgrammDatum < ProgrammWebDatum;
    const bool HilfeAnbieten = HilfeDatum < HilfeWebDatum;
    QString Angebot;
    if (ProgrammAnbieten)
        Angebot += QStringLiteral("Es steht eine neuere Korvantis Programmversion (") + WebVersion
            + QStringLiteral(") zum Download bereit.") + QStringLiteral("\r\n");
    if (HilfeAnbieten)
        Angebot += QStringLiteral("Es steht eine neuere Korvantis Hilfe (") + DatumZeitSekundenText(HilfeWebDatum)
            + QStringLiteral(") zum Download bereit.") + QStringLiteral("\r\n");
    if (Angebot.isEmpty())
        return;
    if (!DialogService::confirm(Angebot + QStringLiteral("\r\n") + QStringLiteral("Möchten Sie die Datei(en) nun downloaden?")
                                + QStringLiteral("\r\n")
                                + QStringLiteral("Bis zum Ende des Downloads deaktivieren Sie bitte Ihren Virenscanner")
                                + QStringLiteral("\r\n") + QStringLiteral("oder fügen Sie dort als Ausnahme die URL ")
                                + QLatin1Char('"') + ProgrammURL + QLatin1Char('"') + QStringLiteral(" hinzu."))) {
        return;
    }

    // Success is what the download itself says: a file of the same name from before, or a refused
    // one, never counts.
    const QString Download = Ordner + ProgrammDownloadDateiName;
    QString Bericht;
    bool ProgrammGeladen = false;
    bool HilfeGeladen = false;
    if (ProgrammAnbieten) {
        // A download left from an earlier start is moved aside to free the name for the new one.
        Verschieben(Download, Download + TempEndung);
        // The server's file name is handed over separately because the local copy is saved under a
        // different name.
        ProgrammGeladen = Laden(ProgrammURL, Download, ProgrammDateiName, ProgrammGroesse, Versionsdatei.Summen, true,
                                Ort.Vertrauen.Zertifikate, Bericht);
    }
    bool HilfeGesichert = false;
    if (HilfeAnbieten) {
        // True only if a help file existed and was really moved aside in this run. The steps below
        // delete or restore the copy only then, so a file of that name from an earlier run is left
        // alone.
        HilfeGesichert = QFileInfo::exists(HilfeLokal) && QFile::rename(HilfeLokal, HilfeLokal + TempEndung);
        HilfeGeladen = Laden(HilfeURL, HilfeLokal, HilfeDateiName, HilfeGroesse, Versionsdatei.Summen, false,
                             Ort.Vertrauen.Zertifikate, Bericht);
    }

    // The help lines come before the program lines, because the latter end with the notice that
    // the program now closes.
    if (HilfeAnbieten) {
        if (HilfeGeladen) {
            Bericht += QStringLiteral("Die neue Hilfedatei wurde erfolgreich heruntergeladen.") + QStringLiteral("\r\n");
            // The old help is given up only once the new one has been loaded successfully.
            if (HilfeGesichert)
                QFile::remove(HilfeLokal + TempEndung);
        } else {
            Bericht += QStringLiteral("Die neue Hilfedatei konnte nicht heruntergeladen werden.") + QStringLiteral("\r\n");
            // QFile::rename does not overwrite, so the old help returns only if the failed load
            // left no file under its name.
            if (HilfeGesichert)
                QFile::rename(HilfeLokal + TempEndung, HilfeLokal);
        }
    }
    if (ProgrammAnbieten) {
        if (ProgrammGeladen) {
            // Only a new program sets this; a new help file alone lets the program go on running.
            Geladen = true;
            Bericht += QStringLiteral("Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.")
                + QStringLiteral("\r\n\r\n")
                + QStringLiteral("Bitte gehen Sie nach dem Beenden von Korvantis so vor, damit Sie die neue Version "
                                 "nutzen können:")
                + QStringLiteral("\r\n") + QStringLiteral("- Löschen Sie die Datei ") + ProgrammDateiName
                + QStringLiteral(" im Ordner ") + OhneEndBackslash(Ordner) + QStringLiteral("\r\n")
                + QStringLiteral("- Ändern Sie (im gleichen Ordner) den Dateinamen von ") + ProgrammDownloadDateiName
                + QStringLiteral(" in ") + ProgrammDateiName + QStringLiteral("\r\n") + QStringLiteral("- Starten Sie Korvantis")
                + QStringLiteral("\r\n\r\n") + QStringLiteral("Korvantis wird nun beendet") + QStringLiteral("\r\n\r\n");
        } else {
            Bericht += QStringLiteral("Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.")
                + QStringLiteral("\r\n");
        }
    }
    // The report is never empty here: at least one file was offered, and each offered file adds a
    // line for success or failure.
    DialogService::information(Bericht);
}

} // namespace korv
