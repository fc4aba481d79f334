// Labelled edit: a QLineEdit that keeps a QLabel above itself.
#include "platform/ui/LabeledEdit.h"

#include <QEvent>
#include <QLabel>

namespace korv::ui {

// The label is created as a child of the edit's parent, not of the edit, because Qt clips a child
// to its parent's rectangle and the label has to stand above the edit's top.
LabeledEdit::LabeledEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_label(new QLabel(parent))
{
    m_label->setBuddy(this);
    placeLabel();
}

LabeledEdit::~LabeledEdit()
{
    delete m_label.data(); // already gone when the parent destroyed it first
}

QString LabeledEdit::labelText() const
{
    return m_label ? m_label->text() : QString();
}

void LabeledEdit::setLabelText(const QString& text)
{
    if (!m_label)
        return;
    m_label->setText(text);
    m_label->adjustSize();
    placeLabel();
}

void LabeledEdit::placeLabel()
{
    if (!m_label)
        return;
    // With the edit at y 50 and a label hint 16 high, the label goes to 50 - 16 - 3 = 31.
    m_label->move(x(), y() - m_label->sizeHint().height() - LabelSpacing);
}

void LabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    placeLabel(); // moves of a hidden edit arrive only now
    if (m_label)
        m_label->show();
}

void LabeledEdit::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    // A hidden parent takes the label out of sight with it, so the label is hidden here only when
    // the edit goes alone.
    if (m_label && !isVisible() && parentWidget() && parentWidget()->isVisible())
        m_label->hide();
}

void LabeledEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange && m_label) {
        // Qt hides a widget when its parent changes; the label reappears through showEvent.
        m_label->setParent(parentWidget());
        placeLabel();
    } else if (event->type() == QEvent::EnabledChange && m_label) {
        m_label->setEnabled(isEnabled());
    }
}

} // namespace korv::ui
