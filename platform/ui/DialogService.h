// The dialog service with its real dialogs: Qt message boxes, input boxes and file dialogs with
// German captions, shown for the questions of platform/dialog when a user is there.
#pragma once

#include "platform/dialog/DialogService.h"

class QCoreApplication;

namespace korv::ui {

// Makes the real dialogs the presenter of the dialog service; once, after the QApplication
// exists. Without it every question takes its escape answer.
void installWidgetDialogs();

// Loads Qt's German translations (qtbase_de) so that Qt's own dialogs speak German; true
// when the file was found and installed. Call once after the application object exists.
bool loadGermanTranslations(QCoreApplication* app);

} // namespace korv::ui
