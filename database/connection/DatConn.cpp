/*
 * Sets up the program's one database connection from the settings file, the environment and the
 * state of the computer, then opens and closes it on demand. DatConnErzeugen replaces an earlier
 * instance and runs FormCreate, which starts VerbindungEinrichten for the main program. That fills
 * the shared record VerbindungsDaten, from which the parameter builders, the server query and
 * FirebirdPasswort take their values. Verbinden refuses to open until the record is marked
 * Vollstaendig, which happens only near the end of the set-up. Helpers look the instance up
 * through FDatConn, so the pointer must be set before the set-up runs.
 */
#include "database/connection/DatConn.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/Zahlformat.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/CallLimit.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/Services.h"
#include "platform/os/IniFile.h"
#include "platform/os/SystemInfo.h"
#include "platform/dialog/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>
#include <link.h>
#include <utility>

namespace korv {

namespace {

const QString ProgrammEndeText = QStringLiteral("Das Programm muss deshalb nun beendet werden.");


void LogDatConn(const QString& text)
{
    LogZeileSchreiben(text, true, 1);
}

// This computer's name compared with a given one; a system that cannot name itself makes every
// named computer another one.
bool Anderer(const QString& name)
{
    try {
        return AndererArbeitsplatz(name);
    } catch (const std::exception&) {
        // A blank name still means this computer here, so an empty server name keeps choosing
        // local handling even when the comparison throws.
        return !TextLeer(name);
    }
}

QString MitSchraegstrich(const QString& ordner)
{
    return MitEndBackslash(ordner);
}

// The environment's password, else the settings file's, else the default.
QString PasswortAus(const QString& ausIni)
{
    // The environment's value is used exactly as it stands, blanks included; only an unset or
    // empty variable falls through.
    const QString umgebung = qEnvironmentVariable("KORVANTIS_FB_PASSWORT");
    if (!umgebung.isEmpty())
        return umgebung;
    // A settings value of blanks only counts as none, and blanks around a real one are cut.
    if (!TextLeer(ausIni))
        return TextTrimmen(ausIni);
    return FirebirdPasswortStandard;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TFDatConn::TFDatConn(const DatConnStart& Start, QObject* Parent)
    : QObject(Parent)
    , start_(Start)
{
    // The destructor builds its log line from this name.
    setObjectName(QStringLiteral("FDatConn"));
    // The resolved path is written back, so that the folder taken below and the name test in
    // FormCreate refer to the same file.
    start_.ProgrammPfad = ProgrammPfadDesStarts(start_);
    programmOrdner_ = MitEndBackslash(QFileInfo(start_.ProgrammPfad).absolutePath());
    // A new connection object has set up nothing yet.
    Verbindung.EinrichtungVergessen();

    // The connection must exist before the two datasets, which take it in their constructors.
    FDConn = new data::Connection(this);
    FDConn->setObjectName(QStringLiteral("FDConn"));
    FDQuery = new data::Dataset(FDConn, this);
    FDQuery->setObjectName(QStringLiteral("FDQuery"));
    FDTable = new data::Dataset(FDConn, this);
    FDTable->setObjectName(QStringLiteral("FDTable"));
    FDConn->connect(FDConn, &data::Connection::beforeConnect, [] { LogDatConn(QStringLiteral("DB FDConnBeforeConnect")); });
    FDConn->connect(FDConn, &data::Connection::afterConnect, [] { LogDatConn(QStringLiteral("DB FDConnAfterConnect")); });
    FDConn->connect(FDConn, &data::Connection::afterDisconnect, [] { LogDatConn(QStringLiteral("DB FDConnAfterDisconnect")); });
    FDConn->connect(FDConn, &data::Connection::error, [] { LogDatConn(QStringLiteral("DB FDConnError")); });
    // Only an open link can be lost; a failed first attempt is reported as an error alone.
    FDConn->connect(FDConn, &data::Connection::lost, this, [this] {
        if (FDConn->isConnected())
            LogDatConn(QStringLiteral("DB FDConnLost"));
    });
}

// FDConn itself is not deleted here: as a child of this object it goes with the QObject base,
// after this body has ended.
TFDatConn::~TFDatConn()
{
    LogDatConn(objectName() + QStringLiteral(".close 1"));
    // The SQL routines must not keep a connection that is gone.
    if (SQLVerbindung() == FDConn)
        SQLDatenbankSetzen(nullptr);
    // Datasets first: they hold statements of the connection.
    delete FDQuery;
    delete FDTable;
    // A damaged page can keep the engine in its detach for ever.
    const data::CallLimit grenze(nullptr, start_.PruefZeitMs, false);
    // Closed here because the time limit above lasts only to the end of this body; left to the
    // base class, the detach would run without it.
    FDConn->close();
}

// Reports a problem that ends the set-up. It neither throws nor leaves the caller, so each caller
// must return right after it; the start-up learns of the problem through IniDatenAusreichend.
void TFDatConn::FehlerMelden(const QString& Text)
{
    ui::DialogService::information(Text);
    Verbindung.IniDatenAusreichend = false;
}

void TFDatConn::FormCreate()
{
    LogDatConn(QStringLiteral("DatConn.Create 1"));
    LogDatConn(QStringLiteral("Suchen nach FB dll:") + programmOrdner_ + ClientBibliothekName);
    LogDatConn(QStringLiteral("DatConn.Create 2"));
    // A first assumption that is not tested for existence. The set-up builds it again and may
    // replace it with the system's library; in a program of another name it stays as it is.
    VendorLib = programmOrdner_ + ClientBibliothekName;
    LogDatConn(QStringLiteral("3 Suche Firebird-Server-Bibliothek: ") + VendorLib);

    // The whole file name must match: "korvantis" passes, "KorvantisTest" does not. Without the
    // set-up Vollstaendig keeps the false from the constructor, and Verbinden then throws.
    if (QFileInfo(start_.ProgrammPfad).fileName().compare(HauptprogrammName, Qt::CaseInsensitive) == 0)
        VerbindungEinrichten();

    // The timer reads a global setting and so may open the connection already; its failure is
    // shown and the start-up goes on (connecting explains it again).
    try {
        Shell().TimerFuerFDQaktualisierungEinstellen();
    } catch (const data::DbError& e) {
        ui::DialogService::error(e.message());
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

// Runs the numbered steps in order, as later ones read what earlier ones stored. A missing client
// library, one that is too old, or a missing database folder ends it early with Vollstaendig still
// false. A folder that cannot be created in step 9 or 10 is only reported, and the value set in
// step 1 stays in force.
void TFDatConn::VerbindungEinrichten()
{
    // 1
    StartbildInfo(QStringLiteral("Initialisierungen DB Ordner"));
    Verbindung.DatenbankTyp = 1;
    // Stays in force when step 9 cannot create the configured folder; step 13 then tests this one,
    // and the database path is built from it.
    Verbindung.DBOrdnerServer = OhneEndBackslash(programmOrdner_);
    // Stays in force when the local data folder cannot be created in step 10.
    Verbindung.DatenOrdnerLokalGeprueft = QDir::homePath() + QStringLiteral("/korvantis");
    Verbindung.DBDateiName = QStringLiteral("Korvantis");
    DeutscheFormateSetzen();

    // 2
    QString dbOrdner, serverName, iniPasswort;
    DatenOrdnerLokal.clear();
    // A repeated set-up must not keep the password or the Vollstaendig of the run before, or an
    // early return would leave the old settings open for connecting.
    Verbindung.EinrichtungVergessen();
    LogDatConn(QStringLiteral("DatConn.create  ini-Datei lesen..."));
    StartbildInfo(QStringLiteral("Ini-Datei lesen"));
    const QString dbTypText = QStringLiteral("Firebird");
    const QString dbNameText = QStringLiteral("Korvantis");

    // 3
    QString pfad;
    // The path is filled even when nothing was found, so only the result tells whether it may go
    // into IniDatei.
    const bool gefunden = EinstellungsdateiFinden(programmOrdner_, pfad);

    // 4
    const QString programmOrdnerOhne = OhneEndBackslash(programmOrdner_);
    if (gefunden) {
        Verbindung.IniDatei = pfad;
        const QString db = QStringLiteral("DB");
        // False also for a key whose value is blank, so an entry left empty leads to the program
        // folder just like a missing one.
        if (IniWertLesen(pfad, db, QStringLiteral("DB Ordner Server"), dbOrdner)) {
            LogDatConn(QStringLiteral("5 DatConn  Inidatei: DBpfad: ") + dbOrdner);
        } else {
            dbOrdner = programmOrdnerOhne;
            LogDatConn(QStringLiteral("DatConn.create  DBpfad: ") + dbOrdner);
        }
        QString lokal;
        if (IniWertLesen(pfad, db, QStringLiteral("Daten Lokal"), lokal)) {
            DatenOrdnerLokal = lokal;
            LogDatConn(QStringLiteral("DatConn  Inidatei:  DatenPfadLokal: ") + lokal);
        } else {
            DatenOrdnerLokal = programmOrdnerOhne;
            LogDatConn(QStringLiteral("DatConn.create  DatenPfadLokal: ") + DatenOrdnerLokal);
        }
        // The result is not needed: a missing key leaves the name empty, and that selects the
        // embedded engine.
        IniWertLesen(pfad, db, QStringLiteral("Server Name"), serverName);
        // Blanks around a name are no part of it, and a name of blanks only is no name.
        serverName = TextTrimmen(serverName);
        LogDatConn(QStringLiteral("DatConn.create  ServerName: ") + serverName);
        // Unlike the values read before it, this one is not written to the log.
        IniWertLesen(pfad, db, IniSchluesselFirebirdPasswort, iniPasswort);
    } else {
        dbOrdner = programmOrdnerOhne;
        DatenOrdnerLokal = programmOrdnerOhne;
        serverName.clear();
        LogDatConn(QStringLiteral("DatConn.create (Inidatei nicht gefunden) DBpfad        : ") + dbOrdner);
        LogDatConn(QStringLiteral("DatConn.create (Inidatei nicht gefunden) DatenPfadLokal: ") + DatenOrdnerLokal);
        LogDatConn(QStringLiteral("DatConn.create (Inidatei nicht gefunden) Servername    : ") + serverName);
    }

    // 5
    LogDatConn(QStringLiteral("DatConn.create 1 DBpfad        : ") + dbOrdner);
    LogDatConn(QStringLiteral("DatConn.create 1 DatenPfadLokal: ") + DatenOrdnerLokal);
    LogDatConn(QStringLiteral("DatConn.create 1 Servername    : ") + serverName);

    // 6
    if (TextTrimmen(dbTypText).toLower() == QStringLiteral("firebird"))
        Verbindung.DatenbankTyp = 1;

    // 7: the client library beside the program, else the one the system's loader finds.
    VendorLib = programmOrdner_ + ClientBibliothekName;
    LogDatConn(QStringLiteral("2 Suche Firebird-Server-Bibliothek: ") + VendorLib);
    if (!QFileInfo::exists(VendorLib)) {
        // An unset option asks the loader, while an option set to an empty text states that the
        // system has no library and leads straight to the message below.
        const QString system = start_.SystemClientBibliothek ? *start_.SystemClientBibliothek
                                                             : SystemClientBibliothekFinden();
        if (system.isEmpty() || !QFileInfo::exists(system)) {
            LogDatConn(QStringLiteral("FB dll existiert nicht: ") + VendorLib);
            FehlerMelden(MeldungMitWerten(QStringLiteral("Die Datei  @@  wurde im Ordner  @@  nicht gefunden. "
                                                         "Bitte kopieren Sie sie dort hin und starten  @@  dann neu.  "),
                                          ClientBibliothekName, programmOrdner_, HauptprogrammName)
                         + QStringLiteral("\r\n") + ProgrammEndeText);
            return;
        }
        VendorLib = system;
        LogDatConn(QStringLiteral("2 Firebird-Server-Bibliothek des Systems: ") + VendorLib);
    }
    const QString version = TextTrimmen(ClientBibliothekVersion(VendorLib));
    // "3.0.11.33637" gives 3 and passes, "2.5.9.27139" gives 2 and is refused. A text without
    // leading digits gives 0 and is refused as well.
    if (VersionHauptnummer(version) < 3) {
        FehlerMelden(MeldungMitWerten(QStringLiteral("Die Datei @@ wurde im Ordner @@ gefunden. Sie wird in "
                                                     "einer Version ab @@ benötigt, hat jedoch die Version @@."),
                                      ClientBibliothekName, MitSchraegstrich(QFileInfo(VendorLib).absolutePath()),
                                      QStringLiteral("3"), version)
                     + QStringLiteral("\r\n") + ProgrammEndeText);
        return;
    }

    // 8
    StartbildInfo(QStringLiteral("Server..."));
    // Must be stored before step 14, where EinPlatzSystemErmitteln decides from it, and must be
    // trimmed: Embedded() tests for an empty text and EinPlatzSystemErmitteln for a blank one, so
    // a name of blanks would make the two disagree.
    Verbindung.DBServerName = serverName;

    // 9: a folder on another computer cannot be tested from here.
    if (Anderer(serverName)) {
        Verbindung.DBOrdnerServer = dbOrdner;
    } else {
        QString ordner = dbOrdner;
        if (OrdnerPruefenUndAnlegen(ordner, QStringLiteral("Ordner in dem sich die Datenbank befindet"), true))
            Verbindung.DBOrdnerServer = OhneEndBackslash(ordner);
        else
            ui::DialogService::information(
                MeldungMitWerten(QStringLiteral("Der Ordner  @@  konnte nicht erstellt werden."), ordner));
    }

    // 10
    StartbildInfo(QStringLiteral("DB Ordner lokal"));
    {
        QString ordner = DatenOrdnerLokal;
        if (OrdnerPruefenUndAnlegen(ordner, QStringLiteral("Lokaler Datenordner"), true))
            Verbindung.DatenOrdnerLokalGeprueft = ordner;
        else
            ui::DialogService::information(
                MeldungMitWerten(QStringLiteral("Der Ordner  @@  konnte nicht erstellt werden."), ordner));
    }

    // 11
    QString name = TextTrimmen(dbNameText);
    // Cuts an extension at the first dot: "Daten.fdb" would give "Daten", while ".fdb" would give
    // nothing and keep the name from step 1. The fixed name above has no dot and passes unchanged.
    const qsizetype punkt = name.indexOf(u'.');
    if (punkt >= 0)
        name.truncate(punkt);
    if (!name.isEmpty())
        Verbindung.DBDateiName = name;

    // 12
    StartbildInfo(QStringLiteral("Suche nach DB..."));
    // Needs the folder from step 9 and the base name from step 11, so it cannot move further up.
    const QString dbDatei = DateiPfadBilden(Verbindung.DBOrdnerServer, Verbindung.DBDateiName, QStringLiteral("fdb"), false);

    // 13: only the folder is tested here; a missing file is met when connecting.
    if (!Anderer(serverName) && !QFileInfo(Verbindung.DBOrdnerServer).isDir()) {
        FehlerMelden(MeldungMitWerten(QStringLiteral("Der @@Ordner existiert nicht.  @@ "), QStringLiteral("Datenbank-"),
                                      Verbindung.DBOrdnerServer)
                     + QStringLiteral("\r\n") + ProgrammEndeText);
        return;
    }

    // 14
    StartbildInfo(QStringLiteral("DB Parameter setzen"));
    LogDatConn(QStringLiteral("DB Parameter setzen"));
    DriverName = QStringLiteral("FB");
    // File, password and server decision are stored before Vollstaendig becomes true, because
    // Verbinden, FuerLog and FirebirdPasswort take that flag as leave to use them.
    Verbindung.DatenbankDatei = dbDatei;
    Verbindung.Passwort = PasswortAus(iniPasswort);
    // The result is ignored because the decision is kept in the record; with a named server this
    // call also queries that server.
    EinPlatzSystemErmitteln();
    Verbindung.Vollstaendig = true;
    FDConn->setParams(Verbindung.VerbindungsParameter());

    // 15
    StartbildInfo(QStringLiteral("DB Parameter setzen fertig"));
    LogDatConn(QStringLiteral("DB Parameter setzen fertig"));
}

// Leaves the folders, the server name, the port and IniDatenAusreichend alone. The set-up does not
// turn IniDatenAusreichend back to true either; DatConnGlobaleZuruecksetzen does.
void TVerbindungsDaten::EinrichtungVergessen()
{
    IniDatei.clear();
    DatenbankDatei.clear();
    Passwort.clear();
    ServerStatus = os::kServerUnknown;
    Vollstaendig = false;
}

QString TVerbindungsDaten::ServerAdresse() const
{
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function that takes a computer name.
    const QString host = korv::ServerAdresse(DBServerName);
    // For another computer "dbhost" the usual port gives "dbhost" alone, and port 3060 gives
    // "dbhost/3060".
    return FirebirdServerPort == os::kFirebirdPort
        ? host
        : host + u'/' + QString::number(FirebirdServerPort);
}

// The form of the database text selects the engine: a bare path is opened by the embedded one, a
// path behind "host:" goes to a server.
data::ConnectionParams TVerbindungsDaten::VerbindungsParameter() const
{
    data::ConnectionParams p;
    p.user = QStringLiteral("SYSDBA");
    if (Embedded()) {
        // The embedded engine checks no password; none is handed on where it is not needed.
        p.database = DatenbankDatei;
    } else {
        // For example "dbhost:/srv/daten/Korvantis.fdb". This computer's own name becomes
        // "localhost:" and so still goes through the server, not through the embedded engine.
        p.database = ServerAdresse() + u':' + DatenbankDatei;
        p.password = Passwort;
    }
    return p;
}

data::ServiceParams TVerbindungsDaten::DienstParameter() const
{
    data::ServiceParams p;
    p.user = QStringLiteral("SYSDBA");
    // Set in both modes, unlike in VerbindungsParameter, which hands the password on only to a
    // server.
    p.password = Passwort;
    // The host stays unset for the embedded engine; that is what tells the two targets apart.
    if (!Embedded())
        p.host = ServerAdresse();
    return p;
}

QString TVerbindungsDaten::FuerLog() const
{
    // Before the set-up has come through, the record may be half filled, so nothing is listed.
    if (!Vollstaendig)
        return {};
    QStringList z;
    z << QStringLiteral("Database=") + DatenbankDatei;
    if (!Embedded())
        z << QStringLiteral("Server=") + DBServerName << QStringLiteral("Adresse=") + ServerAdresse();
    // The number of asterisks is fixed and does not reflect the length of the password.
    z << (Embedded() ? QStringLiteral("Protocol=Local") : QStringLiteral("Protocol=TCPIP"))
      << QStringLiteral("User_Name=SYSDBA") << QStringLiteral("Password=*****");
    return z.join(QStringLiteral("\r\n"));
}

void TFDatConn::Verbinden()
{
    // Checked before FDConn is touched, so a set-up that ended early cannot lead to opening with
    // partial parameters.
    if (!Verbindung.Vollstaendig)
        throw data::DbError(QStringLiteral("Die Datenbankverbindung wurde nicht eingerichtet."));
    // Built anew from the record for each attempt, so that a change made since the set-up takes
    // effect.
    FDConn->setParams(Verbindung.VerbindungsParameter());
    FDConn->open();
}

// ---------------------------------------------------------------------------------------------

void DatConnErzeugen(const DatConnStart& Start)
{
    // The old instance must go first: the assignment below would lose its pointer, and the new
    // constructor clears the record both share.
    DatConnFreigeben();
    // Released by DatConnFreigeben, at the latest when the application object goes: never by a
    // static destructor, which would run after the client library has shut down. Registered once
    // per application object, however often the connection is made.
    if (QCoreApplication::instance()) {
        // Qt does not check for duplicates when a routine is added, so an earlier entry is taken
        // out first; removing one that was not registered does nothing.
        qRemovePostRoutine(DatConnFreigeben);
        qAddPostRoutine(DatConnFreigeben);
    }
    FDatConn = new TFDatConn(Start);
    // Runs after FDatConn is assigned, not in the constructor: DatConnProgrammOrdner and
    // EinPlatzSystemErmitteln would otherwise find a null pointer and pass over the program folder
    // and the Firebird root given in Start.
    FDatConn->FormCreate();
}

// May be called repeatedly, for instance by hand and later as post routine: the second call
// deletes a null pointer, which has no effect.
void DatConnFreigeben()
{
    // Null before the object goes: its destructor's routines must not find it any more.
    delete std::exchange(FDatConn, nullptr);
}

void DatConnGlobaleZuruecksetzen()
{
    // What the connection object's set-up found stays with it until the next one.
    TVerbindungsDaten& v = VerbindungsDaten;
    // The values here repeat the member defaults of TVerbindungsDaten and have to change together
    // with them.
    v.DatenbankTyp = 1;
    v.DBOrdnerServer.clear();
    DatenOrdnerLokal.clear();
    v.DatenOrdnerLokalGeprueft.clear();
    v.DBDateiName = QStringLiteral("Korvantis");
    v.DBServerName.clear();
    v.EinPlatzSystem = false;
    v.IniDatenAusreichend = true;
}

QString DatConnProgrammOrdner()
{
    return FDatConn ? FDatConn->ProgrammOrdner() : korv::ProgrammOrdner();
}

bool EinstellungsdateiFinden(const QString& ProgrammOrdner, QString& Pfad)
{
    const QString ausUmgebung = TextTrimmen(qEnvironmentVariable("KORVANTIS_INI"));
    if (ausUmgebung.isEmpty())
        return IniDateiSuchen(ProgrammOrdner, IniDateiStandardName, Pfad, true);
    // A file named by the environment replaces the search altogether. If it is missing, the result
    // is false, with no fallback to the program folder, and Pfad names the missing file for the
    // caller.
    Pfad = ausUmgebung;
    return QFileInfo(Pfad).isFile();
}

QString ProgrammPfadDesStarts(const DatConnStart& Start)
{
    if (!Start.ProgrammPfad.isEmpty())
        return Start.ProgrammPfad;
    // applicationFilePath needs an application object; before there is one, the kernel's link to
    // the running executable is resolved instead.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// Repeats the choices of VerbindungEinrichten without writing to the record or creating anything.
// A change to the keys, defaults or file name there has to be made here too, or the two will name
// different files.
QString EmbeddedDatenbankDateiVorab(const DatConnStart& Start, QString* LokalerOrdner)
{
    const QFileInfo programm(ProgrammPfadDesStarts(Start));
    // Returns before LokalerOrdner is written, so in another program the caller's text stays
    // unchanged.
    if (programm.fileName().compare(HauptprogrammName, Qt::CaseInsensitive) != 0)
        return {};
    const QString ordner = MitEndBackslash(programm.absolutePath());
    QString ini, dbOrdner, server, lokal;
    // Without a settings file all three values stay empty, which means the embedded engine with
    // its database in the program folder.
    if (EinstellungsdateiFinden(ordner, ini)) {
        IniWertLesen(ini, QStringLiteral("DB"), QStringLiteral("DB Ordner Server"), dbOrdner);
        IniWertLesen(ini, QStringLiteral("DB"), QStringLiteral("Server Name"), server);
        IniWertLesen(ini, QStringLiteral("DB"), QStringLiteral("Daten Lokal"), lokal);
    }
    // As the set-up takes it: without a value the program folder.
    if (LokalerOrdner)
        *LokalerOrdner = lokal.isEmpty() ? OhneEndBackslash(ordner) : lokal;
    // LokalerOrdner is already filled at this point, so the caller gets it for a server
    // configuration as well.
    if (!TextLeer(server))
        return {};
    if (TextLeer(dbOrdner))
        dbOrdner = ordner;
    const QString datei = DateiPfadBilden(OhneEndBackslash(TextTrimmen(dbOrdner)), QStringLiteral("Korvantis"),
                                          QStringLiteral("fdb"), false);
    // Stricter than the set-up, which tests only the folder: here the file itself must exist.
    return QFileInfo(datei).isFile() ? datei : QString();
}

// Tries the exact name first and other settings files only when allowed. When nothing is found,
// Pfad still names the expected file, which callers can use in a message.
bool IniDateiSuchen(const QString& Ordner, const QString& DateiName, QString& Pfad, bool alleIniErlaubt)
{
    QString basis = TextTrimmen(Ordner);
    if (basis.isEmpty() || !QFileInfo(basis).isDir())
        basis = DatConnProgrammOrdner();
    // The trailing slash is cut so that exactly one is put before the file name: "/opt/korvantis/"
    // leads to "/opt/korvantis/Korvantis.ini".
    basis = OhneEndBackslash(basis);
    Pfad = basis + u'/' + DateiName;
    if (QFileInfo(Pfad).isFile())
        return true;
    if (alleIniErlaubt) {
        // An empty base stands for the root here; QDir would take an empty text as the current
        // directory.
        QDir ordner(basis.isEmpty() ? QStringLiteral("/") : basis);
        // The filter ignores case, so "Test.INI" matches too, while the sorting respects it: of
        // "a.ini" and "B.ini" the second comes first and is taken.
        const QStringList treffer = ordner.entryList({QStringLiteral("*.ini")},
                                                     QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (!treffer.isEmpty()) {
            Pfad = basis + u'/' + treffer.first();
            return true;
        }
    }
    return false;
}

bool IniWertLesen(const QString& Pfad, const QString& Sektion, const QString& Schluessel, QString& Wert)
{
    // Cleared first, so that no failure leaves the caller with its previous text.
    Wert.clear();
    try {
        os::IniFile ini;
        if (!ini.load(Pfad))
            return false;
        Wert = ini.value(Sektion, Schluessel);
    } catch (const std::exception&) {
        Wert.clear();
        return false;
    }
    // A value of blanks gives false but may still stand in Wert, so a caller that needs a default
    // must assign it on false.
    return !TextLeer(Wert);
}

void StartbildInfo(const QString& Text)
{
    // The log line is inside the block and after the splash step, so when that step throws, the
    // text is not logged either.
    try {
        Shell().StartbildSchritt(Text);
        NachrichtenVerarbeiten();
        LogDatConn(QStringLiteral("StartbildInfo: ") + Text);
        NachrichtenVerarbeiten();
    } catch (...) {
        // Without a splash window there is nothing to advance.
    }
}

bool EinPlatzSystemErmitteln()
{
    // Without a server name the embedded engine opens the file, whether or not a server runs
    // here: a server runs as its own user and could neither read the user's files nor write the
    // backups where the user expects them. A named server is never replaced by the embedded
    // engine, so two engines never open one file.
    VerbindungsDaten.EinPlatzSystem = TextLeer(VerbindungsDaten.DBServerName);

    if (VerbindungsDaten.EinPlatzSystem) {
        QString wurzel;
        // A root given at the start, even an empty one, takes precedence over asking the client
        // library.
        if (FDatConn && FDatConn->Start().FirebirdWurzel) {
            wurzel = *FDatConn->Start().FirebirdWurzel;
        } else {
            try {
                Firebird::IConfigManager* cm = data::FbClient::instance(DatConnProgrammOrdner()).master()->getConfigManager();
                wurzel = QString::fromLocal8Bit(cm->getRootDirectory());
            } catch (const std::exception&) {
                // Without a usable client library the root is unknown, and only the program folder
                // is searched below.
                wurzel.clear();
            }
        }
        const QString programm = DatConnProgrammOrdner();
        // Each file may lie in either place, and one missing from both is only logged; the
        // decision for the embedded engine stands. The program folder ends in "/", so the relative
        // names can be appended directly.
        for (const QString& datei : EmbeddedDateien) {
            const bool daneben = QFileInfo::exists(programm + datei);
            const bool imSystem = !TextLeer(wurzel) && QFileInfo::exists(MitEndBackslash(wurzel) + datei);
            if (!daneben && !imSystem)
                LogDatConn(QStringLiteral("Embedded-Datei fehlt: ") + datei);
        }
    } else {
        LogDatConn(QStringLiteral("Vor:  Firebird Service testen"));
        StartbildInfo(QStringLiteral("Firebird Datenbank-Service testen... Bitte etwas Geduld."));
        // The answer is recorded but does not change the decision: a stopped server still means
        // client/server. In embedded use nothing is asked, and ServerStatus keeps the unknown
        // state the set-up gave it.
        const int status = ServiceStatus(VerbindungsDaten.DBServerName, FirebirdDienstName);
        VerbindungsDaten.ServerStatus = status;
        LogDatConn(QStringLiteral("Nach: Firebird Service testen"));
    }

    StatusbarTextSetzen(VerbindungsDaten.EinPlatzSystem ? QStringLiteral("Ein-Platz") : QStringLiteral("Client/Server"), 1);
    LogDatConn(VerbindungsDaten.EinPlatzSystem ? QStringLiteral("Ein-Platz-System") : QStringLiteral("Client/Server-System"));
    return VerbindungsDaten.EinPlatzSystem;
}

void ComputerNameHolen(int maxLaenge, QString& Name)
{
    Name = os::computerNameOrEmpty(maxLaenge);
}

QString ServerAdresse(const QString& Computer)
{
    return Anderer(Computer) ? TextTrimmen(Computer) : QStringLiteral("localhost");
}

int ServiceStatus(const QString& Computer, const QString& Dienst)
{
    // Any other service name is answered without a network request.
    if (TextTrimmen(Dienst).compare(FirebirdDienstName, Qt::CaseInsensitive) != 0)
        return os::kServerUnknown;
    return os::firebirdServerState(ServerAdresse(Computer), VerbindungsDaten.FirebirdServerPort);
}

bool ServiceLaeuft(const QString& Computer, const QString& Dienst)
{
    // False covers both a stopped server and one that could not be asked; a caller that must tell
    // them apart needs ServiceStatus.
    return ServiceStatus(Computer, Dienst) == os::kServerRunning;
}

QString FirebirdPasswort()
{
    if (FDatConn && FDatConn->Verbindung.Vollstaendig)
        return FDatConn->Verbindung.Passwort;
    // Until the set-up is complete the settings file's password is not taken into account, which
    // leaves the environment or the default.
    return PasswortAus(QString());
}

QString ClientBibliothekVersion(const QString& Pfad)
{
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return KeineVersionsangabe;
    // The client carries its build as "LI-V3.0.11.33637 Firebird 3.0"; the first two numbers
    // must agree with the release named after it (other copies of the pattern are buffers).
    static const QRegularExpression muster(
        QStringLiteral("[A-Z]{2}-[A-Z](\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+) Firebird (\\d+)\\.(\\d+)"));
    const QByteArray inhalt = datei.readAll();
    // Only the bytes around each " Firebird " are read as text: the expression run over the whole
    // library (about 2 MB) took longer than the engine's own start.
    constexpr qsizetype davor = 48, danach = 32;
    const QByteArrayView marke(" Firebird ");
    // Goes on from h + 1 after each mark, because the text can occur several times and the first
    // place need not carry a matching version.
    for (qsizetype h = inhalt.indexOf(marke); h >= 0; h = inhalt.indexOf(marke, h + 1)) {
        // With the mark at 100 the window starts at 52 and is 80 bytes long; at 10 it starts at 0
        // and is 42 long. The 32 bytes after h include the mark's own 10, leaving 22 for the
        // release number.
        const qsizetype von = std::max<qsizetype>(0, h - davor);
        // Latin-1 turns each byte into one character, so binary data around the text cannot fail
        // to decode.
        auto it = muster.globalMatch(QString::fromLatin1(inhalt.mid(von, h - von + danach)));
        while (it.hasNext()) {
            const auto m = it.next();
            // "LI-V3.0.11.33637 Firebird 3.0" has 3 and 0 on both sides and yields "3.0.11.33637";
            // if the pairs differ, the search goes on.
            if (m.captured(1) == m.captured(5) && m.captured(2) == m.captured(6))
                return QStringList {m.captured(1), m.captured(2), m.captured(3), m.captured(4)}.join(u'.');
        }
    }
    return KeineVersionsangabe;
}

int VersionHauptnummer(const QString& Version)
{
    const QString v = TextTrimmen(Version);
    qsizetype n = 0;
    // isDigit also accepts digits of other scripts, so the limit of 128 keeps the count to 0 to 9.
    while (n < v.size() && v.at(n).isDigit() && v.at(n).unicode() < 128)
        ++n;
    // Nine digits always fit an int, so a long run of digits cannot overflow into a failed
    // conversion: "3.0.11" gives 3, "12345678901" gives 123456789.
    return n == 0 ? 0 : v.left(std::min<qsizetype>(n, 9)).toInt();
}

QString SystemClientBibliothekFinden()
{
    // The loader's own search (cache, standard folders, LD_LIBRARY_PATH) answers best; the library
    // is loaded anyway for connecting.
    void* handle = dlopen(ClientBibliothekName.toLocal8Bit().constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return {};
    QString pfad;
    link_map* karte = nullptr;
    // If the loader cannot name the file, the path stays empty, which the set-up treats as no
    // library found.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &karte) == 0 && karte && karte->l_name)
        pfad = QString::fromLocal8Bit(karte->l_name);
    // The path was copied into a QString before this, since the loader's text may vanish with the
    // handle.
    dlclose(handle);
    return pfad;
}

} // namespace korv
