#include "platform/os/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace korv::os {

namespace {

QString lockPath(const QString& program, const QString& folder)
{
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    // Only letters and digits of the name reach the file name.
    QString name;
    for (const QChar c : program)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += c;
    return runtime + QStringLiteral("/korvantis-") + name + u'-' + QString::fromLatin1(key) + QStringLiteral(".lock");
}

} // namespace

InstanceLock::InstanceLock(const QString& program, const QString& folder)
    : path_(lockPath(program, folder))
    , file_(std::make_unique<QLockFile>(path_))
{
    // Never stale by age: a lock counts as long as its holder lives.
    file_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock()
{
    return file_->isLocked() || file_->tryLock(0);
}

bool InstanceLock::isLocked() const
{
    return file_->isLocked();
}

void InstanceLock::unlock()
{
    if (file_->isLocked())
        file_->unlock();
}

bool InstanceLock::isHeld(const QString& program, const QString& folder)
{
    InstanceLock probe(program, folder);
    if (probe.tryLock()) {
        probe.unlock();
        return false;
    }
    // A lock file that cannot be made at all (no runtime folder) says nothing about a holder.
    QLockFile::LockError error = probe.file_->error();
    return error == QLockFile::LockFailedError;
}

} // namespace korv::os
