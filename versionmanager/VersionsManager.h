// The version manager as a program: one copy per program folder, its log under the user's state
// folder, its window and the message loop.
#pragma once

#include "versionmanager/ManagerLauf.h"

class QApplication;

namespace korv {

// Exit codes besides 0.
inline constexpr int VersionsManagerLaeuftBereits = 3;

// The whole program for main(): refuses a second copy for the same program folder, then shows
// the window, whose run starts the main program or sets the workstation up, and runs the message
// loop until the window closes.
int VersionsManagerAusfuehren(QApplication& App, const TManagerOrt& Ort = {});

} // namespace korv
