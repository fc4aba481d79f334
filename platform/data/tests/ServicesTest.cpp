// Backup and restore through the service manager: a backup restores to a database with the same
// rows; a damaged backup fails with a message and leaves the target as it was.
#include "DataTestSupport.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Services.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace korv::data::testing {

namespace {

class ServicesTest : public ModeTest {
protected:
    ServiceParams serviceParams() const
    {
        ServiceParams p;
        if (GetParam() == TestDatabase::Mode::Server) {
            p.host = TestDatabase::serverHost();
            p.password = TestDatabase::serverPassword();
        }
        return p;
    }
    ConnectionParams paramsFor(const QString& file) const
    {
        if (GetParam() == TestDatabase::Mode::Server)
            return TestDatabase::serverParams(file);
        ConnectionParams p;
        p.database = file;
        return p;
    }
};

TEST_P(ServicesTest, BackupRestoresToDatabaseWithTheSameRows)
{
    db->exec({QStringLiteral("RECREATE TABLE SICHER (ID INTEGER NOT NULL PRIMARY KEY, TXT VARCHAR(20), BL BLOB SUB_TYPE 1)"),
              QStringLiteral("INSERT INTO SICHER VALUES (1, 'Rad', 'Blob mit €')"),
              QStringLiteral("INSERT INTO SICHER VALUES (2, 'Schlauch', NULL)")});
    const QString backup = db->folder() + "/Korvantis_Backup_20261224_091502";
    const QString target = db->folder() + "/wieder.fdb";
    QFile::remove(backup);
    QFile::remove(target);
    QStringList lines;
    // The database stays open in this process while it is saved.
    backupDatabase(serviceParams(), db->filePath(), backup, [&](const QString& l) { lines << l; });
    EXPECT_TRUE(QFileInfo(backup).size() > 0);
    EXPECT_FALSE(lines.isEmpty());

    lines.clear();
    restoreDatabase(serviceParams(), backup, target, [&](const QString& l) { lines << l; });
    EXPECT_FALSE(lines.isEmpty());
    Connection restored;
    restored.setParams(paramsFor(target));
    restored.open();
    EXPECT_EQ(restored.selectValue(QStringLiteral("SELECT LIST(ID || ':' || TXT || ':' || COALESCE(BL, '-'), '|') FROM "
                                                  "(SELECT * FROM SICHER ORDER BY ID)")).toString(),
              QStringLiteral("1:Rad:Blob mit €|2:Schlauch:-"));
    EXPECT_EQ(restored.selectValue(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(), "WIN1250");
    restored.close();

    // An existing target is never replaced.
    const auto sizeBefore = QFileInfo(target).size();
    EXPECT_THROW(restoreDatabase(serviceParams(), backup, target), DbError);
    EXPECT_EQ(QFileInfo(target).size(), sizeBefore);
}

TEST_P(ServicesTest, DamagedBackupFailsAndLeavesTargetUntouched)
{
    db->exec({QStringLiteral("RECREATE TABLE SICHER2 (ID INTEGER)"), QStringLiteral("INSERT INTO SICHER2 VALUES (1)")});
    const QString good = db->folder() + "/gut.fbk";
    QFile::remove(good);
    backupDatabase(serviceParams(), db->filePath(), good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray all = in.readAll();

    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"abgeschnitten", all.left(all.size() / 2)},
        {"kein Backup", QByteArray("Das ist keine Datensicherung.\n").repeated(50)},
        {"leer", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = db->folder() + "/kaputt.fbk";
        const QString target = db->folder() + "/ziel.fdb";
        QFile::remove(damaged);
        QFile::remove(target);
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        QFile::setPermissions(damaged, QFile::permissions(damaged) | QFileDevice::ReadOther);
        try {
            // The engine is never given a file it could only read in part: it would ask for the
            // next volume on its own standard output and read the answer from its standard input,
            // which on a server are whatever file or connection happens to hold those numbers.
            // This program hands it the bytes instead.
            restoreDatabaseFromLocalFile(serviceParams(), damaged, target);
            FAIL() << "Restore gelungen";
        } catch (const DbError& e) {
            EXPECT_FALSE(e.message().isEmpty());
            EXPECT_TRUE(e.text().contains(QStringLiteral("misslungen")) || e.text().contains(QStringLiteral("nicht")))
                << e.what();
        }
        // Gone as soon as the call returns, also on a busy server: the restore waits for the
        // engine to end its work and drops what it left.
        EXPECT_FALSE(QFileInfo::exists(target)) << "halbe Datenbank liegen geblieben";
    }
    // The source database is unharmed.
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT COUNT(*) FROM SICHER2")).toInt(), 1);
}

// A backup that ends too early, wherever it was cut: the engine asks for more after it got the
// end of the file, and the restore stops with that reason instead of answering for ever. The
// engine's work has really ended: the same target is free for the next restore at once, and
// connections to the server, also one opened while the restore ran, keep working.
TEST_P(ServicesTest, CutOffBackupEndsTheRestoreWithItsReason)
{
    db->exec({QStringLiteral("RECREATE TABLE SICHER3 (ID INTEGER NOT NULL PRIMARY KEY, TXT VARCHAR(60))"),
              QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20000) DO BEGIN "
                             "INSERT INTO SICHER3 VALUES (:I, 'Speiche ' || :I); I = I + 1; END END")});
    const QString good = db->folder() + "/ganz.fbk";
    QFile::remove(good);
    backupDatabaseToFile(serviceParams(), db->filePath(), good);
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray all = in.readAll();
    ASSERT_GT(all.size(), 100000);

    const QString damaged = db->folder() + "/kaputt.fbk";
    const QString target = db->folder() + "/ziel.fdb";
    const qint64 cuts[] = {100, 5000, all.size() / 4, all.size() / 2, all.size() * 3 / 4, all.size() - 1000};
    for (const qint64 cut : cuts) {
        SCOPED_TRACE(cut);
        QFile::remove(damaged);
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(all.left(cut));
        out.close();
        std::unique_ptr<Connection> meanwhile;
        try {
            restoreDatabaseFromLocalFile(serviceParams(), damaged, target, [&](const QString&) {
                if (meanwhile || GetParam() != TestDatabase::Mode::Server)
                    return;
                meanwhile = std::make_unique<Connection>();
                meanwhile->setParams(paramsFor(db->filePath()));
                meanwhile->open();
            });
            FAIL() << "Restore gelungen";
        } catch (const DbError& e) {
            // Whether this program noticed the early end or the engine did, the German reason
            // names the backup as at fault.
            EXPECT_EQ(e.text(), QStringLiteral("Die Wiederherstellung aus ") + damaged
                                    + " ist misslungen: die Datensicherung ist unvollständig oder beschädigt. Es wurde "
                                      "keine neue Datenbank angelegt.");
        }
        EXPECT_FALSE(QFileInfo::exists(target)) << "halbe Datenbank liegen geblieben";
        if (meanwhile) {
            EXPECT_EQ(meanwhile->selectValue(QStringLiteral("SELECT COUNT(*) FROM SICHER3")).toInt(), 20000);
            meanwhile->close();
        }
        db->exec(QStringLiteral("UPDATE SICHER3 SET TXT = 'Nabe' WHERE ID = 1"));
    }
    // The whole backup restores to the same name right away.
    restoreDatabaseFromLocalFile(serviceParams(), good, target);
    Connection restored;
    restored.setParams(paramsFor(target));
    restored.open();
    EXPECT_EQ(restored.selectValue(QStringLiteral("SELECT COUNT(*) FROM SICHER3")).toInt(), 20000);
    restored.dropDatabase();
}

TEST_P(ServicesTest, BackupIntoMissingFolderFailsWithMessage)
{
    try {
        backupDatabase(serviceParams(), db->filePath(), db->folder() + "/gibt/es/nicht/b.fbk");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Datensicherung"))) << e.what();
        EXPECT_FALSE(e.firebirdMessage().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ServicesTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing
