// Another process that holds an instance lock: the test program started again with one test of
// its own chosen, which takes the lock of the folder named in an environment variable and keeps
// it until its input ends (or it is killed).
#pragma once

#include "platform/os/InstanceLock.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>

namespace korv::test {

// The body of the chosen test in the child; skipped in a normal run, where the variable is unset.
inline void holdLockUntilInputEnds(const char* variable, const QString& program)
{
    const QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty())
        GTEST_SKIP() << "nur als Kindprozess";
    os::InstanceLock lock(program, folder);
    ASSERT_TRUE(lock.tryLock());
    std::fputs("gesperrt\n", stdout);
    std::fflush(stdout);
    char buffer[16];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
}

// Starts the child running `test` for the folder; true once it holds the lock.
inline bool startLockHolder(QProcess& child, const char* test, const char* variable, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    if (!child.waitForStarted(10000))
        return false;
    QByteArray out;
    while (!out.contains("gesperrt") && child.waitForReadyRead(30000))
        out += child.readAllStandardOutput();
    return out.contains("gesperrt");
}

} // namespace korv::test
