// A number that changes whenever the data dictionary in memory is written, for lookups that keep
// an index of it: they build the index again when the number is not the one they built it at.
#pragma once

namespace korv {

int DatenfelderStand();

} // namespace korv
