// "Mail an Kunden" of the quote and the order window: the mail of the stored document composed
// from its customer fields, its gross total and two stored texts, handed to the user's mail
// program; afterwards the configured state and history note, asked for and written directly.
// The texts themselves: database/business/Belegmails.h.
#pragma once

#include "database/queries/AuftragAbfragen.h"

#include <QString>

namespace korv {

// The setting keys of a document kind (prefix "Basis_Angebot_" or "Basis_WSA_").
struct TMailSchluessel {
    QString Betreff, TextVorPreis, TextNachPreis, ZustandNachSenden, SendeNotiz;
};
TMailSchluessel MailSchluessel(TBelegArt Art);

struct TMailErgebnis {
    // The mail program took the mail (the result code 0).
    bool Uebergeben = false;
    // The follow-up was asked and answered with "Ja", and state or note were written.
    bool Geschrieben = false;
    // A state or a note is configured: the window reads its list again and shows the row.
    bool ListeNeuLesen = false;
};

// The command after the window's own checks for unsaved work and an empty list: composes the mail
// of the stored document, hands it over (a failure's English text is shown), then asks for and
// writes the configured follow-up. A booked document keeps its state and history: the user is
// told so instead of being asked. Missing settings give empty texts.
TMailErgebnis MailAnKunde(TBelegArt Art, qint64 ID);

} // namespace korv
