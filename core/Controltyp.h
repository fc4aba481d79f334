// The kinds of the controls a field is bound to, as the record of a data window names them; the
// adapters of controls/ tell them apart and handle each.
#pragma once

namespace korv {

// Edit, combo box, check box, label, list box, check list box, memo, date-time picker, month
// calendar, no control (or any other class), radio group, image.
enum class TControltyp { e, cob, cb, l, lb, clb, mm, dtp, mc, ct_nix, rg, im };

} // namespace korv
