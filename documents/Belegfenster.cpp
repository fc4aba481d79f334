/*
 * Stores a function for each of six topics that shows the matching window. Registering opens
 * nothing: the window's static show routine runs when the dispatcher calls the function, with the
 * dispatcher's background flag handed through.
 */
#include "documents/Belegfenster.h"

#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/DebRechFenster.h"
#include "documents/MitarbeiterFenster.h"
#include "documents/TagesgeschaeftFenster.h"
#include "documents/ZeitplanungFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void BelegfensterAnmelden()
{
    // The text is the key by which callers ask for the window, so a changed spelling here has to
    // be changed at the callers as well.
    ProgFuncZielSetzen(QStringLiteral("Mitarbeiter"), [](bool ImHintergrund) { TF_Mitarbeiter::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Arbeitszeit-Planung"),
                       [](bool ImHintergrund) { TF_Zeitplanung::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Aufträge"), [](bool ImHintergrund) { TF_Auftrag::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Angebote"), [](bool ImHintergrund) { TF_Angebot::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Debitoren-Rechnungen"),
                       [](bool ImHintergrund) { TFDebRech::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Tagesgeschäft"),
                       [](bool ImHintergrund) { TFTagesgeschaeft::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
