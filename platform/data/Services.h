// Backup and restore of a database through Firebird's service manager, embedded (no host) or
// on a server. The service's output lines go to a callback so that callers can log them;
// failures are DbError exceptions with Firebird's message.
#pragma once

#include <QString>
#include <functional>

namespace korv::data {

struct ServiceParams {
    QString host; // empty: the embedded engine of this process
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

using ServiceOutput = std::function<void(const QString& line)>;

// `database` and `backupFile` are paths as the engine that runs the service sees them.
void backupDatabase(const ServiceParams& params, const QString& database, const QString& backupFile,
                    const ServiceOutput& output = {});

// Creates `database` from `backupFile`; an existing file is never replaced. Success is checked by
// opening the new database; when the restore fails, a half-written new file of the embedded
// engine is removed again, so the target is as before.
void restoreDatabase(const ServiceParams& params, const QString& backupFile, const QString& database,
                     const ServiceOutput& output = {});

} // namespace korv::data
