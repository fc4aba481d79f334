// Ordering rows by one number each in linear time: the numbers become unsigned keys that order as
// the numbers do, and the keys are sorted digit by digit. A title click on a number column of a
// long list sorts this way.
#pragma once

#include <cstdint>
#include <vector>

namespace korv::data {

struct NumberKey {
    std::uint64_t key;
    int row;
};

// Keys that order as the numbers do; -0.0 and 0.0 give the same key.
std::uint64_t orderKey(double x);
std::uint64_t orderKey(std::int64_t x);

// Sorts by key, rows with equal keys keeping their order among themselves.
void sortByKey(std::vector<NumberKey>& entries);

} // namespace korv::data
