/*
 * Swaps files by name without copying content: a hard link keeps the old file under a second name,
 * and a rename puts the finished one over the target. The folder is synced only after the step has
 * succeeded.
 */
#include "platform/os/FileReplace.h"
#include "platform/os/PrivateFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korv::os {

namespace {

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A rename is lasting only once the folder's entry is on the disk.
void syncFolderOf(const QString& file)
{
    syncFolder(QFileInfo(file).absolutePath());
}

} // namespace

bool keepUnderSecondName(const QString& file, const QString& secondName, QString& reason)
{
    reason.clear();
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(secondName).constData()) != 0) {
        reason = reasonOf(errno);
        return false;
    }
    syncFolderOf(secondName);
    return true;
}

QString renameIntoPlace(const QString& finished, const QString& target)
{
    // Both names must be on one file system; otherwise rename fails and the target stays.
    if (::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) != 0)
        return reasonOf(errno);
    syncFolderOf(target);
    return {};
}

} // namespace korv::os
