// Serves the next modal dialog of a window's test: once it is up, the test's steps run on it,
// as its user works it; a dialog that does not come up within two seconds fails the test, and
// one the steps leave open is closed after three, so that the test ends.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace korv::test {

class DialogBediener {
public:
    void Bedienen(std::function<void(QDialog*)> Schritte)
    {
        QTimer::singleShot(0, qApp, [this, Schritte] { Warten(Schritte, 0); });
    }
    int Bedient() const { return Bedient_; }

private:
    void Warten(std::function<void(QDialog*)> Schritte, int Versuch)
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (Versuch < 200)
                QTimer::singleShot(10, qApp, [this, Schritte, Versuch] { Warten(Schritte, Versuch + 1); });
            else
                ADD_FAILURE() << "Der Dialog ist nicht erschienen.";
            return;
        }
        ++Bedient_;
        QPointer<QDialog> Dialog(d);
        Schritte(d);
        QTimer::singleShot(3000, qApp, [Dialog] {
            if (Dialog && Dialog->isVisible()) {
                ADD_FAILURE() << "Der Dialog blieb offen.";
                Dialog->reject();
            }
        });
    }
    int Bedient_ = 0;
};

} // namespace korv::test
