#include "documents/Belegfenster.h"

#include "documents/MitarbeiterFenster.h"
#include "documents/ZeitplanungFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void BelegfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Mitarbeiter"), [](bool ImHintergrund) { TF_Mitarbeiter::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Arbeitszeit-Planung"),
                       [](bool ImHintergrund) { TF_Zeitplanung::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
