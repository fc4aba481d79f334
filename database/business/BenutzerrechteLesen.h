// Reads the current user's rows of the rights table into the in-memory rights list.
#pragma once

namespace korv {

// Fills UserRightsListe with the current user's rows of BENUTZERRECHTE, in the table's order, on
// the connection of the SQL layer. When the rows cannot be read, the list keeps what it held, the
// error is logged and shown, and without any list held every rights check refuses.
void BenutzerrechteLesen();

} // namespace korv
