// Who an installation belongs to and the rights of its folders and files. A folder in the
// user's home, or in a folder of the user's own group, is the user's alone; a folder that
// belongs to another group of which the user is a member is shared by that group. Neither is
// ever writable by others, and the files that hold the database, the settings or a log are
// readable by their owner (and the sharing group) only.
#pragma once

#include <QString>

#include <sys/types.h>

namespace korv::setup {

struct TInstallationsArt {
    bool Gemeinsam = false; // shared by Gruppe
    gid_t Gruppe = 0;
};

// Decides by the target folder, or its nearest existing parent when it does not exist yet.
TInstallationsArt InstallationsArtErmitteln(const QString& Zielordner);

// Sets the rights of a folder of the installation: a shared one goes to its group with setgid
// and the group's default ACL, a private one loses the group's and others' write access. Empty on
// success, else the system's reason.
QString OrdnerRechteSetzen(const QString& Ordner, const TInstallationsArt& Art);

// Whether the file holds business data or secrets (database, settings, logs).
bool VertraulicheDatei(const QString& DateiName);

// The mode of an installed file: programs executable, confidential files for the owner (and the
// sharing group) only, nothing writable by others.
mode_t DateiModus(const QString& DateiName, bool Ausfuehrbar, const TInstallationsArt& Art);

} // namespace korv::setup
