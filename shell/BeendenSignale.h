// Ends the program in order when the system asks it to stop (SIGTERM, SIGINT, SIGHUP), so that
// the windows and the database connection are released in order instead of the process hanging
// in a handler the database client installed, or waiting for an answer to an open question.
#pragma once

namespace korv {

// Installs the handlers (again: the database client installs its own when it connects). A
// signal ends every running event loop, an open question included (it takes its escape answer),
// and no further question is put to the user; the message loop ends with exit code 128 + the
// signal's number, the start-up with the same code.
void BeendenSignaleEinrichten();

// The number of the stop signal received, 0 while none came.
int BeendenSignal();

// Forgets a received signal and lets questions be asked again (tests); the handlers stay.
void BeendenSignalVergessen();

} // namespace korv
