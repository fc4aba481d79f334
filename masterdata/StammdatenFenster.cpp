#include "masterdata/StammdatenFenster.h"

#include "masterdata/Arbeitswerte.h"
#include "masterdata/Objekte.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Arbeitswerte"), [](bool ImHintergrund) { TF_WerkstattAW::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Objekte"), [](bool ImHintergrund) { TF_WSobjekte::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
