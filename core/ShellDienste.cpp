// The settable instance of the shell services.
#include "core/ShellDienste.h"

#include "core/Naht.h"

namespace korv {

namespace {

// The quiet default holds nothing.
TNaht<ShellDienste>& NahtShellDienste()
{
    static TNaht<ShellDienste> naht;
    return naht;
}

} // namespace

ShellDienste& Shell()
{
    return NahtShellDienste().Aktuell();
}

void ShellDiensteSetzen(ShellDienste* Dienste)
{
    NahtShellDienste().Einsetzen(Dienste);
}

} // namespace korv
