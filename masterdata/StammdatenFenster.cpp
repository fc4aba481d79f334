#include "masterdata/StammdatenFenster.h"

#include "masterdata/Preisschild.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Schilder/Etiketten"), [](bool) { TF_Preisschild::Fensterzeigen(); });
}

} // namespace korv
