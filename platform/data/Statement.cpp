/*
 * Carries one SQL text from preparation to its results. The constructor takes a ready handle from
 * the connection or has the engine prepare one; values set by callers then wait in values_ until
 * bindAll() writes them into the input message, just before an execution or the opening of a
 * cursor. Rows and returned values land in one output buffer, which the next fetch overwrites and
 * value() reads. Statements without a cursor run inside a Transaction::Scope. The destructor
 * closes the cursor before it hands the handle back or frees it.
 */
#include "platform/data/Statement.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/Transaction.h"

#include <algorithm>

namespace korv::data {

namespace {
constexpr unsigned kDialect = 3;
}

Statement::Statement(Connection& connection, const QString& sql)
    : connection_(connection)
    , status_(std::make_unique<Status>())
    , sql_(sql)
    , text_(sql.toUtf8())
    , keeper_(&connection)
{
    attachment_ = connection.attachment();
    generation_ = connection.generation();
    // A kept handle arrives with its type and both described messages, so reuse needs no call to
    // the engine here.
    if (std::optional<PreparedStatement> kept = connection.takePrepared(text_)) {
        stmt_ = std::move(kept->statement);
        type_ = kept->type;
        in_ = std::move(kept->in);
        out_ = std::move(kept->out);
    } else {
        try {
            Status st;
            // The engine prepares inside a transaction; the shared read one serves and costs nothing.
            stmt_.reset(attachment_->prepare(&st, connection.readTransaction(), static_cast<unsigned>(text_.size()),
                                             text_.constData(), kDialect,
                                             Firebird::IStatement::PREPARE_PREFETCH_METADATA));
            type_ = stmt_->getType(&st);
            FbRef<Firebird::IMessageMetadata> inMeta(stmt_->getInputMetadata(&st));
            in_.describe(inMeta.get(), true);
            FbRef<Firebird::IMessageMetadata> outMeta(stmt_->getOutputMetadata(&st));
            out_.describe(outMeta.get(), false);
        } catch (const Firebird::FbException& e) {
            throw connection.report(toDbError(e, QStringLiteral("Die SQL-Anweisung ist fehlerhaft: %1").arg(sql)));
        }
    }
    // Parameters start as invalid QVariants, which is also what setNull() stores, and none counts
    // as copied. So bindAll() writes each one on the first run and nothing that a reused handle's
    // buffer may still hold gets through.
    values_.resize(static_cast<size_t>(in_.count()));
    copied_.assign(static_cast<size_t>(in_.count()), 0);
}

Statement::~Statement()
{
    closeCursor();
    if (!stmt_)
        return;
    // Statements that change metadata or transactions are not worth keeping.
    const bool keep = type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd
                      || type_ == isc_info_sql_stmt_insert || type_ == isc_info_sql_stmt_update
                      || type_ == isc_info_sql_stmt_delete || type_ == isc_info_sql_stmt_exec_procedure;
    // The handle leaves the members before the decision, so it has one owner either way. With the
    // connection gone keeper_ is null, and even a select is released instead of kept.
    PreparedStatement p{std::move(stmt_), type_, std::move(in_), std::move(out_)};
    if (keep && keeper_)
        keeper_->keepPrepared(text_, std::move(p), generation_);
    else
        StatementCache::release(p);
}

bool Statement::isSelect() const
{
    return type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd;
}

void Statement::setValue(int index, const QVariant& value)
{
    if (index < 0 || index >= in_.count())
        throw DbError(QStringLiteral("Die SQL-Anweisung hat keinen Parameter Nr. %1.").arg(index + 1));
    values_[static_cast<size_t>(index)] = value;
    // Clears the mark of an earlier setValueFrom(); otherwise bindAll() would skip the new value
    // and send the copied bytes again.
    copied_[static_cast<size_t>(index)] = 0;
}

void Statement::setValueFrom(int index, const Statement& source, int column, bool emptyTextAsNull)
{
    if (index < 0 || index >= in_.count())
        throw DbError(QStringLiteral("Die SQL-Anweisung hat keinen Parameter Nr. %1.").arg(index + 1));
    // A column outside the source's range skips the copy and reaches source.value() below, which
    // throws the error for it.
    if (column >= 0 && column < source.out_.count() && in_.copyFrom(index, source.out_, column, emptyTextAsNull)) {
        values_[static_cast<size_t>(index)] = QVariant();
        copied_[static_cast<size_t>(index)] = 1;
        return;
    }
    const QVariant v = source.value(column);
    const bool empty = v.typeId() == QMetaType::QString && v.toString().isEmpty();
    setValue(index, emptyTextAsNull && empty ? QVariant() : v);
}

void Statement::bindAll(const BlobContext& ctx)
{
    // Values and copied bytes both outlast a run, so a bulk loop sets only the parameters that
    // change. cut_ is read here, not in setValue(), so setCutStrings() also affects values set
    // before it.
    for (int i = 0; i < in_.count(); ++i)
        if (!copied_[static_cast<size_t>(i)])
            in_.write(i, values_[static_cast<size_t>(i)], ctx, cut_);
}

int Statement::execute()
{
    return executeStatement(true);
}

void Statement::run()
{
    executeStatement(false);
}

int Statement::executeStatement(bool countRows)
{
    // For a select the result is the number of rows, found by fetching them all; the cursor is
    // closed again afterwards and run() takes the same path.
    if (isSelect()) {
        openCursor();
        int n = 0;
        while (fetch())
            ++n;
        return n;
    }
    if (type_ == isc_info_sql_stmt_ddl) {
        // Kept statements hold the tables they name in use, as the idle read transaction does.
        connection_.forgetPrepared();
        connection_.endIdleReadTransaction();
    }
    try {
        // On an exception the scope rolls back a transaction of its own; an explicit one stays
        // open, and its holder decides what becomes of the earlier work.
        Transaction::Scope scope(connection_);
        Status& st = *status_;
        bindAll({attachment_, scope.handle()});
        const bool hasOutput = out_.count() > 0;
        stmt_->execute(&st, scope.handle(), in_.metadata(), in_.count() ? in_.buffer() : nullptr,
                       hasOutput ? out_.metadata() : nullptr, hasOutput ? out_.buffer() : nullptr);
        const auto affected = countRows ? static_cast<int>(stmt_->getAffectedRecords(&st)) : 0;
        cursorTx_ = scope.handle();
        scope.commit();
        // From here value() reads returned columns through the connection's read transaction.
        cursorTx_ = nullptr;
        return affected;
    } catch (const Firebird::FbException& e) {
        throw connection_.report(toDbError(e, QStringLiteral("Die SQL-Anweisung konnte nicht ausgeführt werden.")));
    }
}

void Statement::openCursor()
{
    closeCursor();
    try {
        Status st;
        cursorTx_ = connection_.readTransaction();
        bindAll({attachment_, cursorTx_});
        cursor_.reset(stmt_->openCursor(&st, cursorTx_, in_.metadata(), in_.count() ? in_.buffer() : nullptr,
                                        out_.metadata(), 0));
        // Only cursors on the shared read transaction are counted. The flag remembers the choice,
        // so closeCursor() takes back exactly what was counted, even if an explicit transaction
        // has begun or ended in between.
        countsCursor_ = connection_.activeTransaction() == nullptr;
        if (countsCursor_)
            connection_.cursorOpened();
    } catch (const Firebird::FbException& e) {
        throw connection_.report(toDbError(e, QStringLiteral("Die Abfrage konnte nicht geöffnet werden.")));
    }
}

bool Statement::fetch()
{
    if (!cursor_)
        return false;
    try {
        if (cursor_->fetchNext(status_.get(), out_.buffer()) == Firebird::IStatus::RESULT_OK)
            return true;
    } catch (const Firebird::FbException& e) {
        // Closed before the report, so that the connection's cursor count is already right when
        // report() runs.
        closeCursor();
        throw connection_.report(toDbError(e, QStringLiteral("Die Zeilen der Abfrage konnten nicht gelesen werden.")));
    }
    closeCursor();
    return false;
}

void Statement::closeCursor()
{
    if (!cursor_)
        return;
    if (countsCursor_)
        connection_.cursorClosed();
    countsCursor_ = false;
    try {
        Status st;
        // A successful close() also releases the interface, so take() merely drops the pointer;
        // after a failure reset() has to release it.
        cursor_->close(&st);
        cursor_.take();
    } catch (...) {
        cursor_.reset();
    }
}

QVariant Statement::value(int index) const
{
    // A column the statement does not have is a fault of the caller's statement text, reported
    // like any other failed read instead of reading past the row's buffer.
    if (index < 0 || index >= out_.count())
        throw connection_.report(DbError(QStringLiteral("Ein Wert konnte nicht gelesen werden."),
                                         QStringLiteral("Spalte %1 von %2").arg(index + 1).arg(out_.count())));
    try {
        // Reading a blob needs a transaction, hence the read transaction when no cursor has set
        // one.
        return out_.read(index, {attachment_, cursorTx_ ? cursorTx_ : connection_.readTransaction()});
    } catch (const Firebird::FbException& e) {
        throw connection_.report(toDbError(e, QStringLiteral("Ein Wert konnte nicht gelesen werden.")));
    }
}

} // namespace korv::data
