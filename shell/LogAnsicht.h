// Today's log file for the user: in the desktop's viewer, or where the desktop cannot open it,
// in the program's own long-text window.
#pragma once

namespace korv {

// "Datei existiert nicht: " + the file when there is no log today; a file that cannot be read
// either way is reported, never passed over in silence.
void LogDateiZeigen();

} // namespace korv
