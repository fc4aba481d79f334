#include "platform/data/Services.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"
#include "platform/data/PartialFiles.h"
#include "platform/os/PrivateFile.h"

#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iberror.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace korv::data {

namespace {
class Builder {
public:
    Builder(Status& st, unsigned kind)
        : st_(st)
        , b_(FbClient::instance().util()->getXpbBuilder(&st, kind, nullptr, 0))
    {
    }
    ~Builder() { b_->dispose(); }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    void tag(unsigned char t) { b_->insertTag(&st_, t); }
    void text(unsigned char t, const QString& v) { b_->insertString(&st_, t, v.toUtf8().constData()); }
    void number(unsigned char t, int v) { b_->insertInt(&st_, t, v); }
    unsigned length() { return b_->getBufferLength(&st_); }
    const unsigned char* data() { return b_->getBuffer(&st_); }

private:
    Status& st_;
    Firebird::IXpbBuilder* b_;
};

FbRef<Firebird::IService> attach(Status& st, const ServiceParams& p)
{
    Builder spb(st, Firebird::IXpbBuilder::SPB_ATTACH);
    spb.text(isc_spb_user_name, p.user.isEmpty() ? QStringLiteral("SYSDBA") : p.user);
    if (!p.password.isEmpty())
        spb.text(isc_spb_password, p.password);
    spb.text(isc_spb_config, p.host.trimmed().isEmpty() ? QStringLiteral("Providers=Engine12")
                                                        : QStringLiteral("Providers=Remote"));
    const QString name = p.host.trimmed().isEmpty() ? QStringLiteral("service_mgr")
                                                    : p.host.trimmed() + QStringLiteral(":service_mgr");
    return FbRef<Firebird::IService>(
        FbClient::instance().provider()->attachServiceManager(&st, name.toUtf8().constData(), spb.length(), spb.data()));
}

// Walks the items of a service query's answer up to its end. Lines and blocks of data (a
// two-byte length first) go to `onData`; a request for input (a four-byte count) is stored in
// `requested`, the running flag (four bytes) in `running`. True while the service has more to
// say or to read: data came, input was asked for, or the answer was cut short or the wait timed
// out.
template <class OnData>
bool readAnswer(const std::vector<unsigned char>& buffer, OnData onData, unsigned* requested = nullptr,
                bool* running = nullptr)
{
    const unsigned char* p = buffer.data();
    const unsigned char* const end = buffer.data() + buffer.size();
    auto number = [](const unsigned char* q) {
        return static_cast<unsigned>(q[0]) | (static_cast<unsigned>(q[1]) << 8) | (static_cast<unsigned>(q[2]) << 16)
            | (static_cast<unsigned>(q[3]) << 24);
    };
    bool more = false;
    while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        if (item == isc_info_svc_line || item == isc_info_svc_to_eof) {
            if (end - p < 2)
                break;
            const unsigned len = static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
            p += 2;
            if (len > static_cast<unsigned>(end - p))
                break;
            if (len > 0) {
                more = true;
                onData(p, len);
            }
            p += len;
        } else if (item == isc_info_svc_stdin || item == isc_info_svc_running) {
            if (end - p < 4)
                break;
            const unsigned n = number(p);
            p += 4;
            if (item == isc_info_svc_running) {
                if (running)
                    *running = n != 0;
                continue;
            }
            if (requested)
                *requested = n;
            if (n > 0)
                more = true;
        } else if (item == isc_info_truncated || item == isc_info_data_not_ready || item == isc_info_svc_timeout) {
            more = true;
        } else {
            break;
        }
    }
    return more;
}

void passLine(const ServiceOutput& output, const unsigned char* data, unsigned length)
{
    if (output)
        output(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length)));
}

// Reads the service's output line by line until it ends; an error of the service arrives as
// the exception of a query.
void drain(Status& st, Firebird::IService* svc, const ServiceOutput& output)
{
    const unsigned char items[] = {isc_info_svc_line};
    std::vector<unsigned char> buffer(16384);
    for (;;) {
        svc->query(&st, 0, nullptr, sizeof items, items, static_cast<unsigned>(buffer.size()), buffer.data());
        if (!readAnswer(buffer, [&](const unsigned char* p, unsigned len) { passLine(output, p, len); }))
            return;
    }
}

// The items of a query that waits at most a second: a query that waited for an output line while
// the service waits for input would wait for ever.
void startSend(std::vector<unsigned char>& send)
{
    send.assign({isc_info_svc_timeout, 4, 0, 1, 0, 0, 0});
}

// One block of input for the service: item, two length bytes, data.
void appendInput(std::vector<unsigned char>& send, const unsigned char* data, unsigned length)
{
    send.push_back(isc_info_svc_line);
    send.push_back(static_cast<unsigned char>(length & 0xff));
    send.push_back(static_cast<unsigned char>((length >> 8) & 0xff));
    send.insert(send.end(), data, data + length);
}

QString incompleteBackupText(const QString& backupFile)
{
    return QStringLiteral("Die Wiederherstellung aus %1 ist misslungen: die Datensicherung ist unvollständig oder "
                          "beschädigt. Es wurde keine neue Datenbank angelegt.")
        .arg(backupFile);
}

// Answers the service's requests for input with the bytes of `source` while passing its output
// lines on, until the service ends. The end of the file is handed over once, as an empty block;
// an engine that asks for more after it has read a backup that ends too early: the restore stops
// here with that reason instead of answering with empty blocks for ever.
void feed(Status& st, Firebird::IService* svc, QFile& source, const QString& backupFile, const ServiceOutput& output)
{
    const unsigned char items[] = {isc_info_svc_line, isc_info_svc_stdin};
    std::vector<unsigned char> buffer(16384);
    std::vector<unsigned char> send;
    std::vector<unsigned char> block;
    unsigned requested = 0;
    bool endSent = false;
    for (;;) {
        startSend(send);
        if (requested > 0) {
            if (endSent)
                throw DbError(incompleteBackupText(backupFile));
            // Within the 16-bit length of a block.
            const unsigned chunk = std::min(requested, 65000u - 8u);
            block.resize(chunk);
            const qint64 n = source.read(reinterpret_cast<char*>(block.data()), chunk);
            if (n < 0)
                throw DbError(QStringLiteral("Die Datensicherung %1 kann nicht gelesen werden.").arg(backupFile),
                              source.errorString());
            endSent = n == 0;
            appendInput(send, block.data(), static_cast<unsigned>(n));
        }
        send.push_back(isc_info_end);
        svc->query(&st, static_cast<unsigned>(send.size()), send.data(), sizeof items, items,
                   static_cast<unsigned>(buffer.size()), buffer.data());
        requested = 0;
        if (!readAnswer(buffer, [&](const unsigned char* p, unsigned len) { passLine(output, p, len); }, &requested))
            return;
    }
}

// How long the program waits for the engine to end a service's work after its output has ended.
constexpr int serviceEndLimitSeconds = 60;

// Waits until the service's work inside the engine has ended, its own clean-up after an error
// included: the error of a service reaches the client before the engine has let go of the files
// the service used, and a caller that tested or removed the file at once would race with it. A
// request for more input is answered with the end of the input, so that a service stopped
// half-way by this program ends too; what it still says goes to `output`. An error the engine
// reports meanwhile is thrown, unless `quiet` (a failure is already being handled). False when
// the service had not ended within the limit or could no longer be asked.
bool waitUntilEnded(Firebird::IService* svc, const ServiceOutput& output, bool quiet)
{
    const unsigned char items[] = {isc_info_svc_running, isc_info_svc_line, isc_info_svc_stdin};
    std::vector<unsigned char> buffer(16384);
    std::vector<unsigned char> send;
    unsigned requested = 0;
    int failedQueries = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < serviceEndLimitSeconds * 1000) {
        startSend(send);
        if (requested > 0)
            appendInput(send, nullptr, 0);
        send.push_back(isc_info_end);
        std::fill(buffer.begin(), buffer.end(), isc_info_end);
        try {
            Status st;
            svc->query(&st, static_cast<unsigned>(send.size()), send.data(), sizeof items, items,
                       static_cast<unsigned>(buffer.size()), buffer.data());
        } catch (const Firebird::FbException&) {
            if (!quiet)
                throw;
            // The service's own error arrives once; a connection that fails again and again is gone.
            requested = 0;
            if (++failedQueries >= 3)
                return false;
            continue;
        }
        failedQueries = 0;
        requested = 0;
        bool running = true;
        bool said = false;
        readAnswer(
            buffer,
            [&](const unsigned char* p, unsigned len) {
                said = true;
                passLine(output, p, len);
            },
            &requested, &running);
        if (!running && !said && requested == 0)
            return true;
        if (!said && requested == 0)
            ::usleep(50 * 1000);
    }
    return false;
}

void detach(Status& st, FbRef<Firebird::IService>& svc)
{
    try {
        svc->detach(&st);
        svc.take();
    } catch (const Firebird::FbException&) {
        svc.reset();
    }
}
// The temporary file of a backup: created locked (so that a cleaner leaves it alone while this
// process writes it), closed on every path, and removed unless the write was completed.
class TempFile {
public:
    explicit TempFile(QString path) : file_(std::move(path)) {}
    ~TempFile()
    {
        // Removed before the lock goes with the descriptor: no cleaner can take it meanwhile.
        if (!kept_)
            ::unlink(QFile::encodeName(file_.path()).constData());
        file_.close();
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    // Readable and writable by the owner only: a backup holds all business data and the users'
    // password hashes. The service never opens this file (its bytes come through the connection),
    // so no group of a server needs a right on it.
    bool create() { return file_.create(); }
    bool write(const unsigned char* data, size_t length)
    {
        return file_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(length));
    }
    // Data on the disk before the file may take its real name. A close reports late write errors
    // of some file systems (network shares): a second descriptor is closed for that, so that the
    // lock stays until the file has its real name.
    bool finish()
    {
        if (::fsync(file_.handle()) != 0 && errno != EINVAL)
            return false;
        const int copy = ::fcntl(file_.handle(), F_DUPFD_CLOEXEC, 0);
        return copy >= 0 && ::close(copy) == 0;
    }
    void keep() { kept_ = true; }

private:
    os::LockedNewFile file_;
    bool kept_ = false;
};

// Renames without ever replacing an existing file (a backup of the same second from another
// workstation). File systems without the no-replace rename (some shares) get a test before.
int renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (QFileInfo::exists(to))
        return EEXIST;
    return ::rename(f.constData(), t.constData()) == 0 ? 0 : errno;
}

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

FileWriteError::FileWriteError(const QString& text, int error, const QString& folder)
    : DbError(text, systemMessage(error))
    , error_(error)
    , folder_(folder)
{
}

bool FileWriteError::diskFull() const
{
    return os::isDiskFullError(error_);
}

bool refusedByFileRights(const DbError& e)
{
    return e.gdsCode() == isc_io_error
        && (e.firebirdMessage().contains(QLatin1String("Permission denied"), Qt::CaseInsensitive)
            || e.firebirdMessage().contains(QLatin1String("Operation not permitted"), Qt::CaseInsensitive));
}

void backupDatabaseToFile(const ServiceParams& params, const QString& database, const QString& backupFile,
                          const BackupSteps& steps)
{
    const QString folder = QFileInfo(backupFile).absolutePath();
    auto step = [&](const QString& s) {
        if (steps)
            steps(s);
    };
    // What killed backups and restores left in this folder goes first.
    removeAbandonedPartialFiles(folder);
    if (QFileInfo::exists(backupFile))
        throw FileWriteError(QStringLiteral("Die Datensicherung %1 gibt es schon; sie wird nicht überschrieben.").arg(backupFile),
                             EEXIST, folder);
    TempFile file(temporaryBackupName(backupFile));
    if (!file.create())
        throw FileWriteError(QStringLiteral("Im Ordner %1 kann keine Datei angelegt werden.").arg(folder), errno, folder);
    step(QStringLiteral("created"));
    auto writeFailed = [&](int error) {
        return FileWriteError(QStringLiteral("Die Datensicherung konnte nicht in den Ordner %1 geschrieben werden.").arg(folder),
                              error, folder);
    };
    try {
        Status st;
        FbRef<Firebird::IService> svc = attach(st, params);
        Builder start(st, Firebird::IXpbBuilder::SPB_START);
        start.tag(isc_action_svc_backup);
        start.text(isc_spb_dbname, database);
        // "stdout": the engine hands the backup to this connection instead of writing a file.
        start.text(isc_spb_bkp_file, QStringLiteral("stdout"));
        svc->start(&st, start.length(), start.data());
        const unsigned char items[] = {isc_info_svc_to_eof};
        std::vector<unsigned char> buffer(65000);
        qint64 written = 0;
        int writeError = 0;
        for (;;) {
            svc->query(&st, 0, nullptr, sizeof items, items, static_cast<unsigned>(buffer.size()), buffer.data());
            // After a failed write the rest is read and dropped: a service still running cannot
            // be detached without waiting for it.
            const bool more = readAnswer(buffer, [&](const unsigned char* p, unsigned len) {
                if (writeError != 0)
                    return;
                if (file.write(p, len))
                    step(QStringLiteral("data %1").arg(written += len));
                else
                    writeError = errno;
            });
            if (!more)
                break;
        }
        detach(st, svc);
        if (writeError != 0)
            throw writeFailed(writeError);
    } catch (const Firebird::FbException& e) {
        throw toDbError(e, QStringLiteral("Die Datensicherung von %1 nach %2 ist misslungen.").arg(database, backupFile));
    }
    if (!file.finish())
        throw writeFailed(errno);
    step(QStringLiteral("complete"));
    if (const int error = renameNoReplace(temporaryBackupName(backupFile), backupFile))
        throw FileWriteError(QStringLiteral("Die fertige Datensicherung konnte nicht unter dem Namen %1 abgelegt werden.").arg(backupFile),
                             error, folder);
    file.keep();
    os::syncFolder(folder);
    step(QStringLiteral("renamed"));
}

void backupDatabase(const ServiceParams& params, const QString& database, const QString& backupFile,
                    const ServiceOutput& output)
{
    try {
        Status st;
        FbRef<Firebird::IService> svc = attach(st, params);
        Builder start(st, Firebird::IXpbBuilder::SPB_START);
        start.tag(isc_action_svc_backup);
        start.text(isc_spb_dbname, database);
        start.text(isc_spb_bkp_file, backupFile);
        start.tag(isc_spb_verbose);
        svc->start(&st, start.length(), start.data());
        drain(st, svc.get(), output);
        detach(st, svc);
    } catch (const Firebird::FbException& e) {
        throw toDbError(e, QStringLiteral("Die Datensicherung von %1 nach %2 ist misslungen.").arg(database, backupFile));
    }
}

void validateTables(const ServiceParams& params, const QString& database, const QStringList& tables,
                    const ServiceOutput& output)
{
    if (tables.isEmpty())
        return;
    try {
        Status st;
        FbRef<Firebird::IService> svc = attach(st, params);
        Builder start(st, Firebird::IXpbBuilder::SPB_START);
        start.tag(isc_action_svc_validate);
        start.text(isc_spb_dbname, database);
        // A pattern of the SIMILAR TO kind: the names joined as alternatives.
        start.text(isc_spb_val_tab_incl, tables.join(u'|'));
        svc->start(&st, start.length(), start.data());
        drain(st, svc.get(), output);
        detach(st, svc);
    } catch (const Firebird::FbException& e) {
        throw toDbError(e, QStringLiteral("Die Prüfung der Tabellen von %1 ist misslungen.").arg(database));
    }
}

namespace {
// The restore proper; with `source` the engine reads the backup from this connection ("stdin").
void runRestore(const ServiceParams& params, const QString& backupFile, QFile* source, const QString& database,
                const ServiceOutput& output)
{
    const bool local = params.host.trimmed().isEmpty();
    ConnectionParams cp;
    cp.database = local ? database : params.host.trimmed() + ":" + database;
    cp.user = params.user;
    cp.password = params.password;
    const auto exists = [&] {
        if (local)
            return QFileInfo::exists(database);
        // Only the server can tell whether a path of its own holds a database.
        Connection probe;
        probe.setParams(cp);
        try {
            probe.open();
        } catch (const DbError&) {
            return false;
        }
        probe.close();
        return true;
    };
    const QString existsText = QStringLiteral("Die Ziel-Datenbank %1 gibt es schon; sie wird nicht überschrieben.").arg(database);
    if (exists())
        throw DbError(existsText);
    // What a failed restore made is removed again, so the target is as before. A server's file is
    // dropped through the server that made it: it runs as its own user, and a file removed behind
    // its back while it still holds it open lets a new file with the same inode be taken for the
    // old database.
    auto removeLeftover = [&] {
        if (local) {
            QFile::remove(database);
            return;
        }
        Connection rest;
        rest.setParams(cp);
        try {
            rest.open();
            rest.dropDatabase();
        } catch (const DbError&) {
        }
        rest.close();
    };
    FbRef<Firebird::IService> svc;
    // After a failure the engine is let finish its own clean-up before the leftover is dropped;
    // one that does not report its end within the limit is cut off (its input ends with the
    // connection) and the message says so.
    auto endAfterFailure = [&](const DbError& failure) {
        bool ended = true;
        if (svc) {
            ended = waitUntilEnded(svc.get(), {}, true);
            Status st;
            detach(st, svc);
        }
        removeLeftover();
        if (ended)
            return failure;
        return DbError(failure.text() + QLatin1Char(' ')
                           + QStringLiteral("Der Datenbankdienst hat innerhalb von %1 Sekunden nicht gemeldet, dass er "
                                            "seine Arbeit beendet hat; prüfen Sie, ob die Datei %2 noch vorhanden ist.")
                                 .arg(serviceEndLimitSeconds)
                                 .arg(database),
                       failure.firebirdMessage(), failure.sqlState(), failure.gdsCode());
    };
    try {
        Status st;
        svc = attach(st, params);
        Builder start(st, Firebird::IXpbBuilder::SPB_START);
        start.tag(isc_action_svc_restore);
        start.text(isc_spb_bkp_file, source ? QStringLiteral("stdin") : backupFile);
        start.text(isc_spb_dbname, database);
        start.number(isc_spb_options, isc_spb_res_create);
        start.tag(isc_spb_verbose);
        svc->start(&st, start.length(), start.data());
        if (source)
            feed(st, svc.get(), *source, backupFile, output);
        else
            drain(st, svc.get(), output);
        // The output may end before the engine has: a server's restore of a cut-off backup says
        // its error and drops what it made only afterwards.
        if (!waitUntilEnded(svc.get(), output, false))
            throw DbError(QStringLiteral("Die Wiederherstellung aus %1 ist misslungen: der Datenbankdienst hat seine "
                                         "Arbeit nicht beendet.")
                              .arg(backupFile));
        detach(st, svc);
    } catch (const Firebird::FbException& e) {
        DbError failure = toDbError(e, QStringLiteral("Die Wiederherstellung aus %1 ist misslungen.").arg(backupFile));
        // The engine ran out of backup before the database was whole: the backup is at fault.
        if (failure.gdsCode() == isc_gbak_read_error)
            failure = DbError(incompleteBackupText(backupFile), failure.firebirdMessage(), failure.sqlState(),
                              failure.gdsCode());
        throw endAfterFailure(failure);
    } catch (const DbError& e) {
        throw endAfterFailure(e);
    }
    // The end of the service output proves nothing: a restore that stopped half-way (a damaged
    // backup) may end without an error and leave the new database shut down. It counts only
    // when the new database opens and is online.
    Connection check;
    check.setParams(cp);
    try {
        check.open();
    } catch (const DbError& e) {
        removeLeftover();
        throw DbError(QStringLiteral("Die Wiederherstellung aus %1 ist misslungen: die neue Datenbank lässt sich nicht "
                                     "öffnen.").arg(backupFile),
                      e.firebirdMessage(), e.sqlState(), e.gdsCode());
    }
    int shutdownMode = -1;
    try {
        shutdownMode = check.selectValue(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE")).toInt();
    } catch (const DbError&) {
    }
    if (shutdownMode != 0) {
        try {
            check.dropDatabase();
        } catch (const DbError&) {
            check.close();
            removeLeftover();
        }
        throw DbError(QStringLiteral("Die Wiederherstellung aus %1 ist misslungen: die Datensicherung ist unvollständig "
                                     "oder beschädigt. Es wurde keine neue Datenbank angelegt.").arg(backupFile));
    }
    check.close();
}

} // namespace

void restoreDatabase(const ServiceParams& params, const QString& backupFile, const QString& database,
                     const ServiceOutput& output)
{
    runRestore(params, backupFile, nullptr, database, output);
}

void restoreDatabaseFromLocalFile(const ServiceParams& params, const QString& backupFile, const QString& database,
                                  const ServiceOutput& output)
{
    QFile source(backupFile);
    if (!source.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Die Datensicherung %1 kann nicht gelesen werden.").arg(backupFile), source.errorString());
    runRestore(params, backupFile, &source, database, output);
}

} // namespace korv::data
