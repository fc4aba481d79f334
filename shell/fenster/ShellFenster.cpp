#include "shell/fenster/ShellFenster.h"

#include "shell/ProgFuncAusfuehren.h"
#include "shell/einstellungen/EinstellungenBasis.h"

namespace korv {

void ShellFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Globale Einstellungen"), [](bool) { TFEin_Basis::Fensterzeigen(); });
}

} // namespace korv
