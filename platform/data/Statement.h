// A prepared SQL statement with "?" parameters: bind typed values, execute as often as needed
// (inside one Transaction for bulk writes), or open a cursor and fetch its rows.
#pragma once

#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"
#include "platform/data/Message.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <firebird/Interface.h>
#include <memory>

namespace korv::data {

class Connection;

class Statement {
public:
    // Prepares the statement; throws DbError with Firebird's message when it is faulty.
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    QString sql() const { return sql_; }
    bool isSelect() const;

    // Parameters, counted from 0. A text longer than its parameter's declared length is cut to
    // it (as everything this layer writes), unless setCutStrings(false); then it is refused.
    int paramCount() const { return in_.count(); }
    const MessageColumn& param(int index) const { return in_.column(index); }
    void setValue(int index, const QVariant& value);
    void setNull(int index) { setValue(index, QVariant()); }
    void setString(int index, const QString& v) { setValue(index, v); }
    void setInt(int index, int v) { setValue(index, v); }
    void setInt64(int index, qint64 v) { setValue(index, v); }
    void setDouble(int index, double v) { setValue(index, v); }
    void setBool(int index, bool v) { setValue(index, v); }
    void setBytes(int index, const QByteArray& v) { setValue(index, v); }
    // The value of a column of another statement's current row (after its fetch()), copied into
    // the parameter as it stands where both are of the same kind (Message::copyFrom), else
    // through value() and setValue(). With `emptyTextAsNull` an empty text is bound as Null.
    void setValueFrom(int index, const Statement& source, int column, bool emptyTextAsNull = false);
    void setCutStrings(bool cut) { cut_ = cut; }

    // Runs a statement that returns no cursor, in the connection's explicit transaction or in
    // one of its own that is committed at once. The number of rows changed. Values a statement
    // returns (RETURNING, procedures) are read with value() afterwards.
    int execute();
    // The same without asking for the number of rows: over the network that question costs a
    // round trip of its own, so bulk writes use this.
    void run();

    // Cursor over the rows of a select, in the connection's explicit transaction, else in its
    // shared read transaction.
    void openCursor();
    bool fetch(); // the next row; false at the end (the cursor is then closed)
    void closeCursor();

    int columnCount() const { return out_.count(); }
    const MessageColumn& column(int index) const { return out_.column(index); }
    QVariant value(int index) const;
    // The raw row buffer of the last fetch (for the fastest readers).
    Message& row() { return out_; }
    BlobContext blobContext() const { return {attachment_, cursorTx_}; }

private:
    void bindAll(const BlobContext& ctx);
    int executeStatement(bool countRows);
    Connection& connection_;
    // Kept for the statement's life: a status per fetch would cost more than the fetch.
    std::unique_ptr<Status> status_;
    QString sql_;
    QByteArray text_;
    quint64 generation_ = 0;
    // The connection to give the prepared statement back to, if it still exists then.
    QPointer<Connection> keeper_;
    Firebird::IAttachment* attachment_ = nullptr;
    FbRef<Firebird::IStatement> stmt_;
    FbRef<Firebird::IResultSet> cursor_;
    Firebird::ITransaction* cursorTx_ = nullptr;
    bool countsCursor_ = false;
    unsigned type_ = 0;
    Message in_;
    Message out_;
    std::vector<QVariant> values_;
    // Parameters already in the buffer (setValueFrom), which bindAll leaves as they are.
    std::vector<char> copied_;
    bool cut_ = true;
};

} // namespace korv::data
