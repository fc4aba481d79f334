#include "versionmanager/VersionsManager.h"

#include "core/Downloads.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/SpecialFolders.h"
#include "platform/ui/DialogService.h"
#include "versionmanager/F_Manager.h"

#include <QApplication>

#include <cstdio>

namespace korv {

int VersionsManagerAusfuehren(QApplication& App, const TManagerOrt& Ort)
{
    ui::loadGermanTranslations(&App);
    // Every message and question goes to the user; none is answered for him.
    QString OhneAnzeige;
    if (!ui::installUserDialogs(OhneAnzeige)) {
        std::fprintf(stderr, "KorvantisVersionsManager: %s\n", qPrintable(OhneAnzeige));
        return ui::ExitNoDisplay;
    }
    // No local data folder here: the log goes to the user's state folder.
    DatenOrdnerLokal = os::specialFolderPath(os::SpecialFolder::UserState) + QStringLiteral("/korvantis/versionsmanager");
    const QString Ordner = TextLeer(Ort.ProgrammOrdner) ? ProgrammOrdner() : Ort.ProgrammOrdner;
    os::InstanceLock Sperre(VersionsManagerDateiName, Ordner);
    if (!Sperre.tryLock()) {
        LogZeileSchreiben(QStringLiteral("Korvantis Versions-Manager läuft bereits"), false, 3);
        ui::DialogService::information(QStringLiteral("Korvantis Versions-Manager läuft bereits"), QStringLiteral(" "));
        return VersionsManagerLaeuftBereits;
    }
    TF_Manager F_Manager(Ort);
    F_Manager.show();
    return App.exec();
}

} // namespace korv
