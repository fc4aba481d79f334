// How the builder of the data dictionary tells of a bad entry (a name too long or holding a
// blank, a full dictionary). The program shows it to the user; the build's generator of the
// field handles, which links the builder without the dialogs, prints it and fails.
#pragma once

#include <QString>

namespace korv {

void DatenfelderMelden(const QString& Text);

} // namespace korv
