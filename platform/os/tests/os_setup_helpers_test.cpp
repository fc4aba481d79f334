// The system helpers of the setup: room on a disk, desktop entries, commands with a time limit.
#include "platform/os/Command.h"
#include "platform/os/DesktopEntry.h"
#include "platform/os/FileSystem.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace korv::os;

// A folder that does not exist yet is measured at its nearest existing parent, as a setup needs
// before it creates the target. Relative paths are refused with an empty text or -1.
TEST(FileSystem, RaumUndNaechsterVorhandenerOrdner)
{
    korv::test::TempDir dir;
    EXPECT_EQ(nearestExistingPath(dir.path() + "/a/b/c"), QDir::cleanPath(dir.path()));
    EXPECT_EQ(nearestExistingPath(dir.path()), QDir::cleanPath(dir.path()));
    EXPECT_EQ(nearestExistingPath("relativ/a"), QString());
    const qint64 frei = availableBytes(dir.path() + "/neu/Korvantis");
    EXPECT_GT(frei, 0);
    EXPECT_EQ(availableBytes("relativ"), -1);

    // A file size limit is room the process cannot go beyond.
    rlimit alt {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit neu = alt;
    // Only the soft limit is lowered, to 5 MiB (5242880 bytes); the hard limit stays, so the
    // process may raise it again afterwards.
    neu.rlim_cur = 5 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &neu), 0);
    const qint64 begrenzt = availableBytes(dir.path());
    setrlimit(RLIMIT_FSIZE, &alt);
    // Checked after the limit is restored, so a failure does not hamper later tests. The minimum
    // covers a disk with less than 5 MiB free.
    EXPECT_EQ(begrenzt, std::min<qint64>(frei, 5 << 20));
}

TEST(DesktopEntry, ExecZeileHinUndZurueck)
{
    struct Fall {
        QString argument;
        QString zeile;
    };
    // Two layers of escaping meet here. Quoting puts a backslash before "$", a quote or a
    // backslash, then the desktop file's string rule doubles each backslash: "$" ends up behind
    // two, and a single backslash becomes four. "%" is only doubled and needs no quotes.
    const Fall faelle[] = {
        {"/opt/Korvantis/KorvantisVersionsManager", "/opt/Korvantis/KorvantisVersionsManager"},
        {"/home/kasse/Mein Laden/Korvantis", "\"/home/kasse/Mein Laden/Korvantis\""},
        {"/home/k/50%", "/home/k/50%%"},
        {"/home/k/$HOME", "\"/home/k/\\\\$HOME\""},
        {"/home/k/a\"b", "\"/home/k/a\\\\\"b\""},
        {"/home/k/back\\slash", "\"/home/k/back\\\\\\\\slash\""},
        {"/home/k/it's", "\"/home/k/it's\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argument.toStdString());
        DesktopEntry e;
        e.name = "Korvantis";
        e.program = f.argument;
        const QString text = desktopEntryText(e);
        // The 5 skips "Exec=" itself; the value runs to the end of that line.
        const qsizetype von = text.indexOf("Exec=") + 5;
        const QString exec = text.mid(von, text.indexOf('\n', von) - von);
        EXPECT_EQ(exec.toStdString(), f.zeile.toStdString());
        EXPECT_EQ(parseExecValue(exec), QStringList{f.argument});
    }
    // A field code or an unclosed quote gives an empty list, not a partly parsed command.
    EXPECT_EQ(parseExecValue("prog %f"), QStringList());
    EXPECT_EQ(parseExecValue("\"offen"), QStringList());
    EXPECT_EQ(parseExecValue("a \"b c\"  d"), (QStringList{"a", "b c", "d"}));
    EXPECT_EQ(unescapeDesktopString("a\\sb\\\\c\\n"), std::optional<QString>("a b\\c\n"));
    // An unknown escape gives nullopt, which a caller can tell from a valid empty text.
    EXPECT_EQ(unescapeDesktopString("a\\q"), std::nullopt);
    EXPECT_EQ(escapeDesktopString("a\\b\nc"), "a\\\\b\\nc");
}

TEST(Command, ZeitgrenzeUndFehlendesProgramm)
{
    const CommandResult fehlt = runCommand("korvantis-gibt-es-nicht", {});
    EXPECT_FALSE(fehlt.started);
    EXPECT_FALSE(fehlt.succeeded());

    // finished says only that the program ended by itself, whatever its exit code. The "C" shows
    // that runCommand sets the locale, on which parsers of command output depend.
    const CommandResult ok = runCommand("sh", {"-c", "echo $LC_ALL; echo fehler >&2; exit 3"});
    EXPECT_TRUE(ok.finished);
    EXPECT_EQ(ok.exitCode, 3);
    EXPECT_EQ(ok.output, "C\n");
    EXPECT_EQ(ok.errors, "fehler\n");

    QElapsedTimer t;
    t.start();
    const CommandResult haengt = runCommand("sleep", {"30"}, 200);
    EXPECT_TRUE(haengt.started);
    EXPECT_FALSE(haengt.finished);
    // The bound lies far above the 200 ms limit, for slow machines, and far below the 30 s that
    // sleep would take.
    EXPECT_LT(t.elapsed(), 10000);
}
