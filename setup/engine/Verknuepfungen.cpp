/*
 * Builds one desktop entry from the target folder and hands it to the platform layer for the
 * desktop or the menu, turning a failure into a message for the user.
 */
#include "setup/engine/Verknuepfungen.h"

#include "setup/engine/SetupPaket.h"

#include <QDir>

namespace korv::setup {

os::DesktopEntry KorvantisEintrag(const QString& Zielordner)
{
    // Cleaned first, so that "/srv/k/" and "/srv/k" give the same program path and working folder.
    const QString ordner = QDir::cleanPath(Zielordner);
    os::DesktopEntry e;
    e.name = QStringLiteral("Korvantis");
    e.comment = QStringLiteral("Korvantis starten, vorher nach neuen Programmversionen sehen");
    e.program = ordner + u'/' + VersionsManagerName;
    e.workingFolder = ordner;
    e.categories = {QStringLiteral("Office")};
    return e;
}

QString DesktopIconErstellen(const QString& Zielordner)
{
    const QString fehler = os::installDesktopIcon(KorvantisEintrag(Zielordner), VerknuepfungsDateiName);
    if (fehler.isEmpty())
        return {};
    return QStringLiteral("Das Desktop-Icon konnte nicht erstellt werden:\r") + fehler;
}

QString StartmenueEintragErstellen(const QString& Zielordner, bool Gemeinsam)
{
    const os::DesktopEntry eintrag = KorvantisEintrag(Zielordner);
    // A failure here is not reported: the code goes on to the user's own menu, and only an error
    // there reaches the caller.
    if (Gemeinsam && os::installMenuEntry(eintrag, VerknuepfungsDateiName, os::MenuScope::AllUsers).isEmpty())
        return {};
    const QString fehler = os::installMenuEntry(eintrag, VerknuepfungsDateiName, os::MenuScope::User);
    if (fehler.isEmpty())
        return {};
    return QStringLiteral("Der Startmenü-Eintrag konnte nicht erstellt werden:\r") + fehler;
}

} // namespace korv::setup
