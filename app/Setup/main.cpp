// The setup wizard: installs the programs on a computer from the package beside it.
#include "platform/os/WhatString.h"
#include "platform/ui/DialogService.h"
#include "setup/engine/SetupPaket.h"
#include "setup/wizard/SetupAssistent.h"

#include <QApplication>

KORV_WHAT_STRING("Setup");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "Setup"))
        return 0;
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("KorvAntis Setup"));
    korv::ui::loadGermanTranslations(&app);
    korv::setup::TFsetup assistent(korv::setup::SetupOrdnerErmitteln());
    QObject::connect(&assistent, &QDialog::finished, &app, &QCoreApplication::quit);
    assistent.show();
    return app.exec();
}
