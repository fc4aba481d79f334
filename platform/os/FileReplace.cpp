#include "platform/os/FileReplace.h"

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
void syncFolder(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool keepUnderSecondName(const QString& file, const QString& secondName, QString& reason)
{
    reason.clear();
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(secondName).constData()) != 0) {
        reason = reasonOf(errno);
        return false;
    }
    syncFolder(secondName);
    return true;
}

QString renameIntoPlace(const QString& finished, const QString& target)
{
    if (::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) != 0)
        return reasonOf(errno);
    syncFolder(target);
    return {};
}

} // namespace korv::os
