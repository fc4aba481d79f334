// The setup as a program: its names, its German dialogs that the user answers, the wizard and the
// message loop.
#pragma once

#include <QString>

class QApplication;

namespace korv::setup {

// The task name "KorvAntis Setup". No display name is set: the window system would append it to
// every caption, and each page names its own.
void SetupAnwendungBenennen();

// The whole program for main(): without a screen for its dialogs it says so on stderr and ends
// with ui::ExitNoDisplay; otherwise it shows the wizard for the package beside `SetupOrdner` and
// runs the message loop until the wizard ends.
int SetupAusfuehren(QApplication& App, const QString& SetupOrdner);

} // namespace korv::setup
