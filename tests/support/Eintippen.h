// Typing into a real control as a person does, key by key.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QString>
#include <QTest>
#include <QWidget>

namespace korv::test {

// Types the text key by key into the control; characters beyond ASCII arrive as the text of a
// key the keyboard has no code for, as an input method delivers them ("ł", "€", "ß").
inline void TextEintippen(QWidget* Ziel, const QString& Text)
{
    for (const QChar c : Text) {
        if (c.unicode() < 128)
            QTest::keyClick(Ziel, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, Ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Chooses the entry of a list-style combo box as a person does: the list opened, the entry
// clicked. False when the box has no such entry.
inline bool EintragWaehlen(QComboBox* Box, const QString& Text)
{
    const int i = Box->findText(Text, Qt::MatchFixedString);
    if (i < 0)
        return false;
    Box->showPopup();
    QAbstractItemView* v = Box->view();
    const QModelIndex idx = v->model()->index(i, Box->modelColumn());
    v->scrollTo(idx);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(idx).center());
    QApplication::processEvents();
    if (Box->view()->isVisible())
        Box->hidePopup();
    return true;
}

} // namespace korv::test
