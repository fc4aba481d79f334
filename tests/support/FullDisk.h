// A disk that is full after a given number of bytes, for the tests of writes that meet a full
// disk: a tmpfs of its own where this process may mount (root), else a limit of the size of any
// file this process writes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace korv::test {

// A folder on a tiny file system of its own (tmpfs of `bytes`, rounded up to whole pages),
// unmounted with the object. Only where this process may mount; otherwise `mounted` stays false
// and the folder is an ordinary one.
class TinyDisk {
public:
    explicit TinyDisk(const QString& path, qint64 bytes = 8192)
        : path_(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        mounted = ::mount("korv-test", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~TinyDisk()
    {
        if (mounted)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;
    bool mounted = false;

private:
    QByteArray path_;
};

// Where mounting is not allowed: this process may write no file beyond `bytes` (a write past it
// fails with EFBIG instead of raising SIGXFSZ). It reaches the files of this process only, the
// embedded engine's database included, not those of a server.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes = 8192)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace korv::test
