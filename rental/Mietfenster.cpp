#include "rental/Mietfenster.h"

#include "rental/EinsatzstellenFenster.h"
#include "rental/MietobjektFenster.h"
#include "rental/MietpreislinienFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void MietfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Einsatzstellen"),
                       [](bool ImHintergrund) { TFeinsatzstellen::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Mietobjekte"),
                       [](bool ImHintergrund) { TFMietobjekt::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Mietpreislinien"),
                       [](bool ImHintergrund) { TFmietpreislinien::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
