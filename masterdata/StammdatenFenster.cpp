#include "masterdata/StammdatenFenster.h"

#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "masterdata/Kontakte.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Artikel"), [](bool ImHintergrund) { TF_Artikel::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Artikelgruppen"),
                       [](bool ImHintergrund) { TF_Artikelgruppen::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Kontakte"), [](bool ImHintergrund) {
        TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, ImHintergrund);
    });
    ProgFuncZielSetzen(QStringLiteral("Kontaktaufnahme"), [](bool ImHintergrund) {
        TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, ImHintergrund)
            ->FaelligeKontaktaufnahmen(QStringLiteral("alle"), 0);
    });
}

} // namespace korv
