// Ends the message loop when the system asks the program to stop (SIGTERM, SIGINT, SIGHUP), so
// that the windows and the database connection are released in order instead of the process
// hanging in a handler the database client installed.
#pragma once

namespace korv {

// Installs the handlers (again: the database client installs its own when it connects). The
// loop then ends with exit code 128 + the signal's number.
void BeendenSignaleEinrichten();

} // namespace korv
