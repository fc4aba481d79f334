// Keeps every window of the program inside the work area of its screen: when a window is shown
// (with its stored place and size, or its design size), and once more when the window system has
// put its frame around it.
#pragma once

class QApplication;

namespace korv {

// Watches the application's windows from now on; once per application.
void FensterPlatzUeberwachen(QApplication& App);

} // namespace korv
