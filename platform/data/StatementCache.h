// Prepared statements kept for reuse by their SQL text. Preparing a statement costs the engine a
// parse and a compile, often more than running it: a window opening or a search runs the same
// few statements again and again (with their values as parameters). A statement that is closed
// goes back here instead of being freed; the next one with the same text takes it.
//
// A kept statement holds the tables it names in use, as an open one does, so the cache stays
// small, is emptied by its connection of what was not used for a while, and before this connection changes
// metadata and when it closes.
#pragma once

#include "platform/data/FbRef.h"
#include "platform/data/Message.h"

#include <QByteArray>
#include <chrono>
#include <firebird/Interface.h>
#include <optional>
#include <vector>

namespace korv::data {

struct PreparedStatement {
    FbRef<Firebird::IStatement> statement;
    unsigned type = 0;
    Message in;
    Message out;
};

class StatementCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kCapacity = 64;

    StatementCache() = default;
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A kept statement of exactly this text, taken out of the cache (one user at a time).
    std::optional<PreparedStatement> take(const QByteArray& sql);
    // Keeps a statement for the next user of the same text; the oldest goes when full.
    void give(const QByteArray& sql, PreparedStatement&& prepared);
    // Frees every kept statement.
    void clear();
    size_t size() const { return entries_.size(); }
    // Frees the statements last given back before the time.
    void forgetUnusedSince(Clock::time_point since);
    // Frees one statement (also when the link is broken).
    static void release(PreparedStatement& p);

private:
    struct Entry {
        QByteArray sql;
        PreparedStatement prepared;
        Clock::time_point used;
    };
    // Most recently given at the back.
    std::vector<Entry> entries_;
};

} // namespace korv::data
