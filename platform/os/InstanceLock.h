// The lock a program holds while it runs, one per program name and program folder: a second copy
// started from the same folder finds it taken, and another program can ask whether that one runs.
// It is a lock file in the user's runtime folder that the system releases when the holder ends,
// however it ends.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace korv::os {

class InstanceLock {
public:
    // The lock of `program` started from `folder` (compared after resolving links).
    InstanceLock(const QString& program, const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting; true when this object holds it now (also when it held it
    // already). False while another holder lives, or when the lock file cannot be made.
    bool tryLock();
    bool isLocked() const;
    void unlock();

    // The lock file's path.
    const QString& path() const { return path_; }

    // Whether a live holder has that lock now. Asking takes the lock for a moment.
    static bool isHeld(const QString& program, const QString& folder);

private:
    QString path_;
    std::unique_ptr<QLockFile> file_;
};

} // namespace korv::os
