// Shared helpers of the data-layer tests: the run modes (embedded, server) and a fixture that
// gives each mode one database per suite.
#pragma once

#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace korv::data::testing {

using korv::test::TestDatabase;

inline std::vector<TestDatabase::Mode> allModes()
{
    return {TestDatabase::Mode::Embedded, TestDatabase::Mode::Server};
}

inline std::string modeParamName(const ::testing::TestParamInfo<TestDatabase::Mode>& info)
{
    return korv::test::modeName(info.param);
}

// One database per mode, shared by the tests of a suite; each test works in tables of its own.
class ModeTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    static void TearDownTestSuite() { databases().clear(); }

    void SetUp() override
    {
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        auto& slot = databases()[GetParam()];
        if (!slot)
            slot = std::make_unique<TestDatabase>(GetParam());
        db = slot.get();
    }

    static std::map<TestDatabase::Mode, std::unique_ptr<TestDatabase>>& databases()
    {
        static std::map<TestDatabase::Mode, std::unique_ptr<TestDatabase>> dbs;
        return dbs;
    }

    TestDatabase* db = nullptr;
};

} // namespace korv::data::testing
