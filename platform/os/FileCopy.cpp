#include "platform/os/FileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korv::os {

namespace {

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Copies everything from one descriptor to the other: in the kernel where the file systems allow
// it, else through a buffer. 0 or the errno of the failure.
int copyContent(int from, int to)
{
    bool kernel = true;
    for (;;) {
        if (kernel) {
            const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return 0;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                return errno;
            kernel = false;
        }
        static thread_local std::vector<char> buffer(size_t(1) << 20);
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(to, buffer.data() + written, size_t(n - written));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            written += w;
        }
    }
}

} // namespace

bool isExecutableFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
           && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

QString copyFileReplacing(const QString& source, const QString& destination, mode_t mode, std::optional<gid_t> group)
{
    Fd from;
    from.fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from.fd < 0)
        return reason(errno);
    const QFileInfo target(destination);
    const QByteArray finalPath = QFile::encodeName(destination);
    const QByteArray temporary =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".korv-neu"));
    ::unlink(temporary.constData());
    Fd to;
    to.fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to.fd < 0)
        return reason(errno);
    int error = copyContent(from.fd, to.fd);
    if (!error && group && ::fchown(to.fd, uid_t(-1), *group) != 0)
        error = errno;
    if (!error && ::fchmod(to.fd, mode & 07777) != 0)
        error = errno;
    if (!error) {
        const int fd = to.fd;
        to.fd = -1;
        if (::close(fd) != 0)
            error = errno;
    }
    if (!error && ::rename(temporary.constData(), finalPath.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return reason(error);
    }
    return {};
}

} // namespace korv::os
