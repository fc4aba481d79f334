#include "documents/Belegfenster.h"

#include "documents/TagesgeschaeftFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void BelegfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Tagesgeschäft"),
                       [](bool ImHintergrund) { TFTagesgeschaeft::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
