#include "platform/data/FileCheck.h"

#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"
#include "platform/data/Services.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iberror.h>
#include <map>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace korv::data {

namespace {

void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

class Dpb {
public:
    Dpb(Status& st, FbClient& client)
        : st_(st)
        , b_(client.util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0))
    {
    }
    ~Dpb() { b_->dispose(); }
    Dpb(const Dpb&) = delete;
    Dpb& operator=(const Dpb&) = delete;
    void text(unsigned char tag, const char* value) { b_->insertString(&st_, tag, value); }
    unsigned length() { return b_->getBufferLength(&st_); }
    const unsigned char* data() { return b_->getBuffer(&st_); }

private:
    Status& st_;
    Firebird::IXpbBuilder* b_;
};

// What the check itself found wrong (the engine reported no error).
struct Finding {
    QString text;
};

struct Index {
    QByteArray name;
    QList<QByteArray> segments; // empty for an index on an expression
    QByteArray expression;
    bool descending = false;
};

struct Table {
    QByteArray name;
    QList<Index> indexes;
    QList<QByteArray> blobs; // its blob columns
};

QByteArray quoted(QByteArray name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

// One statement's rows fetched into a buffer laid out by its output description.
class Rows {
public:
    Rows(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const QByteArray& sql)
        : st_(st)
    {
        stmt_.reset(att->prepare(&st, tra, 0, sql.constData(), 3, 0));
        meta_.reset(stmt_->getOutputMetadata(&st));
        buffer_.resize(meta_->getMessageLength(&st));
        cursor_.reset(stmt_->openCursor(&st, tra, nullptr, nullptr, meta_.get(), 0));
    }
    ~Rows()
    {
        if (cursor_) {
            try {
                cursor_->close(&st_);
                cursor_.take();
            } catch (const Firebird::FbException&) {
                cursor_.reset();
            }
        }
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool next() { return cursor_->fetchNext(&st_, buffer_.data()) == Firebird::IStatus::RESULT_OK; }
    bool isNull(unsigned i) { return *reinterpret_cast<const short*>(buffer_.data() + meta_->getNullOffset(&st_, i)) != 0; }
    // A VARCHAR column as text.
    QByteArray text(unsigned i)
    {
        if (isNull(i))
            return {};
        const unsigned char* p = buffer_.data() + meta_->getOffset(&st_, i);
        const unsigned short length = *reinterpret_cast<const unsigned short*>(p);
        return QByteArray(reinterpret_cast<const char*>(p + 2), length);
    }
    // A BIGINT column (a count).
    ISC_INT64 number(unsigned i)
    {
        ISC_INT64 v = 0;
        if (!isNull(i))
            std::memcpy(&v, buffer_.data() + meta_->getOffset(&st_, i), sizeof v);
        return v;
    }
    // An INTEGER column.
    int number32(unsigned i)
    {
        ISC_LONG v = 0;
        if (!isNull(i))
            std::memcpy(&v, buffer_.data() + meta_->getOffset(&st_, i), sizeof v);
        return int(v);
    }

private:
    Status& st_;
    FbRef<Firebird::IStatement> stmt_;
    FbRef<Firebird::IMessageMetadata> meta_;
    FbRef<Firebird::IResultSet> cursor_;
    std::vector<unsigned char> buffer_;
};

// Every table with its indexes, as the system tables describe them.
std::vector<Table> describeTables(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra,
                                  const QStringList& wanted)
{
    std::vector<Table> tables;
    std::map<QByteArray, size_t> position;
    {
        Rows r(st, att, tra,
               "SELECT CAST(TRIM(RDB$RELATION_NAME) AS VARCHAR(252)), CAST(COALESCE(RDB$SYSTEM_FLAG, 0) AS VARCHAR(4)) "
               "FROM RDB$RELATIONS WHERE COALESCE(RDB$RELATION_TYPE, 0) = 0 AND RDB$VIEW_BLR IS NULL "
               "ORDER BY RDB$RELATION_NAME");
        while (r.next()) {
            const QByteArray name = r.text(0);
            if (r.text(1) == "0" && !wanted.contains(QString::fromUtf8(name)) && !wanted.contains(QLatin1String(kAllTables)))
                continue;
            position[name] = tables.size();
            tables.push_back({name, {}, {}});
        }
    }
    {
        Rows b(st, att, tra,
               "SELECT CAST(TRIM(RF.RDB$RELATION_NAME) AS VARCHAR(252)), CAST(TRIM(RF.RDB$FIELD_NAME) AS VARCHAR(252)) "
               "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
               "WHERE F.RDB$FIELD_TYPE = 261 AND F.RDB$COMPUTED_BLR IS NULL "
               "ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION");
        while (b.next())
            if (const auto t = position.find(b.text(0)); t != position.end())
                tables[t->second].blobs.append(b.text(1));
    }
    Rows r(st, att, tra,
           "SELECT CAST(TRIM(I.RDB$RELATION_NAME) AS VARCHAR(252)), CAST(TRIM(I.RDB$INDEX_NAME) AS VARCHAR(252)), "
           "CAST(COALESCE(I.RDB$INDEX_TYPE, 0) AS VARCHAR(4)), CAST(TRIM(S.RDB$FIELD_NAME) AS VARCHAR(252)), "
           "CAST(I.RDB$EXPRESSION_SOURCE AS VARCHAR(8000)) "
           "FROM RDB$INDICES I LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
           "WHERE COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
           "ORDER BY I.RDB$RELATION_NAME, I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION");
    while (r.next()) {
        const auto t = position.find(r.text(0));
        if (t == position.end())
            continue;
        QList<Index>& indexes = tables[t->second].indexes;
        const QByteArray name = r.text(1);
        if (indexes.isEmpty() || indexes.last().name != name) {
            Index ix;
            ix.name = name;
            ix.descending = r.text(2) == "1";
            ix.expression = r.text(4).trimmed();
            if (ix.expression.toUpper().startsWith("COMPUTED BY"))
                ix.expression = ix.expression.mid(11).trimmed();
            indexes.append(ix);
        }
        if (!r.isNull(3))
            indexes.last().segments.append(r.text(3));
    }
    return tables;
}

// What the reading statements return for a table or index that did not read consistently.
enum FindingKind { CountDiffers = 1, LastKeyMissing = 2 };

// The statements that read every table once in its natural order (each row whole, its fragments on
// other pages included), each of its blobs to its end (a blob lies on pages of its own, which a
// read of the rows never touches, but the engine reads the blobs of the tables that describe the
// schema whenever a statement names a column), and once through each of its indexes from the first
// key to the last (every leaf page and each row it names), then look the last key up through the
// index from its root (that search runs through the whole of each upper page on its way). A different number of rows
// than the table's own, or a last key the index cannot find, is damage. The reads run inside the
// engine as blocks compiled once each, so no row crosses into this program: a block returns a row
// only for what it found wrong.
class ReadingBlocks {
public:
    explicit ReadingBlocks(const std::vector<Table>& tables)
    {
        for (size_t t = 0; t < tables.size(); ++t)
            add(tables[t], int(t));
        flush();
    }
    const QList<QByteArray>& blocks() const { return blocks_; }

private:
    // The engine takes statements up to 64 KB and 256 contexts in one (a SELECT names one, a
    // COUNT adds another); the blocks stay well below.
    static constexpr qsizetype kBlockLimit = 48 * 1024;
    static constexpr int kContextLimit = 200;

    void add(const Table& t, int tableNr)
    {
        const QByteArray table = quoted(t.name);
        QByteArray declare;
        QByteArray body = "SELECT COUNT(*) FROM " + table + " INTO :N;\n";
        int contexts = 2 + int(t.blobs.size());
        for (const QByteArray& blob : t.blobs)
            body += "FOR SELECT HASH(" + quoted(blob) + ") FROM " + table + " INTO :H DO M = 0;\n";
        for (int i = 0; i < t.indexes.size(); ++i) {
            const Index& ix = t.indexes.at(i);
            const QByteArray direction = ix.descending ? " DESC" : "";
            QByteArray columns, order, into, keyKnown, where;
            if (ix.segments.isEmpty()) {
                if (ix.expression.isEmpty())
                    continue;
                columns = "1";
                order = ix.expression + direction;
                into = ":D";
            } else {
                for (int s = 0; s < ix.segments.size(); ++s) {
                    const QByteArray column = quoted(ix.segments.at(s));
                    const QByteArray var = "V" + QByteArray::number(variables_++);
                    declare += "DECLARE " + var + " TYPE OF COLUMN " + table + "." + column + ";\n";
                    const QByteArray comma = s == 0 ? "" : ", ";
                    const QByteArray conj = s == 0 ? "" : " AND ";
                    columns += comma + column;
                    order += comma + column + direction;
                    into += comma + ":" + var;
                    keyKnown += conj + var + " IS NOT NULL";
                    where += conj + column + " = :" + var;
                }
            }
            contexts += ix.segments.isEmpty() ? 1 : 3;
            const QByteArray found = "TABELLE = " + QByteArray::number(tableNr) + "; IX = " + QByteArray::number(i) + "; ";
            body += "M = 0;\nFOR SELECT " + columns + " FROM " + table + " PLAN (" + table + " ORDER " + quoted(ix.name)
                + ") ORDER BY " + order + " INTO " + into + " DO M = M + 1;\n"
                + "IF (M <> N) THEN BEGIN ART = " + QByteArray::number(CountDiffers) + "; " + found
                + "ANZAHL = M; ZEILEN = N; SUSPEND; EXIT; END\n";
            if (ix.segments.isEmpty())
                continue;
            body += "IF (M > 0 AND " + keyKnown + ") THEN BEGIN\n  SELECT COUNT(*) FROM " + table + " WHERE " + where
                + " PLAN (" + table + " INDEX (" + quoted(ix.name) + ")) INTO :M;\n  IF (M < 1) THEN BEGIN ART = "
                + QByteArray::number(LastKeyMissing) + "; " + found + "SUSPEND; EXIT; END\nEND\n";
        }
        if (declare_.size() + body_.size() + declare.size() + body.size() > kBlockLimit
            || contexts_ + contexts > kContextLimit)
            flush();
        declare_ += declare;
        body_ += body;
        contexts_ += contexts;
    }

    void flush()
    {
        if (body_.isEmpty())
            return;
        blocks_ << "EXECUTE BLOCK RETURNS (ART INTEGER, TABELLE INTEGER, IX INTEGER, ANZAHL BIGINT, ZEILEN BIGINT) AS\n"
                   "DECLARE N BIGINT; DECLARE M BIGINT; DECLARE D INTEGER; DECLARE H BIGINT;\n"
                + declare_ + "BEGIN\n" + body_ + "END";
        declare_.clear();
        body_.clear();
        contexts_ = 0;
    }

    QList<QByteArray> blocks_;
    QByteArray declare_;
    QByteArray body_;
    int contexts_ = 0;
    int variables_ = 0;
};

// Runs the reading blocks; the first finding is damage.
void readTables(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const std::vector<Table>& tables)
{
    const ReadingBlocks reading(tables);
    for (const QByteArray& block : reading.blocks()) {
        Rows r(st, att, tra, block);
        if (!r.next())
            continue;
        const Table& t = tables.at(size_t(r.number32(1)));
        const Index& ix = t.indexes.at(r.number32(2));
        const QString table = QString::fromUtf8(t.name);
        const QString index = QString::fromUtf8(ix.name);
        if (r.number32(0) == LastKeyMissing)
            throw Finding {QStringLiteral("Tabelle %1: der Index %2 findet seinen letzten Schlüssel nicht.").arg(table, index)};
        throw Finding {QStringLiteral("Tabelle %1: der Index %2 nennt %3 Zeilen, die Tabelle hat %4.")
                           .arg(table, index)
                           .arg(r.number(3))
                           .arg(r.number(4))};
    }
}

// The engine's page check of the named tables, through the service manager of this process's
// engine; a report of errors is damage.
void validatePages(const QString& database, const QStringList& tables)
{
    QStringList errors;
    validateTables(ServiceParams {}, database, tables, [&](const QString& line) {
        // The engine puts the time in front of each line.
        static const QRegularExpression time(QStringLiteral("^\\s*\\d+:\\d+:\\d+\\.\\d+\\s+"));
        if (line.contains(QStringLiteral("ERRORS found")) || line.contains(QStringLiteral("Error:")))
            errors << QString(line).remove(time).trimmed();
    });
    if (!errors.isEmpty())
        throw Finding {errors.mid(0, 5).join(u'\n')};
}

// Opens the file with the embedded engine.
Firebird::IAttachment* attach(Status& st, FbClient& client, const QString& database)
{
    Dpb dpb(st, client);
    dpb.text(isc_dpb_user_name, "SYSDBA");
    dpb.text(isc_dpb_lc_ctype, "UTF8");
    dpb.text(isc_dpb_config, "Providers=Engine12");
    const QByteArray path = database.toUtf8();
    return client.provider()->attachDatabase(&st, path.constData(), dpb.length(), dpb.data());
}

// A transaction that only reads and sees one state of the file throughout.
Firebird::ITransaction* startReading(Status& st, Firebird::IAttachment* att)
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
    return att->startTransaction(&st, sizeof tpb, tpb);
}

// Reads the tables (see ReadingBlocks) half on `att`, half on a second attachment of a thread of
// its own: the engine reads both halves at once. What either half met is thrown once both ended.
void readTablesBesides(FbClient& client, const QString& database, Status& st, Firebird::IAttachment* att,
                       Firebird::ITransaction* tra, const std::vector<Table>& tables)
{
    std::vector<Table> here, there;
    for (size_t i = 0; i < tables.size(); ++i)
        (i % 2 == 0 ? here : there).push_back(tables[i]);
    std::exception_ptr thereFailed;
    std::thread second([&] {
        try {
            Status st2;
            FbRef<Firebird::IAttachment> att2(attach(st2, client, database));
            FbRef<Firebird::ITransaction> tra2(startReading(st2, att2.get()));
            readTables(st2, att2.get(), tra2.get(), there);
            tra2->commit(&st2);
            tra2.take();
            att2->detach(&st2);
            att2.take();
        } catch (...) {
            thereFailed = std::current_exception();
        }
    });
    try {
        readTables(st, att, tra, here);
    } catch (...) {
        second.join();
        throw;
    }
    second.join();
    if (thereFailed)
        std::rethrow_exception(thereFailed);
}

} // namespace

int runFileCheck(const QString& programFolder, const QString& database, const QStringList& tables)
{
    try {
        FbClient& client = FbClient::instance(programFolder);
        bool attached = false;
        try {
            Status st;
            FbRef<Firebird::IAttachment> att(attach(st, client, database));
            attached = true;
            FbRef<Firebird::ITransaction> tra(startReading(st, att.get()));
            const std::vector<Table> all = describeTables(st, att.get(), tra.get(), tables);
            QStringList present;
            if (tables.contains(QLatin1String(kAllTables)))
                present << QStringLiteral("%"); // the pattern of every name
            for (const Table& t : all)
                if (tables.contains(QString::fromUtf8(t.name)))
                    present << QString::fromUtf8(t.name);
            validatePages(database, present);
            readTablesBesides(client, database, st, att.get(), tra.get(), all);
            tra->commit(&st);
            tra.take();
            att->detach(&st);
            att.take();
            return FileCheckExitOk;
        } catch (const Firebird::FbException& e) {
            Firebird::IStatus* status = e.getStatus();
            print(client.formatStatus(status));
            if (attached)
                return FileCheckExitDamaged; // it opened, but its tables do not read
            if (statusContains(status, isc_already_opened))
                return FileCheckExitHeld;
            // A header the engine does not take for a database's is a damaged file here.
            return isDamageStatus(status, client.sqlState(status)) || statusContains(status, isc_bad_db_format)
                ? FileCheckExitDamaged
                : FileCheckExitNotOpened;
        } catch (const Finding& f) {
            print(f.text);
            return FileCheckExitDamaged;
        } catch (const DbError& e) {
            print(e.message());
            return attached ? FileCheckExitDamaged : FileCheckExitNotOpened;
        }
    } catch (const DbError& e) {
        print(e.message());
        return FileCheckExitNotOpened;
    }
}

namespace {

// The header page's flags at byte 42; these two bits tell the engine that writes went to a
// separate file (frozen) or are being merged back.
constexpr int kHeaderFlagsOffset = 42;
constexpr quint16 kBackupStateBits = 0x0C00;

// Copies `from` to the new file `to`, readable by its owner only; false with the reason printed.
bool copyPrivately(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        print(QStringLiteral("%1: %2").arg(from, in.errorString()));
        return false;
    }
    QFile::remove(to);
    const int fd = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        print(QStringLiteral("%1: %2").arg(to, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty())
        if (out.write(block) != block.size()) {
            print(QStringLiteral("%1: %2").arg(to, out.errorString()));
            return false;
        }
    return in.error() == QFileDevice::NoError && out.flush();
}

// Clears the frozen state in the copy's header: the copy is a file of its own.
bool clearBackupState(const QString& copy)
{
    QFile f(copy);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(kHeaderFlagsOffset))
        return false;
    quint16 flags = 0;
    if (f.read(reinterpret_cast<char*>(&flags), sizeof flags) != sizeof flags)
        return false;
    flags = quint16(flags & ~kBackupStateBits);
    return f.seek(kHeaderFlagsOffset) && f.write(reinterpret_cast<const char*>(&flags), sizeof flags) == sizeof flags;
}

} // namespace

int runCopyCheck(const QString& programFolder, const QString& database, const QString& copy)
{
    const bool copied = copyPrivately(database, copy);
    print(QString::fromLatin1(kCopiedLine));
    if (!copied || !clearBackupState(copy)) {
        QFile::remove(copy);
        return FileCheckExitNotOpened;
    }
    const int verdict = runFileCheck(programFolder, copy, {QString::fromLatin1(kAllTables)});
    QFile::remove(copy);
    return verdict;
}

void startEmbeddedEngine(const QString& programFolder)
{
    try {
        FbClient& client = FbClient::instance(programFolder);
        Status st;
        // A folder of this process that is never made: no file can be there, and the engine
        // reads no alias for an absolute path.
        const QString none = QDir::tempPath() + QStringLiteral("/korvantis-ohne-datei-%1/keine.fdb").arg(QCoreApplication::applicationPid());
        try {
            FbRef<Firebird::IAttachment> att(attach(st, client, none));
            // Somebody made the file after all: it is left as it was.
            att->detach(&st);
            att.take();
        } catch (const Firebird::FbException&) {
        }
    } catch (const DbError&) {
    }
}

// ---------------------------------------------------------------------------------------------

FileCheckProcess::FileCheckProcess() = default;

FileCheckProcess::~FileCheckProcess()
{
    if (process_ && process_->state() != QProcess::NotRunning) {
        // Nobody waits for a verdict any more.
        process_->blockSignals(true);
        process_->kill();
        process_->waitForFinished(-1);
    }
}

void FileCheckProcess::start(const QString& checker, const QString& programFolder, const QString& database,
                             const QStringList& tables, int timeoutMs)
{
    database_ = database;
    timeoutMs_ = timeoutMs;
    started_ = true;
    done_ = false;
    process_ = std::make_unique<QProcess>();
    process_->setProgram(checker);
    process_->setArguments(QStringList {programFolder, database} + tables);
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->setStandardErrorFile(QProcess::nullDevice());
    // An engine that crashes there must not leave a core file of its memory behind.
    process_->setChildProcessModifier([] {
        const rlimit none {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
    });
    clock_.start();
    process_->start(QIODevice::ReadOnly);
}

FileCheckResult FileCheckProcess::wait(const std::function<void()>& whileWaiting)
{
    if (done_ || !process_)
        return result_;
    done_ = true;
    FileCheckResult& result = result_;
    // The check runs beside the caller's work: it may have ended (and the caller's event loop
    // taken note) before anybody waits for it, so only a start that failed means "no checker".
    if (process_->state() == QProcess::Starting)
        process_->waitForStarted(10000);
    if (process_->error() == QProcess::FailedToStart) {
        result.verdict = FileCheckVerdict::NoChecker;
        result.detail = process_->errorString();
        return result;
    }
    while (!process_->waitForFinished(100)) {
        if (process_->state() == QProcess::NotRunning)
            break;
        if (clock_.elapsed() >= timeoutMs_) {
            // An engine caught in a loop does not answer a polite request to end.
            process_->kill();
            process_->waitForFinished(-1);
            result.verdict = FileCheckVerdict::Damaged;
            result.timedOut = true;
            result.detail = QString::fromUtf8(process_->readAllStandardOutput()).trimmed();
            return result;
        }
        if (whileWaiting)
            whileWaiting();
    }
    result = finishedResult();
    return result;
}

FileCheckResult FileCheckProcess::finishedResult()
{
    FileCheckResult result;
    result.detail = QString::fromUtf8(process_->readAllStandardOutput()).trimmed();
    if (process_->exitStatus() == QProcess::CrashExit) {
        result.verdict = FileCheckVerdict::Damaged;
        result.crashed = true;
        return result;
    }
    switch (process_->exitCode()) {
    case FileCheckExitOk:
        result.verdict = FileCheckVerdict::Ok;
        break;
    case FileCheckExitDamaged:
        result.verdict = FileCheckVerdict::Damaged;
        break;
    case FileCheckExitHeld:
        result.verdict = FileCheckVerdict::HeldElsewhere;
        break;
    default:
        result.verdict = FileCheckVerdict::NotOpened;
        break;
    }
    return result;
}

void FileCheckProcess::startCopyCheck(const QString& checker, const QString& programFolder, const QString& database,
                                      const QString& copy, int timeoutMs, std::function<void()> copied,
                                      std::function<void(const FileCheckResult&)> done)
{
    database_ = database;
    timeoutMs_ = timeoutMs;
    started_ = true;
    done_ = false;
    process_ = std::make_unique<QProcess>();
    QProcess* p = process_.get();
    p->setProgram(checker);
    p->setArguments({QStringLiteral("--kopie"), programFolder, database, copy});
    p->setStandardErrorFile(QProcess::nullDevice());
    p->setChildProcessModifier([] {
        const rlimit none {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
    });
    auto copiedOnce = std::make_shared<std::function<void()>>(std::move(copied));
    auto tellCopied = [copiedOnce] {
        if (*copiedOnce) {
            auto f = std::move(*copiedOnce);
            *copiedOnce = nullptr;
            f();
        }
    };
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [p, tellCopied] {
        // The line comes first and alone; the rest of the output is read with the verdict.
        if (p->canReadLine() && p->peek(64).startsWith(kCopiedLine)) {
            p->readLine();
            tellCopied();
        }
    });
    auto finish = [this, tellCopied, done](const FileCheckResult& r) {
        tellCopied();
        if (done_)
            return;
        done_ = true;
        result_ = r;
        if (done)
            done(r);
    };
    QObject::connect(p, &QProcess::finished, p, [this, finish] {
        if (process_->canReadLine() && process_->peek(64).startsWith(kCopiedLine))
            process_->readLine();
        finish(finishedResult());
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [this, finish](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        FileCheckResult r;
        r.verdict = FileCheckVerdict::NoChecker;
        r.detail = process_->errorString();
        finish(r);
    });
    auto* limit = new QTimer(p);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, p, [this, finish] {
        process_->blockSignals(true);
        process_->kill();
        process_->waitForFinished(-1);
        FileCheckResult r;
        r.verdict = FileCheckVerdict::Damaged;
        r.timedOut = true;
        r.detail = QString::fromUtf8(process_->readAllStandardOutput()).trimmed();
        finish(r);
    });
    limit->start(timeoutMs);
    clock_.start();
    p->start(QIODevice::ReadOnly);
}

namespace {

// The header page: its size at byte 16, the oldest interesting, oldest active and next transaction
// at 28, 32 and 36, the oldest snapshot at 72 (all little-endian on this machine's files).
constexpr qint64 kHeaderMinimum = 1024;

quint32 headerWord(const QByteArray& page, int offset)
{
    quint32 v = 0;
    std::memcpy(&v, page.constData() + offset, sizeof v);
    return v;
}

const char* const kIdentityKeys[] = {"Groesse", "Geaendert", "AeltesteTransaktion", "AeltesteAktive",
                                     "AeltesterSchnappschuss", "NaechsteTransaktion", "KopfHash"};

} // namespace

std::optional<FileIdentity> readFileIdentity(const QString& database)
{
    QFile f(database);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QFileInfo info(f);
    QByteArray page = f.read(kHeaderMinimum);
    if (page.size() < kHeaderMinimum)
        return std::nullopt;
    quint16 pageSize = 0;
    std::memcpy(&pageSize, page.constData() + 16, sizeof pageSize);
    if (pageSize > kHeaderMinimum)
        page += f.read(pageSize - kHeaderMinimum);
    FileIdentity id;
    id.size = info.size();
    id.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    id.oldestTransaction = headerWord(page, 28);
    id.oldestActive = headerWord(page, 32);
    id.nextTransaction = headerWord(page, 36);
    id.oldestSnapshot = headerWord(page, 72);
    id.headerHash = QCryptographicHash::hash(page, QCryptographicHash::Sha256).toHex();
    return id;
}

QStringList FileIdentity::toLines() const
{
    const QStringList values {QString::number(size), QString::number(modifiedMs), QString::number(oldestTransaction),
                              QString::number(oldestActive), QString::number(oldestSnapshot),
                              QString::number(nextTransaction), QString::fromLatin1(headerHash)};
    QStringList lines;
    for (int i = 0; i < values.size(); ++i)
        lines << QString::fromLatin1(kIdentityKeys[i]) + u'=' + values.at(i);
    return lines;
}

std::optional<FileIdentity> FileIdentity::fromLines(const QStringList& lines)
{
    QHash<QString, QString> values;
    for (const QString& line : lines)
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    for (const char* key : kIdentityKeys)
        if (!values.contains(QString::fromLatin1(key)))
            return std::nullopt;
    auto number = [&](const char* key) { return values.value(QString::fromLatin1(key)).toLongLong(); };
    FileIdentity id;
    id.size = number("Groesse");
    id.modifiedMs = number("Geaendert");
    id.oldestTransaction = quint32(number("AeltesteTransaktion"));
    id.oldestActive = quint32(number("AeltesteAktive"));
    id.oldestSnapshot = quint32(number("AeltesterSchnappschuss"));
    id.nextTransaction = quint32(number("NaechsteTransaktion"));
    id.headerHash = values.value(QStringLiteral("KopfHash")).toLatin1();
    return id;
}

FileCheckResult checkFileInChild(const QString& checker, const QString& programFolder, const QString& database,
                                 int timeoutMs, const std::function<void()>& whileWaiting, const QStringList& tables)
{
    FileCheckProcess check;
    check.start(checker, programFolder, database, tables, timeoutMs);
    return check.wait(whileWaiting);
}

} // namespace korv::data
