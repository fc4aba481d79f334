/*
 * Changes or reads a folder's group, mode bits and access-control lists. The functions that change
 * something return an empty string on success and otherwise the text for errno, taken right after
 * the failing call. Sharing works in several steps without rollback, so an error part-way leaves
 * the earlier steps in effect.
 */
#include "platform/os/FolderRights.h"

#include <QFile>

#include <acl/libacl.h>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korv::os {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct Acl {
    acl_t acl = nullptr;
    ~Acl()
    {
        if (acl)
            acl_free(acl);
    }
};

struct AclText {
    char* text = nullptr;
    ~AclText()
    {
        if (text)
            acl_free(text);
    }
};

// The folder's status; the system's reason when it is missing or no folder.
QString statFolder(const QByteArray& path, struct stat& st)
{
    if (::stat(path.constData(), &st) != 0)
        return systemReason(errno);
    if (!S_ISDIR(st.st_mode))
        return systemReason(ENOTDIR);
    return {};
}

QString setAcl(const QByteArray& path, acl_type_t type, const QByteArray& text)
{
    Acl acl;
    acl.acl = acl_from_text(text.constData());
    if (!acl.acl)
        return systemReason(errno);
    // Text that parses can still be an invalid list, for example a named group entry without a
    // mask.
    if (acl_valid(acl.acl) != 0)
        return systemReason(errno);
    if (acl_set_file(path.constData(), type, acl.acl) != 0)
        return systemReason(errno);
    return {};
}

} // namespace

std::optional<gid_t> groupOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st.st_gid;
}

gid_t primaryGroup()
{
    return ::getegid();
}

bool isMemberOfGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    // A size of 0 only asks for the count. The effective group was compared first because the
    // system need not include it in this list.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int read = ::getgroups(count, groups.data());
    for (int i = 0; i < read; ++i)
        if (groups[size_t(i)] == group)
            return true;
    return false;
}

QString shareFolderWithGroup(const QString& folder, gid_t group)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (const QString error = statFolder(path, st); !error.isEmpty())
        return error;
    // An owner of -1 leaves the owner unchanged. The call is skipped when the group already
    // matches.
    if (st.st_gid != group && ::chown(path.constData(), uid_t(-1), group) != 0)
        return systemReason(errno);
    // For group 1005 the third entry reads "g:1005:rwx". A named entry requires the mask "m::",
    // which caps what groups get, so it must be rwx as well. The same text serves both lists:
    // access for the folder itself, default for what is created in it.
    const QByteArray entries = "u::rwx,g::rwx,g:" + QByteArray::number(group) + ":rwx,m::rwx,o::r-x";
    QString error = setAcl(path, ACL_TYPE_ACCESS, entries);
    if (error.isEmpty())
        error = setAcl(path, ACL_TYPE_DEFAULT, entries);
    if (!error.isEmpty())
        return error;
    // After the ACL: chmod keeps its entries and sets the setgid bit, which the ACL calls leave.
    if (::chmod(path.constData(), S_ISGID | 0775) != 0)
        return systemReason(errno);
    return {};
}

QString keepFolderPrivate(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (const QString error = statFolder(path, st); !error.isEmpty())
        return error;
    // Clears only the write bits of group and others; their read rights and the setgid bit stay.
    // For example 02775 becomes 02755, and 0575 becomes 0755 because the owner's bits are added.
    const mode_t mode = ((st.st_mode & 07777) & ~mode_t(S_IWGRP | S_IWOTH)) | S_IRWXU;
    if (mode != (st.st_mode & 07777) && ::chmod(path.constData(), mode) != 0)
        return systemReason(errno);
    return {};
}

QString defaultAclText(const QString& folder)
{
    Acl acl;
    acl.acl = acl_get_file(QFile::encodeName(folder).constData(), ACL_TYPE_DEFAULT);
    // A folder without a default list yields an empty list here, not null; null means that reading
    // failed.
    if (!acl.acl)
        return {};
    AclText text;
    text.text = acl_to_any_text(acl.acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    return text.text ? QString::fromLocal8Bit(text.text) : QString();
}

} // namespace korv::os
