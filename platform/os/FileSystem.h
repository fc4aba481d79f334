// Facts about the file systems under a path: room left for writing, where a path is mounted,
// and which mounts a search of the disk must leave alone (pseudo and network file systems).
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace korv::os {

// The path itself when it exists, else its nearest existing ancestor; empty for a relative path.
QString nearestExistingPath(const QString& path);

// The bytes this process may still write under the path: the space free to unprivileged users
// on its file system (asked at the nearest existing ancestor), no more than the process's file
// size limit. -1 when it cannot be told.
qint64 availableBytes(const QString& path);

// The mount point of the file system that holds the path (asked at its nearest existing
// ancestor); "/" when it cannot be told.
QString mountPointOf(const QString& path);

// One line of the mount table.
struct MountEntry {
    QString mountPoint;
    QString type;
};

// The lines of a mount table in the format of /proc/self/mounts (octal escapes decoded).
QList<MountEntry> parseMountTable(const QByteArray& table);

// Whether a file system of that type lives on another computer (NFS, SMB, SSH, WebDAV, ...) or
// is no disk at all (proc, sysfs, ...): a search of the disk does not enter it.
bool isNetworkFileSystem(const QString& type);
bool isPseudoFileSystem(const QString& type);

// The mount points of this computer that a search of the disk leaves out: /proc, /sys and every
// mount of a network or pseudo file system.
QSet<QString> mountPointsNotToSearch();

} // namespace korv::os
