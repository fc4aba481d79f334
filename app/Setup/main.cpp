// The setup wizard: installs the programs on a computer from the package beside it.
#include "platform/os/WhatString.h"
#include "platform/ui/DialogService.h"
#include "setup/engine/SetupPaket.h"
#include "setup/wizard/SetupProgramm.h"

#include <QApplication>

#include <cstdio>

KORV_WHAT_STRING("Setup");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "Setup"))
        return 0;
    // Without a display Qt would abort; the user of a terminal is told why instead.
    QString ohneAnzeige;
    if (!korv::ui::displayReachable(argc, argv, ohneAnzeige)) {
        std::fprintf(stderr, "Setup: %s\n", qPrintable(ohneAnzeige));
        return korv::ui::ExitNoDisplay;
    }
    QApplication app(argc, argv);
    korv::ui::DialogService::setEndWhenNobodyAnswers(korv::ui::ExitNoDisplay);
    return korv::setup::SetupAusfuehren(app, korv::setup::SetupOrdnerErmitteln());
}
