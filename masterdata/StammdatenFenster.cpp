#include "masterdata/StammdatenFenster.h"

#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Artikel"), [](bool ImHintergrund) { TF_Artikel::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Artikelgruppen"),
                       [](bool ImHintergrund) { TF_Artikelgruppen::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
