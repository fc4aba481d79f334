// The base of the tests of the program's data windows: a database with the whole schema, and
// after each test every data window gone and every scripted answer used, none asked for that
// the test did not foresee. Helpers work the window as its user does.
#pragma once

#include "shell/tests/aktionen_testfenster.h"
#include "shell/tests/schema_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "tests/support/Bedienung.h"
#include "tests/support/EditKnoepfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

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
    // Starts a new record as a user does: a click into the control (a list or an edit) and Ctrl+N
    // there; without a control, a click on the new button.
    static void NeuStarten(QWidget* Control, QAbstractButton* Knopf)
    {
        if (!Control) {
            Klicken(Knopf);
            return;
        }
        QTest::mouseClick(Control, Qt::LeftButton, {}, QPoint(8, Control->height() / 2));
        QTest::keyClick(Control, Qt::Key_N, Qt::ControlModifier);
    }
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
    // Chooses the entry of a list-style combo box with the arrow keys, as a user does.
    static void Auswaehlen(QComboBox* Box, const QString& Text)
    {
        Box->setFocus();
        QTest::keyClick(Box, Qt::Key_Home);
        for (int i = 0; i < Box->count() && Box->currentText() != Text; ++i)
            QTest::keyClick(Box, Qt::Key_Down);
        ASSERT_EQ(Box->currentText(), Text);
    }
    // Clicks the right button inside the edit, as the user does.
    static void RechtsKlicken(ui::ButtonedEdit* Edit)
    {
        if (!EditKnopfKlicken(Edit, Edit->rightButton()))
            ADD_FAILURE() << "kein rechter Knopf in " << Edit->objectName().toStdString();
    }
    // Clicks the left button inside the edit, as the user does; false when it shows none or it
    // cannot be pressed.
    static bool LinksKlicken(ui::ButtonedEdit* Edit) { return EditKnopfKlicken(Edit, Edit->leftButton()); }
    // Clicks the row of the lookup's result list whose field holds the text, and takes it.
    static void ImSuchergebnisNehmen(QDialog* d, const QString& Feld, const QString& Text)
    {
        auto* g = d->findChild<TDBGrid_plus*>(QStringLiteral("DBGsuchergebnis"));
        ASSERT_NE(g, nullptr);
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        int Zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(Feld)->index()).toString() == Text)
                Zeile = r;
        ASSERT_GE(Zeile, 0) << Text.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
        QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("BallesUebernehmen")), Qt::LeftButton);
    }
    // The entry of a list's context menu, chosen by mouse on the row: right click on the row, the
    // entry clicked in the menu that opened (it must be there and enabled).
    static void ListenKontextBefehl(TDBGrid_plus* g, int Zeile, const QString& Text)
    {
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(Zeile, 1)).center());
        QMenu* m = g->findChild<QMenu*>(QStringLiteral("PopM"));
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(WartenBis([m] { return m->isVisible(); })) << "Kein Kontextmenü";
        QAction* Befehl = nullptr;
        for (QAction* a : m->actions())
            if (a->text() == Text)
                Befehl = a;
        ASSERT_NE(Befehl, nullptr) << Text.toStdString();
        ASSERT_TRUE(Befehl->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(Befehl).center());
    }
    // Clicks the row of the table's list whose field holds the text, as the user does.
    static void ZeileKlicken(TDatenfensterForm* f, const QString& Tabelle, const QString& Feld, const QString& Wert)
    {
        TDatenfensterTabelle* T = f->Kern().Tabelle(Tabelle);
        ASSERT_NE(T, nullptr);
        data::Dataset* q = T->FDQ;
        q->fetchAll();
        int Zeile = -1;
        for (int i = 0; i < q->recordCount(); ++i)
            if (q->value(i, q->fieldByName(Feld)->index()).toString() == Wert)
                Zeile = i;
        ASSERT_GE(Zeile, 0) << Wert.toStdString();
        TDBGrid_plus* Grid = f->DBG(*T);
        // The row scrolled into view first, as a person does before clicking it.
        Grid->scrollTo(Grid->model()->index(Zeile, 1));
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                          Grid->visualRect(Grid->model()->index(Zeile, 1)).center());
    }
    // What the list shows in the row's cell of the field's column; the test fails when the list
    // shows no such column.
    static QString ZellText(TDBGrid_plus* Grid, int Zeile, const QString& Feld)
    {
        data::DatasetModel* m = Grid->Modell();
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (const data::Field* f = m->fieldAt(c); f && f->fieldName().compare(Feld, Qt::CaseInsensitive) == 0)
                return m->index(Zeile, c).data(Qt::DisplayRole).toString();
        ADD_FAILURE() << Grid->objectName().toStdString() << " zeigt keine Spalte " << Feld.toStdString();
        return {};
    }
    // The titles of the list's columns, in their order.
    static QStringList SpaltenTitel(const TDBGrid_plus* Grid)
    {
        QStringList l;
        for (int c = 0; c < Grid->model()->columnCount(); ++c)
            if (!Grid->isColumnHidden(c))
                l << Grid->model()->headerData(c, Qt::Horizontal).toString();
        return l;
    }
    // The steps to take in the next modal dialog, once it is up; DialogeBedient counts the dialogs
    // served.
    void ImDialog(std::function<void(QDialog*)> Schritte)
    {
        // The waiting reaches itself only weakly: the pending timer holds it, so it goes once the
        // dialog is served instead of holding itself for ever.
        auto Warten = std::make_shared<std::function<void(int)>>();
        *Warten = [this, Schritte, Selbst = std::weak_ptr(Warten)](int Versuch) {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) {
                if (Versuch < 200)
                    QTimer::singleShot(10, qApp, [Warten = Selbst.lock(), Versuch] { (*Warten)(Versuch + 1); });
                else
                    ADD_FAILURE() << "Der Dialog ist nicht erschienen.";
                return;
            }
            ++DialogeBedient;
            Schritte(d);
        };
        QTimer::singleShot(0, qApp, [Warten] { (*Warten)(0); });
    }
    int DialogeBedient = 0;
    static bool Angekreuzt(const ui::CheckListBox* Liste, const QString& Eintrag)
    {
        const QList<QListWidgetItem*> Treffer = Liste->findItems(Eintrag, Qt::MatchExactly);
        return Treffer.size() == 1 && Treffer.first()->checkState() == Qt::Checked;
    }
};

} // namespace korv::test
