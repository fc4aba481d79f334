// Texts of controls.
#include "controls/ControlTexte.h"

#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace korv {

// Gets the text of widget classes that share no common text method by trying one cast after
// another. The emptiness tests build on this, so a null pointer or an unhandled widget gives an
// empty string and counts as empty.
QString ControlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toPlainText();
    // Includes the box's prefix and suffix, so a box showing only a suffix still has text.
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->text();
    return QString();
}

bool EditLeer(const QWidget* edit)
{
    return TextLeer(ControlText(edit));
}

bool EditNichtLeer(const QWidget* edit)
{
    return !EditLeer(edit);
}

void LeerzeichenEntfernenImEdit(QLineEdit* edit)
{
    if (!edit)
        return;
    QString text = edit->text();
    LeerzeichenEntfernen(text);
    // setText also moves the cursor to the end and clears the undo history.
    edit->setText(text);
}

void EditErsterBuchstabeGross(QLineEdit* edit, bool praefixBehalten)
{
    if (edit)
        edit->setText(ErsterBuchstabeGross(edit->text(), praefixBehalten));
}

} // namespace korv
