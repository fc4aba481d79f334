#include "setup/engine/Ordnerrechte.h"

#include "platform/os/FileSystem.h"
#include "platform/os/FolderRights.h"

#include <QDir>

#include <unistd.h>

namespace korv::setup {

TInstallationsArt InstallationsArtErmitteln(const QString& Zielordner)
{
    TInstallationsArt art;
    const QString ziel = QDir::cleanPath(Zielordner);
    const QString heim = QDir::cleanPath(QDir::homePath());
    // The home folder's group may be one that many users share ("users"): business data there
    // stays the user's.
    if (ziel == heim || ziel.startsWith(heim + u'/'))
        return art;
    const QString vorhanden = os::nearestExistingPath(ziel);
    if (vorhanden.isEmpty())
        return art;
    const std::optional<gid_t> gruppe = os::groupOf(vorhanden);
    // The system's own group never shares business data; a group the user does not belong to
    // cannot be given anything.
    if (!gruppe || *gruppe == 0 || *gruppe == os::primaryGroup())
        return art;
    if (::geteuid() != 0 && !os::isMemberOfGroup(*gruppe))
        return art;
    art.Gemeinsam = true;
    art.Gruppe = *gruppe;
    return art;
}

QString OrdnerRechteSetzen(const QString& Ordner, const TInstallationsArt& Art)
{
    return Art.Gemeinsam ? os::shareFolderWithGroup(Ordner, Art.Gruppe) : os::keepFolderPrivate(Ordner);
}

bool VertraulicheDatei(const QString& DateiName)
{
    const QString n = DateiName.toLower();
    return n.endsWith(QLatin1String(".fdb")) || n.endsWith(QLatin1String(".ini")) || n.endsWith(QLatin1String(".log"))
           || (n.startsWith(QLatin1String("log")) && n.endsWith(QLatin1String(".txt")));
}

mode_t DateiModus(const QString& DateiName, bool Ausfuehrbar, const TInstallationsArt& Art)
{
    if (VertraulicheDatei(DateiName))
        return Art.Gemeinsam ? 0660 : 0600;
    if (Ausfuehrbar)
        return Art.Gemeinsam ? 0775 : 0755;
    return Art.Gemeinsam ? 0664 : 0644;
}

} // namespace korv::setup
