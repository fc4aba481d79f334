// A backup killed at any step of writing its file never leaves an incomplete file under the
// backup's real name: a child process makes the backup and stops at each step until the test
// either lets it go on or kills it there (kill -9), so every moment is hit exactly, not by timing.
#include "platform/data/DbError.h"
#include "platform/data/Services.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <memory>

using korv::test::TestDatabase;

namespace korv {
namespace {

class BackupKillTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    void SetUp() override
    {
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        db = std::make_unique<TestDatabase>(GetParam(), QStringLiteral("Korvantis.fdb"));
        // Enough rows for a backup of many blocks, so that the kill also falls between two.
        db->exec({QStringLiteral("CREATE TABLE RAD (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(80))"),
                  QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 30000) DO BEGIN "
                                 "INSERT INTO RAD VALUES (:I, 'Rahmen ' || :I || ' ' || LPAD('', 60, 'x')); "
                                 "I = I + 1; END END")});
        if (server()) {
            dienst.host = TestDatabase::serverHost();
            dienst.password = TestDatabase::serverPassword();
        } else {
            // The embedded engine holds its file for one process: the child's turn.
            db->connection().close();
        }
    }

    bool server() const { return GetParam() == TestDatabase::Mode::Server; }

    // Starts the child; it is killed at the first of the steps `killAt` it reaches (never when
    // empty). The lines it wrote.
    QStringList Sichern(const QString& datei, const QStringList& killAt)
    {
        QProcess kind;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANTIS_HELFER_PASSWORT"), dienst.password);
        kind.setProcessEnvironment(env);
        kind.start(QStringLiteral(KORV_BACKUP_HELFER),
                   {server() ? dienst.host : QStringLiteral("-"), db->filePath(), datei});
        EXPECT_TRUE(kind.waitForStarted(30000));
        QStringList zeilen;
        for (;;) {
            while (!kind.canReadLine() && kind.state() == QProcess::Running)
                kind.waitForReadyRead(1000);
            if (!kind.canReadLine())
                break;
            const QString zeile = QString::fromUtf8(kind.readLine()).trimmed();
            zeilen << zeile;
            if (killAt.contains(zeile)) {
                kind.kill();
                break;
            }
            kind.write("\n");
        }
        kind.closeWriteChannel();
        // A child that already ended has nothing left to wait for.
        EXPECT_TRUE(kind.state() == QProcess::NotRunning || kind.waitForFinished(60000));
        return zeilen;
    }

    // The rows of a backup file, restored into a database of its own.
    int ZeilenDerSicherung(const QString& datei)
    {
        const QString ziel = ablage.filePath(QStringLiteral("pruef%1.fdb").arg(++pruefungen));
        data::restoreDatabaseFromLocalFile(dienst, datei, ziel);
        data::Connection c;
        data::ConnectionParams p = server() ? TestDatabase::serverParams(ziel) : data::ConnectionParams{};
        if (!server())
            p.database = ziel;
        c.setParams(p);
        c.open();
        const int n = c.selectValue(QStringLiteral("SELECT COUNT(*) FROM RAD")).toInt();
        c.dropDatabase();
        return n;
    }

    std::unique_ptr<TestDatabase> db;
    data::ServiceParams dienst;
    korv::test::TempDir ablage;
    int pruefungen = 0;
};

TEST_P(BackupKillTest, DISABLED_KilledAtAnyStepLeavesNoIncompleteFileUnderTheRealName)
{
    // A run to the end first: it names the steps and shows how many blocks there are.
    const QString ganzOrdner = ablage.filePath(QStringLiteral("ganz"));
    ASSERT_TRUE(QDir().mkpath(ganzOrdner));
    const QString ganz = ganzOrdner + QStringLiteral("/Korvantis_Backup_20261224_091502");
    const QStringList schritte = Sichern(ganz, {});
    ASSERT_FALSE(schritte.isEmpty());
    ASSERT_EQ(schritte.last(), QStringLiteral("fertig")) << schritte.join(QLatin1Char('\n')).toStdString();
    const int bloecke = int(schritte.filter(QStringLiteral("data ")).size());
    ASSERT_GE(bloecke, 4) << "zu wenige Blöcke, um zwischen ihnen abzubrechen";
    EXPECT_EQ(ZeilenDerSicherung(ganz), 30000);
    EXPECT_EQ(QDir(ganzOrdner).entryList(QDir::Files | QDir::Hidden), QStringList({"Korvantis_Backup_20261224_091502"}));

    struct Fall {
        QStringList schritt; // the first of these reached
        bool fertigeDatei; // the file has its real name when the kill comes
    };
    const Fall faelle[] = {
        {{QStringLiteral("created")}, false},
        {{QStringLiteral("data 1")}, false},
        {{QStringLiteral("data %1").arg(bloecke / 2)}, false},
        // The engine hands over whatever it has ready, so the number of blocks differs from run
        // to run: the last block of the first run, or the end of the data if this run has fewer.
        {{QStringLiteral("data %1").arg(bloecke), QStringLiteral("complete")}, false},
        {{QStringLiteral("complete")}, false},
        {{QStringLiteral("renamed")}, true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schritt.join(QLatin1Char('|')).toStdString());
        const QString ordner = ablage.filePath(QStringLiteral("fall%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString datei = ordner + QStringLiteral("/Korvantis_Backup_20261224_091502");
        const QStringList zeilen = Sichern(datei, f.schritt);
        ASSERT_FALSE(zeilen.isEmpty());
        ASSERT_TRUE(f.schritt.contains(zeilen.last())) << zeilen.join(QLatin1Char('\n')).toStdString();

        // Whatever lies under a backup's name is a whole backup; the rest is a hidden leftover
        // whose name marks it as incomplete.
        const QStringList sicherungen = QDir(ordner).entryList({QStringLiteral("Korvantis_Backup_*")}, QDir::Files);
        EXPECT_EQ(sicherungen.size(), f.fertigeDatei ? 1 : 0) << sicherungen.join(", ").toStdString();
        for (const QString& s : sicherungen)
            EXPECT_EQ(ZeilenDerSicherung(ordner + u'/' + s), 30000);
        for (const QString& rest : QDir(ordner).entryList(QDir::Files | QDir::Hidden)) {
            if (!sicherungen.contains(rest)) {
                EXPECT_TRUE(rest.startsWith(u'.') && rest.endsWith(QLatin1String(".unvollstaendig"))) << rest.toStdString();
            }
        }
    }

    // The database is unharmed: the next backup runs through.
    const QString danach = ablage.filePath(QStringLiteral("ganz/Korvantis_Backup_20261224_101502"));
    ASSERT_EQ(Sichern(danach, {}).last(), QStringLiteral("fertig"));
    EXPECT_EQ(ZeilenDerSicherung(danach), 30000);
}

INSTANTIATE_TEST_SUITE_P(Modes, BackupKillTest, ::testing::ValuesIn(korv::test::allModes()), korv::test::modeParamName);

} // namespace
} // namespace korv
