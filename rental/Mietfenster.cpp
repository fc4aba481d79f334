#include "rental/Mietfenster.h"

#include "rental/FahrzeugFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void MietfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Fahrzeuge"), [](bool ImHintergrund) { TFFahrzeug::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
