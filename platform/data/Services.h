// Backup and restore of a database through Firebird's service manager, embedded (no host) or
// on a server. The service's output lines go to a callback so that callers can log them;
// failures are DbError exceptions with Firebird's message.
#pragma once

#include "platform/data/DbError.h"
#include "platform/data/PartialFiles.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace korv::data {

struct ServiceParams {
    QString host; // empty: the embedded engine of this process
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

using ServiceOutput = std::function<void(const QString& line)>;

// The steps of writing a backup file on this computer, in order: "created" (the temporary file
// exists), "data <n>" after each block written with the count of bytes written so far,
// "complete" (all data on disk, not yet renamed), "renamed" (the file has its real name). Tests
// stop a process at each of them.
using BackupSteps = std::function<void(const QString& step)>;

// A failure of this computer's own file writing (not of the service): the German explanation,
// the system's reason in place of Firebird's message, the errno and the folder concerned.
class FileWriteError : public DbError {
public:
    FileWriteError(const QString& text, int error, const QString& folder);
    int error() const { return error_; }
    QString folder() const { return folder_; }
    // No room left: the disk (or the user's quota, or the file size limit) is full.
    bool diskFull() const;

private:
    int error_ = 0;
    QString folder_;
};

// `database` and `backupFile` are paths as the engine that runs the service sees them; the
// engine writes the file itself. Only for a server on another computer, whose folders this
// program cannot reach.
void backupDatabase(const ServiceParams& params, const QString& database, const QString& backupFile,
                    const ServiceOutput& output = {});

// The backup's bytes travel through the service connection and this program writes them into
// `backupFile` on this computer: the engine (a server running as its own user) needs no right on
// the folder, and the file belongs to the user. It is written under a hidden temporary name beside
// the target, readable by its owner only, flushed to disk and only then renamed, so that a
// process killed half-way or a full disk never leaves an incomplete file under the real name; an
// existing file is never replaced. Partial files that killed backups and restores left in the
// folder are removed first. Failures of the service are DbError, of the file FileWriteError.
void backupDatabaseToFile(const ServiceParams& params, const QString& database, const QString& backupFile,
                          const BackupSteps& steps = {});

// Creates `database` from `backupFile`; an existing file is never replaced. Success is checked by
// opening the new database; when the restore fails, a half-written new file of the embedded
// engine is removed again, so the target is as before. The engine reads `backupFile` itself.
void restoreDatabase(const ServiceParams& params, const QString& backupFile, const QString& database,
                     const ServiceOutput& output = {});
// As restoreDatabase, but this program reads `backupFile` on this computer and hands its bytes to
// the service, so that a server needs no right to read the user's (private) backup files.
void restoreDatabaseFromLocalFile(const ServiceParams& params, const QString& backupFile, const QString& database,
                                  const ServiceOutput& output = {});

// The engine's own check of the pages of `tables` (pointer, data, index and blob pages) while the
// database stays open for others; its report lines go to `output` ("Relation 128 (KUNDE) is ok",
// "... : 2 ERRORS found"). Names with "_" or "%" may take in similar names too.
void validateTables(const ServiceParams& params, const QString& database, const QStringList& tables,
                    const ServiceOutput& output);

// True when the engine was refused a file because of the file's or folder's rights (a server
// running as its own user in a folder of the user's).
bool refusedByFileRights(const DbError& e);

} // namespace korv::data
