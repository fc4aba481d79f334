/*
 * Turns a folder kind into a path with one switch: the user's folders come from Qt or the
 * environment, the system-wide ones are fixed strings. Nothing is cached, so a changed XDG
 * variable shows in the next call. No folder is created or checked for existence.
 */
#include "platform/os/SpecialFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace korv::os {

namespace {

// cleanPath removes a trailing "/" and doubled separators, so a caller can append "/name" to the
// result.
QString writable(QStandardPaths::StandardLocation location)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(location));
}

} // namespace

QString specialFolderPath(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Desktop:
        return writable(QStandardPaths::DesktopLocation);
    case SpecialFolder::Documents:
        return writable(QStandardPaths::DocumentsLocation);
    case SpecialFolder::UserApplications:
        return writable(QStandardPaths::ApplicationsLocation);
    case SpecialFolder::SystemApplications:
        return QStringLiteral("/usr/share/applications");
    case SpecialFolder::UserData:
        return writable(QStandardPaths::GenericDataLocation);
    case SpecialFolder::SystemData:
        return QStringLiteral("/usr/local/share");
    case SpecialFolder::Autostart:
        return writable(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    case SpecialFolder::Programs:
        return QStringLiteral("/opt");
    case SpecialFolder::Home:
        return QDir::cleanPath(QDir::homePath());
    case SpecialFolder::Temp:
        return QDir::cleanPath(QDir::tempPath());
    case SpecialFolder::UserState: {
        // The XDG rule: the variable counts only with an absolute path.
        const QString state = qEnvironmentVariable("XDG_STATE_HOME");
        // An unset or empty variable reads as an empty text, which is not absolute, so it takes
        // the fallback too.
        if (QDir::isAbsolutePath(state))
            return QDir::cleanPath(state);
        return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/state"));
    }
    }
    return {};
}

} // namespace korv::os
