#include "shell/fenster/ShellFenster.h"

#include "shell/ProgFuncAusfuehren.h"
#include "shell/fenster/BenutzerRechteFenster.h"
#include "shell/fenster/Kasse.h"

namespace korv {

void ShellFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Benutzer-Rechte"), [](bool) { TFBenutzerRechte::Fensterzeigen(false); });
    ProgFuncZielSetzen(QStringLiteral("Kasse"), [](bool ImHintergrund) { TFKasse::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
