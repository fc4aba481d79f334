// The base of the tests of the program's data windows: a database with the whole schema, and
// after each test every data window gone and every scripted answer used, none asked for that
// the test did not foresee. Helpers work the window as its user does.
#pragma once

#include "shell/tests/aktionen_testfenster.h"
#include "shell/tests/schema_fixture.h"

#include "platform/ui/CheckListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace korv::test {

// A component of the window by its name; the test fails when it is missing.
template <typename T>
T* K(const QObject* f, const QString& name)
{
    T* k = f->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

class DatenfensterTest : public SchemaTest {
protected:
    void TearDown() override
    {
        // Deleting a window takes its own top-level children (a drop-down list) with it.
        QList<QPointer<TDatenfensterForm>> Fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TDatenfensterForm*>(w))
                Fenster << f;
        for (const QPointer<TDatenfensterForm>& f : Fenster)
            delete f.data();
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    // Activates the window and waits until it is shown.
    template <typename TFenster>
    static TFenster* Gezeigt(TFenster* f)
    {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    static void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Empties the edit as a user does and types the text key by key.
    static void Tippen(QLineEdit* e, const QString& Text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        TextEintippen(e, Text);
    }
    // Turns the check mark of the list's entry as a user does: the entry chosen, then the space key.
    static void Ankreuzen(ui::CheckListBox* Liste, const QString& Eintrag)
    {
        const QList<QListWidgetItem*> Treffer = Liste->findItems(Eintrag, Qt::MatchExactly);
        ASSERT_EQ(Treffer.size(), 1) << Eintrag.toStdString();
        Liste->setFocus();
        Liste->setCurrentItem(Treffer.first());
        QTest::keyClick(Liste->viewport(), Qt::Key_Space);
    }
    static bool Angekreuzt(const ui::CheckListBox* Liste, const QString& Eintrag)
    {
        const QList<QListWidgetItem*> Treffer = Liste->findItems(Eintrag, Qt::MatchExactly);
        return Treffer.size() == 1 && Treffer.first()->checkState() == Qt::Checked;
    }
};

} // namespace korv::test
