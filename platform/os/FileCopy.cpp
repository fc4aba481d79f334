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

// The process's umask, read once without changing it (changing it, even for a moment, would
// touch files other threads make then); -1 when it cannot be read. A umask made stricter later
// can only make a copy's mode stricter.
int processUmask()
{
    static const int mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const int m = line.mid(6).trimmed().toInt(&ok, 8);
                return ok ? m : -1;
            }
        return -1;
    }();
    return mask;
}

// Copies everything from one descriptor to the other: in the kernel where the file systems allow
// it, else through a buffer. The size the source had when it was opened ends the kernel's copy
// without a further call. 0 or the errno of the failure.
int copyContent(int from, int to, off_t size)
{
    bool kernel = true;
    off_t copied = 0;
    for (;;) {
        if (kernel) {
            if (copied >= size && size > 0)
                return 0;
            const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
            if (n > 0) {
                copied += n;
                continue;
            }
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

QString copyFileReplacing(const QString& source, const QString& destination, mode_t mode, std::optional<gid_t> group)
{
    return copyFileReplacing(source, destination, CopyModes{mode, mode}, group);
}

QString copyFileReplacing(const QString& source, const QString& destination, CopyModes modes, std::optional<gid_t> group,
                          ExistingFile existing)
{
    Fd from;
    from.fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from.fd < 0)
        return reason(errno);
    struct stat st {};
    if (::fstat(from.fd, &st) != 0)
        return reason(errno);
    const mode_t mode = (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) ? modes.executable : modes.plain;
    const QFileInfo target(destination);
    const QByteArray finalPath = QFile::encodeName(destination);
    const QByteArray temporary =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".korv-neu"));
    Fd to;
    // Made with its final mode where the umask leaves it whole; a group's file is set in any case
    // (default ACLs). A file left by an earlier run, or a link in its place, is removed first:
    // nothing is ever written through a link.
    const int mask = processUmask();
    const bool modeAtCreation = !group && mask >= 0 && (mode & 07777 & mode_t(mask)) == 0;
    const mode_t created = modeAtCreation ? (mode & 0777) : 0600;
    to.fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, created);
    if (to.fd < 0 && errno == EEXIST) {
        ::unlink(temporary.constData());
        to.fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, created);
    }
    if (to.fd < 0)
        return reason(errno);
    int error = copyContent(from.fd, to.fd, st.st_size);
    if (!error && group && ::fchown(to.fd, uid_t(-1), *group) != 0)
        error = errno;
    if (!error && !modeAtCreation && ::fchmod(to.fd, mode & 07777) != 0)
        error = errno;
    if (!error) {
        const int fd = to.fd;
        to.fd = -1;
        if (::close(fd) != 0)
            error = errno;
    }
    if (!error) {
        if (existing == ExistingFile::Keep) {
            // Fails where the name is taken: nothing that is there is ever replaced. File systems
            // without that kind of rename take a hard link, which fails the same way.
            if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, finalPath.constData(), RENAME_NOREPLACE) != 0) {
                error = errno;
                if (error == EINVAL || error == ENOSYS) {
                    error = ::link(temporary.constData(), finalPath.constData()) == 0 ? 0 : errno;
                    if (!error)
                        ::unlink(temporary.constData());
                }
            }
        } else if (::rename(temporary.constData(), finalPath.constData()) != 0) {
            error = errno;
        }
    }
    if (error) {
        ::unlink(temporary.constData());
        return reason(error);
    }
    return {};
}

} // namespace korv::os
