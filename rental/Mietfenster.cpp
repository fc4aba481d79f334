#include "rental/Mietfenster.h"

#include "rental/EinsatzstellenFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void MietfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Einsatzstellen"),
                       [](bool ImHintergrund) { TFeinsatzstellen::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
