/*
 * Keeps prepared handles in a vector ordered by the time they were given back, oldest first, which
 * lets both the capacity limit and forgetUnusedSince() remove from the front. take() moves an
 * entry out, so a handle in use is not in the cache and a second statement of the same text
 * prepares its own.
 */
#include "platform/data/StatementCache.h"

#include "platform/data/FbClient.h"

namespace korv::data {

void StatementCache::release(PreparedStatement& p)
{
    if (!p.statement)
        return;
    try {
        Status st;
        p.statement->free(&st);
        p.statement.take();
    } catch (...) {
        // A broken link cannot free the statement; the interface is released all the same.
        p.statement.reset();
    }
}

void StatementCache::forgetUnusedSince(Clock::time_point since)
{
    size_t n = 0;
    while (n < entries_.size() && entries_[n].used < since)
        release(entries_[n++].prepared);
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(n));
}

std::optional<PreparedStatement> StatementCache::take(const QByteArray& sql)
{
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->sql.size() != sql.size() || it->sql != sql)
            continue;
        PreparedStatement p = std::move(it->prepared);
        // base() points one past the element of a reverse iterator, hence next(): for the newest
        // entry it gives end() - 1.
        entries_.erase(std::next(it).base());
        return p;
    }
    return std::nullopt;
}

void StatementCache::give(const QByteArray& sql, PreparedStatement&& prepared)
{
    entries_.push_back({sql, std::move(prepared), Clock::now()});
    if (entries_.size() > kCapacity) {
        release(entries_.front().prepared);
        entries_.erase(entries_.begin());
    }
}

void StatementCache::clear()
{
    for (Entry& e : entries_)
        release(e.prepared);
    entries_.clear();
}

} // namespace korv::data
