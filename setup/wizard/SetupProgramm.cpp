/*
 * Runs the setup from its start to the end of the message loop. The dialogs are put in place
 * before the wizard exists, so a missing screen ends the program before any window is made.
 */
#include "setup/wizard/SetupProgramm.h"

#include "platform/ui/DialogService.h"
#include "setup/wizard/SetupAssistent.h"

#include <QApplication>

#include <cstdio>

namespace korv::setup {

void SetupAnwendungBenennen()
{
    QCoreApplication::setApplicationName(QStringLiteral("KorvAntis Setup"));
}

int SetupAusfuehren(QApplication& App, const QString& SetupOrdner)
{
    SetupAnwendungBenennen();
    ui::loadGermanTranslations(&App);
    // Every message and question goes to the user; none is answered for him.
    QString OhneAnzeige;
    if (!ui::installUserDialogs(OhneAnzeige)) {
        std::fprintf(stderr, "Setup: %s\n", qPrintable(OhneAnzeige));
        return ui::ExitNoDisplay;
    }
    TFsetup Assistent(SetupOrdner);
    // finished comes for a completed and for an abandoned setup alike, and quit() ends the loop
    // with 0, so the return value does not tell them apart.
    QObject::connect(&Assistent, &QDialog::finished, &App, &QCoreApplication::quit);
    Assistent.show();
    return App.exec();
}

} // namespace korv::setup
