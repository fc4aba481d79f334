// Files that hold business data (documents, labels, pictures of windows, exports): created so that
// only their owner may read and write them, written beside their target and renamed over it, so
// that a crash or a full disk leaves the old file whole, and a full disk named as such.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace korv::os {

// ENOSPC, EDQUOT or EFBIG: no room is left on the disk, in the user's quota or below the limit
// of a file's size.
bool isDiskFullError(int error);

// A rename or a new name reaches the disk only with its folder's entry: syncs `folder` itself.
void syncFolder(const QString& folder);

// The German text of a failed write of `path` with the system's error code: a full disk named
// as such, any other reason with the system's own words.
QString fileWriteErrorText(const QString& path, int error);

// A new file, created (never opened when it exists) readable and writable by its owner only, and
// locked for as long as the object lives: the lock tells removeIfAbandoned that its writer is
// still at work.
class LockedNewFile {
public:
    explicit LockedNewFile(QString path);
    ~LockedNewFile();
    LockedNewFile(const LockedNewFile&) = delete;
    LockedNewFile& operator=(const LockedNewFile&) = delete;

    // False with errno set when the file cannot be made.
    bool create();
    // Writes all of it; false with errno set (ENOSPC for a write that took nothing).
    bool write(const char* data, qint64 length);
    int handle() const { return fd_; }
    QString path() const { return path_; }
    // Closes the descriptor (and with it the lock); true when the close reported no error.
    bool close();

private:
    QString path_;
    int fd_ = -1;
};

// Removes the file when no process holds its lock (its writer is gone) and it is still the file
// that the name leads to; true when it was removed.
bool removeIfAbandoned(const QString& path);

// The hidden name under which this process writes `path` until it is complete, beside it:
// "." + name + "." + process number + ".unvollstaendig".
QString partialFileName(const QString& path);

// Writes `data` as the whole new content of `path`: into its hidden partial file (owner-only from
// its creation; an abandoned one of an earlier, killed write of the same file is removed first),
// flushed to disk, then renamed over the old file, which therefore becomes owner-only too. With a
// valid `modified` the file gets that modification time. False with the German text in `error`.
bool writePrivateFile(const QString& path, const QByteArray& data, QString* error = nullptr,
                      const QDateTime& modified = {});

} // namespace korv::os
