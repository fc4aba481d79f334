// Rows ordered by one number each: the order of the numbers themselves (negative ones, both
// zeros, infinities, the extremes of whole numbers), equal numbers in the order they came.
#include "platform/data/NumberSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace korv::data {
namespace {

template <class T>
std::vector<int> sortedRows(const std::vector<T>& values, bool descending)
{
    std::vector<NumberKey> keys;
    for (size_t i = 0; i < values.size(); ++i) {
        const std::uint64_t k = orderKey(values[i]);
        keys.push_back({descending ? ~k : k, static_cast<int>(i)});
    }
    sortByKey(keys);
    std::vector<int> rows;
    for (const NumberKey& k : keys)
        rows.push_back(k.row);
    return rows;
}

// What the order must be: a stable sort by the values as C++ compares them.
template <class T>
std::vector<int> expectedRows(const std::vector<T>& values, bool descending)
{
    std::vector<int> rows(values.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return descending ? values[size_t(a)] > values[size_t(b)] : values[size_t(a)] < values[size_t(b)];
    });
    return rows;
}

TEST(NumberSortTest, RowsFollowTheirNumbersAndEqualOnesKeepTheirOrder)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> reals = {
        {},
        {42.5},
        {3, 1, 2},
        {-1.5, 2.25, -1000, 0, 0.001, -0.001},
        {0.0, -0.0, 0.0, -0.0},                        // both zeros are equal
        {5, 5, 5, 1, 5},                               // ties keep the order they came in
        {inf, -inf, 1e308, -1e308, 4.9e-324, -4.9e-324},
        {19.99, 4.5, 19.99, -3, 4.5, 1234567.89, -3},
    };
    for (const auto& v : reals)
        for (const bool desc : {false, true}) {
            SCOPED_TRACE(::testing::PrintToString(v) + (desc ? " absteigend" : " aufsteigend"));
            EXPECT_EQ(sortedRows(v, desc), expectedRows(v, desc));
        }
    const std::vector<std::vector<std::int64_t>> wholes = {
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), 0, -1, 1},
        {7, -7, 7, 256, -256, 65536, 7},
    };
    for (const auto& v : wholes)
        for (const bool desc : {false, true}) {
            SCOPED_TRACE(::testing::PrintToString(v) + (desc ? " absteigend" : " aufsteigend"));
            EXPECT_EQ(sortedRows(v, desc), expectedRows(v, desc));
        }
}

// Many rows with few distinct values: every pass of the sort has work, ties abound.
TEST(NumberSortTest, ManyRowsOfFewValuesKeepTheirOrderPerValue)
{
    std::vector<double> v;
    for (int i = 0; i < 20000; ++i)
        v.push_back(((i * 7919) % 113) * (i % 3 == 0 ? -0.25 : 1.5));
    for (const bool desc : {false, true})
        EXPECT_EQ(sortedRows(v, desc), expectedRows(v, desc));
}

} // namespace
} // namespace korv::data
