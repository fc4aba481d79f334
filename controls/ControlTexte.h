// Texts of controls: what an edit, combo box, text box or spin box shows, whether it is empty,
// and the text routines applied to an edit in place.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace korv {

// The visible text of an edit, combo box, text box or spin box; empty for other widgets.
QString ControlText(const QWidget* control);

// Whether the control's trimmed text is empty.
bool EditLeer(const QWidget* edit);
bool EditNichtLeer(const QWidget* edit);

// LeerzeichenEntfernen and ErsterBuchstabeGross on the edit's text.
void LeerzeichenEntfernenImEdit(QLineEdit* edit);
void EditErsterBuchstabeGross(QLineEdit* edit, bool praefixBehalten);

} // namespace korv
