// The real database of the engine's tests, embedded or over the server: the dictionary's tables
// with their first rows, the SQL layer working on it, and every dialog recorded, for nothing below
// the windows may show one.
#pragma once

#include "core/Datenfelder.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korv::test {

class EngineDatenbankTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    // False (the test skipped) over the server when there is none.
    bool DatenbankAnlegen(const QStringList& Tabellen, const QStringList& Zeilen)
    {
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            return false;
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>(GetParam());
        TabellenAnlegen(*db_, Tabellen);
        db_->exec(Zeilen);
        SQLDatenbankSetzen(&db_->connection());
        dialoge_ = std::make_unique<ui::ScriptedDialogs>();
        return true;
    }
    // Called by the test's own TearDown after it let go of its datasets.
    void DatenbankSchliessen()
    {
        if (!db_)
            return;
        EXPECT_TRUE(dialoge_->asked().isEmpty());
        dialoge_.reset();
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ui::ScriptedDialogs> dialoge_;
};

inline std::string ModusName(const ::testing::TestParamInfo<TestDatabase::Mode>& info)
{
    return modeName(info.param);
}

} // namespace korv::test
