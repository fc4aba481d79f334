// Opening and creating databases: the client library's version, the route (embedded or server)
// chosen from the path, the connection events, and bad input that must fail with Firebird's
// reason without writing anything.
#include "DataTestSupport.h"

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "tests/support/FullDisk.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <optional>

namespace korv::data::testing {

namespace {

// SHA-256 of the whole file, to prove that a refused call left it unchanged. A file that cannot be
// opened gives an empty array, which differs from any real digest of 32 bytes.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(ConnectionTest, ClientLibraryReportsVersionThree)
{
    FbClient& client = FbClient::instance();
    EXPECT_GE(client.clientVersion(), 0x0300u);
    // The major version is in the high byte: 0x0305 >> 8 is 3. A version 4 library, 0x0400, would
    // pass the check above and fail here.
    EXPECT_EQ(client.clientVersion() >> 8, 3u);
    EXPECT_TRUE(client.libraryPath().contains("libfbclient.so.2"));
}

TEST(ConnectionTest, RouteFollowsTheDatabaseName)
{
    const struct {
        const char* database;
        bool remote;
    } cases[] = {
        {"/srv/korvantis/Korvantis.fdb", false},
        {"Korvantis.fdb", false},
        {"c:/korvantis/Korvantis.fdb", false},
        {"localhost:/srv/korvantis/Korvantis.fdb", true},
        {"werkstatt-pc:/daten/Korvantis.fdb", true},
        {"server/3051:/daten/Korvantis.fdb", true},
        {"inet://127.0.0.1:3050//daten/Korvantis.fdb", true},
        {" INET://server/daten.fdb", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRemoteDatabase(QString::fromUtf8(c.database)), c.remote) << c.database;
}

TEST(ConnectionTest, CreatesWin1250DatabaseAndReportsConnectEvents)
{
    korv::test::TempDir dir;
    ConnectionParams p;
    p.database = dir.filePath("neu.fdb");
    Connection::createDatabase(p);
    EXPECT_TRUE(QFileInfo::exists(p.database));

    Connection c;
    c.setParams(p);
    QStringList events;
    QObject::connect(&c, &Connection::beforeConnect, [&] { events << "before"; });
    QObject::connect(&c, &Connection::afterConnect, [&] { events << "after"; });
    QObject::connect(&c, &Connection::afterDisconnect, [&] { events << "disconnect"; });
    c.open();
    EXPECT_TRUE(c.isConnected());
    // The system column has a fixed length and is padded with blanks, so the comparison needs
    // TRIM.
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(), "WIN1250");
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")).toInt(), 8192);

    // Open datasets are closed before the connection goes.
    Dataset q(&c);
    q.setSql(QStringLiteral("SELECT * FROM RDB$RELATIONS"));
    q.open();
    // Closing while the dataset still has rows to read is the point here: the connection has to
    // close it first, without an error.
    c.close();
    EXPECT_FALSE(q.isOpen());
    EXPECT_FALSE(c.isConnected());
    // Comparing the whole list checks the order and also that each event came exactly once.
    EXPECT_EQ(events, (QStringList{"before", "after", "disconnect"}));

    // Creating over an existing file fails and leaves it as it was.
    const QByteArray before = fileHash(p.database);
    // The file from the first creation is still there, so the same parameters must now be refused.
    // The hash shows that the refusal did not touch its content.
    EXPECT_THROW(Connection::createDatabase(p), DbError);
    EXPECT_EQ(fileHash(p.database), before);
}

// One way of failing to open. The parameters come from a function, not a value, because the server
// cases may ask for server parameters only after the loop has found a server.
struct BadCase {
    const char* name;
    bool needsServer;
    std::function<ConnectionParams(const QString& folder)> params;
    const char* germanText; // part of the explanation
};

TEST(ConnectionTest, BadInputFailsWithFirebirdsReasonAndWritesNothing)
{
    korv::test::TempDir dir;
    // A file that is no database, and one that is a database but must not be changed.
    const QString notDb = dir.filePath("Korvantis.fdb");
    {
        // 25 bytes repeated 400 times make 10,000 bytes, more than a page of 8192, so the file is
        // not refused merely for being too short.
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Kein Firebird, nur Text.\n").repeated(400));
    }
    const QByteArray notDbHash = fileHash(notDb);
    const QString realDb = dir.filePath("echt.fdb");
    ConnectionParams realParams;
    realParams.database = realDb;
    // With a server present the database is created through it, so the file belongs to the
    // server's user and the wrong password case names a database that the server can reach.
    if (TestDatabase::serverAvailable())
        realParams = TestDatabase::serverParams(realDb);
    Connection::createDatabase(realParams);

    const BadCase cases[] = {
        {"fehlende Datei", false, [](const QString& d) { ConnectionParams p; p.database = d + "/fehlt.fdb"; return p; },
         "Datenbankdatei"},
        {"fehlender Ordner", false, [](const QString& d) { ConnectionParams p; p.database = d + "/nicht/da/x.fdb"; return p; },
         "Datenbankdatei"},
        {"keine Datenbank", false, [&](const QString&) { ConnectionParams p; p.database = notDb; return p; }, "Verbindung"},
        {"Ordner statt Datei", false, [](const QString& d) { ConnectionParams p; p.database = d; return p; }, ""},
        {"Server nicht erreichbar", false,
         [](const QString& d) { ConnectionParams p; p.database = "127.0.0.1/1:" + d + "/x.fdb"; p.password = "x"; return p; },
         "Server"},
        {"falsches Passwort", true,
         [&](const QString&) { auto p = TestDatabase::serverParams(realDb); p.password = "falsch-" + p.password; return p; },
         "Passwort"},
        {"fehlende Datei am Server", true, [](const QString& d) { return TestDatabase::serverParams(d + "/fehlt.fdb"); },
         "Datenbankdatei"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked before c.params() is called, so without a server these cases are left out and
        // the local ones still run.
        if (c.needsServer && !TestDatabase::serverAvailable())
            continue;
        Connection conn;
        conn.setParams(c.params(dir.path()));
        // Attached before open(), so that it catches the error signal of the failed attempt
        // itself. One failure must give exactly one signal besides the exception.
        QSignalSpy errors(&conn, &Connection::error);
        try {
            conn.open();
            FAIL() << "geöffnet";
        } catch (const DbError& e) {
            EXPECT_FALSE(e.firebirdMessage().isEmpty()) << e.what();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.germanText))) << e.what();
        }
        EXPECT_FALSE(conn.isConnected());
        EXPECT_EQ(errors.count(), 1);
    }
    // A failed open must not create the file it was asked for, neither for the plain missing file
    // nor for the unreachable server.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fehlt.fdb")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.fdb")));
    EXPECT_EQ(fileHash(notDb), notDbHash);
}

TEST(ConnectionTest, EmbeddedEngineHoldsTheFileForThisProcess)
{
    // A path never goes to a server, even when one runs on this computer: while this process
    // has the file open, the server cannot open it.
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    // Keeps the file open in this process until the end of the test, so the server's attempt below
    // meets a file in use.
    TestDatabase db;
    Connection viaServer;
    viaServer.setParams(TestDatabase::serverParams(db.filePath()));
    EXPECT_THROW(viaServer.open(), DbError);
}

} // namespace
} // namespace korv::data::testing

namespace korv::data::testing {
namespace {

class LostConnectionTest : public ModeTest {};

TEST_P(LostConnectionTest, BrokenLinkIsReportedAsLost)
{
    // A second connection ends the first one's attachment, as an administrator or a server
    // restart would.
    Connection victim;
    victim.setParams(db->params());
    victim.open();
    // CURRENT_CONNECTION is the attachment's number, the same one that MON$ATTACHMENT_ID shows to
    // the other connection.
    const QVariant id = victim.selectValue(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    QSignalSpy lost(&victim, &Connection::lost);
    QSignalSpy errors(&victim, &Connection::error);
    // Firebird ends an attachment when its row is deleted from MON$ATTACHMENTS. The victim is not
    // told; it notices at its next call.
    db->exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(id.toLongLong()));
    try {
        victim.selectValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        FAIL() << "Verbindung lebt noch";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.firebirdMessage().isEmpty());
    }
    // At least one, not exactly one: the test does not fix how often a single break is reported.
    EXPECT_GE(errors.count(), 1);
    EXPECT_GE(lost.count(), 1);
    victim.close(); // must not throw or crash on the broken link
    EXPECT_FALSE(victim.isConnected());
}

INSTANTIATE_TEST_SUITE_P(Modes, LostConnectionTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing

namespace korv::data::testing {
namespace {

class FullDiskTest : public ::testing::TestWithParam<TestDatabase::Mode> {};

// A database that cannot grow any more says so: the full disk is named, not taken for a file that
// cannot be opened, and the engine's own words follow.
TEST_P(FullDiskTest, AWriteThatMeetsAFullDiskNamesTheFullDisk)
{
    const bool server = GetParam() == TestDatabase::Mode::Server;
    if (server && !TestDatabase::serverAvailable())
        GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    korv::test::TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("voll"));
    // 4 MiB has to hold the new database and its table, yet run full during the inserts. Where
    // nothing can be mounted, a file size limit takes its place further down.
    korv::test::TinyDisk disk(folder, 4 * 1024 * 1024);
    if (!disk.mounted && server)
        GTEST_SKIP() << "kein tmpfs einzuhängen, und eine Dateigrenze träfe den Server nicht";
    const QString file = folder + QStringLiteral("/voll.fdb");
    ConnectionParams p = server ? TestDatabase::serverParams(file) : ConnectionParams{};
    if (!server)
        p.database = file;
    Connection::createDatabase(p);
    Connection c;
    c.setParams(p);
    c.open();
    c.execute(QStringLiteral("CREATE TABLE F (A VARCHAR(1000))"));
    // Set only after the database and the table exist, so that their creation cannot hit the
    // limit. The file may then grow by 256 KiB, which is 32 pages of 8192 bytes. Being optional,
    // it can be lifted before the test ends.
    std::optional<korv::test::FileSizeLimit> limit;
    if (!disk.mounted)
        limit.emplace(QFileInfo(file).size() + 256 * 1024);
    try {
        // All rows come from one statement, so its failure has to undo them together, which the
        // count of 0 below checks.
        c.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
                                 "INSERT INTO F VALUES (LPAD('', 900, 'x')); I = I + 1; END END"));
        FAIL() << "Die Datenbank ist gewachsen, ohne an die Grenze zu stoßen";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), diskFullText()) << e.message().toStdString();
        // The system's reason depends on how the space was limited: a full file system reports no
        // space, the size limit a file that is too large. The German text is the same for both.
        EXPECT_TRUE(e.firebirdMessage().contains(disk.mounted ? QStringLiteral("No space left on device")
                                                               : QStringLiteral("File too large")))
            << e.message().toStdString();
    }
    // Lifted first, because the work that follows may need to write to the file again.
    limit.reset();
    // Nothing of the failed statement stays, and the database goes on working.
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT COUNT(*) FROM F")).toInt(), 0);
    // Dropped through the open connection while the small disk is still there: c is declared after
    // disk and is therefore destroyed before it.
    c.dropDatabase();
}

INSTANTIATE_TEST_SUITE_P(Modes, FullDiskTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing
