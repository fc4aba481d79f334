// The leave report of the control adapters, worked on real offscreen windows by keys and mouse:
// every kind that takes the focus reports the user leaving it by Tab and by a click elsewhere,
// once per leave; moving inside the control, the window losing the activation and a combo box
// dropping its list down are no leave.
#include "controls/ControlAdapter.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace korv;

namespace {

QGroupBox* RadioGruppe(int Anzahl)
{
    auto* g = new QGroupBox(QStringLiteral("Wahl"));
    auto* l = new QVBoxLayout(g);
    for (int i = 0; i < Anzahl; ++i)
        l->addWidget(new QRadioButton(QStringLiteral("Wahl %1").arg(i), g));
    return g;
}

// The widget a click gives the focus to: a radio group's first button, else the control.
QWidget* Klickziel(QWidget* Control)
{
    if (auto* g = qobject_cast<QGroupBox*>(Control))
        return g->findChildren<QRadioButton*>().value(0);
    return Control;
}

bool FokusInnen(const QWidget* Control)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == Control || Control->isAncestorOf(f));
}

// A window with the control above an edit to leave it for, and a second window that takes the
// activation away.
class Verlassen : public ::testing::Test {
protected:
    void Aufbauen(QWidget* Control)
    {
        Fenster = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(Fenster.get());
        Control_ = Control;
        l->addWidget(Control);
        Anderes = new QLineEdit(Fenster.get());
        l->addWidget(Anderes);
        Fenster->resize(400, 500);
        Fenster->show();
        Aktivieren(Fenster.get());
        Meldungen = 0;
        Verbindungen.Hinzufuegen(
            ControlAdapterVon(Control).VerlassenMelden(Control, Fenster.get(), [this] { ++Meldungen; }));
    }

    static void Aktivieren(QWidget* w)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void Klicken(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    // The control takes the focus by a click; a combo box's list opened by it is closed again.
    void Betreten()
    {
        Klicken(Klickziel(Control_));
        if (QWidget* Popup = QApplication::activePopupWidget())
            QTest::keyClick(Popup, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([this] { return FokusInnen(Control_); })) << "control not entered";
    }

    std::unique_ptr<QWidget> Fenster;
    QLineEdit* Anderes = nullptr;
    int Meldungen = 0;
    TAenderungsmeldungen Verbindungen;

private:
    QWidget* Control_ = nullptr;
};

struct Fall {
    const char* Name;
    std::function<QWidget*()> Machen;
    // A memo takes Tab as a character: it is left by the mouse only.
    bool TabVerlaesst;
    // A move the user makes inside the control: no leave.
    std::function<void(QWidget*)> Innen;
};

const Fall Faelle[] = {
    {"Edit", [] { return new QLineEdit; }, true, {}},
    {"Memo", [] { return new QPlainTextEdit; }, false,
     [](QWidget* c) { QTest::keyClicks(c, QStringLiteral("Zeile")); }},
    {"Combo zum Tippen",
     [] {
         auto* c = new QComboBox;
         c->setEditable(true);
         c->addItems({QStringLiteral("a"), QStringLiteral("b")});
         return c;
     },
     true,
     // The list dropped down and closed again by its button: the focus stays with the box.
     [](QWidget* c) {
         static_cast<QComboBox*>(c)->showPopup();
         ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
     }},
    {"Combo zum Wählen",
     [] {
         auto* c = new QComboBox;
         c->addItems({QStringLiteral("a"), QStringLiteral("b")});
         return c;
     },
     true,
     [](QWidget* c) {
         QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
         ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
         // The keys go to the list inside the popup, which has the focus now.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         EXPECT_EQ(static_cast<QComboBox*>(c)->currentText(), QStringLiteral("b"));
     }},
    {"Datum (Spin)", [] { return new ui::DateTimePicker(ui::DateTimePicker::Kind::Date); }, true,
     [](QWidget* c) { QTest::keyClick(c, Qt::Key_Up); }},
    {"Checkbox", [] { return new QCheckBox(QStringLiteral("an")); }, true,
     [](QWidget* c) { QTest::keyClick(c, Qt::Key_Space); }},
    {"Liste",
     [] {
         auto* l = new QListWidget;
         l->addItems({QStringLiteral("a"), QStringLiteral("b")});
         return l;
     },
     true, [](QWidget* c) { QTest::keyClick(c, Qt::Key_Down); }},
    {"Checkliste",
     [] {
         auto* l = new ui::CheckListBox;
         l->setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
         return l;
     },
     true, [](QWidget* c) { QTest::keyClick(c, Qt::Key_Down); }},
    // Moving between its buttons stays inside the group.
    {"Radiogruppe", [] { return RadioGruppe(3); }, true,
     [](QWidget* c) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
         EXPECT_EQ(QApplication::focusWidget(), c->findChildren<QRadioButton*>().value(1));
     }},
};

TEST_F(Verlassen, EachKindReportsTheUserLeavingItOncePerLeave)
{
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        QWidget* c = f.Machen();
        Aufbauen(c);
        Betreten();
        EXPECT_EQ(Meldungen, 0) << "entering is no leave";
        if (f.Innen) {
            f.Innen(c);
            EXPECT_TRUE(QTest::qWaitFor([c] { return FokusInnen(c); }));
            EXPECT_EQ(Meldungen, 0) << "a move inside is no leave";
        }

        // Another window takes the activation and gives it back: the control was not left.
        QWidget Anderes_Fenster;
        Anderes_Fenster.show();
        Aktivieren(&Anderes_Fenster);
        EXPECT_FALSE(FokusInnen(c));
        Aktivieren(Fenster.get());
        EXPECT_TRUE(QTest::qWaitFor([c] { return FokusInnen(c); }));
        EXPECT_EQ(Meldungen, 0) << "a window deactivation is no leave";

        // Left by the keyboard (a memo by the mouse) and by the mouse: one report each.
        if (f.TabVerlaesst)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            Klicken(Anderes);
        EXPECT_TRUE(Anderes->hasFocus());
        EXPECT_EQ(Meldungen, 1);
        Betreten();
        Klicken(Anderes);
        EXPECT_TRUE(Anderes->hasFocus());
        EXPECT_EQ(Meldungen, 2);
        // Leaving the edit that is not the control reports nothing.
        Betreten();
        EXPECT_EQ(Meldungen, 2);
    }
}

// Two receivers share one watch of the control; each report ends with its receiver.
TEST_F(Verlassen, EveryReceiverHearsEachLeaveUntilItGoes)
{
    auto* e = new QLineEdit;
    Aufbauen(e);
    int Zweite = 0;
    auto Empfaenger = std::make_unique<QObject>();
    ControlAdapterVon(e).VerlassenMelden(e, Empfaenger.get(), [&Zweite] { ++Zweite; });
    Betreten();
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(Meldungen, 1);
    EXPECT_EQ(Zweite, 1);
    Empfaenger.reset();
    Betreten();
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(Meldungen, 2);
    EXPECT_EQ(Zweite, 1);
}

// Labels never hold the focus: they give no report to subscribe to.
TEST(VerlassenOhneFokus, LabelsAndImagesReportNoLeave)
{
    QWidget Fenster;
    auto* l = new QLabel(QStringLiteral("x"), &Fenster);
    auto* Bild = new QLabel(&Fenster);
    Bild->setProperty("bild", true);
    for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(Bild)})
        EXPECT_TRUE(ControlAdapterVon(w).VerlassenMelden(w, &Fenster, [] {}).isEmpty());
}

} // namespace
