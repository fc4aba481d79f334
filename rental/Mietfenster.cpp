#include "rental/Mietfenster.h"

#include "rental/FahrtFenster.h"
#include "rental/FahrzeugFenster.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void MietfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Fahrzeuge"), [](bool ImHintergrund) { TFFahrzeug::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Betriebsfahrten"), [](bool ImHintergrund) { TFFahrt::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
