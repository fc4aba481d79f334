// Checking a database file before the embedded engine opens it in the program's own process: a
// damaged page can make the engine hang in attach or detach, or overflow its stack, and either
// would take the whole program with it. A small checking program opens the file first, under a
// time limit; whatever happens to the engine there happens to that process only.
#pragma once

#include <QString>

#include <functional>

namespace korv::data {

// The checking program, beside the main program.
inline constexpr const char* kFileCheckProgram = "KorvantisDBPruefung";

enum class FileCheckVerdict {
    Ok,            // opened, the system tables read, closed again
    Damaged,       // the engine reported damage, crashed, or did not finish in time
    HeldElsewhere, // another engine instance (a Firebird server) holds the file open
    NotOpened,     // any other reason (missing file, no rights, other version): not damage
    NoChecker,     // the checking program could not be started
};

struct FileCheckResult {
    FileCheckVerdict verdict = FileCheckVerdict::Ok;
    QString detail;     // Firebird's message; empty when the check ended without one
    bool timedOut = false;
    bool crashed = false;
};

// Exit codes of the checking program.
enum FileCheckExit {
    FileCheckExitOk = 0,
    FileCheckExitUsage = 2,
    FileCheckExitDamaged = 3,
    FileCheckExitHeld = 4,
    FileCheckExitNotOpened = 5,
};

// The checking program's work: opens `database` with the embedded engine of the client library
// found for `programFolder`, reads the system tables, closes it. Firebird's message goes to
// standard output; the result is the exit code.
int runFileCheck(const QString& programFolder, const QString& database);

// Runs `checker` on `database` and waits at most `timeoutMs`; a checker that has not ended by
// then is killed. `whileWaiting` is called about ten times a second (to keep a window alive).
FileCheckResult checkFileInChild(const QString& checker, const QString& programFolder, const QString& database,
                                 int timeoutMs, const std::function<void()>& whileWaiting = {});

} // namespace korv::data
