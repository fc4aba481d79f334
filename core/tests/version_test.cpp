// Versions of program files and the one comparison of two version texts.
#include "core/Log.h"
#include "core/Programm.h"
#include "core/Versionen.h"
#include "platform/os/WhatString.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

// This test program carries a what-string of its own, as the real programs do.
KORV_WHAT_STRING("KorvCoreTest");

using namespace korv;

namespace {

// Reduces a difference of any size to -1, 0 or 1, so that it can be held against the expected sign
// in the table.
int vorzeichen(long long x)
{
    return (x > 0) - (x < 0);
}

} // namespace

TEST(Versionen, ComparedPartByPart)
{
    // The later rows fix how odd texts are read: missing parts count as 0, a fifth part is
    // ignored, blanks around parts are dropped, and a part such as "x" or "-1" counts as 0. A text
    // without a version therefore equals 0.0.0.0.
    struct Case {
        const char* a;
        const char* b;
        int expected; // sign of a compared with b
    } cases[] = {
        { "4.2.0.0", "4.1.200.0", 1 },
        { "4.1.200.0", "4.2.0.0", -1 },
        { "4.1.2.3", "4.1.2.3", 0 },
        { "5.0.0.0", "4.99.99.99", 1 },
        { "4.1.3.0", "4.1.2.99", 1 },
        { "4.1.2.4", "4.1.2.3", 1 },
        { "4.1.2.3", "4.1.2.10", -1 },
        { "4.1.2.65535", "4.1.3.0", -1 },
        { "4.1.70000.0", "4.1.65535.9", 1 },
        { "4.1", "4.1.0.0", 0 },
        { "4.1.2.3.9", "4.1.2.3", 0 },
        { "4.x.2.3", "4.0.2.3", 0 },
        { " 4 . 1 .2. 3 ", "4.1.2.3", 0 },
        { "4.-1.0.0", "4.0.0.0", 0 },
        { "No version specification", "0.0.0.0", 0 },
        { "No version specification", "0.0.0.1", -1 },
        { "", "   ", 0 },
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(VersionenVergleichen(a, b), c.expected) << c.a << " / " << c.b;
        // Swapping the two texts must turn the sign round, otherwise sorting by this comparison
        // would be inconsistent.
        EXPECT_EQ(VersionenVergleichen(b, a), -c.expected) << c.b << " / " << c.a;
        // The number orders the same way, as long as every part fits its 16 bits.
        if (VersionsTeile(a)[2] <= 0xFFFF && VersionsTeile(b)[2] <= 0xFFFF) {
            // Both numbers are cast to signed before the subtraction, as an unsigned difference
            // would wrap to a huge positive value whenever a is older. The guard tests only the
            // third part because 70000 there is the one value in the table above 65535.
            EXPECT_EQ(vorzeichen((long long)VersionAlsZahl(a) - (long long)VersionAlsZahl(b)), c.expected)
                << c.a << " / " << c.b;
        }
    }
    EXPECT_EQ(VersionAlsZahl("1.2.3.4"), 0x0001000200030004ull);
    EXPECT_EQ(VersionAlsZahl("4.1"), 0x0004000100000000ull);
    EXPECT_EQ(VersionAlsZahl("No version specification"), 0u);
}

TEST(Versionen, WebNewerThanLocal)
{
    korv::test::TempDir dir;
    // The folder has to be set before the first comparison, because the log is read from its very
    // beginning below and must open with the first row's account.
    DatenOrdnerLokal = dir.path();
    Programm().Log.GlobalLogLevel = 0;
    struct Case {
        const char* web;
        const char* lokal;
        bool newer;
    } cases[] = {
        { "4.2.0.0", "4.1.200.0", true },
        { "4.1.200.0", "4.2.0.0", false },
        { "4.1.2.3", "4.1.2.3", false },
        { "4.1.2.4", "4.1.2.3", true },
        { "4.1.2.3", "No version specification", true },
        { "No version specification", "4.1.2.3", false },
        { "", "4.1.2.3", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KorvVersion_WebJuengerAlsLokal(c.web, c.lokal), c.newer) << c.web << " / " << c.lokal;

    // An empty local text stands for the running program.
    EXPECT_TRUE(KorvVersion_WebJuengerAlsLokal("65535.0.0.0", ""));
    EXPECT_FALSE(KorvVersion_WebJuengerAlsLokal(KORV_VERSION, "  "));

    // Each comparison leaves its account in the log, at level 1.
    QFile f(LogDateiName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    // The account names the local side first, then the web side, with CRLF line ends. The expected
    // text stops before the number itself, so its form is not fixed here.
    EXPECT_TRUE(log.startsWith("GLL: 0  LBL: 1   Nun Abschließende Beurteilung ob KorvVersion_WebJuengerAlsLokal (Das "
                               "ist der Fall, wenn sich VersionLokal_Zahl und VersionWeb_Zahl unterscheiden.)\r\n"
                               "GLL: 0  LBL: 1   VersionLokal      : 4.1.200.0\r\n"
                               "GLL: 0  LBL: 1   VersionLokal_Zahl : "))
        << log.left(400).toStdString();
    EXPECT_TRUE(log.contains("GLL: 0  LBL: 1   Version_Web       : 4.2.0.0\r\nGLL: 0  LBL: 1   VersionWeb_Zahl   : "));
    // For the calls with an empty local text, the log shows the version that was actually used,
    // not the empty text.
    EXPECT_TRUE(log.contains("VersionLokal      : " KORV_VERSION "\r\n"));
    // The folder is global state; clearing it keeps later tests from using the temporary
    // directory.
    DatenOrdnerLokal.clear();
}

TEST(Versionen, ReadFromProgramFiles)
{
    EXPECT_EQ(ProgrammVersion(), QString(KORV_VERSION));
    EXPECT_EQ(DateiVersion(""), QString(KORV_VERSION));
    // On Linux this path leads to the running binary, so the version is read from this test
    // program's own file, through the what-string defined near the top.
    EXPECT_EQ(DateiVersion("/proc/self/exe"), QString(KORV_VERSION));

    korv::test::TempDir dir;
    QFile programm(dir.filePath("KorvantisVersionsManager"));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    // The zero bytes in front put the marker well away from the start of the file. Written as one
    // literal, the marker would also sit in this test program, which is searched for its own
    // what-string above.
    programm.write(QByteArray(4096, '\0') + "@(" + "#)KorvantisVersionsManager 4.01.200.7" + QByteArray(8, '\0'));
    // Closing writes out the buffered bytes, which must be on disk before DateiVersion opens the
    // file.
    programm.close();
    QFile ohne(dir.filePath("ohne"));
    ASSERT_TRUE(ohne.open(QIODevice::WriteOnly));
    ohne.write("kein Versionseintrag");
    ohne.close();

    // The parts come back as plain numbers, so "01" in the file is reported as "1".
    EXPECT_EQ(DateiVersion(programm.fileName()), "4.1.200.7");
    EXPECT_EQ(DateiVersion(ohne.fileName()), "No version specification");
    // A file that does not exist and a directory give the same fixed text as a file without an
    // entry, not an error. In a comparison that text counts as 0.0.0.0.
    EXPECT_EQ(DateiVersion(dir.filePath("fehlt")), "No version specification");
    EXPECT_EQ(DateiVersion(dir.path()), "No version specification");
}
