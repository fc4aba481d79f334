// Access rights of a program folder: private to its owner, or shared by a group through the
// group's ownership, the setgid bit and a default access-control list (libacl).
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

namespace korv::os {

// The group that owns the path (symbolic links not followed); nothing when it cannot be read.
std::optional<gid_t> groupOf(const QString& path);

// The process's effective primary group.
gid_t primaryGroup();

// Whether the process belongs to the group, as its primary or one of its supplementary groups.
bool isMemberOfGroup(gid_t group);

// Gives the folder to the group: the group owns it, its mode is 2775 (setgid, so files and
// folders made in it later belong to the group too) and its access and default ACL give the
// owner and the group full access and others read access. A file a member makes in it later is
// therefore the group's to change, whatever that member's umask. Empty on success, else the
// system's reason.
QString shareFolderWithGroup(const QString& folder, gid_t group);

// Keeps a folder its owner's: group and others lose the right to write, the owner keeps full
// access. Empty on success, else the system's reason.
QString keepFolderPrivate(const QString& folder);

// The folder's default ACL in the short text form ("user::rwx,group::rwx,..."); empty when it has
// none or it cannot be read.
QString defaultAclText(const QString& folder);

} // namespace korv::os
