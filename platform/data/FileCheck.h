// Checking a database file before the embedded engine opens it in the program's own process: a
// damaged page can make the engine hang in attach, in a read or in detach, or crash, and either
// would take the whole program with it. A small checking program opens the file first, reads every
// system table and the tables the program's start reads, their blobs to the end and through each
// of their indexes, checks those tables' pages, and closes it again, under a time limit; whatever happens to the engine there
// happens to that process only. The program starts the check and goes on with its own start-up
// work, and opens the file itself once the verdict is "healthy".
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QProcess;

namespace korv::data {

// The checking program, beside the main program.
inline constexpr const char* kFileCheckProgram = "KorvantisDBPruefung";

enum class FileCheckVerdict {
    Ok,            // opened, every table read through its indexes, closed again
    Damaged,       // the engine reported damage, a table did not read consistently, it crashed, or
                   // did not finish in time
    HeldElsewhere, // another engine instance (a Firebird server) holds the file open
    NotOpened,     // any other reason the file did not open (missing, no rights, other version)
    NoChecker,     // the checking program could not be started
};

struct FileCheckResult {
    FileCheckVerdict verdict = FileCheckVerdict::Ok;
    QString detail;     // Firebird's message or what did not read; empty when there is none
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

// Passed as the only table name: every table of the file, not just the system tables and the
// named ones.
inline constexpr const char* kAllTables = "*";
// The line the checking program prints once its copy of a file is complete (runCopyCheck).
inline constexpr const char* kCopiedLine = "Kopie fertig";

// The checking program's work: opens `database` with the embedded engine of the client library
// found for `programFolder`, checks the pages of `tables` (their blobs included) with the engine's
// validation, reads every system table and those of `tables` that exist, each whole (every row,
// with its parts on other pages, and every blob to its end) and through each of its indexes, and
// closes it. The reads run
// inside the engine, a few statements compiled once each. What went wrong goes to standard
// output; the result is the exit code. A table or index that reads differently from the others
// counts as damage.
int runFileCheck(const QString& programFolder, const QString& database, const QStringList& tables = {});

// The checking program's work on a file another process of this engine holds open (the engine
// holds it for itself alone): the caller has frozen the file (the engine's backup state, which
// sends every write to a separate file), this copies it to `copy` (readable by its owner only),
// prints kCopiedLine so that the caller can end the frozen state, makes the copy a file of its own
// (the engine would look for the writes it sent elsewhere) and checks every table of it as
// runFileCheck does. The copy is removed in the end, whatever the verdict.
int runCopyCheck(const QString& programFolder, const QString& database, const QString& copy);

// One run of the checking program in a process of its own: started at once, waited for later, so
// that the caller does its own work meanwhile. A check not finished within its limit (counted from
// start) is killed and counts as damage; one still running when the object goes is killed.
class FileCheckProcess {
public:
    FileCheckProcess();
    ~FileCheckProcess();
    FileCheckProcess(const FileCheckProcess&) = delete;
    FileCheckProcess& operator=(const FileCheckProcess&) = delete;

    void start(const QString& checker, const QString& programFolder, const QString& database,
               const QStringList& tables, int timeoutMs);
    bool started() const { return started_; }
    // The verdict is in.
    bool finished() const { return done_; }
    QString database() const { return database_; }
    int timeoutMs() const { return timeoutMs_; }
    // The verdict; waits for it at most until the limit. `whileWaiting` is called about ten times
    // a second while waiting (to keep a window alive). The first verdict is kept.
    FileCheckResult wait(const std::function<void()>& whileWaiting = {});

    // The check of a copy (runCopyCheck) beside the caller's event loop: `copied` is called once
    // when the copy is complete (or the check ended without saying so), `done` with the verdict.
    // Both come from the caller's event loop; neither is called once the object is gone.
    void startCopyCheck(const QString& checker, const QString& programFolder, const QString& database,
                        const QString& copy, int timeoutMs, std::function<void()> copied,
                        std::function<void(const FileCheckResult&)> done);

private:
    // The verdict of the process that ended (its exit code or crash, its output).
    FileCheckResult finishedResult();

    std::unique_ptr<QProcess> process_;
    QElapsedTimer clock_;
    QString database_;
    int timeoutMs_ = 0;
    bool started_ = false;
    bool done_ = false;
    FileCheckResult result_;
};

// Starts this process's embedded engine (its plugin, configuration and shared files) without
// opening a database, by asking it for a file that does not exist: while the check of the real
// file runs, the program has nothing else to do, and opening that file afterwards then costs only
// the file's own work. Never throws; a client library that cannot be loaded is left to connecting.
void startEmbeddedEngine(const QString& programFolder);

// What tells one state of a database file from another without opening it: its size and time of
// last change, the transaction counters of its header page and a hash of that page. The engine
// writes the header page whenever it starts or ends work on the file, so a file used by anyone
// since has another identity.
struct FileIdentity {
    qint64 size = 0;
    qint64 modifiedMs = 0; // since the epoch, UTC
    quint32 oldestTransaction = 0;
    quint32 oldestActive = 0;
    quint32 oldestSnapshot = 0;
    quint32 nextTransaction = 0;
    QByteArray headerHash; // SHA-256 of the header page, hexadecimal

    bool operator==(const FileIdentity&) const = default;
    // One line "key=value" per part, and back; nullopt for a text that lacks a part.
    QStringList toLines() const;
    static std::optional<FileIdentity> fromLines(const QStringList& lines);
};

// The identity of the file as it lies on disk; nullopt when it cannot be read or is too short for
// a header page.
std::optional<FileIdentity> readFileIdentity(const QString& database);

// Starts the checker on `database` and waits for its verdict (see FileCheckProcess).
FileCheckResult checkFileInChild(const QString& checker, const QString& programFolder, const QString& database,
                                 int timeoutMs, const std::function<void()>& whileWaiting = {},
                                 const QStringList& tables = {});

} // namespace korv::data
