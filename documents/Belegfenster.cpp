#include "documents/Belegfenster.h"

#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void BelegfensterAnmelden()
{
}

} // namespace korv
