/*
 * Finds free space and mount points for paths, and sorts file system types into network, pseudo
 * and others. Paths that do not exist yet are first cut back to their nearest existing ancestor,
 * so a target can be asked about before it is made. The mount table is read anew on each call and
 * parsed in one place for both functions that use it.
 */
#include "platform/os/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace korv::os {

namespace {

bool exists(const QString& path)
{
    // lstat does not follow links, so a link counts as existing even when its target is missing.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// "\040" and its kind in the mount table stand for blanks, tabs, newlines and backslashes.
QString decodeMountField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out.append(char(value));
                // With the loop's own step this passes all four characters: in My\040Disk, octal
                // 040 is 32, a blank. A backslash without three octal digits after it is kept as
                // it is.
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

} // namespace

QString nearestExistingPath(const QString& path)
{
    if (!path.startsWith(u'/'))
        return {};
    QString p = QDir::cleanPath(path);
    while (!exists(p)) {
        const qsizetype slash = p.lastIndexOf(u'/');
        // Ends at "/" at the latest. For /new the slash is at 0, and cutting there would leave an
        // empty path.
        p = slash <= 0 ? QStringLiteral("/") : p.left(slash);
    }
    return p;
}

qint64 availableBytes(const QString& path)
{
    const QString existing = nearestExistingPath(path);
    if (existing.isEmpty())
        return -1;
    struct statvfs vfs {};
    if (::statvfs(QFile::encodeName(existing).constData(), &vfs) != 0)
        return -1;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
    qint64 bytes = qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
    // A file size limit (ulimit -f) ends every write beyond it, whatever the disk holds.
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < rlim_t(bytes))
        bytes = qint64(limit.rlim_cur);
    return bytes;
}

QList<MountEntry> parseMountTable(const QByteArray& table)
{
    QList<MountEntry> entries;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The fields used are the second, the mount point, and the third, the type. Blanks inside
        // a field are written as escapes, so splitting at blanks is sound; the empty piece after
        // the last newline is dropped here.
        if (fields.size() < 3)
            continue;
        entries.append({decodeMountField(fields[1]), QString::fromLatin1(fields[2])});
    }
    return entries;
}

QString mountPointOf(const QString& path)
{
    const QString existing = nearestExistingPath(path);
    if (existing.isEmpty())
        return QStringLiteral("/");
    QFile file(QStringLiteral("/proc/self/mounts"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("/");
    // Links are resolved first, since the mount that counts is the one holding the link's target.
    const QString real = QFileInfo(existing).canonicalFilePath().isEmpty() ? existing
                                                                           : QFileInfo(existing).canonicalFilePath();
    QString best = QStringLiteral("/");
    for (const MountEntry& m : parseMountTable(file.readAll())) {
        const QString mp = m.mountPoint;
        // The added slash keeps /mnt/data2 from counting as inside /mnt/data; the root needs its
        // own test because it already ends in one.
        const bool inside = real == mp || mp == QLatin1String("/") || real.startsWith(mp + u'/');
        // The longest match is the innermost mount: with / and /home mounted, /home/a belongs to
        // /home.
        if (inside && mp.size() > best.size())
            best = mp;
    }
    return best;
}

bool isNetworkFileSystem(const QString& type)
{
    // Types are compared whole, so a FUSE file system is known only by its full name, such as
    // fuse.sshfs.
    static const QSet<QString> network = {
        QStringLiteral("nfs"),    QStringLiteral("nfs4"),        QStringLiteral("cifs"),
        QStringLiteral("smb3"),   QStringLiteral("smbfs"),       QStringLiteral("ncpfs"),
        QStringLiteral("afs"),    QStringLiteral("coda"),        QStringLiteral("9p"),
        QStringLiteral("ceph"),   QStringLiteral("glusterfs"),   QStringLiteral("lustre"),
        QStringLiteral("davfs"),  QStringLiteral("fuse.sshfs"),  QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.gvfsd-fuse"), QStringLiteral("fuse.s3fs"),
        QStringLiteral("fuse.glusterfs"), QStringLiteral("fuse.curlftpfs"),
    };
    return network.contains(type);
}

bool isPseudoFileSystem(const QString& type)
{
    // tmpfs is not listed, as it can hold ordinary files.
    static const QSet<QString> pseudo = {
        QStringLiteral("proc"),       QStringLiteral("sysfs"),    QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),     QStringLiteral("cgroup"),   QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"), QStringLiteral("debugfs"),  QStringLiteral("tracefs"),
        QStringLiteral("configfs"),   QStringLiteral("fusectl"),  QStringLiteral("binfmt_misc"),
        QStringLiteral("mqueue"),   QStringLiteral("pstore"),
        QStringLiteral("bpf"),        QStringLiteral("hugetlbfs"), QStringLiteral("efivarfs"),
    };
    return pseudo.contains(type);
}

QSet<QString> mountPointsNotToSearch()
{
    // These two are skipped even when the mount table cannot be read.
    QSet<QString> skip = {QStringLiteral("/proc"), QStringLiteral("/sys")};
    QFile file(QStringLiteral("/proc/self/mounts"));
    if (file.open(QIODevice::ReadOnly))
        for (const MountEntry& m : parseMountTable(file.readAll()))
            if (isNetworkFileSystem(m.type) || isPseudoFileSystem(m.type))
                skip.insert(m.mountPoint);
    return skip;
}

} // namespace korv::os
