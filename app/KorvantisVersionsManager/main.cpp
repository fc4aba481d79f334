// The version manager: keeps a workstation current and starts the main program.
#include "platform/os/WhatString.h"
#include "platform/ui/DialogService.h"
#include "versionmanager/VersionsManager.h"

#include <QApplication>

#include <cstdio>

KORV_WHAT_STRING("KorvantisVersionsManager");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "KorvantisVersionsManager"))
        return 0;
    // Without a display Qt would abort; the user of a terminal is told why instead.
    QString ohneAnzeige;
    if (!korv::ui::displayReachable(argc, argv, ohneAnzeige)) {
        std::fprintf(stderr, "KorvantisVersionsManager: %s\n", qPrintable(ohneAnzeige));
        return korv::ui::ExitNoDisplay;
    }
    QApplication app(argc, argv);
    korv::ui::DialogService::setEndWhenNobodyAnswers(korv::ui::ExitNoDisplay);
    return korv::VersionsManagerAusfuehren(app);
}
