/*
 * Names the hidden files of unfinished backups and restores and clears out abandoned ones; the
 * pattern used for clearing must change together with the names.
 */
#include "platform/data/PartialFiles.h"

#include "platform/os/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace korv::data {

QString temporaryBackupName(const QString& backupFile)
{
    // The process number keeps two workstations apart that start a backup in the same second.
    return os::partialFileName(backupFile);
}

QString temporaryRestoreName(const QString& database, int attempt)
{
    const QFileInfo f(database);
    // For /d/k.fdb, attempt 0 gives /d/.k.fdb.wiederherstellung and attempt 2 gives
    // /d/.k.fdb.wiederherstellung2.
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".wiederherstellung")
        + (attempt > 0 ? QString::number(attempt) : QString());
}

QStringList removeAbandonedPartialFiles(const QString& folder)
{
    static const QRegularExpression partial(QStringLiteral("^\\..+\\.(\\d+\\.unvollstaendig|wiederherstellung\\d*)$"));
    QStringList removed;
    // QDir takes an empty path as the current directory, which would be searched instead.
    if (folder.trimmed().isEmpty())
        return removed;
    const QDir dir(folder);
    // Dot files are listed only with QDir::Hidden; the name test runs first, so other files never
    // reach removeIfAbandoned.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (partial.match(name).hasMatch() && os::removeIfAbandoned(dir.filePath(name)))
            removed << name;
    return removed;
}

} // namespace korv::data
