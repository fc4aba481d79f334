// The distribution's package manager (Debian's apt): whether a package is installed or can be,
// and the command that installs it with administrator rights.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korv::os {

enum class PackageState {
    Unavailable, // the package sources know no such package, or apt cannot be asked
    Installable, // not installed, a version can be installed
    Installed,
};

// Asks "apt-cache policy" for the package.
PackageState distributionPackageState(const QString& package, int timeoutMs = 30000);

// The state that the output of "apt-cache policy <package>" (C locale) describes.
PackageState packageStateFromPolicy(const QByteArray& policyOutput);

// The command (program first) that installs the package without questions: apt-get itself for
// root, apt-get through pkexec for another user where pkexec is there; empty when this process
// cannot get administrator rights (then an administrator has to install it).
QStringList elevatedInstallCommand(const QString& package, bool runningAsRoot);

// The command an administrator types to install the package by hand.
QString administratorInstallCommand(const QString& package);

} // namespace korv::os
