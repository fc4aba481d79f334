/*
 * Runs a program as a child process and records in the result how far it got. Each early return
 * leaves the later fields at their defaults, so a program that was not found, did not start or ran
 * out of time never counts as succeeded.
 */
#include "platform/os/Command.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace korv::os {

CommandResult runCommand(const QString& program, const QStringList& arguments, int timeoutMs)
{
    CommandResult result;
    const QString path = program.contains(u'/') ? program : findProgram(program);
    if (path.isEmpty())
        return result;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.setProgram(path);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    // The limit applies to starting and to finishing separately, so a call can last longer than
    // timeoutMs.
    if (!process.waitForStarted(timeoutMs))
        return result;
    result.started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed process up to a second to end, so that what it printed before can still
        // be collected.
        process.waitForFinished(1000);
        result.output = process.readAllStandardOutput();
        result.errors = process.readAllStandardError();
        return result;
    }
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    // A crash has no usable exit code and is reported as not finished, with -1.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.finished ? process.exitCode() : -1;
    return result;
}

QString findProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace korv::os
