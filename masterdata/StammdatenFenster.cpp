#include "masterdata/StammdatenFenster.h"

#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "masterdata/Arbeitswerte.h"
#include "masterdata/Objekte.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Artikel"), [](bool ImHintergrund) { TF_Artikel::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Artikelgruppen"),
                       [](bool ImHintergrund) { TF_Artikelgruppen::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Arbeitswerte"), [](bool ImHintergrund) { TF_WerkstattAW::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Objekte"), [](bool ImHintergrund) { TF_WSobjekte::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
