// The version manager as a program: one copy per program folder, its log under the user's state
// folder, its window and the message loop.
#pragma once

#include "versionmanager/ManagerLauf.h"

class QApplication;

namespace korv {

// Exit codes besides 0 (and ui::ExitNoDisplay where no user can be asked).
inline constexpr int VersionsManagerLaeuftBereits = 3;

// The whole program for main(): its questions go to the real dialogs (without a screen for them
// it says so on stderr and ends), it refuses a second copy for the same program folder, then
// shows the window, whose run starts the main program or sets the workstation up, and runs the
// message loop until the window closes.
int VersionsManagerAusfuehren(QApplication& App, const TManagerOrt& Ort = {});

} // namespace korv
