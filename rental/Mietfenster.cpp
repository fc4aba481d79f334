#include "rental/Mietfenster.h"

#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void MietfensterAnmelden()
{
}

} // namespace korv
