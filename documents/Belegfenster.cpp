#include "documents/Belegfenster.h"

#include "documents/DebRechFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void BelegfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Debitoren-Rechnungen"),
                       [](bool ImHintergrund) { TFDebRech::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
