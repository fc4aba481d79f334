// The shell's own program windows announce their show routines to the dispatcher here, so that
// the cockpit and every other caller open them by their topic.
#pragma once

namespace korv {

void ShellFensterAnmelden();

} // namespace korv
