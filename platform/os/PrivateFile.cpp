#include "platform/os/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace korv::os {

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isDiskFullError(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

QString fileWriteErrorText(const QString& path, int error)
{
    if (isDiskFullError(error))
        return QStringLiteral("Der Datenträger ist voll: die Datei \"%1\" kann nicht geschrieben werden. Schaffen "
                              "Sie Platz oder wählen Sie einen anderen Ordner.")
            .arg(path);
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

LockedNewFile::LockedNewFile(QString path)
    : path_(std::move(path))
{
}

LockedNewFile::~LockedNewFile()
{
    close();
}

bool LockedNewFile::create()
{
    const QByteArray name = QFile::encodeName(path_);
    // A cleaner may take the new file for an abandoned one in the moment between its creation
    // and the lock; the file is then no longer under its name, and it is made anew.
    for (int attempt = 0; attempt < 10; ++attempt) {
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return false;
        struct stat held {};
        struct stat named {};
        if (::flock(fd_, LOCK_EX) == 0 && ::fstat(fd_, &held) == 0 && held.st_nlink > 0
            && ::lstat(name.constData(), &named) == 0 && sameFile(held, named))
            return true;
        ::close(std::exchange(fd_, -1));
    }
    errno = EAGAIN;
    return false;
}

bool LockedNewFile::write(const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

bool LockedNewFile::close()
{
    if (fd_ < 0)
        return true;
    return ::close(std::exchange(fd_, -1)) == 0;
}

bool removeIfAbandoned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false; // gone already, or not ours to read: left alone
    bool removed = false;
    struct stat held {};
    struct stat named {};
    // The test and the removal happen under the lock, and only while the name still leads to
    // the file that was tested.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(name.constData(), &named) == 0 && sameFile(held, named))
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

QString partialFileName(const QString& path)
{
    const QFileInfo f(path);
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QLatin1Char('.') + QString::number(::getpid())
        + QStringLiteral(".unvollstaendig");
}

bool writePrivateFile(const QString& path, const QByteArray& data, QString* error, const QDateTime& modified)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    auto fail = [&](int code) {
        if (error)
            *error = fileWriteErrorText(path, code);
        return false;
    };
    // What an earlier write of this file left when it was killed.
    const QString mask = QLatin1Char('.') + target.fileName() + QStringLiteral(".*.unvollstaendig");
    for (const QString& rest : QDir(folder).entryList({mask}, QDir::Files | QDir::Hidden | QDir::System))
        removeIfAbandoned(QDir(folder).filePath(rest));

    const QString partial = partialFileName(path);
    LockedNewFile file(partial);
    if (!file.create())
        return fail(errno);
    const QByteArray partialName = QFile::encodeName(partial);
    // Removed before the lock goes with the descriptor: no cleaner can take it meanwhile.
    auto abandon = [&](int code) {
        ::unlink(partialName.constData());
        return fail(code);
    };
    if (!file.write(data.constData(), data.size()))
        return abandon(errno);
    if (modified.isValid()) {
        const qint64 ms = modified.toMSecsSinceEpoch();
        const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)}};
        ::futimens(file.handle(), times);
    }
    // Data on the disk before the file takes its real name; a close of a second descriptor
    // reports late write errors of some file systems (network shares) while the lock stays.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return abandon(errno);
    const int copy = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || ::close(copy) != 0)
        return abandon(errno);
    if (::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0)
        return abandon(errno);
    file.close();
    syncFolder(folder);
    return true;
}

} // namespace korv::os
