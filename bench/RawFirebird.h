// The client library's own interface used directly, without our data layer: the baselines the
// benchmarks measure against. A prepared statement with its input and output buffers, a cursor,
// and a transaction of its own.
#pragma once

#include "platform/data/Connection.h"
#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"

#include <cstring>
#include <string>
#include <vector>

namespace korv::bench {

using korv::data::FbRef;
using korv::data::Status;

class RawTransaction {
public:
    explicit RawTransaction(korv::data::Connection& c)
    {
        Status st;
        tx_.reset(c.attachment()->startTransaction(&st, 0, nullptr));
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
    unsigned char* in() { return inBuf_.data(); }
    const unsigned char* out() const { return outBuf_.data(); }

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

// The raw side of a first display: the statement prepared, opened and read up to `rows` rows,
// then closed. Gives the number of rows read.
inline int rawFirstRows(korv::data::Connection& c, const std::string& sql, int rows)
{
    RawStatement s(c, c.readTransaction(), sql);
    s.open(c.readTransaction());
    int n = 0;
    while (n < rows && s.fetch())
        ++n;
    s.close();
    return n;
}

} // namespace korv::bench
