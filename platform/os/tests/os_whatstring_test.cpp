// Reading a program file's version from its what-string, without running the file.
#include "platform/os/WhatString.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

// This test program carries a what-string of its own, as the real programs do.
KORV_WHAT_STRING("KorvOsWhatTest");

using namespace korv::os;

namespace {

// Built at run time, so that no complete what-string of the table lands in this program file.
QByteArray marked(const char* rest)
{
    // The first half becomes a QByteArray, so the parts are joined by a call at run time; two
    // literals side by side would be merged by the compiler into the whole marker.
    return QByteArray("@(") + "#)" + rest;
}

} // namespace

TEST(WhatString, ScanTable)
{
    struct Case {
        QByteArray bytes;
        // Empty accepts the what-string of whichever program comes first and is well formed; a
        // name skips those of other programs.
        const char* program;
        // Empty means that no version is found. Four parts of at most 65535 are needed, and
        // leading zeros go: 04.001.0.65535 gives 4.1.0.65535, while 65536 or a fifth part gives
        // nothing.
        const char* expected;
    } cases[] = {
        { "xx" + marked("Korvantis 4.1.2.3") + QByteArray(1, '\0') + "yy", "", "4.1.2.3" },
        { marked("Korvantis 4.1.2.3"), "Korvantis", "4.1.2.3" },
        { marked("Korvantis 4.1.2.3"), "Setup", "" },
        { marked("Korvantis 04.001.0.65535"), "", "4.1.0.65535" },
        { marked("Korvantis 4.1.2.65536"), "", "" },
        { marked("Korvantis 4.1.2.3.9"), "", "" },
        { marked("Korvantis 4.1.2"), "", "" },
        { marked("Korvantis4.1.2.3"), "", "" },
        { marked("Korvantis 4.x.2.3"), "", "" },
        { marked(""), "", "" },
        { marked("Setup 1.2.3.4") + marked("KorvantisVersionsManager 5.6.7.8"), "KorvantisVersionsManager", "5.6.7.8" },
        { marked("kaputt") + marked("Setup 1.2.3.4"), "", "1.2.3.4" },
        { "keine Angabe", "", "" },
        { "", "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(findWhatStringVersion(c.bytes.constData(), c.bytes.size(), QString::fromUtf8(c.program)),
                  QString::fromUtf8(c.expected))
            << c.bytes.toStdString();
}

TEST(WhatString, ReadsRunningProgramAndFiles)
{
    // On Linux this path leads to the running executable, here the test program with the
    // what-string placed above.
    EXPECT_EQ(readWhatStringVersion("/proc/self/exe", "KorvOsWhatTest"), QString(KORV_VERSION));

    korv::test::TempDir dir;
    QFile file(dir.filePath("Korvantis"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The filler puts the marker 300000 bytes into the file, so a reader that looks at the
    // beginning alone fails here.
    QByteArray bytes(300000, '\x7f');
    bytes.append(marked("Korvantis 4.2.0.0"));
    bytes.append(QByteArray(50, '\0'));
    file.write(bytes);
    file.close();
    EXPECT_EQ(readWhatStringVersion(file.fileName()), "4.2.0.0");

    // An empty file, a missing one and a folder all give an empty version.
    QFile empty(dir.filePath("leer"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(readWhatStringVersion(empty.fileName()), "");
    EXPECT_EQ(readWhatStringVersion(dir.filePath("fehlt")), "");
    EXPECT_EQ(readWhatStringVersion(dir.path()), "");
}
