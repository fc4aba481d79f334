// The rental-order window's small commands beside its record actions: one value of the current
// order given to every listed order, the clipboard copies, the orders with an open task, and the
// automatic sending of the shop's cooperation data after saved changes.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

namespace korv {

class TFmiethead;

// The window's menu entries of these commands.
QList<TMenueEintrag> MietheadSammelMenue(TFmiethead* F);

} // namespace korv
