// Typing into a real control as a person does, key by key.
#pragma once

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

} // namespace korv::test
