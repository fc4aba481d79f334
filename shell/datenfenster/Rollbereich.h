// A window laid out for a larger screen than the one it is shown on: its content goes into a
// scrolled area, so that the window fits the screen with its title bar and every control can
// still be reached.
#pragma once

class QWidget;

namespace korv {

// The property in which a window keeps the size its form was laid out for (a QSize).
inline constexpr const char* EntwurfsGroesseMerkmal = "korvEntwurfsGroesse";

// When the window's content needs more room than the work area of its screen leaves it, or than
// the window has now, moves the content (the window's layout or its controls placed by hand, the
// menu bar excepted) into a scrolled area that fills the window below the menu bar. Once per
// window; true when it did.
bool InhaltRollbarMachen(QWidget* Fenster);

} // namespace korv
