/*
 * Holds one attachment to a Firebird database and lends it, with a transaction, to the statements
 * run on it. Opening builds a parameter block, attaches and raises the generation. Closing tells
 * the listeners first, then lets go of the explicit transaction, the kept statements, the shared
 * read transaction and last the attachment. Engine errors from opening, reading and dropping
 * become DbError and pass through report, which signals them before they are thrown. A timer
 * clears out kept statements that lie unused.
 */
#include "platform/data/Connection.h"

#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>
#include <QThread>
#include <iberror.h>

namespace korv::data {

namespace {
// Keeps only a reference to the Status, so that must be declared before it and outlive it. The
// bytes from data() belong to the builder and end with it; a copy would dispose the same builder
// twice.
class Xpb {
public:
    Xpb(Status& st, unsigned kind)
        : st_(st)
        , b_(FbClient::instance().util()->getXpbBuilder(&st, kind, nullptr, 0))
    {
    }
    ~Xpb() { b_->dispose(); }
    Xpb(const Xpb&) = delete;
    Xpb& operator=(const Xpb&) = delete;
    void text(unsigned char tag, const QString& value)
    {
        const QByteArray bytes = value.toUtf8();
        b_->insertString(&st_, tag, bytes.constData());
    }
    void number(unsigned char tag, int value) { b_->insertInt(&st_, tag, value); }
    unsigned length() { return b_->getBufferLength(&st_); }
    const unsigned char* data() { return b_->getBuffer(&st_); }

private:
    Status& st_;
    Firebird::IXpbBuilder* b_;
};

// Commits the shared read transaction if there is one; a failed commit still releases the interface.
void commitAndRelease(FbRef<Firebird::ITransaction>& read)
{
    if (!read)
        return;
    try {
        Status st;
        read->commit(&st);
        // A successful commit has already released the interface, so the pointer is only given up
        // here; a reset would release it a second time.
        read.take();
    } catch (const Firebird::FbException&) {
        read.reset();
    }
}

void fillLogin(Xpb& dpb, const ConnectionParams& p)
{
    dpb.text(isc_dpb_user_name, p.user.isEmpty() ? QStringLiteral("SYSDBA") : p.user);
    if (!p.password.isEmpty())
        dpb.text(isc_dpb_password, p.password);
    if (!p.role.isEmpty())
        dpb.text(isc_dpb_sql_role_name, p.role);
    dpb.text(isc_dpb_lc_ctype, QStringLiteral("UTF8"));
    // A local path must never end up at a server on this machine, nor a server address at
    // the embedded engine: the route is chosen here, not by trying one after the other.
    dpb.text(isc_dpb_config, isRemoteDatabase(p.database) ? QStringLiteral("Providers=Remote")
                                                          : QStringLiteral("Providers=Engine12"));
    // Zero or a negative number leaves the timeout to the client's own setting.
    if (isRemoteDatabase(p.database) && p.connectTimeoutSeconds > 0)
        dpb.number(isc_dpb_connect_timeout, p.connectTimeoutSeconds);
}

} // namespace

bool isLinkBroken(const DbError& e)
{
    const long c = e.gdsCode();
    return c == isc_network_error || c == isc_conn_lost || c == isc_att_shutdown || c == isc_shutdown;
}

bool isRemoteDatabase(const QString& database)
{
    const QString d = database.trimmed();
    if (d.startsWith(QStringLiteral("inet://"), Qt::CaseInsensitive)
        || d.startsWith(QStringLiteral("inet4://"), Qt::CaseInsensitive)
        || d.startsWith(QStringLiteral("inet6://"), Qt::CaseInsensitive))
        return true;
    // "host:path" or "host/port:path"; a one-letter "host" is a drive letter, not a computer.
    static const QRegularExpression hostPath(QStringLiteral("^[^/\\\\:]{2,}(/[0-9A-Za-z_]+)?:"));
    // "srv:/data/a.fdb" and "srv/3050:/data/a.fdb" match. "C:\a.fdb" does not, because two
    // characters are needed before the colon, nor does "/data/a.fdb", which starts with a slash.
    return hostPath.match(d).hasMatch();
}

Connection::Connection(QObject* parent)
    : QObject(parent)
{
    idle_.setSingleShot(true);
    idle_.setInterval(idleLimit_);
    connect(&idle_, &QTimer::timeout, this, [this] {
        // The timer is not restarted by each kept statement, so one may lie longer than the limit:
        // given 10 s after the start, it is 50 s old at the 60 s tick, stays, and goes at the
        // next.
        cache_.forgetUnusedSince(StatementCache::Clock::now() - idleLimit_);
        if (cache_.size() > 0)
            idle_.start();
    });
}

Connection::~Connection()
{
    close();
}

void Connection::open()
{
    if (isConnected())
        return;
    emit beforeConnect();
    try {
        Status st;
        Xpb dpb(st, Firebird::IXpbBuilder::DPB);
        fillLogin(dpb, params_);
        const QByteArray path = params_.database.trimmed().toUtf8();
        attachment_.reset(FbClient::instance().provider()->attachDatabase(&st, path.constData(), dpb.length(), dpb.data()));
        // Raised only after a successful attach; keepPrepared compares it to recognise statements
        // of an earlier attachment.
        ++generation_;
    } catch (const Firebird::FbException& e) {
        throw report(toDbError(e, QStringLiteral("Die Verbindung zur Datenbank %1 ist nicht möglich.").arg(params_.database)));
    } catch (const DbError& e) {
        throw report(e);
    }
    emit afterConnect();
}

void Connection::close()
{
    if (!isConnected())
        return;
    // Sent while the attachment still works, because open datasets close their cursors on this
    // signal.
    emit aboutToDisconnect();
    // Work of a step that was not committed is undone, never kept half; the transaction object
    // may live on, so it must not keep pointing here.
    if (active_)
        active_->detachFromConnection();
    // Kept statements and the read transaction belong to the attachment, so they go before it is
    // detached.
    cache_.clear();
    Status st;
    commitAndRelease(read_);
    try {
        attachment_->detach(&st);
        attachment_.take();
    } catch (const Firebird::FbException&) {
        // A broken link cannot be detached cleanly; the interface is released all the same.
        attachment_.reset();
    }
    emit afterDisconnect();
}

void Connection::dropDatabase()
{
    if (!isConnected())
        throw DbError(QStringLiteral("Keine Verbindung zur Datenbank."));
    emit aboutToDisconnect();
    if (active_)
        active_->detachFromConnection();
    cache_.clear();
    Status st;
    commitAndRelease(read_);
    try {
        attachment_->dropDatabase(&st);
        attachment_.take();
    } catch (const Firebird::FbException& e) {
        // When the engine refuses, the attachment is kept and the connection still counts as open,
        // though its transactions and kept statements are already gone.
        throw report(toDbError(e, QStringLiteral("Die Datenbank %1 kann nicht gelöscht werden.").arg(params_.database)));
    }
    emit afterDisconnect();
}

void Connection::createDatabase(const ConnectionParams& params, const QString& charSet, int pageSize)
{
    try {
        Status st;
        Xpb dpb(st, Firebird::IXpbBuilder::DPB);
        fillLogin(dpb, params);
        dpb.text(isc_dpb_set_db_charset, charSet);
        dpb.number(isc_dpb_page_size, pageSize);
        const QByteArray path = params.database.trimmed().toUtf8();
        // Creating also attaches, hence the detach below; if that throws, the FbRef still releases
        // the interface.
        FbRef<Firebird::IAttachment> att(
            FbClient::instance().provider()->createDatabase(&st, path.constData(), dpb.length(), dpb.data()));
        att->detach(&st);
        att.take();
    } catch (const Firebird::FbException& e) {
        throw toDbError(e, QStringLiteral("Die Datenbank %1 kann nicht angelegt werden.").arg(params.database));
    }
}

int Connection::execute(const QString& sql)
{
    Statement s(*this, sql);
    return s.execute();
}

QVariant Connection::selectValue(const QString& sql)
{
    Statement s(*this, sql);
    s.openCursor();
    QVariant v = (s.fetch() && s.columnCount() > 0) ? s.value(0) : QVariant();
    s.closeCursor();
    return v;
}

Firebird::IAttachment* Connection::attachment() const
{
    if (!attachment_)
        throw DbError(QStringLiteral("Keine Verbindung zur Datenbank."));
    return attachment_.get();
}

// The pointer is only lent. An explicit transaction goes first; otherwise the shared one is
// started at the first read and lasts until close, dropDatabase or endIdleReadTransaction commits
// it.
Firebird::ITransaction* Connection::readTransaction()
{
    if (active_)
        return active_->handle();
    if (!read_) {
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        try {
            Status st;
            read_.reset(attachment()->startTransaction(&st, sizeof tpb, tpb));
        } catch (const Firebird::FbException& e) {
            throw report(toDbError(e, QStringLiteral("Die Datenbank kann nicht gelesen werden.")));
        }
    }
    return read_.get();
}

void Connection::endIdleReadTransaction()
{
    // A commit would end the cursors still open on this transaction. The next read starts a new
    // one.
    if (openCursors_ > 0)
        return;
    commitAndRelease(read_);
}

void Connection::setKeptIdleLimit(std::chrono::milliseconds limit)
{
    idleLimit_ = limit;
    idle_.setInterval(limit);
}

std::optional<PreparedStatement> Connection::takePrepared(const QByteArray& sql)
{
    return cache_.take(sql);
}

void Connection::keepPrepared(const QByteArray& sql, PreparedStatement&& prepared, quint64 generation)
{
    // A statement prepared in generation 3 and returned in generation 4 belongs to a lost
    // attachment, so it is released and not cached.
    if (generation != generation_ || !isConnected()) {
        StatementCache::release(prepared);
        return;
    }
    cache_.give(sql, std::move(prepared));
    // A QTimer can only be started from its own thread. A statement returned on another thread is
    // still kept, but does not start the clock.
    if (!idle_.isActive() && thread() == QThread::currentThread())
        idle_.start();
}

const DbError& Connection::report(const DbError& e)
{
    emit error(e.message());
    if (isLinkBroken(e))
        emit lost();
    // Gives back the reference it was passed, so "throw report(...)" copies the error while the
    // temporary still lives.
    return e;
}

} // namespace korv::data
