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
#include <memory>

namespace korv::test {

class TestDatabase {
public:
    enum class Mode { Embedded, Server };

    // Creates and opens the database; a server database needs serverAvailable() (check it, and
    // GTEST_SKIP, before constructing). Throws korv::data::DbError on failure.
    explicit TestDatabase(Mode mode = Mode::Embedded, const QString& fileName = QStringLiteral("test.fdb"));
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

} // namespace korv::test
