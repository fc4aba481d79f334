// Shared names of the data-layer tests: the run modes (embedded, server) and the suite fixture
// with one database per mode.
#pragma once

#include "tests/support/TestDatabase.h"

namespace korv::data::testing {

using korv::test::TestDatabase;
using korv::test::allModes;
using korv::test::modeParamName;
using ModeTest = korv::test::DatabaseModeTest;

} // namespace korv::data::testing
