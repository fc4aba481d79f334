#include "documents/Belegfenster.h"

#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void BelegfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Aufträge"), [](bool ImHintergrund) { TF_Auftrag::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Angebote"), [](bool ImHintergrund) { TF_Angebot::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
