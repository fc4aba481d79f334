// Window tests work a window as a person does: keys go where the keyboard sends them (an open
// pop-up first, else the focused widget), mouse clicks go through the window system at a point
// of the screen (so a click outside an open pop-up closes it, and the widget under the point
// takes it), and the modal dialogs a window opens are worked the same way while they are open.
// Nothing a person would enter is set through code.
//
//   korv::test::Klicken(fenster->ui.Bneu);               // the button, by mouse
//   korv::test::Tippen(u"01.12.2027"_s);                 // into the focused field
//   korv::test::Taste(Qt::Key_F4);                       // the calendar pop-up opens
//   korv::test::KalenderTagKlicken(korv::test::OffenerKalender(), QDate(2027, 12, 18));
//
//   korv::test::Dialoge d;                               // the lookup dialog F12 opens
//   d.Bei([](QWidget* dlg) { korv::test::Taste(Qt::Key_Down); korv::test::Taste(Qt::Key_Return); });
//   korv::test::Taste(Qt::Key_F12);
//   EXPECT_EQ(d.Offen(), 0);
#pragma once

#include <QDate>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QCalendarWidget;
class QWidget;

namespace korv::test {

// Where a key pressed now arrives: the focused widget of an open pop-up (or the pop-up itself),
// else the application's focused widget, else its active window.
QWidget* TastaturZiel();
// The pop-up open now (a calendar, a combo box's list, a menu); nullptr when none.
QWidget* OffenesPopup();
// The calendar of the open pop-up; nullptr when the pop-up holds none.
QCalendarWidget* OffenerKalender();

// One key press and release where the keyboard sends it; the window's shortcuts see it first,
// as they do for a person.
void Taste(int Key, Qt::KeyboardModifiers Mod = Qt::NoModifier);
// Types the text key by key where the keyboard sends it; characters beyond ASCII arrive as the
// text of a key without a code, as an input method delivers them.
void Tippen(const QString& Text);

// A click at a point of the widget (its middle when none is given), delivered by the window
// system to whatever lies there on the screen.
void Klicken(QWidget* w, QPoint Punkt = QPoint(-1, -1), Qt::MouseButton Knopf = Qt::LeftButton,
             Qt::KeyboardModifiers Mod = Qt::NoModifier);
void Doppelklicken(QWidget* w, QPoint Punkt = QPoint(-1, -1));
// A click on a cell of a list or grid.
void ZelleKlicken(QAbstractItemView* Liste, int Zeile, int Spalte = 0);
// The texts a list shows in the columns of these titles, one line per row ("|" between).
QStringList ListenSpalten(const QAbstractItemView* Liste, const QStringList& Titel);
// The item of the open pop-up menu (a context menu) that shows the text, clicked; false when
// there is none or it is disabled.
bool MenuePunktKlicken(const QString& Text);
// A click on a day of the calendar's month page now shown.
void KalenderTagKlicken(QCalendarWidget* Kalender, const QDate& Tag);
// The entry of the open pop-up's list that shows the text, clicked; false when there is none.
bool PopupEintragKlicken(const QString& Text);
// Works through the window's main menu by mouse: the menu bar item of the first text, then the
// item of each further text in the menu it opened ("&" ignored); false when one is missing or
// disabled.
bool MenueWaehlen(QWidget* Fenster, const QStringList& Pfad);

// The button of a dialog that shows the text ("Ja", "Nein"); nullptr, with a test failure, when
// it has none.
QAbstractButton* KnopfMitText(QWidget* Dialog, const QString& Text);

// Processes events until the condition holds, at most Ms milliseconds; whether it held.
bool WartenBis(const std::function<bool()>& Bedingung, int Ms = 5000);

// The modal dialogs a window is about to open, worked in turn: each handler runs once, with
// the dialog, as soon as a new modal dialog is shown (inside that dialog's own event loop); it
// closes the dialog as a person would. Dialogs nobody waits for any more are left alone; a
// dialog that does not come within the time is not waited for; a dialog whose handler failed
// is closed with a further failure, so that the test ends instead of hanging.
class Dialoge {
public:
    explicit Dialoge(int WartenMs = 10000);
    ~Dialoge();
    Dialoge(const Dialoge&) = delete;
    Dialoge& operator=(const Dialoge&) = delete;

    Dialoge& Bei(std::function<void(QWidget* Dialog)> Handeln);
    // Handlers whose dialog has not come (yet).
    int Offen() const { return int(Handler_.size()); }
    // The dialogs worked so far, in order (pointers only while the dialogs live).
    const QList<QPointer<QWidget>>& Bearbeitet() const { return Bearbeitet_; }

private:
    void Pruefen();

    std::deque<std::function<void(QWidget*)>> Handler_;
    QList<QPointer<QWidget>> Bearbeitet_;
    QPointer<QWidget> Letzter_;
    QTimer Uhr_;
    qint64 Bis_ = 0;
    int WartenMs_;
    bool Laeuft_ = false;
};

} // namespace korv::test
