// A fresh WIN1250 database for one test or test suite, in a folder of its own: opened through
// the embedded engine, or through the Firebird server on loopback (KORVANTIS_TEST_SERVER).
//
//   korv::test::TestDatabase db;                 // embedded
//   db.exec("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))");
//   korv::data::Dataset q(&db.connection());
//
// Creating a database costs some 100 ms: share one per suite (SetUpTestSuite) where the tests
// do not disturb each other.
#pragma once

#include "platform/data/Connection.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korv::test {

class TestDatabase {
public:
    enum class Mode { Embedded, Server };

    // Creates and opens the database; a server database needs serverAvailable() (check it, and
    // GTEST_SKIP, before constructing). With `vorlage` (a closed database file, see
    // DatenbankVorlage.h) the database starts as a copy of it instead of empty. Throws
    // korv::data::DbError on failure.
    explicit TestDatabase(Mode mode = Mode::Embedded, const QString& fileName = QStringLiteral("test.fdb"),
                          const QString& vorlage = {});
    ~TestDatabase();

    korv::data::Connection& connection() { return *connection_; }
    // Parameters that open this database (path or host:path, user, password).
    korv::data::ConnectionParams params() const { return params_; }
    // The database file on this machine (also for a server database: the server's path is ours).
    QString filePath() const { return file_; }
    QString folder() const { return dir_.path(); }
    Mode mode() const { return mode_; }

    // Runs statements (DDL or DML), each committed.
    void exec(const QString& sql);
    void exec(const QStringList& statements);

    // The server host of KORVANTIS_TEST_SERVER, empty when unset.
    static QString serverHost();
    // The administrator password: KORVANTIS_TEST_SERVER_PASSWORD, else the one the server
    // package keeps in /etc/firebird/3.0/SYSDBA.password.
    static QString serverPassword();
    // True when a server is configured (KORVANTIS_TEST_SERVER) and its password is known.
    static bool serverAvailable();
    // Parameters for `file` on the test server (host:path with the administrator login).
    static korv::data::ConnectionParams serverParams(const QString& file);

private:
    Mode mode_;
    TempDir dir_;
    QString file_;
    korv::data::ConnectionParams params_;
    std::unique_ptr<korv::data::Connection> connection_;
};

// For parametrised tests that run once embedded and once over the server.
inline const char* modeName(TestDatabase::Mode m)
{
    return m == TestDatabase::Mode::Embedded ? "Embedded" : "Server";
}

// A suite sharing one embedded database; tests must not disturb each other (own tables or rows).
//   class ArtikelTest : public korv::test::DatabaseTest {};
//   TEST_F(ArtikelTest, X) { db().exec("..."); }
class DatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared() = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { shared().reset(); }
    static TestDatabase& db() { return *shared(); }

private:
    static std::unique_ptr<TestDatabase>& shared()
    {
        static std::unique_ptr<TestDatabase> instance;
        return instance;
    }
};

// A suite run once embedded and once over the server (skipped without KORVANTIS_TEST_SERVER),
// with one database per mode:
//   class KundeTest : public korv::test::DatabaseModeTest {};
//   TEST_P(KundeTest, X) { db->exec("..."); }
//   INSTANTIATE_TEST_SUITE_P(Modes, KundeTest, ::testing::ValuesIn(korv::test::allModes()), korv::test::modeParamName);
class DatabaseModeTest : public ::testing::TestWithParam<TestDatabase::Mode> {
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

    TestDatabase* db = nullptr;

private:
    static std::map<TestDatabase::Mode, std::unique_ptr<TestDatabase>>& databases()
    {
        static std::map<TestDatabase::Mode, std::unique_ptr<TestDatabase>> dbs;
        return dbs;
    }
};

inline std::vector<TestDatabase::Mode> allModes()
{
    return {TestDatabase::Mode::Embedded, TestDatabase::Mode::Server};
}

inline std::string modeParamName(const ::testing::TestParamInfo<TestDatabase::Mode>& info)
{
    return modeName(info.param);
}

} // namespace korv::test
