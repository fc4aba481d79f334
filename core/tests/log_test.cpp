// The daily log: line layout, level filter, file and folder, and that a failure loses only the line.
#include "core/Datum.h"
#include "core/Programm.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "core/Zahlformat.h"
#include "platform/os/Shell.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace korv;

namespace {

const QDateTime kHeiligabend(QDate(2026, 12, 24), QTime(9, 15, 2, 153));

// Sets the log's globals for one test and puts them back afterwards.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        DatenOrdnerLokal = dir.path();
        Programm().Log.GlobalLogLevel = 0;
        Programm().Log.LetzteLogZeit = 0.0;
        uhr = kHeiligabend;
        Programm().Log.LogUhr = [this] { return uhr; };
    }
    void TearDown() override
    {
        DatenOrdnerLokal.clear();
        Programm().Log.GlobalLogLevel = 0;
        Programm().Log.LetzteLogZeit = 0.0;
        Programm().Log.LogUhr = nullptr;
    }
    QByteArray heute() const
    {
        QFile f(dir.path() + "/Log/Log24.12.2026.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    korv::test::TempDir dir;
    QDateTime uhr;
};

} // namespace

TEST_F(LogTest, LineLayoutByteForByte)
{
    const double vorher = DatumZeitZuZeitwert(QDateTime(QDate(2026, 12, 24), QTime(9, 15, 2)));
    const double vorEinerStunde = DatumZeitZuZeitwert(QDateTime(QDate(2026, 12, 24), QTime(8, 12, 59, 149)));
    struct Case {
        quint16 global;
        quint16 level;
        bool mitZeit;
        double letzte;
        QString text;
        QByteArray expected;
    } cases[] = {
        { 1, 1, true, vorher, "DatConn.Create 1", "GLL: 1  LBL: 1   24.12.2026 09:15:02  (0:00:153) DatConn.Create 1\r\n" },
        { 1, 1, false, vorher, "DatConn.Create 1", "GLL: 1  LBL: 1   DatConn.Create 1\r\n" },
        { 0, 3, false, vorher, "Lesen: x", "GLL: 0  LBL: 3   Lesen: x\r\n" },
        { 2, 3, true, vorher, "", "GLL: 2  LBL: 3   24.12.2026 09:15:02  (0:00:153) \r\n" },
        { 10, 0, false, vorher, "  Text mit Blanks  ", "GLL: 10  LBL: 0     Text mit Blanks  \r\n" },
        // The first line after start measures from day 0: minutes, seconds and milliseconds of the time of day.
        { 0, 1, true, 0.0, "Start", "GLL: 0  LBL: 1   24.12.2026 09:15:02  (15:02:153) Start\r\n" },
        // A gap of 1 h 2 min 3.004 s shows only what lies below the hour.
        { 0, 1, true, vorEinerStunde, "Pause", "GLL: 0  LBL: 1   24.12.2026 09:15:02  (2:03:004) Pause\r\n" },
        { 0, 2, false, vorher, "Prüfung Größe ß €", "GLL: 0  LBL: 2   Prüfung Größe ß €\r\n" },
        { 1, 1, false, vorher, "Benutzerrechte_OK Exception: \r\nFehlertext",
          "GLL: 1  LBL: 1   Benutzerrechte_OK Exception: \r\nFehlertext\r\n" },
    };
    for (const Case& c : cases) {
        QFile::remove(dir.path() + "/Log/Log24.12.2026.txt");
        Programm().Log.GlobalLogLevel = c.global;
        Programm().Log.LetzteLogZeit = c.letzte;
        LogZeileSchreiben(c.text, c.mitZeit, c.level);
        EXPECT_EQ(heute(), c.expected) << c.text.toStdString();
    }

    QFile::remove(dir.path() + "/Log/Log24.12.2026.txt");
    Programm().Log.GlobalLogLevel = 3;
    Programm().Log.LetzteLogZeit = vorher;
    LogFehlerSchreiben("MitDB_Verbinden Exception: kaputt", true);
    LogFehlerSchreiben("ohne Zeit", false);
    EXPECT_EQ(heute(),
              "GLL: 3  LBL: 3   24.12.2026 09:15:02  (0:00:153) # MitDB_Verbinden Exception: kaputt\r\n"
              "GLL: 3  LBL: 3   # ohne Zeit\r\n");
}

TEST_F(LogTest, LevelFilter)
{
    struct Case {
        quint16 global;
        quint16 level;
        bool written;
    } cases[] = {
        { 0, 0, true }, { 0, 1, true }, { 0, 3, true }, { 0, 65535, true },
        { 1, 1, true }, { 1, 3, true },
        { 2, 1, false }, { 2, 2, true }, { 2, 3, true },
        { 3, 1, false }, { 3, 2, false }, { 3, 3, true }, { 3, 0, true },
        { 65535, 3, false }, { 65535, 0, true },
    };
    for (const Case& c : cases) {
        QFile::remove(dir.path() + "/Log/Log24.12.2026.txt");
        Programm().Log.GlobalLogLevel = c.global;
        Programm().Log.LetzteLogZeit = 1.5;
        LogZeileSchreiben("Zeile", false, c.level);
        EXPECT_EQ(!heute().isEmpty(), c.written) << c.global << "/" << c.level;
        // A dropped line leaves the time of the previous line alone; a written one, even without
        // a time stamp, sets it.
        EXPECT_EQ(Programm().Log.LetzteLogZeit, c.written ? DatumZeitZuZeitwert(kHeiligabend) : 1.5) << c.global << "/" << c.level;
    }
}

TEST_F(LogTest, FilesAndFolders)
{
    // A local data folder that does not exist yet is created with its "Log" folder by the first line.
    DatenOrdnerLokal = dir.path() + "/neu/tiefer/";
    LogZeileSchreiben("erste", false, 1);
    LogZeileSchreiben("zweite", false, 1, "   ");
    QFile f(dir.path() + "/neu/tiefer/Log/Log24.12.2026.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "GLL: 0  LBL: 1   erste\r\nGLL: 0  LBL: 1   zweite\r\n");
    f.close();

    // A folder of the caller's holds the file directly.
    EXPECT_EQ(LogDateiName(dir.path() + "/eigen/"), dir.path() + "/eigen/Log24.12.2026.txt");
    EXPECT_TRUE(QFileInfo(dir.path() + "/eigen").isDir());

    // The first line after midnight goes into the next day's file.
    uhr = QDateTime(QDate(2026, 12, 25), QTime(0, 0, 1));
    LogZeileSchreiben("Weihnachten", false, 1);
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/neu/tiefer/Log/Log25.12.2026.txt"));

    // Before the local data folder is known the log lies beside the program, never at the root.
    DatenOrdnerLokal.clear();
    EXPECT_EQ(LogOrdner(), ProgrammOrdner() + "Log");
    EXPECT_EQ(LogDateiName(), ProgrammOrdner() + "Log/Log25.12.2026.txt");
}

// The log holds customers' data and who did what: its folder and files are the user's alone,
// whatever the umask, and a file that an earlier version left open to all is closed again.
TEST_F(LogTest, FilesAreTheOwnersAlone)
{
    auto modus = [](const QString& pfad) {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
    };
    const mode_t alt = ::umask(0);
    LogZeileSchreiben("neu", false, 1);
    EXPECT_EQ(modus(dir.path() + "/Log"), 0700u);
    EXPECT_EQ(modus(dir.path() + "/Log/Log24.12.2026.txt"), 0600u);

    uhr = QDateTime(QDate(2026, 12, 25), QTime(8, 0));
    QFile alte(dir.path() + "/Log/Log25.12.2026.txt");
    ASSERT_TRUE(alte.open(QIODevice::WriteOnly));
    alte.write("GLL: 0  LBL: 1   von früher\r\n");
    alte.close();
    ASSERT_TRUE(QFile::setPermissions(alte.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                          | QFileDevice::WriteOther));
    LogZeileSchreiben("weiter", false, 1);
    ::umask(alt);
    EXPECT_EQ(modus(alte.fileName()), 0600u);
    ASSERT_TRUE(alte.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(alte.readAll()), "GLL: 0  LBL: 1   von früher\r\nGLL: 0  LBL: 1   weiter\r\n");
}

// The day's file stays open between lines; what happens to it meanwhile must not swallow lines.
TEST_F(LogTest, KeptFileFollowsTheFolderAndTheName)
{
    const QString pfad = dir.path() + "/Log/Log24.12.2026.txt";
    LogZeileSchreiben("eins", false, 1);

    // Another process of the program appends to the same file: the lines interleave in order.
    QFile anderer(pfad);
    ASSERT_TRUE(anderer.open(QIODevice::WriteOnly | QIODevice::Append));
    anderer.write("GLL: 0  LBL: 1   anderer Prozess\r\n");
    anderer.flush();
    LogZeileSchreiben("zwei", false, 1);
    anderer.write("GLL: 0  LBL: 1   wieder der andere\r\n");
    anderer.close();
    LogZeileSchreiben("drei", false, 1);
    EXPECT_EQ(heute(), "GLL: 0  LBL: 1   eins\r\nGLL: 0  LBL: 1   anderer Prozess\r\nGLL: 0  LBL: 1   zwei\r\n"
                       "GLL: 0  LBL: 1   wieder der andere\r\nGLL: 0  LBL: 1   drei\r\n");

    // The file is moved away and another process starts a new one under its name: the next line
    // goes to the new file, not to the moved one.
    ASSERT_TRUE(QFile::rename(pfad, dir.path() + "/Log/alt.txt"));
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::WriteOnly));
    neu.write("GLL: 0  LBL: 1   neu angefangen\r\n");
    neu.close();
    LogZeileSchreiben("vier", false, 1);
    EXPECT_EQ(heute(), "GLL: 0  LBL: 1   neu angefangen\r\nGLL: 0  LBL: 1   vier\r\n");
    QFile alt(dir.path() + "/Log/alt.txt");
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(alt.readAll().endsWith("drei\r\n"));
    alt.close();

    // The whole folder is removed: the next line makes it again, the user's alone.
    ASSERT_TRUE(QDir(dir.path() + "/Log").removeRecursively());
    LogZeileSchreiben("fünf", false, 1);
    EXPECT_EQ(QString::fromUtf8(heute()), "GLL: 0  LBL: 1   fünf\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path() + "/Log").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Another local data folder takes the next line, and so does a folder of the caller's.
    const QString frueher = dir.path() + "/Log";
    DatenOrdnerLokal = dir.path() + "/zweiter";
    LogZeileSchreiben("sechs", false, 1);
    LogZeileSchreiben("sieben", false, 1, dir.path() + "/eigen");
    LogZeileSchreiben("acht", false, 1);
    QFile zweiter(dir.path() + "/zweiter/Log/Log24.12.2026.txt");
    ASSERT_TRUE(zweiter.open(QIODevice::ReadOnly));
    EXPECT_EQ(zweiter.readAll(), "GLL: 0  LBL: 1   sechs\r\nGLL: 0  LBL: 1   acht\r\n");
    QFile eigen(dir.path() + "/eigen/Log24.12.2026.txt");
    ASSERT_TRUE(eigen.open(QIODevice::ReadOnly));
    EXPECT_EQ(eigen.readAll(), "GLL: 0  LBL: 1   sieben\r\n");
    QFile erster(frueher + "/Log24.12.2026.txt");
    ASSERT_TRUE(erster.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(erster.readAll()), "GLL: 0  LBL: 1   fünf\r\n");
}

TEST_F(LogTest, FollowsTheProcessFormat)
{
    // Before the global settings are read the user's own formats hold, with whatever they contain.
    TFormatEinstellungen fremd = DeutschesFormat();
    fremd.KurzesDatumsformat = "M/d/yy";
    fremd.Zeittrenner = u'.';
    ProzessFormatSetzen(fremd);
    Programm().Log.LetzteLogZeit = DatumZeitZuZeitwert(QDateTime(QDate(2026, 12, 24), QTime(9, 15, 2)));
    LogZeileSchreiben("DatConn.Create 1", true, 1);
    ProzessFormatSetzen(DeutschesFormat());

    // A "/" in the date never reaches into a sub-folder.
    QFile f(dir.path() + "/Log/Log12-24-26.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "GLL: 0  LBL: 1   12/24/26 09.15.02  (0.00.153) DatConn.Create 1\r\n");
}

TEST_F(LogTest, FailuresLoseOnlyTheLine)
{
    // The log file's name is taken by a folder: the line is lost, the previous time stays, no throw.
    QDir().mkpath(dir.path() + "/Log/Log24.12.2026.txt");
    Programm().Log.LetzteLogZeit = 2.0;
    LogZeileSchreiben("verloren", true, 1);
    EXPECT_EQ(Programm().Log.LetzteLogZeit, 2.0);

    // A local data folder that cannot be made (a file is in the way) falls back to the program
    // folder's "Log" or drops the line; it never writes anywhere else.
    QFile sperre(dir.path() + "/sperre");
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write("bleibt");
    sperre.close();
    DatenOrdnerLokal = dir.path() + "/sperre/daten";
    const QString name = LogDateiName();
    EXPECT_TRUE(name.isEmpty() || name.startsWith(ProgrammOrdner() + "Log/")) << name.toStdString();
    LogZeileSchreiben("geht nicht", false, 1);
    ASSERT_TRUE(sperre.open(QIODevice::ReadOnly));
    EXPECT_EQ(sperre.readAll(), "bleibt");
}

TEST_F(LogTest, ViewingTodaysFile)
{
    QList<QUrl> geoeffnet;
    os::setOpenHandler([&](const QUrl& u) {
        geoeffnet << u;
        return true;
    });
    {
        ui::ScriptedDialogs dialoge;
        LogDateiAnsehen();
        ASSERT_EQ(dialoge.asked().size(), 1);
        EXPECT_EQ(dialoge.asked().first().text, "Datei existiert nicht: " + dir.path() + "/Log/Log24.12.2026.txt");
        EXPECT_TRUE(geoeffnet.isEmpty());
    }
    LogZeileSchreiben("jetzt da", false, 1);
    {
        ui::ScriptedDialogs dialoge;
        LogDateiAnsehen();
        EXPECT_TRUE(dialoge.asked().isEmpty());
        ASSERT_EQ(geoeffnet.size(), 1);
        EXPECT_EQ(geoeffnet.first(), QUrl::fromLocalFile(dir.path() + "/Log/Log24.12.2026.txt"));
    }
    os::setOpenHandler({});
}
