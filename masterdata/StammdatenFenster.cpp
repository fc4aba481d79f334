#include "masterdata/StammdatenFenster.h"

#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void StammdatenFensterAnmelden()
{
}

} // namespace korv
