// Buttoned edit: left and right buttons inside a QLineEdit, pressed by click or F11/F12.
#include "platform/ui/ButtonedEdit.h"

#include <QAction>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>

namespace korv::ui {

namespace {

// The style's standard icon, decoded once per style: a style decodes its icon files anew on every
// call, which costs more than building the edit, and a form holds dozens of these edits.
QIcon styleIcon(QStyle* style, QStyle::StandardPixmap which)
{
    struct IconCache {
        QPointer<QStyle> style;
        QHash<int, QIcon> icons;
    };
    static IconCache cache;
    if (cache.style != style) {
        cache.icons.clear();
        cache.style = style;
    }
    auto it = cache.icons.find(which);
    if (it == cache.icons.end())
        it = cache.icons.insert(which, style->standardIcon(which));
    return *it;
}

} // namespace

ButtonedEdit::ButtonedEdit(QWidget* parent)
    : QLineEdit(parent)
{
    m_left = addAction(styleIcon(style(), QStyle::SP_ArrowLeft), QLineEdit::LeadingPosition);
    m_right = addAction(styleIcon(style(), QStyle::SP_DialogOpenButton), QLineEdit::TrailingPosition);
    m_left->setObjectName(QStringLiteral("LeftButton"));
    m_right->setObjectName(QStringLiteral("RightButton"));
    m_left->setVisible(false);
    m_right->setVisible(false);
    connect(m_left, &QAction::triggered, this, &ButtonedEdit::leftButtonClicked);
    connect(m_right, &QAction::triggered, this, &ButtonedEdit::rightButtonClicked);
}

void ButtonedEdit::setLeftButtonVisible(bool on) { m_left->setVisible(on); }
void ButtonedEdit::setRightButtonVisible(bool on) { m_right->setVisible(on); }

void ButtonedEdit::keyPressEvent(QKeyEvent* event)
{
    QAction* button = nullptr;
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier)
        button = m_left;
    else if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier)
        button = m_right;
    if (button) {
        // A hidden or disabled button cannot be pressed; the key then does nothing.
        if (button->isVisible() && button->isEnabled())
            button->trigger();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace korv::ui
