// The main program: the shop's daily business.
#include "core/Downloads.h"
#include "core/Pfade.h"
#include "documents/Belegfenster.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/data/IcuSearch.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/WhatString.h"
#include "platform/web/EngineSandbox.h"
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
    // The browser engine that measures distances shares the program's graphics contexts; it
    // must be told before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Its page processes run sandboxed wherever the sandbox can work for this user; as root the
    // engine would end the whole program at the first route page instead.
    korv::web::prepareEngineSandbox();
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
