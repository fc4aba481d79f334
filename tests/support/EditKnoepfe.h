// What window tests do with the buttons inside a line edit and read from a multi-line field, in
// one place for every folder's tests.
#pragma once

#include <QAction>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace korv::test {

// Clicks the button inside the edit that runs the action (the edit's left or right button), as
// the user does; false when the edit shows no such button or it cannot be pressed.
inline bool EditKnopfKlicken(QWidget* Edit, const QAction* Knopf)
{
    if (Edit && Knopf)
        for (QToolButton* b : Edit->findChildren<QToolButton*>())
            if (b->defaultAction() == Knopf && b->isVisible()) {
                if (!b->isEnabled())
                    return false;
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
    return false;
}

// The text of the window's multi-line field of that name, plain or formatted; empty when the
// window has none.
inline QString MehrzeiligerText(const QWidget* Fenster, const QString& Name)
{
    const QWidget* w = Fenster ? Fenster->findChild<QWidget*>(Name) : nullptr;
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

} // namespace korv::test
