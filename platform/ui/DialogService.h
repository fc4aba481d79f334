// The dialog service with its real dialogs: Qt message boxes, input boxes and file dialogs with
// German captions, shown for the questions of platform/dialog when a user is there.
#pragma once

#include "platform/dialog/DialogService.h"

#include <functional>

class QCoreApplication;

namespace korv::ui {

// The exit code of a program that finds no display on which to ask its user anything.
inline constexpr int ExitNoDisplay = 4;

// Makes the real dialogs the presenter of the dialog service; once, after the QApplication
// exists. Without it every question takes its escape answer.
void installWidgetDialogs();

// Before the QApplication exists: whether the window-system platform that Qt will take (the
// "-platform" argument, else QT_QPA_PLATFORM, else the default) can reach a display. Qt aborts a
// program whose platform cannot connect; this lets the program say so and end in order. False,
// with the reason, when none can be reached, also for the platforms without a screen
// ("offscreen", "minimal").
bool displayReachable(int argc, char** argv, QString& reason);
// The same for a platform given as Qt reads it ("xcb", "wayland;xcb", "offscreen", "" for the
// default) and the variables of an environment.
bool displayReachable(const QString& platform, const std::function<QString(const char*)>& environment,
                      QString& reason);

// For a program whose user answers every question, once the QApplication exists: the real
// dialogs are installed; false, with the reason, when no user can see them here (a platform
// without a screen, unless tests show real dialogs there).
bool installUserDialogs(QString& reason);

// Loads Qt's German translations (qtbase_de) so that Qt's own dialogs speak German; true
// when the file was found and installed. Call once after the application object exists.
bool loadGermanTranslations(QCoreApplication* app);

} // namespace korv::ui
