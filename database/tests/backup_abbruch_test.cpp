// A backup killed at any step of writing its file never leaves an incomplete file under the
// backup's real name: a child process makes the backup and kills itself (SIGKILL) at a moment of
// its own progress (a step by name, or a count of bytes written), so every moment is hit in every
// run, whatever the timing.
#include "database/connection/Datensicherung.h"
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

    struct Lauf {
        QStringList zeilen; // the steps it printed
        bool getoetet = false; // ended by SIGKILL
    };

    // Runs the child to the end, or until it kills itself at `killAt` ("created", "complete",
    // "renamed", or "bytes:<n>": the first block after which n bytes are written).
    Lauf Sichern(const QString& datei, const QString& killAt = {})
    {
        QProcess kind;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANTIS_HELFER_PASSWORT"), dienst.password);
        kind.setProcessEnvironment(env);
        QStringList args{server() ? dienst.host : QStringLiteral("-"), db->filePath(), datei};
        if (!killAt.isEmpty())
            args << killAt;
        kind.start(QStringLiteral(KORV_BACKUP_HELFER), args);
        EXPECT_TRUE(kind.waitForStarted(30000));
        kind.closeWriteChannel();
        EXPECT_TRUE(kind.waitForFinished(120000));
        Lauf l;
        l.zeilen = QString::fromUtf8(kind.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        l.getoetet = kind.exitStatus() == QProcess::CrashExit;
        return l;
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

TEST_P(BackupKillTest, KilledAtAnyStepLeavesNoIncompleteFileUnderTheRealName)
{
    // A run to the end first: it shows the steps and how many bytes a backup has.
    const QString ganzOrdner = ablage.filePath(QStringLiteral("ganz"));
    ASSERT_TRUE(QDir().mkpath(ganzOrdner));
    const QString ganz = ganzOrdner + QStringLiteral("/Korvantis_Backup_20261224_091502");
    const Lauf voll = Sichern(ganz);
    ASSERT_FALSE(voll.getoetet);
    ASSERT_FALSE(voll.zeilen.isEmpty());
    ASSERT_EQ(voll.zeilen.last(), QStringLiteral("fertig")) << voll.zeilen.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(voll.zeilen.filter(QStringLiteral("data ")).size(), 2) << "zu wenige Blöcke, um zwischen ihnen abzubrechen";
    const qint64 groesse = QFileInfo(ganz).size();
    EXPECT_EQ(voll.zeilen.filter(QStringLiteral("data ")).last(), QStringLiteral("data %1").arg(groesse));
    EXPECT_EQ(ZeilenDerSicherung(ganz), 30000);
    EXPECT_EQ(QDir(ganzOrdner).entryList(QDir::Files | QDir::Hidden), QStringList({"Korvantis_Backup_20261224_091502"}));

    struct Fall {
        QString killAt;
        bool fertigeDatei; // the file has its real name when the kill comes
    };
    const Fall faelle[] = {
        {QStringLiteral("created"), false},
        {QStringLiteral("bytes:1"), false}, // after the first block
        {QStringLiteral("bytes:%1").arg(groesse / 2), false},
        {QStringLiteral("complete"), false}, // all on disk, not yet renamed
        {QStringLiteral("renamed"), true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.killAt.toStdString());
        const QString ordner = ablage.filePath(QStringLiteral("fall%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString datei = ordner + QStringLiteral("/Korvantis_Backup_20261224_091502");
        const Lauf lauf = Sichern(datei, f.killAt);
        ASSERT_TRUE(lauf.getoetet) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(lauf.zeilen.isEmpty());
        if (f.killAt.startsWith(QLatin1String("bytes:"))) {
            ASSERT_TRUE(lauf.zeilen.last().startsWith(QLatin1String("data "))) << lauf.zeilen.last().toStdString();
            EXPECT_GE(lauf.zeilen.last().mid(5).toLongLong(), f.killAt.mid(6).toLongLong());
        } else {
            EXPECT_EQ(lauf.zeilen.last(), f.killAt);
        }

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

        // The next backup into that folder removes the leftover: only whole backups remain.
        const Lauf naechste = Sichern(ordner + QStringLiteral("/Korvantis_Backup_20261224_101502"));
        ASSERT_FALSE(naechste.zeilen.isEmpty());
        EXPECT_EQ(naechste.zeilen.last(), QStringLiteral("fertig"));
        QStringList ganze = sicherungen;
        ganze << QStringLiteral("Korvantis_Backup_20261224_101502");
        ganze.sort();
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name), ganze);
    }

    // The database is unharmed: the next backup runs through.
    const QString danach = ablage.filePath(QStringLiteral("ganz/Korvantis_Backup_20261224_101502"));
    const Lauf naechste = Sichern(danach);
    ASSERT_FALSE(naechste.zeilen.isEmpty());
    ASSERT_EQ(naechste.zeilen.last(), QStringLiteral("fertig"));
    EXPECT_EQ(ZeilenDerSicherung(danach), 30000);
}

// Only what a writer left behind goes: the hidden file of a backup still being written (its
// process alive, halted half-way) stays and becomes a whole backup afterwards, and files of other
// names stay too.
TEST_P(BackupKillTest, APartialFileOfALiveBackupStays)
{
    const QString ordner = ablage.filePath(QStringLiteral("lebend"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QStringList fremde = {QStringLiteral(".notiz"), QStringLiteral("Liste.unvollstaendig"),
                                QStringLiteral(".Korvantis_Backup_20261224_091502.unvollstaendig")};
    for (const QString& f : fremde) {
        QFile d(ordner + u'/' + f);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("x");
    }
    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVANTIS_HELFER_PASSWORT"), dienst.password);
    kind.setProcessEnvironment(env);
    const QString datei = ordner + QStringLiteral("/Korvantis_Backup_20261224_091502");
    kind.start(QStringLiteral(KORV_BACKUP_HELFER), {server() ? dienst.host : QStringLiteral("-"), db->filePath(), datei,
                                                    QStringLiteral("halt:created")});
    ASSERT_TRUE(kind.waitForStarted(30000));
    QString ausgabe;
    while (!ausgabe.contains(QLatin1String("created\n")) && kind.state() == QProcess::Running)
        if (kind.waitForReadyRead(30000))
            ausgabe += QString::fromUtf8(kind.readAllStandardOutput());
    ASSERT_TRUE(ausgabe.contains(QLatin1String("created\n"))) << ausgabe.toStdString();

    // The writer is at work: nothing of the folder is removed.
    const QStringList vorher = QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(vorher.size(), fremde.size() + 1) << vorher.join(", ").toStdString();
    EXPECT_EQ(data::removeAbandonedPartialFiles(ordner), QStringList());
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name), vorher);

    kind.closeWriteChannel();
    ASSERT_TRUE(kind.waitForFinished(120000));
    ausgabe += QString::fromUtf8(kind.readAllStandardOutput());
    EXPECT_TRUE(ausgabe.endsWith(QLatin1String("fertig\n"))) << ausgabe.toStdString();
    EXPECT_EQ(ZeilenDerSicherung(datei), 30000);
    QStringList danach = fremde;
    danach << QFileInfo(datei).fileName();
    danach.sort();
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name), danach);
}

INSTANTIATE_TEST_SUITE_P(Modes, BackupKillTest, ::testing::ValuesIn(korv::test::allModes()), korv::test::modeParamName);


// A restore killed half-way leaves its hidden new database beside the target; the next restore
// into that folder removes it, and only the restored database remains. Embedded only: a server
// ends a restore whose client is gone by its own rules and in its own time.
class RestoreKillTest : public BackupKillTest {};

TEST_P(RestoreKillTest, TheNextRestoreRemovesWhatAKilledOneLeft)
{
    const QString quellOrdner = ablage.filePath(QStringLiteral("sicherung"));
    const QString zielOrdner = ablage.filePath(QStringLiteral("ziel"));
    ASSERT_TRUE(QDir().mkpath(quellOrdner));
    ASSERT_TRUE(QDir().mkpath(zielOrdner));
    const QString sicherung = quellOrdner + QStringLiteral("/Korvantis_Backup_20261224_091502");
    const Lauf gesichert = Sichern(sicherung);
    ASSERT_EQ(gesichert.zeilen.value(gesichert.zeilen.size() - 1), QStringLiteral("fertig"));

    // Killed while the rows of the table are restored.
    const QString ziel = zielOrdner + QStringLiteral("/Korvantis.fdb");
    QProcess kind;
    kind.start(QStringLiteral(KORV_BACKUP_HELFER), {QStringLiteral("wiederherstellen"), QStringLiteral("-"), sicherung,
                                                    ziel, QStringLiteral("RAD")});
    ASSERT_TRUE(kind.waitForStarted(30000));
    kind.closeWriteChannel();
    ASSERT_TRUE(kind.waitForFinished(120000));
    const QString ausgabe = QString::fromUtf8(kind.readAllStandardOutput());
    ASSERT_EQ(kind.exitStatus(), QProcess::CrashExit) << ausgabe.toStdString();
    const QString rest = QFileInfo(data::temporaryRestoreName(ziel, 0)).fileName();
    ASSERT_EQ(QDir(zielOrdner).entryList(QDir::Files | QDir::Hidden), QStringList{rest});

    DatenbankWiederherstellen(dienst, sicherung, ziel);
    EXPECT_EQ(QDir(zielOrdner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Korvantis.fdb")});
    data::Connection c;
    data::ConnectionParams p;
    p.database = ziel;
    c.setParams(p);
    c.open();
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT COUNT(*) FROM RAD")).toInt(), 30000);
    c.close();
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoreKillTest, ::testing::Values(TestDatabase::Mode::Embedded), korv::test::modeParamName);

} // namespace
} // namespace korv
