#include "core/Programm.h"

namespace korv {

TProgramm& Programm()
{
    // Never destroyed: log lines and number texts may still be wanted while the process ends.
    static TProgramm* programm = new TProgramm;
    return *programm;
}

} // namespace korv
