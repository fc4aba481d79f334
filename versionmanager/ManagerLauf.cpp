#include "versionmanager/ManagerLauf.h"

#include "core/Datum.h"
#include "core/Downloads.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/Zahlen.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstanceLock.h"
#include "platform/ui/DialogService.h"
#include "versionmanager/Arbeitsplatz.h"
#include "versionmanager/ProgrammStart.h"

#include <QDateTime>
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

// Moves the file aside under its backup name; false when it is not there or the backup name is
// taken (a backup of an earlier update stays as it is).
bool Sichern(const QString& Datei)
{
    return QFileInfo::exists(Datei) && QFile::rename(Datei, Datei + TempEndung);
}

} // namespace

TManagerLauf::TManagerLauf(const TManagerOrt& Ort, TManagerAnzeige& Anzeige)
    : ort_(Ort)
    , anzeige_(Anzeige)
    , ordner_(MitEndBackslash(TextLeer(Ort.ProgrammOrdner) ? ProgrammOrdner() : Ort.ProgrammOrdner))
    , server_(TextLeer(Ort.Server) ? DownloadServerStandard : Ort.Server.trimmed())
{
    while (server_.endsWith(u'/'))
        server_.chop(1);
}

void TManagerLauf::Log(const QString& Text) const
{
    LogZeileSchreiben(Text, false, 3);
}

QString TManagerLauf::URL(const QString& ServerName) const
{
    return server_ + DownloadPfad + ServerName;
}

void TManagerLauf::Ausfuehren()
{
    if (gelaufen_)
        return;
    gelaufen_ = true;
    zustand_.ProgrammVorhanden = QFileInfo::exists(ordner_ + ProgrammDateiName);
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
    const QStringList Zeilen = os::IniFile::decode(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    zustand_.Firmenname = Zeilen.value(2);
    zustand_.LokaleVersion = Zeilen.value(3).trimmed();
    return true;
}

TVersionsdateiErgebnis TManagerLauf::VersionsdateiHolen()
{
    anzeige_.StatusZeigen(VersionsDateiName + QStringLiteral(" (0 Byte)"));
    TVersionsdatei Datei;
    QString Fehler;
    const TVersionsdateiErgebnis Ergebnis = VersionsdateiLaden(server_ + DownloadPfad, ordner_, ort_.Vertrauen, Datei, Fehler);
    anzeige_.StatusZeigen({});
    if (Ergebnis == TVersionsdateiErgebnis::Gueltig)
        zustand_.Versionsdatei = Datei;
    else
        summenFehler_ = Ergebnis == TVersionsdateiErgebnis::NichtGeladen ? Fehler : VersionsdateiMeldung(Ergebnis);
    return Ergebnis;
}

bool TManagerLauf::WebVersionPruefen(bool& Erfolg)
{
    const TVersionsdateiErgebnis Ergebnis = VersionsdateiHolen();
    if (Ergebnis == TVersionsdateiErgebnis::NichtGeladen) {
        Erfolg = false;
        DialogService::information(VersionsdateiMeldung(Ergebnis));
        return false;
    }
    if (Ergebnis != TVersionsdateiErgebnis::Gueltig) {
        DialogService::warning(VersionsdateiMeldung(Ergebnis));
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
    Groesse = std::max<qint64>(Groesse, 0);
    return Datum;
}

bool TManagerLauf::SummenBereit(QString& Grund)
{
    if (!zustand_.Versionsdatei && !summenFehler_)
        VersionsdateiHolen();
    if (zustand_.Versionsdatei)
        return true;
    Grund = QStringLiteral("Ohne die geprüfte Versionsdatei des Korvantis-Servers wird nichts heruntergeladen: ")
        + *summenFehler_;
    return false;
}

bool TManagerLauf::DateiHerunterladen(const QString& ServerName, const QString& LokaleDatei, qint64 Groesse,
                                      bool Ausfuehrbar, QString& Grund)
{
    Grund.clear();
    if (!SummenBereit(Grund)) {
        Log(QStringLiteral("Download abgelehnt ") + ServerName + QStringLiteral(": ") + Grund);
        return false;
    }
    QString GroesseText;
    GroesseAlsText(Groesse, GroesseText);
    anzeige_.StatusZeigen(QFileInfo(LokaleDatei).fileName() + QStringLiteral(" (") + GroesseText + u')');
    anzeige_.FortschrittBeginnen();
    const net::Progress Fortschritt = [this](qint64 Jetzt, qint64 Gesamt) {
        anzeige_.FortschrittSetzen(Jetzt, Gesamt);
        return true;
    };
    const bool Ok = GeprueftLaden(URL(ServerName), LokaleDatei, ServerName, zustand_.Versionsdatei->Summen, Ausfuehrbar,
                                  ort_.Vertrauen.Zertifikate, Fortschritt, Grund);
    anzeige_.FortschrittBeenden();
    Log(QStringLiteral("Download ") + ServerName + QStringLiteral(": ") + (Ok ? QStringLiteral("OK") : Grund));
    return Ok;
}

bool TManagerLauf::NeueVersionenPruefen()
{
    zustand_.Erfolg = true;
    QString Basis;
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
        const double HilfeLokal = LokalesDateiDatum(ordner_ + HilfeDateiName);
        const double ExeLokal = LokalesDateiDatum(ordner_ + ProgrammDateiName);
        const double ManagerLokal = LokalesDateiDatum(ordner_ + VersionsManagerDateiName);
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
    if (Angebot.isEmpty())
        return false;

    QString Frage = Angebot + Zeilenende + QStringLiteral("Möchten Sie die Datei(en) nun downloaden?") + Zeilenende;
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

    // Each file counts by its own download: a file of the same name from before, or one that was
    // refused, never passes for a new one.
    const QString Exe = ordner_ + ProgrammDateiName;
    const QString Hilfe = ordner_ + HilfeDateiName;
    const QString Manager = ordner_ + VersionsManagerDateiName;
    QString Gruende;
    const auto Laden = [&](const QString& ServerName, const QString& Datei, qint64 Groesse, bool Ausfuehrbar) {
        QString Grund;
        const bool Ok = DateiHerunterladen(ServerName, Datei, Groesse, Ausfuehrbar, Grund);
        if (!Ok && !Gruende.contains(Grund))
            Gruende += Grund + Zeilenende;
        return Ok;
    };
    bool ExeGesichert = false;
    bool ExeGeladen = false;
    bool HilfeGesichert = false;
    bool HilfeGeladen = false;
    bool ManagerGeladen = false;
    if (z.ExeNeuer) {
        ExeGesichert = Sichern(Exe);
        ExeGeladen = Laden(ProgrammDateiName, Exe, z.ExeGroesse, true);
    }
    if (z.HilfeNeuer) {
        HilfeGesichert = Sichern(Hilfe);
        HilfeGeladen = Laden(HilfeDateiName, Hilfe, z.HilfeGroesse, false);
    }
    // The running version manager is never overwritten; the main program puts the new one in
    // place when it ends.
    if (z.ManagerNeuer && QFileInfo::exists(Manager))
        ManagerGeladen = Laden(VersionsManagerDateiName, Manager + VersionsManagerTempEndung, z.ManagerGroesse, true);

    QString Bericht = Gruende;
    if (z.HilfeNeuer) {
        if (HilfeGeladen) {
            Bericht += QStringLiteral("Die neue Hilfedatei wurde erfolgreich heruntergeladen.") + Zeilenende;
            if (HilfeGesichert)
                QFile::remove(Hilfe + TempEndung);
        } else {
            Bericht += QStringLiteral("Die neue Hilfedatei konnte nicht heruntergeladen werden.") + Zeilenende;
            if (HilfeGesichert)
                QFile::rename(Hilfe + TempEndung, Hilfe);
        }
    }
    if (z.ManagerNeuer)
        Bericht += (ManagerGeladen ? QStringLiteral("Der neue Versions-Manager wurde erfolgreich heruntergeladen.")
                                   : QStringLiteral("Der neue Versions-Manager konnte nicht heruntergeladen werden."))
            + Zeilenende;
    if (z.ExeNeuer) {
        if (ExeGeladen) {
            Bericht += QStringLiteral("Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.") + Zeilenende
                + Zeilenende;
        } else {
            Bericht += QStringLiteral("Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.") + Zeilenende;
            if (ExeGesichert)
                QFile::rename(Exe + TempEndung, Exe);
        }
    }
    DialogService::information(Bericht);
    return true;
}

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
        Log(QStringLiteral("Korvantis starten 2 Datei: ") + Datei + QStringLiteral("   Code: ")
            + StartErgebnisText(Ergebnis, Datei));
        if (Ergebnis != TStartErgebnis::Gestartet)
            DialogService::warning(StartErgebnisText(Ergebnis, Datei));
    }
    anzeige_.Beenden();
}

} // namespace korv
