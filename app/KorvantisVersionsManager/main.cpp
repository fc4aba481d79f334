// The version manager: keeps a workstation current and starts the main program.
#include "platform/os/WhatString.h"
#include "versionmanager/VersionsManager.h"

#include <QApplication>

KORV_WHAT_STRING("KorvantisVersionsManager");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "KorvantisVersionsManager"))
        return 0;
    QApplication app(argc, argv);
    return korv::VersionsManagerAusfuehren(app);
}
