// The settable instance of the shell services.
#include "core/ShellDienste.h"

#include "core/Naht.h"

namespace korv {

namespace {

// The quiet default holds nothing.
TNaht<ShellDienste>& Naht()
{
    static TNaht<ShellDienste> naht;
    return naht;
}

} // namespace

ShellDienste& Shell()
{
    return Naht().Aktuell();
}

void ShellDiensteSetzen(ShellDienste* Dienste)
{
    Naht().Einsetzen(Dienste);
}

} // namespace korv
