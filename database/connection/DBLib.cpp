#include "database/connection/DBLib.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "database/connection/DatConn.h"
#include "database/connection/Pruefstempel.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/CallLimit.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/FileCheck.h"
#include "platform/dialog/DialogService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <climits>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace korv {

namespace {

// The check of the database file that runs while the start goes on; used up by connecting, ended
// (when still running) by DatenbankPruefungBeenden, at the latest when the application object goes.
std::unique_ptr<data::FileCheckProcess> g_pruefung;

// What the stamp of the last clean close says of the file this start opens, judged once before
// anything of the start touched the file (the check itself changes its header).
struct TStempelUrteil {
    QString Datei;
    QString LokalerOrdner;
    QString Abweichung;       // why the check runs; empty: the stamp holds and none runs
    bool UnsauberBeendet = false; // the program before opened the file and did not close it cleanly
    QDateTime LetztePruefung; // the last full check that found the file healthy (the stamp's, or this start's)
};
std::optional<TStempelUrteil> g_stempel;

// The check of every table after an unclean close, beside the user's work (HintergrundPruefungStarten).
struct THintergrundPruefung {
    data::FileCheckProcess Prozess;
    QString Datei;
    QString Kopie;
    bool Eingefroren = false;
};
std::unique_ptr<THintergrundPruefung> g_hintergrund;

// The embedded engine loading in a thread of its own while the start builds its windows and the
// dictionary (loading it is a good part of the time until connected). Nothing opens the
// database file there; connecting waits for it, and so does every end of the start, since the
// client library shuts the engine down at exit and must not meet a load still going on.
std::future<void> g_engineStart;

void EngineStartAbwarten()
{
    if (g_engineStart.valid())
        g_engineStart.get();
}

void LogDBLib(const QString& text)
{
    LogZeileSchreiben(text, true, 1);
}

void Meldung(const QString& text)
{
    ui::DialogService::information(text);
}

const QString ServerText = QStringLiteral(
    "- Der Datenbankserver @@ läuft auf dem Server @@ nicht   oder \r\n"
    "- Der Server ist von diesem Arbeitsplatz aus nicht erreichbar  oder\r\n"
    "- In der Firewall des Servers ist keine Regel eingerichtet, die Verbindungen des "
    "Firebird-Datenbankservers erlaubt.");
const QString EmbeddedHinweis = QStringLiteral(
    "Falls Sie nur mit Datenbanken auf Ihrem PC (keine Datenbanken auf anderen Geräten im Netzwerk) "
    "arbeiten, könnten Sie auch mit einem einfacheren Datenbank-Managemant (Firebird Embedded) ohne "
    "Server arbeiten. ");

// The engine files of single-workstation use, beside the program or in the system's installation.
bool EmbeddedDateienVorhanden()
{
    const QString programm = DatConnProgrammOrdner();
    QString wurzel;
    if (FDatConn && FDatConn->Start().FirebirdWurzel) {
        wurzel = *FDatConn->Start().FirebirdWurzel;
    } else {
        try {
            wurzel = QString::fromLocal8Bit(data::FbClient::instance(programm).master()->getConfigManager()->getRootDirectory());
        } catch (const std::exception&) {
            wurzel.clear();
        }
    }
    const QString engine = EmbeddedDateien.first();
    return QFileInfo::exists(programm + engine)
        || (!TextTrimmen(wurzel).isEmpty() && QFileInfo::exists(TextTrimmen(wurzel) + u'/' + engine));
}

} // namespace

// ---------------------------------------------------------------------------------------------

TFDBLib::TFDBLib(QObject* Parent)
    : QObject(Parent)
{
    if (!FDatConn)
        throw std::logic_error("Die Datenbank-Bibliothek braucht die eingerichtete Verbindung.");
    setObjectName(QStringLiteral("FDBLib"));
    FDQs1 = new data::Dataset(FDatConn->FDConn, this);
    FDQs1->setObjectName(QStringLiteral("FDQs1"));
    FDQ_SQLeditor = new data::Dataset(FDatConn->FDConn, this);
    FDQ_SQLeditor->setObjectName(QStringLiteral("FDQ_SQLeditor"));
    SQLDatenbankSetzen(FDatConn->FDConn, FDQs1, FDQ_SQLeditor);
    verbindung_ = FDatConn->FDConn;
}

TFDBLib::~TFDBLib()
{
    if (SQLVerbindung() == verbindung_)
        SQLDatenbankSetzen(nullptr);
    delete FDQs1;
    delete FDQ_SQLeditor;
}

void TFDBLib::IdHTTP_DownloadWorkBegin(qint64 Gesamt)
{
    downloadMaximum_ = Gesamt > 0 ? Gesamt : 0;
    Shell().FortschrittSetzen(int(std::min<qint64>(downloadMaximum_, INT_MAX)), 0);
}

void TFDBLib::IdHTTP_DownloadWork(qint64 Position)
{
    // Sizes beyond what the bar holds are scaled down to it.
    const qint64 grenze = INT_MAX;
    const qint64 max = downloadMaximum_;
    const int m = int(std::min(max, grenze));
    const int p = max > grenze ? int(Position * double(grenze) / double(max)) : int(std::min(Position, grenze));
    Shell().FortschrittSetzen(m, p);
    NachrichtenVerarbeiten();
}

void TFDBLib::IdHTTP_DownloadWorkEnd()
{
    const int m = int(std::min<qint64>(downloadMaximum_, INT_MAX));
    Shell().FortschrittSetzen(m, m);
    Shell().FortschrittBeenden();
    StatusbarTextSetzen(QString(), 3);
}

void DBLibErzeugen()
{
    DBLibFreigeben();
    // Released by DBLibFreigeben, at the latest when the application object goes (see
    // DatConn.cpp); registered once per application object.
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(DBLibFreigeben);
        qAddPostRoutine(DBLibFreigeben);
    }
    FDBLib = new TFDBLib();
}

void DBLibFreigeben()
{
    delete std::exchange(FDBLib, nullptr);
}

// ---------------------------------------------------------------------------------------------

bool KeinServerInParams()
{
    return !FDatConn || !FDatConn->Verbindung.Vollstaendig || FDatConn->Verbindung.DBServerName.isEmpty();
}

QString PruefProgrammFinden(const DatConnStart& Start)
{
    if (Start.PruefProgramm)
        return *Start.PruefProgramm;
    const QString name = QString::fromLatin1(data::kFileCheckProgram);
    QStringList orte {MitEndBackslash(QFileInfo(ProgrammPfadDesStarts(Start)).absolutePath()) + name};
    if (QCoreApplication::instance())
        orte << QCoreApplication::applicationDirPath() + u'/' + name;
    for (const QString& ort : orte)
        if (QFileInfo(ort).isExecutable())
            return ort;
    return {};
}

QString PruefProgrammFinden()
{
    return PruefProgrammFinden(FDatConn ? FDatConn->Start() : DatConnStart());
}

namespace {

const QString Ende = QStringLiteral("Das Programm muss deshalb nun beendet werden.");

// The settings file as the messages name it.
QString IniDateiText()
{
    if (FDatConn && !FDatConn->Verbindung.IniDatei.isEmpty())
        return FDatConn->Verbindung.IniDatei;
    return DatConnProgrammOrdner() + IniDateiStandardName;
}

void ServerHaeltDatenbankMelden(const QString& Datei)
{
    Meldung(MeldungFuellen(QStringLiteral("Die Datenbank @@ wird von einem Firebird-Server auf diesem Computer geöffnet "
                                            "gehalten. Ohne Servernamen öffnet Korvantis die Datenbank selbst (Ein-Platz-System); "
                                            "das ist nicht möglich, solange der Server sie geöffnet hat."), {Datei})
            + QStringLiteral("\r\n")
            + MeldungFuellen(QStringLiteral("Wenn Sie über diesen Server arbeiten möchten, tragen Sie ihn bitte in der @@ "
                                              "bei \"Server Name\" ein (zum Beispiel localhost)."), {IniDateiText()})
            + QStringLiteral("\r\n") + Ende);
}

TStempelUrteil& StempelUrteil(const QString& Datei, const QString& LokalerOrdner)
{
    if (!g_stempel || g_stempel->Datei != Datei) {
        TStempelUrteil u;
        u.Datei = Datei;
        u.LokalerOrdner = LokalerOrdner;
        const std::optional<TPruefstempel> stempel = PruefstempelLesen(LokalerOrdner);
        u.Abweichung = PruefstempelAbweichung(stempel, Datei, QDateTime::currentDateTimeUtc());
        u.UnsauberBeendet = PruefstempelUnsauberBeendet(stempel, Datei);
        if (u.Abweichung.isEmpty())
            u.LetztePruefung = stempel->LetztePruefung;
        g_stempel = u;
    }
    return *g_stempel;
}

// The check of the database file, started at once when none of that file runs yet.
data::FileCheckProcess* DateiPruefungFuer(const QString& Datei, const DatConnStart& Start)
{
    if (g_pruefung && g_pruefung->started() && g_pruefung->database() == Datei)
        return g_pruefung.get();
    g_pruefung.reset();
    const QString pruefer = PruefProgrammFinden(Start);
    if (pruefer.isEmpty())
        return nullptr;
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(DatenbankPruefungBeenden);
        qAddPostRoutine(DatenbankPruefungBeenden);
    }
    LogDBLib(QStringLiteral("Datenbank-Datei prüfen: ") + Datei);
    g_pruefung = std::make_unique<data::FileCheckProcess>();
    g_pruefung->start(pruefer, OhneEndBackslash(QFileInfo(ProgrammPfadDesStarts(Start)).absolutePath()), Datei,
                      StartTabellen, Start.PruefZeitMs);
    return g_pruefung.get();
}

// Waits for the verdict of the check of the database file (started by DatenbankPruefungStarten, or
// here) before the embedded engine of this process opens it: a damaged file may hang or crash the
// engine, and then only the checking process goes. False when the program has to end (the user
// was told).
bool DatenbankDateiPruefen(const QString& Datei)
{
    if (!QFileInfo(Datei).isFile())
        return true; // connecting names the missing file itself
    TStempelUrteil& urteil = StempelUrteil(Datei, DatenOrdnerLokal);
    // The program opens the file now: only a clean close stamps it again.
    PruefstempelEntwerten(urteil.LokalerOrdner, Datei);
    if (urteil.Abweichung.isEmpty()) {
        LogDBLib(QStringLiteral("Datenbank-Datei unverändert seit dem letzten Beenden, keine Prüfung: ") + Datei);
        return true;
    }
    LogDBLib(QStringLiteral("Datenbank-Datei wird geprüft (") + urteil.Abweichung + QStringLiteral("): ") + Datei);
    data::FileCheckProcess* pruefung = DateiPruefungFuer(Datei, FDatConn ? FDatConn->Start() : DatConnStart());
    if (!pruefung) {
        LogDBLib(QStringLiteral("Datenbank-Prüfprogramm nicht gefunden, Datei ungeprüft: ") + Datei);
        return true;
    }
    StartbildInfo(QStringLiteral("Datenbank-Datei prüfen..."));
    // The engine of this process starts while the check runs; it opens the file only afterwards.
    data::startEmbeddedEngine(DatConnProgrammOrdner());
    const data::FileCheckResult r = pruefung->wait([] { NachrichtenVerarbeiten(); });
    const int grenze = pruefung->timeoutMs();
    // A verdict counts for this opening only.
    g_pruefung.reset();
    switch (r.verdict) {
    case data::FileCheckVerdict::Ok:
        LogDBLib(QStringLiteral("Datenbank-Datei geprüft: in Ordnung"));
        urteil.LetztePruefung = QDateTime::currentDateTimeUtc();
        return true;
    case data::FileCheckVerdict::NotOpened:
    case data::FileCheckVerdict::NoChecker:
        // Not damage: connecting meets the same reason and explains it.
        LogDBLib(QStringLiteral("Datenbank-Datei geprüft: nicht geöffnet: ") + r.detail);
        return true;
    case data::FileCheckVerdict::HeldElsewhere:
        LogDBLib(QStringLiteral("Datenbank-Datei geprüft: von einem Server geöffnet: ") + r.detail);
        ServerHaeltDatenbankMelden(Datei);
        return false;
    case data::FileCheckVerdict::Damaged:
        break;
    }
    const QString grund = r.timedOut ? GrundKeineAntwort(grenze)
                          : r.crashed ? GrundAbsturz()
                                      : GrundBeschaedigteDaten();
    LogDBLib(QStringLiteral("Datenbank-Datei geprüft: beschädigt: ") + grund + u' ' + r.detail);
    Meldung(DatenbankBeschaedigtText(Datei, grund, r.detail));
    return false;
}

} // namespace

bool MitDB_Verbinden()
{
    LogDBLib(QStringLiteral("MitDB_Verbinden 1"));
    const bool eingerichtet = FDatConn && FDatConn->Verbindung.Vollstaendig;
    const bool embedded = !eingerichtet || FDatConn->Verbindung.Embedded();
    if (embedded)
        LogDBLib(QStringLiteral("MitDB_Verbinden 4  Kein Servername: Embedded-Engine"));
    else
        LogDBLib(QStringLiteral("MitDB_Verbinden 5  Servername: ") + VerbindungsDaten.DBServerName);

    // The password never reaches the log.
    LogDBLib(QStringLiteral("FDConn Parameter:\r\n") + (FDatConn ? FDatConn->ParameterFuerLog() : QString()));
    EngineStartAbwarten();
    if (eingerichtet && embedded && !DatenbankDateiPruefen(FDatConn->Verbindung.DatenbankDatei))
        return false;

    LogDBLib(QStringLiteral("MitDB_Verbinden 6  Versuche Verbindung  FDatConn.DriverLink_FB30.VendorLib: ")
        + (FDatConn ? FDatConn->VendorLib : QString()));
    std::optional<data::DbError> fehler;
    try {
        if (!eingerichtet)
            throw data::DbError(QStringLiteral("Die Datenbankverbindung wurde nicht eingerichtet."));
        {
            // Opening is watched, not cancelled: there is no attachment yet to cancel.
            const data::CallLimit grenze(nullptr, FDatConn->Start().PruefZeitMs, false);
            FDatConn->Verbinden();
        }
        LogDBLib(QStringLiteral("Datenbank-Verbindung gelungen"));
    } catch (const data::DbError& e) {
        fehler = e;
        Meldung(e.message());
        LogDBLib(QStringLiteral("Datenbank-Verbindung fehlgeschlagen"));
    } catch (const std::exception& e) {
        Meldung(QString::fromUtf8(e.what()));
        LogDBLib(QStringLiteral("Datenbank-Verbindung fehlgeschlagen"));
    }

    if (eingerichtet && FDatConn->FDConn->isConnected())
        return true;

    const QString nl = QStringLiteral("\r\n");
    const QString datenbankText =
        MeldungMitWerten(QStringLiteral("Es konnte nicht mit der in der @@Korvantis.ini genannten Datenbank verbunden werden."),
                         DatConnProgrammOrdner())
        + nl + QStringLiteral("Prüfen Sie ob die Datenbank (Korvantis.fdb) existiert und von Ihrem System aus erreichbar ist.")
        + nl + nl
        + MeldungFuellen(QStringLiteral("Bitte prüfen Sie in der @@ die Angaben \"Server Name\" und \"DB Ordner Server\" "
                                          "(der Datenbank-Ordner, wie ihn der Server sieht)."), {IniDateiText()})
        + nl + Ende;
    const bool anmeldungAbgelehnt = fehler && fehler->sqlState() == QStringLiteral("28000");

    if (embedded) {
        if (fehler && data::isHeldByOtherEngine(*fehler)) {
            ServerHaeltDatenbankMelden(eingerichtet ? FDatConn->Verbindung.DatenbankDatei : QString());
        } else if (EmbeddedDateienVorhanden()) {
            Meldung(datenbankText);
        } else {
            Meldung(QStringLiteral("Die für das Embedded-Datenbank-Management notwendigen Dateien sind auf Ihrem System "
                                   "noch nicht vorhanden.")
                    + nl + QStringLiteral("Sprechen Sie bitte den Hersteller von Korvantis an.") + nl + Ende);
        }
        return false;
    }

    const QString computer = VerbindungsDaten.DBServerName;
    if (anmeldungAbgelehnt) {
        Meldung(MeldungFuellen(QStringLiteral("Der Datenbankserver @@ hat die Anmeldung abgelehnt: das Passwort des "
                                                "Benutzers SYSDBA wurde nicht angenommen."), {computer})
                + nl
                + MeldungFuellen(QStringLiteral("Tragen Sie das Passwort des Servers in der @@ bei \"Firebird Passwort\" ein "
                                                  "oder geben Sie es in der Umgebungsvariablen KORVANTIS_FB_PASSWORT an."), {IniDateiText()})
                + nl + Ende);
    } else if (FDatConn->Verbindung.ServerStatus == os::kServerRunning) {
        // The server answers, so the database itself is what cannot be reached.
        Meldung(datenbankText);
    } else if (EmbeddedDateienVorhanden()) {
        Meldung(MeldungMitWerten(ServerText, FirebirdDienstName, computer) + nl
                + QStringLiteral("Ein Datenbankzugriff ist nicht möglich."));
        Meldung(EmbeddedHinweis
                + QStringLiteral("\r\nDie für das Embedded-Datenbank-Management notwendigen Dateien sind auf Ihrem "
                                 "System bereits vorhanden.\r\nSprechen Sie bitte den Hersteller von Korvantis an.\r\n\r\n"
                                 "Wenn Sie mit dem Embedded-Datenbank-Management arbeiten möchten, darf (das ist jedoch "
                                 "bei Ihnen der Fall) in der korvantis.ini kein Servername angegeben sein."));
    } else {
        Meldung(MeldungMitWerten(ServerText, FirebirdDienstName, computer) + nl
                + QStringLiteral("Ein Datenbankzugriff ist nicht möglich.") + nl
                + QStringLiteral("Der Firebird-Datenbankserver läuft idR als Dienst, zu finden im Taskmanager auf der Registerkarte Dienste.")
                + nl + nl + EmbeddedHinweis + nl
                + QStringLiteral("Die für das Embedded-Datenbank-Management notwendigen Dateien sind auf Ihrem System noch nicht vorhanden.")
                + nl + QStringLiteral("Sprechen Sie bitte den Hersteller von Korvantis an."));
    }
    return false;
}

void DatenbankPruefungStarten(const DatConnStart& Start)
{
    QString lokal;
    const QString datei = EmbeddedDatenbankDateiVorab(Start, &lokal);
    if (datei.isEmpty())
        return;
    if (!g_engineStart.valid() && !data::FbClient::isLoaded()) {
        const QString ordner = OhneEndBackslash(QFileInfo(ProgrammPfadDesStarts(Start)).absolutePath());
        g_engineStart = std::async(std::launch::async, [ordner] { data::startEmbeddedEngine(ordner); });
    }
    if (!StempelUrteil(datei, lokal).Abweichung.isEmpty())
        DateiPruefungFuer(datei, Start);
}

void DatenbankPruefungBeenden()
{
    g_pruefung.reset();
    EngineStartAbwarten();
}

void DatenbankPruefungStarten()
{
    if (!FDatConn || !FDatConn->Verbindung.Vollstaendig || !FDatConn->Verbindung.Embedded()) {
        // A server opens the file; a check begun ahead for the embedded engine has no use.
        DatenbankPruefungBeenden();
        return;
    }
    const QString datei = FDatConn->Verbindung.DatenbankDatei;
    if (QFileInfo(datei).isFile() && !StempelUrteil(datei, DatenOrdnerLokal).Abweichung.isEmpty())
        DateiPruefungFuer(datei, FDatConn->Start());
}

namespace {

// Ends the frozen state of the file the background check copies, once; a transaction of the user
// still open is left to end first, unless the program closes.
void HintergrundKopieFreigeben(bool Beenden = false)
{
    THintergrundPruefung* h = g_hintergrund.get();
    if (!h || !h->Eingefroren)
        return;
    data::Connection* c = SQLVerbindung();
    if (!c || !c->isConnected())
        return;
    if (c->activeTransaction() && !Beenden) {
        QTimer::singleShot(200, [] { HintergrundKopieFreigeben(); });
        return;
    }
    try {
        DatenbankdateiAuftauen();
        h->Eingefroren = false;
        LogDBLib(QStringLiteral("Hintergrundprüfung: Datenbank-Datei kopiert und wieder freigegeben"));
    } catch (const std::exception& e) {
        LogDBLib(QStringLiteral("Hintergrundprüfung: Datenbank-Datei nicht freigegeben: ") + data::errorMessage(e));
    }
}

void HintergrundErgebnis(const data::FileCheckResult& r)
{
    THintergrundPruefung* h = g_hintergrund.get();
    if (!h)
        return;
    HintergrundKopieFreigeben();
    QFile::remove(h->Kopie);
    switch (r.verdict) {
    case data::FileCheckVerdict::Ok:
        LogDBLib(QStringLiteral("Hintergrundprüfung aller Tabellen: in Ordnung"));
        // A full check: the next clean close stamps the file with it.
        if (g_stempel && g_stempel->Datei == h->Datei)
            g_stempel->LetztePruefung = QDateTime::currentDateTimeUtc();
        return;
    case data::FileCheckVerdict::Damaged:
        break;
    default:
        // Nothing found against the file: the copy could not be made or opened.
        LogDBLib(QStringLiteral("Hintergrundprüfung aller Tabellen: nicht ausgeführt: ") + r.detail);
        return;
    }
    const QString grund = r.timedOut ? GrundKeineAntwort(h->Prozess.timeoutMs())
                          : r.crashed ? GrundAbsturz()
                                      : GrundBeschaedigteDaten();
    LogDBLib(QStringLiteral("Hintergrundprüfung aller Tabellen: beschädigt: ") + grund + u' ' + r.detail);
    // A damaged file is never stamped healthy at its close.
    data::noteDamage();
    Meldung(DatenbankSchadenGefundenText(h->Datei, grund, r.detail));
}

} // namespace

void HintergrundPruefungStarten()
{
    if (g_hintergrund || !g_stempel || !g_stempel->UnsauberBeendet || !FDatConn || !FDatConn->Verbindung.Embedded())
        return;
    const QString datei = FDatConn->Verbindung.DatenbankDatei;
    if (datei != g_stempel->Datei)
        return;
    const QString pruefer = PruefProgrammFinden(FDatConn->Start());
    if (pruefer.isEmpty())
        return;
    auto h = std::make_unique<THintergrundPruefung>();
    h->Datei = datei;
    h->Kopie = MitEndBackslash(g_stempel->LokalerOrdner) + HintergrundKopieName;
    try {
        // A program that ended while the file was frozen left it so.
        if (DatenbankdateiEingefroren())
            DatenbankdateiAuftauen();
        DatenbankdateiEinfrieren();
        h->Eingefroren = true;
    } catch (const std::exception& e) {
        LogDBLib(QStringLiteral("Hintergrundprüfung nicht begonnen: ") + data::errorMessage(e));
        return;
    }
    LogDBLib(QStringLiteral("Hintergrundprüfung aller Tabellen nach unsauberem Beenden: ") + datei);
    g_hintergrund = std::move(h);
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(HintergrundPruefungBeenden);
        qAddPostRoutine(HintergrundPruefungBeenden);
    }
    g_hintergrund->Prozess.startCopyCheck(pruefer, OhneEndBackslash(QFileInfo(ProgrammPfadDesStarts(FDatConn->Start())).absolutePath()),
                                          datei, g_hintergrund->Kopie, HintergrundPruefZeitMs,
                                          [] { HintergrundKopieFreigeben(false); },
                                          [](const data::FileCheckResult& r) { HintergrundErgebnis(r); });
}

void HintergrundPruefungBeenden()
{
    if (!g_hintergrund)
        return;
    // The file is never left frozen by a program that closes.
    HintergrundKopieFreigeben(true);
    const QString kopie = g_hintergrund->Kopie;
    g_hintergrund.reset();
    QFile::remove(kopie);
}

bool HintergrundPruefungLaeuft()
{
    return g_hintergrund && !g_hintergrund->Prozess.finished();
}

QString OffeneEmbeddedDatei()
{
    if (FDatConn && FDatConn->Verbindung.Vollstaendig && FDatConn->Verbindung.Embedded() && FDatConn->FDConn
        && FDatConn->FDConn->isConnected())
        return FDatConn->Verbindung.DatenbankDatei;
    return {};
}

void DatenbankSauberGeschlossen(const QString& Datei, const QString& LokalerOrdner)
{
    if (data::damageReported()) {
        LogDBLib(QStringLiteral("Datenbank-Datei nicht gestempelt: die Datenbank meldete beschädigte Daten"));
        return;
    }
    // Only a full check vouches for the file: without one (no checking program) none is stamped.
    if (!g_stempel || g_stempel->Datei != Datei || !g_stempel->LetztePruefung.isValid())
        return;
    if (PruefstempelSchreiben(LokalerOrdner, Datei, g_stempel->LetztePruefung))
        LogDBLib(QStringLiteral("Datenbank-Datei nach sauberem Beenden gestempelt: ") + Datei);
    else
        LogDBLib(QStringLiteral("Datenbank-Datei nicht gestempelt: ") + PruefstempelPfad(LokalerOrdner));
}

QString GrundBeschaedigteDaten()
{
    return QStringLiteral("Die Datenbank-Engine meldet beschädigte Daten.");
}

QString GrundKeineAntwort(int GrenzeMs)
{
    return MeldungFuellen(QStringLiteral("Das Öffnen wurde nach @@ Sekunden abgebrochen, weil die Datenbank-Engine "
                                         "nicht mehr antwortete."),
                          {QString::number((GrenzeMs + 999) / 1000)});
}

QString GrundAbsturz()
{
    return QStringLiteral("Beim Öffnen ist die Datenbank-Engine abgestürzt.");
}

QString DatenbankBeschaedigtText(const QString& Datei, const QString& Grund, const QString& Detail)
{
    QString text = MeldungFuellen(QStringLiteral("Die Datenbank @@ ist beschädigt und kann nicht geöffnet werden."), {Datei})
        + QStringLiteral("\r\n") + Grund + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Bitte lassen Sie die Integrität der Datenbank-Datei prüfen und reparieren "
                         "(Firebird: gfix -validate -full) oder stellen Sie die Datenbank aus der letzten Sicherung wieder her.")
        + QStringLiteral("\r\n") + Ende;
    if (!Detail.isEmpty())
        text += QStringLiteral("\r\n\r\nMeldung der Datenbank-Engine:\r\n") + Detail;
    return text;
}

QString DatenbankSchadenGefundenText(const QString& Datei, const QString& Grund, const QString& Detail)
{
    QString text = MeldungFuellen(QStringLiteral("Die Prüfung aller Tabellen im Hintergrund hat gezeigt: die Datenbank @@ "
                                                 "ist möglicherweise beschädigt."), {Datei})
        + QStringLiteral("\r\n") + Grund + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Bitte lassen Sie die Integrität der Datenbank-Datei prüfen und reparieren "
                         "(Firebird: gfix -validate -full) oder stellen Sie die Datenbank aus der letzten Sicherung wieder her, "
                         "bevor Sie weitere Daten erfassen.");
    if (!Detail.isEmpty())
        text += QStringLiteral("\r\n\r\nMeldung der Datenbank-Engine:\r\n") + Detail;
    return text;
}

// ---------------------------------------------------------------------------------------------

QString DatenbankTypName(int Typ)
{
    return Typ == 1 ? QStringLiteral("Firebird") : QStringLiteral("unbekannt");
}

QString DatenbankTypKennung(int Typ)
{
    return Typ == 1 ? QStringLiteral("fdb") : QString();
}

int DatenbankTypDerVerbindung(const QString& TreiberName)
{
    return TextTrimmen(TreiberName).left(2).compare(QStringLiteral("FB"), Qt::CaseInsensitive) == 0 ? 1 : 2;
}

} // namespace korv
