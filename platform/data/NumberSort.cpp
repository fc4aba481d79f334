#include "platform/data/NumberSort.h"

#include <array>
#include <bit>
#include <cstddef>

namespace korv::data {

std::uint64_t orderKey(double x)
{
    if (x == 0)
        x = 0; // one key for both zeros, as they compare equal
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // Negative numbers: all bits turned, so that a larger magnitude orders first; positive ones
    // above every negative one.
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

std::uint64_t orderKey(std::int64_t x)
{
    return static_cast<std::uint64_t>(x) ^ (std::uint64_t{1} << 63);
}

void sortByKey(std::vector<NumberKey>& entries)
{
    const std::size_t n = entries.size();
    if (n < 2)
        return;
    // Eight passes over bytes, least significant first; each pass keeps the order of equal
    // bytes, so equal keys keep theirs. Counts of all passes are taken in one walk, and a pass
    // whose byte is the same in every key is left out (the high bytes of small numbers).
    constexpr int Passes = 8;
    std::array<std::array<std::size_t, 256>, Passes> counts{};
    for (const NumberKey& e : entries)
        for (int p = 0; p < Passes; ++p)
            ++counts[p][(e.key >> (8 * p)) & 0xFFu];
    std::vector<NumberKey> other(n);
    std::vector<NumberKey>* from = &entries;
    std::vector<NumberKey>* to = &other;
    for (int p = 0; p < Passes; ++p) {
        std::array<std::size_t, 256>& c = counts[p];
        if (c[((*from)[0].key >> (8 * p)) & 0xFFu] == n)
            continue;
        std::size_t start = 0;
        for (std::size_t& k : c) {
            const std::size_t here = k;
            k = start;
            start += here;
        }
        NumberKey* out = to->data();
        for (const NumberKey& e : *from)
            out[c[(e.key >> (8 * p)) & 0xFFu]++] = e;
        std::swap(from, to);
    }
    if (from != &entries)
        entries.swap(*from);
}

} // namespace korv::data
