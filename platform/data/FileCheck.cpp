#include "platform/data/FileCheck.h"

#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"
#include "platform/data/Services.h"

#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <iberror.h>
#include <map>
#include <sys/resource.h>
#include <vector>

namespace korv::data {

namespace {

// Codes by which the engine says that pages or structures of the file are broken.
bool isDamage(Firebird::IStatus* status, const QString& sqlState)
{
    for (const long code : {isc_bad_db_format, isc_db_corrupt, isc_bug_check, isc_page_type_err, isc_io_read_err})
        if (statusContains(status, code))
            return true;
    // Class XX: internal error and data corrupted.
    return sqlState.startsWith(QStringLiteral("XX"));
}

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
};

QByteArray quoted(QByteArray name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

// One statement's rows fetched into a buffer laid out by its output description.
class Rows {
public:
    Rows(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const QByteArray& sql,
         Firebird::IMessageMetadata* inMeta = nullptr, const unsigned char* in = nullptr)
        : st_(st)
        , att_(att)
        , tra_(tra)
    {
        stmt_.reset(att->prepare(&st, tra, 0, sql.constData(), 3, 0));
        meta_.reset(stmt_->getOutputMetadata(&st));
        buffer_.resize(meta_->getMessageLength(&st));
        cursor_.reset(stmt_->openCursor(&st, tra, inMeta, const_cast<unsigned char*>(in), meta_.get(), 0));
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
    unsigned columns() { return meta_->getCount(&st_); }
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
    // Reads every blob of the current row to its end: a blob's pages are only read when it is.
    void readBlobs()
    {
        for (unsigned i = 0; i < columns(); ++i) {
            if (meta_->getType(&st_, i) != SQL_BLOB || isNull(i))
                continue;
            ISC_QUAD id;
            std::memcpy(&id, buffer_.data() + meta_->getOffset(&st_, i), sizeof id);
            FbRef<Firebird::IBlob> blob(att_->openBlob(&st_, tra_, &id, 0, nullptr));
            char chunk[32768];
            unsigned got = 0;
            while (blob->getSegment(&st_, sizeof chunk, chunk, &got) != Firebird::IStatus::RESULT_NO_DATA) {
            }
            blob->close(&st_);
            blob.take();
        }
    }
    // A BIGINT column (a count).
    ISC_INT64 number(unsigned i)
    {
        ISC_INT64 v = 0;
        if (!isNull(i))
            std::memcpy(&v, buffer_.data() + meta_->getOffset(&st_, i), sizeof v);
        return v;
    }
    Firebird::IMessageMetadata* metadata() const { return meta_.get(); }
    const std::vector<unsigned char>& buffer() const { return buffer_; }

private:
    Status& st_;
    Firebird::IAttachment* att_;
    Firebird::ITransaction* tra_;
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
            if (r.text(1) == "0" && !wanted.contains(QString::fromUtf8(name)))
                continue;
            position[name] = tables.size();
            tables.push_back({name, {}});
        }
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

// Reads the whole table in its natural order, every column of every row; the number of rows.
qint64 readWhole(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const Table& t)
{
    Rows r(st, att, tra, "SELECT * FROM " + quoted(t.name));
    qint64 rows = 0;
    while (r.next()) {
        r.readBlobs();
        ++rows;
    }
    return rows;
}

// Reads the table through the index from its first key to its last (every leaf page of the index
// and each row it names), then looks the last key up through the index from its root: that search
// runs through the whole of each upper page on its way. A different number of rows than the
// table's own, or a last key the index cannot find, is damage.
void readThroughIndex(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const Table& t,
                      const Index& ix, qint64 rows)
{
    const QByteArray direction = ix.descending ? " DESC" : "";
    QByteArray columns, order;
    if (ix.segments.isEmpty()) {
        if (ix.expression.isEmpty())
            return;
        columns = order = ix.expression;
        order += direction;
    } else {
        for (const QByteArray& s : ix.segments) {
            columns += (columns.isEmpty() ? "" : ", ") + quoted(s);
            order += (order.isEmpty() ? "" : ", ") + quoted(s) + direction;
        }
    }
    const QByteArray table = quoted(t.name);
    Rows r(st, att, tra,
           "SELECT " + columns + " FROM " + table + " PLAN (" + table + " ORDER " + quoted(ix.name) + ") ORDER BY " + order);
    qint64 count = 0;
    bool last = false;
    while (r.next()) {
        ++count;
        last = true;
    }
    if (count != rows)
        throw Finding {QStringLiteral("Tabelle %1: der Index %2 nennt %3 Zeilen, die Tabelle hat %4.")
                           .arg(QString::fromUtf8(t.name), QString::fromUtf8(ix.name))
                           .arg(count)
                           .arg(rows)};
    if (!last || ix.segments.isEmpty())
        return;
    QByteArray where;
    for (unsigned i = 0; i < r.columns(); ++i) {
        if (r.isNull(i))
            return; // "= NULL" finds nothing; the walk above has read the key's pages
        where += (where.isEmpty() ? "" : " AND ") + quoted(ix.segments.at(int(i))) + " = ?";
    }
    const std::vector<unsigned char> key = r.buffer();
    Rows found(st, att, tra,
               "SELECT COUNT(*) FROM " + table + " WHERE " + where + " PLAN (" + table + " INDEX (" + quoted(ix.name) + "))",
               r.metadata(), key.data());
    if (!found.next() || found.number(0) < 1)
        throw Finding {QStringLiteral("Tabelle %1: der Index %2 findet seinen letzten Schlüssel nicht.")
                           .arg(QString::fromUtf8(t.name), QString::fromUtf8(ix.name))};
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

} // namespace

int runFileCheck(const QString& programFolder, const QString& database, const QStringList& tables)
{
    try {
        FbClient& client = FbClient::instance(programFolder);
        bool attached = false;
        try {
            Status st;
            Dpb dpb(st, client);
            dpb.text(isc_dpb_user_name, "SYSDBA");
            dpb.text(isc_dpb_lc_ctype, "UTF8");
            dpb.text(isc_dpb_config, "Providers=Engine12");
            const QByteArray path = database.toUtf8();
            FbRef<Firebird::IAttachment> att(
                client.provider()->attachDatabase(&st, path.constData(), dpb.length(), dpb.data()));
            attached = true;
            static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
            FbRef<Firebird::ITransaction> tra(att->startTransaction(&st, sizeof tpb, tpb));
            const std::vector<Table> all = describeTables(st, att.get(), tra.get(), tables);
            QStringList present;
            for (const Table& t : all)
                if (tables.contains(QString::fromUtf8(t.name)))
                    present << QString::fromUtf8(t.name);
            validatePages(database, present);
            for (const Table& t : all) {
                const qint64 rows = readWhole(st, att.get(), tra.get(), t);
                for (const Index& ix : t.indexes)
                    readThroughIndex(st, att.get(), tra.get(), t, ix, rows);
            }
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
            return isDamage(status, client.sqlState(status)) ? FileCheckExitDamaged : FileCheckExitNotOpened;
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

// ---------------------------------------------------------------------------------------------

FileCheckProcess::FileCheckProcess() = default;

FileCheckProcess::~FileCheckProcess()
{
    if (process_ && process_->state() != QProcess::NotRunning) {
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

FileCheckResult checkFileInChild(const QString& checker, const QString& programFolder, const QString& database,
                                 int timeoutMs, const std::function<void()>& whileWaiting, const QStringList& tables)
{
    FileCheckProcess check;
    check.start(checker, programFolder, database, tables, timeoutMs);
    return check.wait(whileWaiting);
}

} // namespace korv::data
