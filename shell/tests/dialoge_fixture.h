// The shared dialogs worked as their users work them: a test hands the steps it takes in the
// next modal dialog, then calls the routine that shows it; the steps run once the dialog is up.
#pragma once

#include "platform/ui/CheckListBox.h"
#include "platform/ui/StringGrid.h"
#include "shell/dialoge/BereichsKalender.h"
#include "shell/tests/schema_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace korv::test {

// A control of a dialog by its component name; fails the test when it has none.
template <typename T>
T* Teil(QWidget* Dialog, const char* Name)
{
    T* t = Dialog ? Dialog->findChild<T*>(QLatin1String(Name)) : nullptr;
    EXPECT_NE(t, nullptr) << Name;
    return t;
}

class DialogeTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        schritteGelaufen = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    // The steps to take in the next modal dialog. A dialog that does not come up within two
    // seconds fails the test (and nothing waits for it).
    void Bedienen(std::function<void(QDialog*)> Schritte)
    {
        QTimer::singleShot(0, qApp, [this, Schritte] { Warten(Schritte, 0); });
    }

    // The modal dialog on the screen, or nullptr.
    static QDialog* OffenerDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

    static void Klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // A click on a check box's mark.
    static void Ankreuzen(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

    // Whether the control has the focus once its window is active again.
    static bool HatFokus(QWidget* w)
    {
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 1000);
    }

    int schritteGelaufen = 0;

private:
    void Warten(std::function<void(QDialog*)> Schritte, int Versuch)
    {
        QDialog* d = OffenerDialog();
        if (!d || !d->isVisible()) {
            if (Versuch < 200)
                QTimer::singleShot(10, qApp, [this, Schritte, Versuch] { Warten(Schritte, Versuch + 1); });
            else
                ADD_FAILURE() << "Der Dialog ist nicht erschienen.";
            return;
        }
        ++schritteGelaufen;
        QPointer<QDialog> Dialog(d);
        Schritte(d);
        // Steps that failed may leave the dialog open: it is closed, so the test ends.
        QTimer::singleShot(3000, qApp, [Dialog] {
            if (Dialog && Dialog->isVisible()) {
                ADD_FAILURE() << "Der Dialog blieb offen.";
                Dialog->reject();
            }
        });
    }
};

} // namespace korv::test
