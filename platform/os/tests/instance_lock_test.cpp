// The lock of a running program: one holder per program and folder, in this process and across
// processes, asked without being taken, and free again once its holder ends, even by a kill.
#include "platform/os/InstanceLock.h"
#include "platform/os/tests/LockHolder.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using korv::os::InstanceLock;

namespace {

const char* const HolderVariable = "KORV_SPERRE_HALTEN";

// Run as a child of the test below.
TEST(InstanceLockChild, HoldsUntilInputEnds)
{
    korv::test::holdLockUntilInputEnds(HolderVariable, QStringLiteral("Probe"));
}

TEST(InstanceLock, OneHolderPerProgramAndFolder)
{
    korv::test::TempDir a;
    korv::test::TempDir b;
    InstanceLock first(QStringLiteral("Probe"), a.path());
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()); // holding it already
    EXPECT_TRUE(InstanceLock::isHeld(QStringLiteral("Probe"), a.path()));
    EXPECT_TRUE(first.isLocked()); // asking did not take it away

    // The same folder by another spelling or through a link is the same lock.
    ASSERT_TRUE(QFile::link(a.path(), b.filePath(QStringLiteral("verweis"))));
    for (const QString& same : {a.path() + QStringLiteral("/"), a.path() + QStringLiteral("/./"),
                                b.filePath(QStringLiteral("verweis"))}) {
        InstanceLock second(QStringLiteral("Probe"), same);
        EXPECT_FALSE(second.tryLock()) << same.toStdString();
        EXPECT_EQ(second.path(), first.path());
    }
    // Another folder or another program is another lock.
    InstanceLock otherFolder(QStringLiteral("Probe"), b.path());
    EXPECT_TRUE(otherFolder.tryLock());
    InstanceLock otherProgram(QStringLiteral("Andere"), a.path());
    EXPECT_TRUE(otherProgram.tryLock());
    EXPECT_TRUE(otherProgram.path().contains(QStringLiteral("korvantis-Andere-")));

    first.unlock();
    EXPECT_FALSE(InstanceLock::isHeld(QStringLiteral("Probe"), a.path()));
    InstanceLock later(QStringLiteral("Probe"), a.path());
    EXPECT_TRUE(later.tryLock());
}

// A holder in another process blocks; killed, it leaves a lock file behind that no longer counts.
TEST(InstanceLock, HeldByAnotherProcessAndFreedByItsEnd)
{
    korv::test::TempDir folder;
    QProcess child;
    ASSERT_TRUE(korv::test::startLockHolder(child, "InstanceLockChild.HoldsUntilInputEnds", HolderVariable, folder.path()));

    InstanceLock mine(QStringLiteral("Probe"), folder.path());
    EXPECT_FALSE(mine.tryLock());
    EXPECT_TRUE(InstanceLock::isHeld(QStringLiteral("Probe"), folder.path()));

    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(mine.path())); // the dead holder's file is still there
    EXPECT_FALSE(InstanceLock::isHeld(QStringLiteral("Probe"), folder.path()));
    EXPECT_TRUE(mine.tryLock());
}

} // namespace
