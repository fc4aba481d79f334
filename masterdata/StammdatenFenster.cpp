#include "masterdata/StammdatenFenster.h"

#include "masterdata/KettenKomp.h"
#include "masterdata/Kettenlaenge.h"
#include "masterdata/Speichenlaenge.h"
#include "masterdata/Tachomasszahl.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
    // The workshop calculators.
    ProgFuncZielSetzen(QStringLiteral("Tacho-Maßzahl"), [](bool) { TF_Tachomasszahl::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Kettenlänge"), [](bool) { TF_Kettenlaenge::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Speichenlängen"),
                       [](bool ImHintergrund) { TF_Speichenlaenge::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Kettentrieb-Kompatibilität"), [](bool) { TF_KettenKomp::Fensterzeigen(false); });
}

} // namespace korv
