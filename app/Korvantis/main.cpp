// The main program: the shop's daily business.
#include "core/Downloads.h"
#include "core/Pfade.h"
#include "documents/Belegfenster.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/data/IcuSearch.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/WhatString.h"
#include "rental/Mietfenster.h"
#include "shell/Anwendung.h"
#include "shell/fenster/ShellFenster.h"
#include "shell/Startablauf.h"

#include <QApplication>

KORV_WHAT_STRING("Korvantis");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "Korvantis"))
        return 0;
    korv::data::limitIcuSearch();
    korv::TAnwendung app(argc, argv);
    if (korv::MeldungZeigen())
        return 0;
    // Held while the program runs: the version manager does not start a second copy beside it.
    korv::os::InstanceLock laeuft(korv::ProgrammDateiName, korv::ProgrammOrdner());
    laeuft.tryLock();
    korv::ShellFensterAnmelden();
    korv::StammdatenFensterAnmelden();
    korv::BelegfensterAnmelden();
    korv::MietfensterAnmelden();
    return korv::KorvantisAusfuehren(app);
}
