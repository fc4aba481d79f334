// The rental period of an order in statements: its effective end day, and the condition "the
// order shares a day with a range" that the calendar and the free-quantity check read by.
#pragma once

#include <QString>

namespace korv::MietzeitraumSQL {

// The effective end day of a MIETHEAD row: its target day, or its start day where the target is
// missing or before the start (such an order is a rental of its start day).
QString ZielTag();

// The rental's length in days (effective end day - start day), by which the orders' longest
// rental is found through its descending index (Indexdefinitionen).
QString Mietdauer();

// MIETHEAD rows that share a day with Von..Bis. Besides the start day's upper bound, the start day
// is bounded from below by Von minus the longest rental on record, so the engine reads through
// the start day's index only the orders that can reach into the range, not every earlier one.
QString TeiltTagMit(int Von, int Bis);

} // namespace korv::MietzeitraumSQL
