#include "shell/fenster/ShellFenster.h"

#include "shell/ProgFuncAusfuehren.h"

namespace korv {

void ShellFensterAnmelden()
{
}

} // namespace korv
