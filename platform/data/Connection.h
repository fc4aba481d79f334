// The one database connection: embedded (a file path) or to a Firebird server ("host:path",
// "inet://host:port/path"), always with the UTF8 connection character set.
//
// Transactions: every write runs in a transaction of its own that is committed at once, unless
// the caller holds an explicit Transaction (see Transaction.h); then all statements of the
// connection, reads included, run in it. Reads outside an explicit transaction share one
// long-lived READ COMMITTED, READ ONLY transaction: each fetch sees what others have committed,
// open cursors stay valid while writes commit beside them, and a read-only read-committed
// transaction does not hold back the engine's garbage collection, so it may stay open as long as
// the connection.
#pragma once

#include "platform/data/FbRef.h"
#include "platform/data/StatementCache.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <firebird/Interface.h>

namespace korv::data {

class DbError;
class Transaction;

struct ConnectionParams {
    QString database; // file path (embedded), "host:path" or "inet://host[:port]/path" (server)
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
    int connectTimeoutSeconds = 15;
};

// True for the error of a link to the engine that broke (a server gone, the connection lost).
bool isLinkBroken(const DbError& e);

// True when `database` names a server ("host:path", "inet://…"), false for a local file.
bool isRemoteDatabase(const QString& database);

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;

    void setParams(const ConnectionParams& params) { params_ = params; }
    const ConnectionParams& params() const { return params_; }

    // Throws DbError (with Firebird's reason) when the database cannot be opened.
    void open();
    void close();
    bool isConnected() const { return attachment_.get() != nullptr; }
    // Deletes the open database file and closes the connection (a failed restore's leftover).
    void dropDatabase();

    // Creates a new database file (it must not exist yet) and leaves it closed.
    static void createDatabase(const ConnectionParams& params, const QString& charSet = QStringLiteral("WIN1250"),
                               int pageSize = 8192);

    // Runs one statement that returns no rows; the number of rows it changed.
    int execute(const QString& sql);
    // The first column of the first row of a select, or an invalid QVariant when there is none.
    QVariant selectValue(const QString& sql);

    // For the data layer's own classes.
    Firebird::IAttachment* attachment() const;
    Firebird::ITransaction* readTransaction();
    Transaction* activeTransaction() const { return active_; }
    // Cursors open on the shared read transaction. Metadata changes need that transaction
    // ended (it keeps the tables it has read in use), which is only done while none is open.
    void cursorOpened() { ++openCursors_; }
    void cursorClosed() { --openCursors_; }
    void endIdleReadTransaction();
    // Prepared statements kept for reuse (see StatementCache.h). The generation changes with every
    // open, so a statement prepared on an earlier attachment is never handed back.
    std::optional<PreparedStatement> takePrepared(const QByteArray& sql);
    void keepPrepared(const QByteArray& sql, PreparedStatement&& prepared, quint64 generation);
    quint64 generation() const { return generation_; }
    // Frees the kept statements: before this connection changes metadata, and for callers that
    // need every table free (another attachment about to change them).
    void forgetPrepared() { cache_.clear(); }
    size_t keptPrepared() const { return cache_.size(); }
    // How long a kept statement may lie unused while the program idles (a minute).
    void setKeptIdleLimit(std::chrono::milliseconds limit);
    // Reports an error through the signals (error, and lost for a broken link) and returns it.
    const DbError& report(const DbError& e);

signals:
    void beforeConnect();
    void afterConnect();
    void aboutToDisconnect();
    void afterDisconnect();
    void error(const QString& message);
    void lost();

private:
    friend class Transaction;
    ConnectionParams params_;
    FbRef<Firebird::IAttachment> attachment_;
    FbRef<Firebird::ITransaction> read_;
    Transaction* active_ = nullptr;
    int openCursors_ = 0;
    quint64 generation_ = 0;
    StatementCache cache_;
    // Frees kept statements left unused while the program idles, so that they do not hold
    // tables in use for other workstations' metadata changes.
    QTimer idle_;
    std::chrono::milliseconds idleLimit_{60000};
};

} // namespace korv::data
