// The settable instance of the shell services.
#include "core/ShellDienste.h"

namespace korv {

namespace {
ShellDienste g_leise;
ShellDienste* g_dienste = nullptr;
} // namespace

ShellDienste& Shell()
{
    return g_dienste ? *g_dienste : g_leise;
}

void ShellDiensteSetzen(ShellDienste* Dienste)
{
    g_dienste = Dienste;
}

} // namespace korv
