// The hidden files that a backup or a restore writes beside its target until the target is
// complete: their names, and their removal once the process that wrote them is gone (killed or
// crashed half-way), so that no incomplete copy of the business data stays behind.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::data {

// The hidden name a backup is written under until it is complete (in the same folder).
QString temporaryBackupName(const QString& backupFile);
// The hidden name of the n-th try (from 0) to restore into `database` beside it, until the new
// database has been checked and takes its name.
QString temporaryRestoreName(const QString& database, int attempt);

// Removes the partial files of backups and restores in `folder` whose writer is gone: only files
// with the hidden names above (and the like ones of the program's other private files), and only
// when no process holds them (a writer of ours holds its lock, the database engine its own on a
// database it is restoring). Anything else, a whole backup included, is left alone. Returns the
// names removed.
QStringList removeAbandonedPartialFiles(const QString& folder);

} // namespace korv::data
