// The master-data windows announce their show routines to the dispatcher here, so that the
// cockpit and every other caller open them by their topic.
#pragma once

namespace korv {

void StammdatenFensterAnmelden();

} // namespace korv
