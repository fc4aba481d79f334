// An edit that holds the key of a record kept by another window (the invoice made from an order,
// a contact): its left button opens that record there. The button can be pressed exactly while the
// edit shows a key that is not blank and the edit itself is enabled, whoever sets the text or the
// edit's state (a row shown, a new record emptied, the editability of display-only fields).
#pragma once

#include <QString>

#include <functional>

namespace korv {

namespace ui {
class ButtonedEdit;
}

// Shows the left button and keeps its state; a press (click or F11) hands the trimmed key to
// Zeigen.
void VerweisEditEinrichten(ui::ButtonedEdit* Edit, std::function<void(const QString& Schluessel)> Zeigen);

} // namespace korv
