// The client library's own interface used directly, without our data layer: the baselines the
// benchmarks measure against. A prepared statement with its input and output buffers, a cursor,
// and a transaction of its own.
#pragma once

#include "platform/data/Connection.h"
#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace korv::bench {

using korv::data::FbRef;
using korv::data::Status;

class RawTransaction {
public:
    // Without a parameter block the engine's default kind (a snapshot that waits); a raw side
    // that must commit as the program does passes the program's own.
    explicit RawTransaction(korv::data::Connection& c, const unsigned char* tpb = nullptr, unsigned tpbLength = 0)
    {
        Status st;
        tx_.reset(c.attachment()->startTransaction(&st, tpbLength, tpb));
    }
    Firebird::ITransaction* get() const { return tx_.get(); }
    void commit()
    {
        Status st;
        tx_->commit(&st);
        tx_.take();
    }

private:
    FbRef<Firebird::ITransaction> tx_;
};

class RawStatement {
public:
    RawStatement(korv::data::Connection& c, Firebird::ITransaction* tx, const std::string& sql)
        : attachment_(c.attachment())
    {
        stmt_.reset(attachment_->prepare(&st_, tx, static_cast<unsigned>(sql.size()), sql.c_str(), 3,
                                         Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        in_.reset(stmt_->getInputMetadata(&st_));
        out_.reset(stmt_->getOutputMetadata(&st_));
        inBuf_.assign(in_->getMessageLength(&st_), 0);
        outBuf_.assign(out_->getMessageLength(&st_), 0);
    }
    ~RawStatement()
    {
        close();
        if (stmt_) {
            stmt_->free(&st_);
            stmt_.take();
        }
    }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    unsigned inOffset(unsigned i) { return in_->getOffset(&st_, i); }
    unsigned inNullOffset(unsigned i) { return in_->getNullOffset(&st_, i); }
    unsigned outOffset(unsigned i) { return out_->getOffset(&st_, i); }
    unsigned outNullOffset(unsigned i) { return out_->getNullOffset(&st_, i); }
    unsigned outLength() { return out_->getMessageLength(&st_); }
    unsigned outCount() { return out_->getCount(&st_); }
    unsigned outType(unsigned i) { return out_->getType(&st_, i) & ~1u; }
    unsigned outFieldLength(unsigned i) { return out_->getLength(&st_, i); }
    int outScale(unsigned i) { return out_->getScale(&st_, i); }
    const char* outAlias(unsigned i) { return out_->getAlias(&st_, i); }
    unsigned char* in() { return inBuf_.data(); }
    const unsigned char* out() const { return outBuf_.data(); }

    void setNull(unsigned i)
    {
        const short n = -1;
        std::memcpy(inBuf_.data() + inNullOffset(i), &n, sizeof n);
    }
    void setInt(unsigned i, int v) { std::memcpy(inBuf_.data() + inOffset(i), &v, sizeof v); }
    void setDouble(unsigned i, double v) { std::memcpy(inBuf_.data() + inOffset(i), &v, sizeof v); }
    void setVarchar(unsigned i, const std::string& v)
    {
        const auto len = static_cast<unsigned short>(v.size());
        unsigned char* p = inBuf_.data() + inOffset(i);
        std::memcpy(p, &len, sizeof len);
        std::memcpy(p + 2, v.data(), len);
    }

    void execute(Firebird::ITransaction* tx)
    {
        stmt_->execute(&st_, tx, in_.get(), inBuf_.data(), nullptr, nullptr);
    }
    void open(Firebird::ITransaction* tx)
    {
        rs_.reset(stmt_->openCursor(&st_, tx, in_.get(), inBuf_.empty() ? nullptr : inBuf_.data(), out_.get(), 0));
    }
    bool fetch() { return rs_->fetchNext(&st_, outBuf_.data()) == Firebird::IStatus::RESULT_OK; }
    void close()
    {
        if (rs_) {
            rs_->close(&st_);
            rs_.take();
        }
    }

    int intAt(unsigned offset) const
    {
        int v;
        std::memcpy(&v, outBuf_.data() + offset, sizeof v);
        return v;
    }
    double doubleAt(unsigned offset) const
    {
        double v;
        std::memcpy(&v, outBuf_.data() + offset, sizeof v);
        return v;
    }
    // A VARCHAR of the row: its bytes and their number.
    const char* varcharAt(unsigned offset, unsigned short& len) const
    {
        std::memcpy(&len, outBuf_.data() + offset, sizeof len);
        return reinterpret_cast<const char*>(outBuf_.data() + offset + 2);
    }
    bool nullAt(unsigned nullOffset) const
    {
        short n;
        std::memcpy(&n, outBuf_.data() + nullOffset, sizeof n);
        return n != 0;
    }

private:
    Status st_;
    Firebird::IAttachment* attachment_;
    FbRef<Firebird::IStatement> stmt_;
    FbRef<Firebird::IMessageMetadata> in_;
    FbRef<Firebird::IMessageMetadata> out_;
    FbRef<Firebird::IResultSet> rs_;
    std::vector<unsigned char> inBuf_;
    std::vector<unsigned char> outBuf_;
};

// Columns of the fetched row decoded as a program's record takes them: Null as empty text, 0 or
// false.
inline QString rawText(RawStatement& s, unsigned i)
{
    if (s.nullAt(s.outNullOffset(i)))
        return {};
    unsigned short len = 0;
    const char* t = s.varcharAt(s.outOffset(i), len);
    return QString::fromUtf8(t, len);
}
inline int rawInt(RawStatement& s, unsigned i)
{
    return s.nullAt(s.outNullOffset(i)) ? 0 : s.intAt(s.outOffset(i));
}
inline double rawDouble(RawStatement& s, unsigned i)
{
    return s.nullAt(s.outNullOffset(i)) ? 0 : s.doubleAt(s.outOffset(i));
}
inline bool rawBool(RawStatement& s, unsigned i)
{
    return !s.nullAt(s.outNullOffset(i)) && *(s.out() + s.outOffset(i));
}

// A statement opened, read up to `rows` rows and closed again; gives the number of rows read.
// A raw side prepares its statements once, before it is timed, as a program that runs a
// statement again keeps it prepared.
inline int rawFirstRows(korv::data::Connection& c, RawStatement& s, int rows)
{
    s.open(c.readTransaction());
    int n = 0;
    while (n < rows && s.fetch())
        ++n;
    s.close();
    return n;
}

// The same with the statement prepared first: for a statement run once.
inline int rawFirstRows(korv::data::Connection& c, const std::string& sql, int rows)
{
    RawStatement s(c, c.readTransaction(), sql);
    return rawFirstRows(c, s, rows);
}

// A cell of the fetched row as a list shows it: text as it is, numbers and day numbers written
// out, a blob by a marker.
inline QString rawCellText(RawStatement& s, unsigned i)
{
    if (s.nullAt(s.outNullOffset(i)))
        return {};
    const unsigned char* p = s.out() + s.outOffset(i);
    auto scaled = [&](qint64 v) {
        const int scale = s.outScale(i);
        return scale < 0 ? QString::number(double(v) * std::pow(10.0, scale), 'f', -scale) : QString::number(v);
    };
    switch (s.outType(i)) {
    case SQL_VARYING: {
        unsigned short len = 0;
        const char* t = s.varcharAt(s.outOffset(i), len);
        return QString::fromUtf8(t, len);
    }
    case SQL_TEXT: // blank-padded to its length, not ended by a zero
        return QString::fromUtf8(reinterpret_cast<const char*>(p), int(s.outFieldLength(i))).trimmed();
    case SQL_SHORT: {
        short v;
        std::memcpy(&v, p, sizeof v);
        return scaled(v);
    }
    case SQL_LONG:
        return scaled(s.intAt(s.outOffset(i)));
    case SQL_INT64: {
        qint64 v;
        std::memcpy(&v, p, sizeof v);
        return scaled(v);
    }
    case SQL_DOUBLE:
        return QString::number(s.doubleAt(s.outOffset(i)));
    case SQL_FLOAT: {
        float v;
        std::memcpy(&v, p, sizeof v);
        return QString::number(v);
    }
    case SQL_BOOLEAN:
        return *p ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_TIMESTAMP: {
        int d;
        unsigned t;
        std::memcpy(&d, p, sizeof d);
        std::memcpy(&t, p + 4, sizeof t);
        return QString::number(d + 15018 + t / 864000000.0);
    }
    case SQL_TYPE_DATE:
        return QString::number(s.intAt(s.outOffset(i)) + 15018);
    case SQL_BLOB:
        return QStringLiteral("(Memo)");
    default:
        return QStringLiteral("?");
    }
}

// The leanest list model: the rows' texts in memory, nothing else.
class RawRowsModel : public QAbstractTableModel {
public:
    RawRowsModel(QStringList titles, std::vector<QStringList> rows, QObject* parent)
        : QAbstractTableModel(parent)
        , titles_(std::move(titles))
        , rows_(std::move(rows))
    {
    }
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(titles_.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows_[size_t(i.row())][i.column()]) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        return o == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(titles_[section]) : QVariant();
    }

private:
    QStringList titles_;
    std::vector<QStringList> rows_;
};

// The raw side of a first display that shows its rows: as rawFirstRows, and the rows' texts shown
// in a list (the form's table view), as any window showing them must. Gives the number of rows.
inline int rawFirstRowsShown(korv::data::Connection& c, RawStatement& s, int rows, QTableView* list)
{
    s.open(c.readTransaction());
    const unsigned cols = s.outCount();
    QStringList titles;
    for (unsigned i = 0; i < cols; ++i)
        titles << QString::fromUtf8(s.outAlias(i));
    std::vector<QStringList> texts;
    while (int(texts.size()) < rows && s.fetch()) {
        QStringList row;
        row.reserve(int(cols));
        for (unsigned i = 0; i < cols; ++i)
            row << rawCellText(s, i);
        texts.push_back(std::move(row));
    }
    s.close();
    const int n = int(texts.size());
    list->setModel(new RawRowsModel(std::move(titles), std::move(texts), list));
    return n;
}

} // namespace korv::bench
