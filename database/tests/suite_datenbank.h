// A real database made once for a whole suite of tests, with the SQL layer pointed at it while each
// test runs. The suite names its tables (Tabellen) and first rows (Zeilen); Fuellen adds what
// needs the SQL layer or bound values (a stored tree, bytes).
#pragma once

#include "core/Datenfelder.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace korv::test {

template <typename Suite>
class SuiteDatenbankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        TabellenAnlegen(*db_, Suite::Tabellen());
        db_->exec(Suite::Zeilen());
        SQLDatenbankSetzen(&db_->connection());
        Suite::Fuellen();
        SQLDatenbankSetzen(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override { SQLDatenbankSetzen(&db_->connection()); }
    void TearDown() override { SQLDatenbankSetzen(nullptr); }

    static void Fuellen() {}

    static inline TestDatabase* db_ = nullptr;
};

} // namespace korv::test
