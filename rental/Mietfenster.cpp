#include "rental/Mietfenster.h"

#include "rental/MietheadFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void MietfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Mietauftrag"),
                       [](bool ImHintergrund) { TFmiethead::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
