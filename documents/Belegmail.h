// "Mail an Kunden" of the quote and the order window: the shown document mailed to its customer
// through the user's mail program, then the configured state and history note.
#pragma once

namespace korv {

class TWerkstattbelegFenster;

// Makes the window's mail item work (it is described disabled). Run once by the constructor.
void BelegmailEinrichten(TWerkstattbelegFenster* F);

// The command: refused while the window holds unsaved input or shows no document; afterwards,
// when a state or a note is configured, the list read again with the document current.
void MailAnKundeClick(TWerkstattbelegFenster* F);

} // namespace korv
