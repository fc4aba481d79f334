// The client library is taken from the program folder when a copy lies there, else from the
// system; a missing library is a clear message, not a crash.
#include "platform/data/ClientLibrary.h"
#include "platform/data/DbError.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace korv::data {
namespace {

TEST(ClientLibraryTest, ProgramFolderCopyComesFirstElseTheSystems)
{
    korv::test::TempDir withCopy;
    const QString system = QStringLiteral("/usr/lib/x86_64-linux-gnu/libfbclient.so.2");
    if (!QFile::exists(system))
        GTEST_SKIP() << "keine System-Bibliothek unter " << system.toStdString();
    // A link under the expected name is enough. The path reported must be the link's own, not the
    // target it resolves to.
    ASSERT_TRUE(QFile::link(system, withCopy.filePath(kClientLibraryName)));
    EXPECT_EQ(openClientLibrary(withCopy.path()).path, withCopy.filePath(kClientLibraryName));

    // Without a copy in the folder the bare library name is used, which leaves the search to the
    // system's loader. Passing no folder gives the same result.
    korv::test::TempDir empty;
    EXPECT_EQ(openClientLibrary(empty.path()).path, kClientLibraryName);
    EXPECT_EQ(openClientLibrary(QString()).path, kClientLibraryName);
}

TEST(ClientLibraryTest, MissingLibraryIsAClearMessage)
{
    korv::test::TempDir empty;
    try {
        openClientLibrary(empty.path(), QStringLiteral("libgibtesnicht.so.9"));
        // FAIL() returns from the test, so the checks in the handler run only when the exception
        // came.
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("libgibtesnicht.so.9 wurde nicht gefunden"))) << e.what();
        // For a library that does not load, this field carries the loader's reason.
        EXPECT_FALSE(e.firebirdMessage().isEmpty()) << "der Grund des Ladens fehlt";
    }
}

TEST(ClientLibraryTest, EmbeddedEngineBesideTheProgramMakesItTheRoot)
{
    korv::test::TempDir dir;
    // A folder without the engine gives an empty root.
    EXPECT_EQ(embeddedEngineRoot(dir.path()), QString());
    ASSERT_TRUE(QDir(dir.path()).mkdir("plugins"));
    // The file stays empty: its presence under plugins decides, not its content.
    QFile engine(dir.filePath("plugins/libEngine12.so"));
    ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
    engine.close();
    EXPECT_EQ(embeddedEngineRoot(dir.path()), dir.path());
}

} // namespace
} // namespace korv::data
