#include "rental/Mietfenster.h"

#include "rental/MietkalenderFenster.h"
#include "shell/ProgFuncAusfuehren.h"

using namespace Qt::StringLiterals;

namespace korv {

void MietfensterAnmelden()
{
    // The cockpit opens the calendar on today.
    ProgFuncZielSetzen(u"Mietkalender"_s, [](bool) { TF_Mietkalender::Fensterzeigen(0, 0); });
}

} // namespace korv
