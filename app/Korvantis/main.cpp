// The main program: the shop's daily business.
#include "masterdata/StammdatenFenster.h"
#include "platform/os/WhatString.h"
#include "shell/fenster/ShellFenster.h"
#include "shell/Startablauf.h"

#include <QApplication>

KORV_WHAT_STRING("Korvantis");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "Korvantis"))
        return 0;
    QApplication app(argc, argv);
    korv::ShellFensterAnmelden();
    korv::StammdatenFensterAnmelden();
    return korv::KorvantisAusfuehren(app);
}
