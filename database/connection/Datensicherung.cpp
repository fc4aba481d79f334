#include "database/connection/Datensicherung.h"
#include "core/Programm.h"

#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Zahlformat.h"
#include "database/connection/DBLib.h"
#include "database/connection/DatConn.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/dialog/DialogService.h"
#include "platform/os/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <optional>

namespace korv {

using ui::DialogService;

namespace {

void LogDatensicherung(const QString& Text, quint16 Level = 1)
{
    LogZeileSchreiben(Text, false, Level);
}

QDateTime Jetzt()
{
    return SicherungUmgebung.Uhr ? SicherungUmgebung.Uhr() : QDateTime::currentDateTime();
}

// A global setting as stored; nothing when it is missing or cannot be read (the reason goes to
// the log, and the backup then behaves as for a missing setting).
std::optional<QString> EinstellungDatensicherung(const QString& Schluessel)
{
    return ListenEinstellung(BereichBasis, Schluessel);
}

QString EinstellungText(const QString& Schluessel)
{
    return EinstellungDatensicherung(Schluessel).value_or(QString());
}

void EinstellungSchreiben(const QString& Schluessel, const QString& Wert)
{
    try {
        EinstellungsZugriff::Instanz().Schreiben(BereichBasis, Schluessel, Wert);
    } catch (const std::exception& e) {
        LogFehlerSchreiben(QStringLiteral("Einstellung ") + Schluessel + QStringLiteral(" nicht gespeichert: ")
                               + QString::fromUtf8(e.what()),
                           false);
    }
}

// The time format that goes with the process format's short date ("hh:mm:ss").
QString ZeitFormat()
{
    const QString t = Programm().Formate.ProzessFormat.Zeittrenner.isNull() ? QStringLiteral(":") : QString(Programm().Formate.ProzessFormat.Zeittrenner);
    return QStringLiteral("hh") + t + QStringLiteral("mm") + t + QStringLiteral("ss");
}

// A moment as a count of milliseconds of its wall-clock reading, so that differences are those of
// the clock on the wall (as day numbers give them) and exact.
qint64 WandUhrMs(const QDateTime& d)
{
    return QDateTime(d.date(), d.time(), Qt::UTC).toMSecsSinceEpoch();
}

QString DatenbankDatei()
{
    return OhneEndBackslash(VerbindungsDaten.DBOrdnerServer) + QLatin1Char('/') + VerbindungsDaten.DBDateiName + QStringLiteral(".fdb");
}

bool DiesesSystem(const QString& Server)
{
    QString Computer;
    ComputerNameHolen(0, Computer);
    return TextLeer(Server) || TextGleich(Server, QStringLiteral("localhost")) || TextGleich(Server, Computer);
}

// The engine of the service runs on this computer (embedded, or a server reached by this
// computer's name, "localhost" or a loopback address): then this program can write the backup
// and read the backup to restore itself, whatever rights the server's own user has.
bool DienstAufDiesemRechner(const data::ServiceParams& Dienst)
{
    QString Host = Dienst.host.trimmed();
    if (Host.isEmpty())
        return true;
    // "host/port" names the port after a slash.
    Host = Host.left(Host.indexOf(QLatin1Char('/')) < 0 ? Host.size() : Host.indexOf(QLatin1Char('/')));
    if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']')))
        Host = Host.mid(1, Host.size() - 2);
    if (Host.startsWith(QLatin1String("127.")) || Host == QLatin1String("::1"))
        return true;
    return DiesesSystem(Host);
}

// The host part of a server database name ("host:path", "host/port:path", "inet://host:port/path").
QString HostAusDatenbank(const QString& Datenbank)
{
    const QString d = Datenbank.trimmed();
    if (d.startsWith(QStringLiteral("inet"), Qt::CaseInsensitive)) {
        const QUrl u(d);
        return u.port() > 0 ? u.host() + QLatin1Char('/') + QString::number(u.port()) : u.host();
    }
    return d.left(d.indexOf(QLatin1Char(':')));
}

// Opens the restored database and reads every table of it through; throws DbError with the table
// that fails, or when there is none.
void WiederhergestellteDatenbankPruefen(data::Connection& Pruefung, const QString& Quelle)
{
    const QString Tabellen = Pruefung
                                 .selectValue(QStringLiteral(
                                     "SELECT LIST(TRIM(RDB$RELATION_NAME), '|') FROM RDB$RELATIONS "
                                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"))
                                 .toString();
    if (Tabellen.trimmed().isEmpty())
        throw data::DbError(QStringLiteral("Die Datensicherung %1 enthält keine Tabellen.").arg(Quelle));
    for (const QString& Tabelle : Tabellen.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        try {
            Pruefung.selectValue(QStringLiteral("SELECT COUNT(*) FROM ") + SQLBezeichner(Tabelle));
        } catch (const data::DbError& e) {
            throw data::DbError(QStringLiteral("Die aus %1 wiederhergestellte Tabelle %2 lässt sich nicht lesen.").arg(Quelle, Tabelle),
                                e.firebirdMessage(), e.sqlState(), e.gdsCode());
        }
    }
}

// Copies a file over another, keeping the source's modification time (so that the next run sees
// both as equal). The copy is written aside and renamed, readable by its owner only: documents
// are business data. False on any failure, with the target as it was and the reason in the log.
bool DateiUeberschreiben(const QString& Quelle, const QString& Ziel)
{
    QFile q(Quelle);
    QString Fehler;
    if (!q.open(QIODevice::ReadOnly))
        Fehler = QStringLiteral("Die Datei %1 kann nicht gelesen werden: ").arg(Quelle) + q.errorString();
    else if (os::writePrivateFile(Ziel, q.readAll(), &Fehler, QFileInfo(Quelle).lastModified()))
        return true;
    LogFehlerSchreiben(QStringLiteral("DokumenteSynchronisieren ") + Fehler, false);
    return false;
}

// The last-write moment as the two 16-bit numbers of an MS-DOS date and time (two-second steps).
void DosDatumZeit(const QDateTime& d, int& Datum, int& Zeit)
{
    const QDate t = d.date();
    const QTime z = d.time();
    Datum = ((t.year() - 1980) << 9) | (t.month() << 5) | t.day();
    Zeit = (z.hour() << 11) | (z.minute() << 5) | (z.second() / 2);
}

// Without the blanks and line ends at its end (message templates leave blanks there).
QString OhneEndLeer(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

// The one form in which a failure is shown: the German sentences first, a blank line, then the
// engine's or the system's own words, both trimmed (the engine's texts end in blanks and line
// breaks). Without such words the German sentences stand alone.
QString MitGrund(const QString& Deutsch, const QString& Grund)
{
    const QString g = Grund.trimmed();
    return g.isEmpty() ? OhneEndLeer(Deutsch) : OhneEndLeer(Deutsch) + QStringLiteral("\r\n\r\n") + g;
}

const QString ServerPfadHinweis = QStringLiteral(
    "Die Angabe des Pfades ist aus Sicht des Servers erforderlich. (Also nicht \"/mnt/Servername/...\" sondern z.B. "
    "\"/srv/...\")");

} // namespace

// ---------------------------------------------------------------------------------------------

QString SicherungsDateiName(const QString& Ordner, const QDateTime& Zeitpunkt)
{
    return OhneEndBackslash(Ordner) + QLatin1Char('/') + VerbindungsDaten.DBDateiName + QStringLiteral("_Backup_")
        + Zeitpunkt.toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

QString SicherungsZeitpunktText(const QDateTime& Zeitpunkt)
{
    return QLocale::c().toString(Zeitpunkt, Programm().Formate.ProzessFormat.KurzesDatumsformat + QLatin1Char(' ') + ZeitFormat());
}

bool SicherungsZeitpunktLesen(const QString& Text, QDateTime& Zeitpunkt)
{
    const QString t = Text.trimmed();
    const QString Datum = Programm().Formate.ProzessFormat.KurzesDatumsformat;
    // Day and month also with one digit; the time with or without seconds, or missing.
    QString Locker = Datum;
    Locker.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
    const QString s = Programm().Formate.ProzessFormat.Zeittrenner.isNull() ? QStringLiteral(":") : QString(Programm().Formate.ProzessFormat.Zeittrenner);
    for (const QString& d : {Datum, Locker}) {
        for (const QString& z : {QStringLiteral(" H") + s + QStringLiteral("m") + s + QStringLiteral("s"),
                                 QStringLiteral(" H") + s + QStringLiteral("m"), QString()}) {
            const QDateTime r = QLocale::c().toDateTime(t, d + z);
            if (r.isValid()) {
                Zeitpunkt = r;
                return true;
            }
        }
    }
    return false;
}

int AlterJuengsteKopieStunden()
{
    const auto Text = EinstellungDatensicherung(SchluesselLetzteSicherungZeitpunkt);
    QDateTime Zeitpunkt;
    if (!Text || !SicherungsZeitpunktLesen(*Text, Zeitpunkt))
        return SicherungAlterUnbekannt;
    const qint64 ms = WandUhrMs(Jetzt()) - WandUhrMs(Zeitpunkt);
    // A moment still to come was not written by a backup of this clock: the copy counts as missing.
    if (ms < 0)
        return SicherungAlterUnbekannt;
    constexpr qint64 Stunde = 3600 * 1000;
    qint64 Stunden = ms / Stunde;
    const qint64 Rest = ms % Stunde;
    if (2 * Rest > Stunde || (2 * Rest == Stunde && Stunden % 2 == 1))
        ++Stunden;
    return int(std::min<qint64>(Stunden, SicherungAlterUnbekannt));
}

data::ServiceParams SicherungsDienstParameter()
{
    data::ServiceParams p;
    p.password = FirebirdPasswort();
    if (data::Connection* c = SQLVerbindung()) {
        // The engine that has the database open must make the copy: the embedded engine holds
        // the file for this process, a server for itself.
        const data::ConnectionParams& cp = c->params();
        if (!cp.user.trimmed().isEmpty())
            p.user = cp.user;
        if (!cp.password.isEmpty())
            p.password = cp.password;
        if (data::isRemoteDatabase(cp.database))
            p.host = HostAusDatenbank(cp.database);
        return p;
    }
    if (FDatConn && FDatConn->Verbindung.Vollstaendig)
        return FDatConn->Verbindung.DienstParameter();
    if (!VerbindungsDaten.EinPlatzSystem && !DiesesSystem(VerbindungsDaten.DBServerName))
        p.host = ServerAdresse(VerbindungsDaten.DBServerName);
    return p;
}

void DatenbankKopieSichern(bool Erzwingen, bool OhneNachfrage, QString& Ergebnis)
{
    Ergebnis.clear();
    const int Alter = AlterJuengsteKopieStunden();
    const auto AbStunden = EinstellungDatensicherung(SchluesselSichernAbStunden);
    bool ok = false;
    const int Grenze = AbStunden ? AbStunden->trimmed().toInt(&ok) : 0;
    const bool Faellig = Erzwingen || !AbStunden || Alter >= (ok ? Grenze : 0);
    LogDatensicherung(QStringLiteral("DatenbankKopieSichern Alter jüngste Kopie (Stunden): ") + QString::number(Alter)
        + QStringLiteral("  fällig: ") + (Faellig ? QStringLiteral("-1") : QStringLiteral("0")));
    if (!Faellig)
        return;
    const auto OhneFrageEinstellung = EinstellungDatensicherung(SchluesselSichernOhneNachfrage);
    if (OhneFrageEinstellung && !WertIstWahr(*OhneFrageEinstellung) && !OhneNachfrage) {
        if (!DialogService::confirm(QStringLiteral("Jetzt Datenbank-Kopie sichern?")))
            return;
    }
    bool Erfolg = false;
    QString Text;
    Firebird_DB_KopieAufServerAnlegen(Erfolg, Text);
    Ergebnis = Erfolg ? QStringLiteral("DB Kopie erstellt") : QStringLiteral("DB Kopie misslungen");
    DokumenteSynchronisieren();
}

void Firebird_DB_KopieAufServerAnlegen(bool& Erfolg, QString& Text)
{
    Erfolg = false;
    Text = QStringLiteral("Backup misslungen.");
    QString Ordner = EinstellungText(SchluesselSicherungsOrdner).trimmed();
    if (Ordner.isEmpty()) {
        DialogService::warning(
            QStringLiteral(
                "Sie haben keinen Datensicherungsordner angegeben. Das sollten Sie sehr schnell ändern, denn Ihre Daten "
                "sind im Moment einmalig und bei einem Problem ggfs. für immer verloren!\r\nEs wird nun (als Notbehelf!) "
                "automatisch ein Sicherungsordner in Ihrem Datenbankordner angelegt.\r\n\r\nDa jedoch dieser Ordner auf "
                "dem gleichen physischen Laufwerk wie Ihr Datenbankordner liegt, wäre auch die Datensicherung bei einem "
                "Defekt des Laufwerks verloren!\r\n")
            + MeldungMitWerten(QStringLiteral("Legen Sie deshalb bitte umgehend einen Ordner auf einem anderen physischen "
                                              "Laufwerk (andere Festplatte) an und tragen ihn bei \"@@\" im Register "
                                              "\"Datenbank\" ein."),
                               QStringLiteral("Globale Einstellungen")));
        Ordner = VerbindungsDaten.DBOrdnerServer;
    }
    Ordner = OhneEndBackslash(Ordner);
    LogDatensicherung(QStringLiteral("Firebird_DB_KopieAufServerAnlegen Global_Servername:") + VerbindungsDaten.DBServerName);

    const data::ServiceParams Dienst = SicherungsDienstParameter();
    // With the engine on this computer the program writes the file itself, so the folder is one
    // of this computer's; a server elsewhere writes into a folder of its own.
    const bool HierGeschrieben = DienstAufDiesemRechner(Dienst);
    if (TextLeer(VerbindungsDaten.DBServerName) || HierGeschrieben) {
        if (!QFileInfo(Ordner).isDir())
            QDir().mkpath(Ordner);
        if (Ordner.isEmpty() || !QFileInfo(Ordner).isDir()) {
            DialogService::warning(
                MeldungMitWerten(QStringLiteral("Der Ordner  @@  konnte nicht erstellt werden."), Ordner)
                + QStringLiteral("\r\n") + QStringLiteral("\r\n")
                + MeldungMitWerten(QStringLiteral("In \"Globale Einstellungen\" im Register @@ können Sie die "
                                                  "entsprechende Einstellung vornehmen."),
                                   QStringLiteral("Datenbank")));
            return;
        }
    }

    FortschrittStarten(5, 1, false);
    FortschrittSchritt(1, QString());
    if (SicherungUmgebung.PauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(SicherungUmgebung.PauseMs));
    NachrichtenVerarbeiten();

    // Two backups within one second would share a name; the later one waits for its own.
    QString Datei = SicherungsDateiName(Ordner, Jetzt());
    for (int i = 0; i < 10 && QFileInfo::exists(Datei); ++i) {
        QThread::msleep(200);
        Datei = SicherungsDateiName(Ordner, Jetzt());
    }
    const QString Host = TextLeer(VerbindungsDaten.DBServerName) ? QStringLiteral("localhost") : VerbindungsDaten.DBServerName;
    const QString Datenbank = DatenbankDatei();
    LogDatensicherung(QStringLiteral("1 Suche Firebird-Server-Bibliothek: ")
        + (FDatConn ? FDatConn->VendorLib : ProgrammOrdner() + ClientBibliothekName));
    LogDatensicherung(QStringLiteral("Firebird_DB_KopieAufServerAnlegen Host       :") + Host);
    LogDatensicherung(QStringLiteral("Firebird_DB_KopieAufServerAnlegen Database   :") + Datenbank);
    LogDatensicherung(QStringLiteral("Firebird_DB_KopieAufServerAnlegen BackupFile :") + Datei);

    FortschrittSchritt(1, QString());
    StatusbarTextSetzen(QStringLiteral("DB auf Server sichern. Bitte etwas Geduld..."), 3);
    NachrichtenVerarbeiten();

    const QString DateiOrdner = QFileInfo(Datei).absolutePath();
    auto Misslungen = [&](const QString& Meldung, const data::DbError& e) {
        Text = QStringLiteral("Backup misslungen.");
        LogDatensicherung(QStringLiteral("Firebird_DB_KopieAufServerAnlegen Backup misslungen"));
        LogFehlerSchreiben(QStringLiteral("Firebird_DB_KopieAufServerAnlegen ") + e.message(), false);
        DialogService::error(MitGrund(QStringLiteral("Backup misslungen\r\n") + OhneEndLeer(Meldung) + QStringLiteral("\r\n")
                                          + e.text(),
                                      e.firebirdMessage()));
    };
    try {
        if (HierGeschrieben)
            data::backupDatabaseToFile(Dienst, Datenbank, Datei);
        else
            data::backupDatabase(Dienst, Datenbank, Datei);
        Erfolg = true;
        Text = QStringLiteral("Backup gelungen");
        LogDatensicherung(QStringLiteral("Firebird_DB_KopieAufServerAnlegen Backup gelungen"));
        EinstellungSchreiben(SchluesselLetzteSicherungZeitpunkt, SicherungsZeitpunktText(Jetzt()));
        EinstellungSchreiben(SchluesselLetzteSicherungDatei, Datei);
    } catch (const data::FileWriteError& e) {
        if (e.diskFull())
            Misslungen(MeldungMitWerten(QStringLiteral("Der Datenträger ist voll: im Ordner @@ ist kein Platz mehr für die "
                                                       "Datensicherung. Schaffen Sie Platz oder wählen Sie einen anderen "
                                                       "Ordner."),
                                        e.folder()),
                       e);
        else
            Misslungen(MeldungMitWerten(QStringLiteral("Prüfen Sie ob Sie für den Ordner @@ volle Schreibrechte besitzen "
                                                       "oder wählen Sie einen anderen Ordner."),
                                        e.folder()),
                       e);
    } catch (const data::DbError& e) {
        if (HierGeschrieben)
            Misslungen(MeldungMitWerten(QStringLiteral("Die Datenbank @@ konnte nicht gesichert werden."), Datenbank), e);
        else
            Misslungen(MeldungMitWerten(QStringLiteral("Prüfen Sie ob der Ordner @@ auf dem Server @@ vorhanden und "
                                                       "erreichbar ist und Sie die vollen Schreibrechte besitzen."),
                                        DateiOrdner, Host),
                       e);
    }
    FortschrittBeenden();
}

void DokumenteSynchronisieren()
{
    const auto Synchron = EinstellungDatensicherung(SchluesselDokumenteSynchronisieren);
    if (Synchron && !WertIstWahr(*Synchron))
        return;
    const QString Lokal = OhneEndBackslash(EinstellungText(SchluesselOrdnerDokumente));
    const QString Extern = OhneEndBackslash(EinstellungText(SchluesselOrdnerDokumenteExtern));
    if (TextLeer(Lokal) || TextLeer(Extern) || !QFileInfo(Lokal).isDir() || !QFileInfo(Extern).isDir())
        return;
    // The same folder twice would copy every file onto itself.
    if (QFileInfo(Lokal).canonicalFilePath() == QFileInfo(Extern).canonicalFilePath())
        return;
    const QFileInfoList Eintraege =
        QDir(Lokal).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    int Anzahl = 0;
    for (const QFileInfo& Datei : Eintraege) {
        ++Anzahl;
        if (Anzahl % 10 == 0) {
            StatusbarTextSetzen(QStringLiteral("Dokumente synchronisieren: ") + QString::number(Anzahl), 3);
            NachrichtenVerarbeiten();
        }
        const QString Ziel = Extern + QLatin1Char('/') + Datei.fileName();
        const QFileInfo ZielInfo(Ziel);
        if (!ZielInfo.exists()) {
            DateiUeberschreiben(Datei.filePath(), Ziel);
            continue;
        }
        if (ZielInfo.isDir())
            continue;
        int LDatum = 0, LZeit = 0, EDatum = 0, EZeit = 0;
        DosDatumZeit(Datei.lastModified(), LDatum, LZeit);
        DosDatumZeit(ZielInfo.lastModified(), EDatum, EZeit);
        LogDatensicherung(QStringLiteral("Datei: ") + Datei.fileName() + QStringLiteral("  Lokal Tag/Zeit: ") + QString::number(LDatum)
                + QLatin1Char('/') + QString::number(LZeit) + QStringLiteral("  Extern Tag/Zeit: ")
                + QString::number(EDatum) + QLatin1Char('/') + QString::number(EZeit),
            2);
        if (LDatum == EDatum && LZeit == EZeit)
            continue;
        LogDatensicherung(QStringLiteral("Datei kopieren von: ") + Datei.filePath() + QStringLiteral("  nach: ") + Ziel, 2);
        DateiUeberschreiben(Datei.filePath(), Ziel);
    }
}

// ---------------------------------------------------------------------------------------------

bool SicherungsdateiWaehlen(TWiederherstellung& W)
{
    QString Start = ProgrammOrdner();
    const QString Ordner = EinstellungText(SchluesselSicherungsOrdner).trimmed();
    if (!Ordner.isEmpty() && QFileInfo(Ordner).isDir())
        Start = Ordner;
    for (;;) {
        const QString Datei =
            DialogService::chooseOpenFile(QStringLiteral("Backup-DB (aus der wiederhergestellt werden soll)"), Start);
        if (Datei.isEmpty()) {
            DialogService::information(QStringLiteral("Es wurde keine Backup-Datei gewählt. Die Wiederherstellung der "
                                                      "Datenbank wurde abgebrochen."));
            return false;
        }
        if (QFileInfo(Datei).isFile()) {
            W.Quelle = Datei;
            return true;
        }
        if (!DialogService::confirm(QStringLiteral("Möchten Sie die Auswahl wiederholen?")))
            return false;
    }
}

bool QuellDatenbankEingeben(TWiederherstellung& W)
{
    DialogService::information(QStringLiteral("Server:") + VerbindungsDaten.DBServerName + QStringLiteral("\r\n")
                               + QStringLiteral("Legen Sie Name und Pfad der Quell-Datenbank (sie muss natürlich "
                                                "existieren) nun bitte fest.")
                               + QStringLiteral("\r\n") + ServerPfadHinweis);
    const auto Eingabe =
        DialogService::input(QStringLiteral("Kompletter Pfad/Name der zu lesenden Quell-Datenbank"), QString(), QString());
    if (!Eingabe || TextLeer(*Eingabe)) {
        DialogService::information(QStringLiteral("Es wurde keine Quell-Datenbank angegeben. Die Wiederherstellung der "
                                                  "Datenbank wurde abgebrochen."));
        return false;
    }
    W.Quelle = Eingabe->trimmed();
    return true;
}

bool QuelleWaehlen(TWiederherstellung& W)
{
    return W.ServerLokal ? SicherungsdateiWaehlen(W) : QuellDatenbankEingeben(W);
}

bool ZielDatenbankWaehlen(TWiederherstellung& W)
{
    const QString Hinweis = QStringLiteral("Server:") + VerbindungsDaten.DBServerName + QStringLiteral("\r\n")
        + QStringLiteral("Der Ordner, in dem die Ziel-Datenbank angelegt werden soll, muss existieren und erreichbar sein.")
        + QStringLiteral("\r\n") + QStringLiteral("Die Ziel-Datenbank darf noch nicht existieren.") + QStringLiteral("\r\n")
        + QStringLiteral("Legen Sie Name und Pfad der Ziel-Datenbank nun bitte fest.");
    for (;;) {
        QString Ziel;
        bool Abgebrochen = false;
        if (W.ServerLokal) {
            DialogService::information(Hinweis);
            // A file that does not exist yet is named in the dialog for saving.
            Ziel = DialogService::chooseSaveFile(QStringLiteral("Ziel-Datenbank (In die wiederhergestellt werden soll)."),
                                                 ProgrammOrdner());
            Abgebrochen = Ziel.isEmpty();
        } else {
            DialogService::information(Hinweis + QStringLiteral("\r\n") + QStringLiteral("\r\n") + ServerPfadHinweis);
            const auto Eingabe = DialogService::input(QStringLiteral("Kompletter Pfad/Name der zu erstellenden Datenbank"),
                                                      QString(), ProgrammOrdner() + QStringLiteral("Korvantis.fdb"));
            Ziel = Eingabe.value_or(QString());
            Abgebrochen = !Eingabe;
        }
        // Closing the choice stops the restore with one message that says what was left unchosen;
        // asking to choose again would only repeat what the user just declined.
        if (Abgebrochen) {
            DialogService::information(QStringLiteral("Es wurde keine Ziel-Datenbank gewählt. Die Wiederherstellung der "
                                                      "Datenbank wurde abgebrochen."));
            return false;
        }
        Ziel = Ziel.trimmed();
        if (!Ziel.isEmpty() && QDir::isAbsolutePath(Ziel) && QFileInfo(QFileInfo(Ziel).absolutePath()).isDir()
            && !QFileInfo::exists(Ziel)) {
            W.Ziel = Ziel;
            return true;
        }
        if (!DialogService::confirm(QStringLiteral("Möchten Sie die Auswahl wiederholen?")))
            return false;
    }
}

void DatenbankWiederherstellen(const data::ServiceParams& Dienst, const QString& Quelle, const QString& Ziel)
{
    // With the engine on this computer the program reads the backup itself (a server needs no
    // right on the user's private backup files) and the new file lies in a folder of this
    // computer: it is restored under a name of its own beside the target and takes the target's
    // name only once it has been read through. A server elsewhere reads and writes its own paths;
    // its file is checked in place.
    const bool Hier = DienstAufDiesemRechner(Dienst);
    const bool Server = !Dienst.host.trimmed().isEmpty();
    if (Hier && QFileInfo::exists(Ziel))
        throw data::DbError(QStringLiteral("Die Ziel-Datenbank %1 gibt es schon; sie wird nicht überschrieben.").arg(Ziel));
    QString Neu = Ziel;
    if (Hier) {
        // What killed backups and restores left beside the target and beside the backup goes
        // first: each is a copy of all business data.
        for (const QString& Ordner : {QFileInfo(Ziel).absolutePath(), QFileInfo(Quelle).absolutePath()})
            for (const QString& Rest : data::removeAbandonedPartialFiles(Ordner))
                LogDatensicherung(QStringLiteral("DatenbankWiederherstellen Rest entfernt: ") + Ordner + QLatin1Char('/') + Rest);
        for (int i = 0;; ++i) {
            Neu = data::temporaryRestoreName(Ziel, i);
            if (!QFileInfo::exists(Neu))
                break;
        }
    }
    LogDatensicherung(QStringLiteral("DatenbankWiederherstellen Quelle: ") + Quelle + QStringLiteral("  Ziel: ") + Ziel
        + QStringLiteral("  Host: ") + Dienst.host);
    data::ConnectionParams cp;
    cp.database = Server ? Dienst.host.trimmed() + QLatin1Char(':') + Neu : Neu;
    cp.user = Dienst.user;
    cp.password = Dienst.password;
    // A restore that fails half-way leaves no half-restored file under the target's name: the
    // service waits for the engine to let go of it and drops it (a server's through the server).
    try {
        if (Hier)
            data::restoreDatabaseFromLocalFile(Dienst, Quelle, Neu);
        else
            data::restoreDatabase(Dienst, Quelle, Neu);
    } catch (const data::DbError& e) {
        // A server runs as its own user: a folder of the user's is often closed to it.
        if (Server && data::refusedByFileRights(e))
            throw data::DbError(OhneEndLeer(MeldungMitWerten(QStringLiteral("Der Datenbank-Server darf im Ordner @@ keine Datei "
                                                                            "anlegen. Wählen Sie einen Ordner, in den der "
                                                                            "Server schreiben darf, oder geben Sie dem Server "
                                                                            "dort Schreibrechte."),
                                                             QFileInfo(Ziel).absolutePath())),
                                e.firebirdMessage(), e.sqlState(), e.gdsCode());
        throw;
    }

    data::Connection Pruefung;
    Pruefung.setParams(cp);
    try {
        Pruefung.open();
        WiederhergestellteDatenbankPruefen(Pruefung, Quelle);
        Pruefung.close();
    } catch (const data::DbError&) {
        try {
            if (Pruefung.isConnected())
                Pruefung.dropDatabase();
        } catch (const data::DbError&) {
        }
        Pruefung.close();
        if (Hier)
            QFile::remove(Neu);
        throw;
    }
    if (Hier && !QFile::rename(Neu, Ziel)) {
        QFile::remove(Neu);
        throw data::DbError(QStringLiteral("Die wiederhergestellte Datenbank konnte nicht unter dem Namen %1 abgelegt "
                                           "werden (gibt es die Datei inzwischen?).")
                                .arg(Ziel));
    }
}

void DatenbankAusSicherungWiederherstellen(QString& Ergebnis)
{
    Ergebnis.clear();
    TWiederherstellung W;
    W.ServerLokal = DiesesSystem(VerbindungsDaten.DBServerName);
    // Each way out of the choice has said what was not chosen, or the user declined to choose again.
    if (!QuelleWaehlen(W))
        return;
    W.Host = TextLeer(VerbindungsDaten.DBServerName) ? QStringLiteral("localhost") : VerbindungsDaten.DBServerName;
    if (!ZielDatenbankWaehlen(W))
        return;
    try {
        DatenbankWiederherstellen(SicherungsDienstParameter(), W.Quelle, W.Ziel);
    } catch (const data::DbError& e) {
        Ergebnis = QStringLiteral("Restore misslungen");
        LogFehlerSchreiben(QStringLiteral("DatenbankAusSicherungWiederherstellen ") + e.message(), false);
        DialogService::error(MitGrund(QStringLiteral("Datenbank-Restore misslungen\r\n") + e.text(), e.firebirdMessage()));
        return;
    }
    Ergebnis = QStringLiteral("Restore gelungen nach ") + W.Ziel;
    const QFileInfo Ziel(W.Ziel);
    const QString Teil1 = MeldungMitWerten(QStringLiteral("Beenden Sie nun bitte Korvantis, ändern den Namen der soeben "
                                                          "im Ordner @@ erzeugten Datenbank @@ in \"Korvantis.fdb\" und "
                                                          "kopieren sie danach "),
                                           Ziel.absolutePath(), Ziel.fileName());
    const QString Teil2 = MeldungMitWerten(QStringLiteral("in den Datenbankordner @@"), VerbindungsDaten.DBOrdnerServer);
    if (TextLeer(VerbindungsDaten.DBServerName))
        DialogService::information(Teil1 + QStringLiteral("\r\n") + Teil2);
    else
        DialogService::information(QStringLiteral("Das Erzeugen der Datenbank aus der Datenbank-Sicherung ist gelungen.\r\n\r\n")
                                   + Teil1 + QStringLiteral("\r\n") + Teil2 + QStringLiteral("\r\n")
                                   + QStringLiteral("Ihres Servers ") + VerbindungsDaten.DBServerName);
}

} // namespace korv
