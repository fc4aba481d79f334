#include "platform/data/FbClient.h"

#include "platform/data/ClientLibrary.h"
#include "platform/os/PrivateFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <iberror.h>
#include <locale.h>

namespace korv::data {

namespace {

// Set once the client library is loaded; answers isLoaded without loading it.
std::atomic<bool> loaded{false};
// Set by the first error that says the database may be damaged.
std::atomic<bool> damageSeen{false};

long firstGdsCode(Firebird::IStatus* status)
{
    const ISC_STATUS* v = status->getErrors();
    if (v && v[0] == isc_arg_gds)
        return static_cast<long>(v[1]);
    return 0;
}

} // namespace

bool statusContains(Firebird::IStatus* status, long code)
{
    const ISC_STATUS* v = status->getErrors();
    while (v && *v != isc_arg_end) {
        ISC_STATUS kind = v[0];
        if (kind == isc_arg_gds && v[1] == code)
            return true;
        if (kind == isc_arg_cstring)
            v += 3;
        else
            v += 2;
    }
    return false;
}

bool damageReported()
{
    return damageSeen.load(std::memory_order_relaxed);
}

void noteDamage()
{
    damageSeen.store(true, std::memory_order_relaxed);
}

bool isDamageStatus(Firebird::IStatus* status, const QString& sqlState)
{
    // A page of the wrong kind, a record that does not decode or a blob not where its row says
    // (the engine's consistency check), a read beyond the file's end, and the engine's refusal to
    // go on after such a finding ("can't continue after bugcheck"). A file that is no database at
    // all is the connection's own case.
    for (const long code : {isc_db_corrupt, isc_bug_check, isc_page_type_err, isc_io_read_err, isc_bad_segstr_id})
        if (statusContains(status, code))
            return true;
    // Class XX: internal error and data corrupted.
    return sqlState.startsWith(QStringLiteral("XX"));
}

namespace {

// Whether the engine's error carries the operating system's error of a full disk: as its code
// (the embedded engine), or, passed on by a server, as the system's text of that code (the
// server's own language, English where it runs without one, or this computer's).
bool diskFullInStatus(Firebird::IStatus* status)
{
    static const QStringList texts = [] {
        QStringList t;
        const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
        for (const int e : {ENOSPC, EDQUOT, EFBIG}) {
            if (c)
                t << QString::fromLocal8Bit(::strerror_l(e, c));
            t << QString::fromLocal8Bit(std::strerror(e));
        }
        if (c)
            ::freelocale(c);
        return t;
    }();
    const ISC_STATUS* v = status->getErrors();
    while (v && *v != isc_arg_end) {
        if (v[0] == isc_arg_unix && os::isDiskFullError(static_cast<int>(v[1])))
            return true;
        if (v[0] == isc_arg_interpreted && texts.contains(QString::fromLocal8Bit(reinterpret_cast<const char*>(v[1]))))
            return true;
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

QString concurrentChangeText()
{
    return QStringLiteral("Der Datensatz wird gerade an einem anderen Arbeitsplatz geändert. Es wurde nichts gespeichert.");
}

QString heldElsewhereText()
{
    return QStringLiteral("Die Datenbankdatei wird schon von einem anderen Firebird-Prozess (einem Datenbank-Server) "
                          "geöffnet gehalten.");
}

bool contains(Firebird::IStatus* status, long code)
{
    return statusContains(status, code);
}

QString damageText()
{
    return QStringLiteral("Die Datenbank ist möglicherweise beschädigt: die Datenbank-Engine meldet beschädigte Daten.\r\n")
        + damageAdvice();
}

QString explanation(Firebird::IStatus* status, const QString& sqlState, const QString& context)
{
    // Whatever the statement was about: the user has to know first that the file may be broken.
    if (isDamageStatus(status, sqlState))
        return damageText();
    if (contains(status, isc_transliteration_failed) || sqlState == "22018")
        return QStringLiteral("Der Text enthält ein Zeichen, das die Datenbank nicht speichern kann "
                              "(nicht im Zeichensatz der Datenbank). Es wurde nichts gespeichert.");
    if (contains(status, isc_string_truncation) || sqlState == "22001")
        return QStringLiteral("Der Text ist zu lang für das Datenbankfeld. Es wurde nichts gespeichert.");
    if (contains(status, isc_login) || sqlState == "28000")
        return QStringLiteral("Die Anmeldung an der Datenbank wurde abgelehnt (Benutzername oder Passwort falsch).");
    if (contains(status, isc_network_error) || sqlState == "08006" || sqlState == "08004")
        return QStringLiteral("Keine Verbindung zum Datenbank-Server möglich.");
    if (contains(status, isc_already_opened))
        return heldElsewhereText();
    if (diskFullInStatus(status))
        return diskFullText();
    if (contains(status, isc_io_error))
        return QStringLiteral("Die Datenbankdatei kann nicht geöffnet oder angelegt werden.");
    if (contains(status, isc_unique_key_violation) || contains(status, isc_no_dup))
        return QStringLiteral("Ein Datensatz mit diesem Schlüssel ist schon vorhanden. Es wurde nichts gespeichert.");
    if (contains(status, isc_deadlock) || contains(status, isc_update_conflict) || contains(status, isc_lock_conflict))
        return concurrentChangeText();
    if (contains(status, isc_arith_except) && sqlState.startsWith("22"))
        return QStringLiteral("Ein Wert passt nicht in das Datenbankfeld. Es wurde nichts gespeichert.");
    return context;
}
} // namespace

FbClient& FbClient::instance(const QString& programFolder)
{
    // Made once (a failed load throws and is tried again at the next call) and never destroyed:
    // the client library shuts itself (and the embedded engine) down at exit, before static
    // destructors of ours would run; calling it afterwards would crash.
    static FbClient* const client = [&programFolder] {
        auto* c = new FbClient(programFolder);
        loaded.store(true, std::memory_order_release);
        return c;
    }();
    return *client;
}

bool FbClient::isLoaded()
{
    return loaded.load(std::memory_order_acquire);
}

FbClient::FbClient(const QString& programFolder)
{
    QString folder = programFolder;
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    const ClientLibrary lib = openClientLibrary(folder);
    handle_ = lib.handle;
    path_ = lib.path;
    using MasterFn = Firebird::IMaster* (*)();
    auto getMaster = reinterpret_cast<MasterFn>(dlsym(handle_, "fb_get_master_interface"));
    sqlStateFn_ = reinterpret_cast<SqlStateFn>(dlsym(handle_, "fb_sqlstate"));
    if (!getMaster) {
        dlclose(handle_);
        throw DbError(QStringLiteral("Die Datei %1 ist keine brauchbare Firebird-Client-Bibliothek "
                                     "(Version 3 oder neuer wird benötigt).")
                          .arg(path_));
    }
    master_ = getMaster();
    util_ = master_->getUtilInterface();
    provider_ = master_->getDispatcher();
}

FbClient::~FbClient() = default;

unsigned FbClient::clientVersion() const
{
    return util_->getClientVersion();
}

QString FbClient::formatStatus(Firebird::IStatus* status) const
{
    char buffer[2048];
    unsigned n = util_->formatStatus(buffer, sizeof buffer, status);
    if (n >= sizeof buffer)
        n = sizeof buffer - 1;
    return QString::fromUtf8(buffer, static_cast<qsizetype>(n)).trimmed();
}

QString FbClient::sqlState(Firebird::IStatus* status) const
{
    if (!sqlStateFn_)
        return {};
    char state[8] = {};
    sqlStateFn_(state, status->getErrors());
    return QString::fromLatin1(state);
}

QString diskFullText()
{
    return QStringLiteral("Der Datenträger der Datenbank ist voll: die Datenbankdatei kann nicht weiter wachsen. "
                          "Schaffen Sie dort Platz und wiederholen Sie den Vorgang.");
}

bool isHeldByOtherEngine(const DbError& e)
{
    return e.text() == heldElsewhereText();
}

bool isConcurrentChange(const DbError& e)
{
    return e.text() == concurrentChangeText() || e.sqlState() == QStringLiteral("40001");
}

DbError toDbError(const Firebird::FbException& e, const QString& context)
{
    FbClient& client = FbClient::instance();
    Firebird::IStatus* st = e.getStatus();
    const QString state = client.sqlState(st);
    const bool damaged = isDamageStatus(st, state);
    if (damaged)
        damageSeen.store(true, std::memory_order_relaxed);
    return DbError(explanation(st, state, context), client.formatStatus(st), state, firstGdsCode(st), damaged);
}

Status::Status()
    : Firebird::ThrowStatusWrapper(FbClient::instance().master()->getStatus())
{
}

Status::~Status()
{
    dispose();
}

} // namespace korv::data
