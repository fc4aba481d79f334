/*
 * Holds the program's shared datasets and opens the database connection, telling the user why if
 * that fails. FDatConn must be set up before DBLibErzeugen, because the library object builds its
 * datasets on that connection and registers them with the SQL layer until it is destroyed.
 * MitDB_Verbinden works on the same FDatConn: it completes the parameters according to whether the
 * Firebird service runs, tries to connect, and on failure picks an explanation from the service
 * state and the engine files found. The download handlers turn byte counts into the shell's
 * progress display, and the last functions translate between driver names, type numbers and file
 * endings.
 */
#include "database/DBLib.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "database/DatConn.h"
#include "database/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <stdexcept>

namespace korv {

namespace {

// Released by DBLibFreigeben, at the latest when the application object goes (see DatConn.cpp).
TFDBLib* g_dbLib = nullptr;

void Log(const QString& text)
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
    // A root given in the start settings wins. Otherwise the client library is asked, and if that
    // throws, the root stays empty and just the program folder is searched.
    if (FDatConn && FDatConn->Start().FirebirdWurzel) {
        wurzel = *FDatConn->Start().FirebirdWurzel;
    } else {
        try {
            wurzel = QString::fromLocal8Bit(data::FbClient::instance(programm).master()->getConfigManager()->getRootDirectory());
        } catch (const std::exception&) {
            wurzel.clear();
        }
    }
    // The first entry of EmbeddedDateien stands for the whole set, so the list must not be empty
    // and its order matters. The program folder is joined without a separator and therefore has to
    // end with one.
    const QString engine = EmbeddedDateien.first();
    // A blank root is skipped; otherwise the path would start at "/" and look in the file system's
    // root.
    return QFileInfo::exists(programm + engine)
        || (!TextTrimmen(wurzel).isEmpty() && QFileInfo::exists(TextTrimmen(wurzel) + u'/' + engine));
}

} // namespace

// ---------------------------------------------------------------------------------------------

TFDBLib::TFDBLib(QObject* Parent)
    : QObject(Parent)
{
    // Both datasets need the connection, so construction stops here before anything has been
    // created or registered.
    if (!FDatConn)
        throw std::logic_error("Die Datenbank-Bibliothek braucht die eingerichtete Verbindung.");
    setObjectName(QStringLiteral("FDBLib"));
    FDQs1 = new data::Dataset(FDatConn->FDConn, this);
    FDQs1->setObjectName(QStringLiteral("FDQs1"));
    FDQ_SQLeditor = new data::Dataset(FDatConn->FDConn, this);
    FDQ_SQLeditor->setObjectName(QStringLiteral("FDQ_SQLeditor"));
    SQLDatenbankSetzen(FDatConn->FDConn, FDQs1, FDQ_SQLeditor);
    // Remembered so the destructor can tell whether the SQL layer still uses this object's
    // connection.
    verbindung_ = FDatConn->FDConn;
}

TFDBLib::~TFDBLib()
{
    // Unregisters before the datasets go, so the SQL layer keeps no pointer to them. If another
    // connection has been registered since, that registration is left in place.
    if (SQLVerbindung() == verbindung_)
        SQLDatenbankSetzen(nullptr);
    // Deleting a child also removes it from its Qt parent, so the base destructor does not delete
    // it a second time.
    delete FDQs1;
    delete FDQ_SQLeditor;
}

void TFDBLib::IdHTTP_DownloadWorkBegin(qint64 Gesamt)
{
    // An unknown size, reported as zero or negative, is kept as 0.
    downloadMaximum_ = Gesamt > 0 ? Gesamt : 0;
    Shell().FortschrittSetzen(int(std::min<qint64>(downloadMaximum_, INT_MAX)), 0);
}

void TFDBLib::IdHTTP_DownloadWork(qint64 Position)
{
    // Sizes beyond what the bar holds are scaled down to it.
    const qint64 grenze = INT_MAX;
    const qint64 max = downloadMaximum_;
    const int m = int(std::min(max, grenze));
    // The calculation uses double because the product could exceed 64 bits. With a size of
    // 4294967294 and position 2147483647, the bar gets 1073741823 of 2147483647, which is half.
    // Smaller sizes are passed on unchanged.
    const int p = max > grenze ? int(Position * double(grenze) / double(max)) : int(std::min(Position, grenze));
    Shell().FortschrittSetzen(m, p);
    // Lets the window repaint during the download; other handlers can run here as well.
    QCoreApplication::processEvents();
}

void TFDBLib::IdHTTP_DownloadWorkEnd()
{
    // Moves the bar to its end, whatever the last reported position was, before it is closed.
    const int m = int(std::min<qint64>(downloadMaximum_, INT_MAX));
    Shell().FortschrittSetzen(m, m);
    Shell().FortschrittBeenden();
    StatusbarTextSetzen(QString(), 3);
}

void DBLibErzeugen()
{
    // Frees an earlier object first, so at most one library is registered at a time.
    DBLibFreigeben();
    static bool nachroutine = false;
    // The clean-up routine is registered once, however often the library is recreated. Without an
    // application object the flag stays false, so a later call can still register it.
    if (!nachroutine && QCoreApplication::instance()) {
        qAddPostRoutine(DBLibFreigeben);
        nachroutine = true;
    }
    g_dbLib = new TFDBLib();
    FDBLib = g_dbLib;
}

void DBLibFreigeben()
{
    // The public pointer is cleared before the deletion, so code running during destruction finds
    // null instead of a half-destroyed object. A repeated call has no effect.
    FDBLib = nullptr;
    delete g_dbLib;
    g_dbLib = nullptr;
}

// ---------------------------------------------------------------------------------------------

bool FirebirdServiceLaeuft(const QString& Computer)
{
    return ServiceLaeuft(Computer, FirebirdDienstName);
}

// Also true when there is no connection or no parameter yet. The search includes the equals sign,
// so "ServerType=Local" does not count as a server entry.
bool KeinServerInParams()
{
    if (!FDatConn || FDatConn->Params.isEmpty())
        return true;
    for (const QString& p : FDatConn->Params)
        if (p.toLower().contains(QStringLiteral("server=")))
            return false;
    return true;
}

// Prepares the parameters, tries to connect and returns whether the connection stands. Failures
// are shown to the user and logged here, so the caller just has to react to false.
bool MitDB_Verbinden()
{
    Log(QStringLiteral("MitDB_Verbinden 1"));
    QString computer = DBServerName;
    // Without a configured server name, this computer is the one checked for the service.
    if (TextTrimmen(computer).isEmpty())
        ComputerNameHolen(0, computer);

    if (KeinServerInParams()) {
        Log(QStringLiteral("MitDB_Verbinden 2 Kein Servername in Params"));
        if (FirebirdServiceLaeuft(computer)) {
            Log(QStringLiteral("MitDB_Verbinden 3  Firebird Server läuft"));
            // Must be tested before DBServerName is overwritten below: a server entry is added
            // just for a name that was configured, not for the computer name filled in above.
            if (!DBServerName.isEmpty() && FDatConn)
                FDatConn->Params << QStringLiteral("Server=") + computer;
            DBServerName = computer;
        } else {
            Log(QStringLiteral("MitDB_Verbinden 4  Firebird Server läuft nicht"));
            // Without a running service, the connection falls back to the local engine.
            if (FDatConn)
                FDatConn->Params << QStringLiteral("ServerType=Local");
        }
    } else {
        Log(QStringLiteral("MitDB_Verbinden 5  Servername in Params: ") + DBServerName);
    }

    // The password never reaches the log.
    Log(QStringLiteral("FDConn Parameter:\r\n") + (FDatConn ? FDatConn->ParameterFuerLog() : QString()));
    Log(QStringLiteral("MitDB_Verbinden 6  Versuche Verbindung  FDatConn.DriverLink_FB30.VendorLib: ")
        + (FDatConn ? FDatConn->VendorLib : QString()));
    try {
        // Thrown inside the try so that a missing connection is reported in the same way as a
        // failed one.
        if (!FDatConn)
            throw data::DbError(QStringLiteral("Die Datenbankverbindung wurde nicht eingerichtet."));
        FDatConn->Verbinden();
        Log(QStringLiteral("Datenbank-Verbindung gelungen"));
    } catch (const data::DbError& e) {
        Meldung(e.message());
        Log(QStringLiteral("Datenbank-Verbindung fehlgeschlagen"));
    } catch (const std::exception& e) {
        Meldung(QString::fromUtf8(e.what()));
        Log(QStringLiteral("Datenbank-Verbindung fehlgeschlagen"));
    }

    // The state of the connection decides, not whether an exception was caught.
    if (FDatConn && FDatConn->FDConn->isConnected())
        return true;

    const QString nl = QStringLiteral("\r\n");
    // Each of the three branches explains a different cause: the service runs but the database
    // fails, the service is missing but the engine file exists, or both are missing.
    if (FirebirdServiceLaeuft(computer)) {
        // The server answers, so the database itself is what cannot be reached.
        Meldung(MeldungMitWerten(QStringLiteral("Es konnte nicht mit der in der @@Korvantis.ini genannten Datenbank verbunden werden."),
                                 DatConnProgrammOrdner())
                + nl + QStringLiteral("Prüfen Sie ob die Datenbank (Korvantis.fdb) existiert und von Ihrem System aus erreichbar ist.")
                + nl + nl
                + QStringLiteral("Bitte lesen Sie in der Hilfe (KorvHelp.chm) die Angaben zur korvantis.ini bzgl. Servername und Datenbank-Verzeichnis.")
                + nl + QStringLiteral("Das Programm muss deshalb nun beendet werden."));
    } else if (EmbeddedDateienVorhanden()) {
        Meldung(MeldungMitWerten(ServerText, FirebirdDienstName, computer) + nl
                + QStringLiteral("Ein Datenbankzugriff ist nicht möglich."));
        // The hint about working without a server is shown here just when a server is named in the
        // parameters.
        if (FDatConn && !TextTrimmen(FDatConn->Parameter(QStringLiteral("Server"))).isEmpty())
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

// ---------------------------------------------------------------------------------------------

QString DatenbankTypName(int Typ)
{
    return Typ == 1 ? QStringLiteral("Firebird") : QStringLiteral("unbekannt");
}

QString DatenbankTypKennung(int Typ)
{
    return Typ == 1 ? QStringLiteral("fdb") : QString();
}

// Compares the first two letters without regard to case or surrounding blanks: "fb30" gives 1,
// while an empty name gives 2, which DatenbankTypName calls "unbekannt".
int DatenbankTypDerVerbindung(const QString& TreiberName)
{
    return TextTrimmen(TreiberName).left(2).compare(QStringLiteral("FB"), Qt::CaseInsensitive) == 0 ? 1 : 2;
}

} // namespace korv
