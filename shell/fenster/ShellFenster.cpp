#include "shell/fenster/ShellFenster.h"

#include "shell/ProgFuncAusfuehren.h"
#include "shell/fenster/BenutzerRechteFenster.h"
#include "shell/fenster/Bilder.h"
#include "shell/fenster/Kasse.h"
#include "shell/fenster/Texte.h"
#include "shell/einstellungen/EinstellungenBasis.h"

namespace korv {

void ShellFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Benutzer-Rechte"), [](bool) { TFBenutzerRechte::Fensterzeigen(false); });
    ProgFuncZielSetzen(QStringLiteral("Kasse"), [](bool ImHintergrund) { TFKasse::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Globale Einstellungen"), [](bool) { TFEin_Basis::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Bilder"), [](bool) { TFBilder::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Texte"), [](bool ImHintergrund) { TFTexte::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
