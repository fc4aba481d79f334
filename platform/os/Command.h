// Runs a system command to its end and hands back what it printed: the few places that ask the
// system's own tools (service manager, package manager, desktop helpers) go through here.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korv::os {

struct CommandResult {
    bool started = false;  // false: the program was not found or could not run
    bool finished = false; // false: not started, or killed at the time limit
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    bool succeeded() const { return finished && exitCode == 0; }
};

// Runs the program (a name is looked up on the search path) with the arguments, in the C locale
// so that its words can be read, and waits at most timeoutMs for it to end; a program still
// running then is killed. Never throws.
CommandResult runCommand(const QString& program, const QStringList& arguments, int timeoutMs = 30000);

// The program's path as the search path finds it; empty when there is none.
QString findProgram(const QString& name);

} // namespace korv::os
