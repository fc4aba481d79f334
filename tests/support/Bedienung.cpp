// Real input for window tests: keys where the keyboard sends them, clicks through the window
// system, and the modal dialogs worked while they are open.
#include "tests/support/Bedienung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDialog>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace korv::test {

namespace {

// Between two inputs of a person the program's event loop runs: what the last one started
// (a window shown, a pop-up opened, a deferred call) is done before the next arrives.
void Verarbeiten()
{
    QCoreApplication::processEvents();
}

// The failures the running test has recorded so far.
int FehlerBisher()
{
    // Outside a running test there is no TestInfo; the loop then ends before its first round and
    // the count is 0.
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    int n = 0;
    for (int i = 0; t && i < t->result()->total_part_count(); ++i)
        n += t->result()->GetTestPartResult(i).failed() ? 1 : 0;
    return n;
}

} // namespace

QWidget* OffenesPopup()
{
    return QApplication::activePopupWidget();
}

QWidget* TastaturZiel()
{
    // The pop-up is asked first because the application's focus widget can still be one in the
    // window beneath it.
    if (QWidget* p = QApplication::activePopupWidget())
        return p->focusWidget() ? p->focusWidget() : p;
    if (QWidget* f = QApplication::focusWidget())
        return f;
    return QApplication::activeWindow();
}

QCalendarWidget* OffenerKalender()
{
    QWidget* p = OffenesPopup();
    if (!p)
        return nullptr;
    // The calendar may be the pop-up itself or lie inside a container that is the pop-up.
    if (auto* k = qobject_cast<QCalendarWidget*>(p))
        return k;
    return p->findChild<QCalendarWidget*>();
}

void Taste(int Key, Qt::KeyboardModifiers Mod)
{
    QWidget* Ziel = TastaturZiel();
    if (!Ziel) {
        ADD_FAILURE() << "Keine Stelle nimmt die Taste an";
        return;
    }
    QTest::keyClick(Ziel, Qt::Key(Key), Mod);
    Verarbeiten();
}

void Tippen(const QString& Text)
{
    for (const QChar c : Text) {
        // The target is looked up again for each character, since the one before may have moved
        // the focus or opened or closed a pop-up.
        QWidget* Ziel = TastaturZiel();
        if (!Ziel) {
            ADD_FAILURE() << "Keine Stelle nimmt die Eingabe an";
            return;
        }
        if (c.unicode() < 128)
            QTest::keyClick(Ziel, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, Ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
        Verarbeiten();
    }
}

namespace {

// The window and the point in it where a person's pointer stands over the widget's point.
bool Zeigen(QWidget* w, QPoint& Punkt, QWindow*& Fenster)
{
    // A widget also counts as not visible when a parent is hidden, as on a tab page that is not
    // current: the page has to be opened first.
    if (!w || !w->isVisible()) {
        ADD_FAILURE() << "Nicht zu sehen: " << (w ? w->objectName().toStdString() : std::string("nullptr"));
        return false;
    }
    // The point (-1, -1) is the default argument and stands for the middle.
    if (Punkt == QPoint(-1, -1))
        Punkt = w->rect().center();
    QWidget* Oben = w->window();
    Fenster = Oben->windowHandle();
    if (!Fenster) {
        ADD_FAILURE() << "Kein Fenster: " << w->objectName().toStdString();
        return false;
    }
    // The event goes to the top-level window, so the point must be in its coordinates. A 90 by 28
    // button at (10, 200) directly on the window has its middle at (44, 13), which becomes (54,
    // 213).
    Punkt = w->mapTo(Oben, Punkt);
    return true;
}

} // namespace

void Klicken(QWidget* w, QPoint Punkt, Qt::MouseButton Knopf, Qt::KeyboardModifiers Mod)
{
    QWindow* Fenster = nullptr;
    if (Zeigen(w, Punkt, Fenster))
        QTest::mouseClick(Fenster, Knopf, Mod, Punkt);
    Verarbeiten();
}

void Doppelklicken(QWidget* w, QPoint Punkt)
{
    QWindow* Fenster = nullptr;
    if (!Zeigen(w, Punkt, Fenster))
        return;
    // The window system makes the second press a double-click.
    QTest::mousePress(Fenster, Qt::LeftButton, {}, Punkt);
    QTest::mouseRelease(Fenster, Qt::LeftButton, {}, Punkt);
    QTest::mouseDClick(Fenster, Qt::LeftButton, {}, Punkt);
    Verarbeiten();
}

void ZelleKlicken(QAbstractItemView* Liste, int Zeile, int Spalte)
{
    if (!Liste || !Liste->model()) {
        ADD_FAILURE() << "Keine Liste";
        return;
    }
    const QModelIndex i = Liste->model()->index(Zeile, Spalte);
    // Scrolling comes before visualRect, which gives the cell's place for the current scroll
    // position, in coordinates of the viewport. That is why the viewport is clicked and not the
    // list.
    Liste->scrollTo(i);
    Klicken(Liste->viewport(), Liste->visualRect(i).center());
}

QStringList ListenSpalten(const QAbstractItemView* Liste, const QStringList& Titel)
{
    QStringList Zeilen;
    const QAbstractItemModel* m = Liste ? Liste->model() : nullptr;
    if (!m)
        return Zeilen;
    // The texts follow the order of Titel, not of the model. A title the model lacks leaves no
    // gap: asked for A, B and C without a column B, a row reads "a|c".
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList z;
        for (const QString& t : Titel)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == t)
                    z << m->index(r, c).data().toString();
        Zeilen << z.join(u'|');
    }
    return Zeilen;
}

void KalenderTagKlicken(QCalendarWidget* Kalender, const QDate& Tag)
{
    // The calendar is not paged here; the caller must first bring it to the month of the day.
    if (!Kalender || Kalender->yearShown() != Tag.year() || Kalender->monthShown() != Tag.month()) {
        ADD_FAILURE() << "Der Kalender zeigt den Monat nicht: " << Tag.toString(Qt::ISODate).toStdString();
        return;
    }
    auto* Ansicht = Kalender->findChild<QAbstractItemView*>();
    if (!Ansicht || !Ansicht->model()) {
        ADD_FAILURE() << "Kalender ohne Tage";
        return;
    }
    QAbstractItemModel* m = Ansicht->model();
    // The calendar's inner table holds the weekday names and week numbers as its own first row and
    // column, so the days begin one further where these are shown.
    const int ErsteZeile = Kalender->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int ErsteSpalte = Kalender->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    // The page shows days of the months before and after in its first and last rows.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const QModelIndex i = m->index(ErsteZeile + r, ErsteSpalte + c);
            const int d = m->data(i).toInt();
            // A number above 7 in the first row belongs to the month before, one below 15 in the
            // last two rows to the month after. For the 30th, a 30 in row 0 is passed over; for
            // the 3rd, a 3 in row 5 is.
            if (d != Tag.day() || (r == 0 && d > 7) || (r >= 4 && d < 15))
                continue;
            Klicken(Ansicht->viewport(), Ansicht->visualRect(i).center());
            return;
        }
    ADD_FAILURE() << "Tag nicht im Kalender: " << Tag.toString(Qt::ISODate).toStdString();
}

bool PopupEintragKlicken(const QString& Text)
{
    QWidget* p = OffenesPopup();
    auto* Liste = p ? (qobject_cast<QAbstractItemView*>(p) ? qobject_cast<QAbstractItemView*>(p)
                                                           : p->findChild<QAbstractItemView*>())
                    : nullptr;
    if (!Liste || !Liste->model())
        return false;
    // A list view shows one column of its model, not necessarily the first, and the text must be
    // sought in the column shown.
    auto* Spalten = qobject_cast<QListView*>(Liste);
    const int Spalte = Spalten ? Spalten->modelColumn() : 0;
    // The search starts at the first row, stops at one hit and compares the whole text: "Ja" does
    // not find "Jahr".
    const QModelIndexList t = Liste->model()->match(Liste->model()->index(0, Spalte, Liste->rootIndex()),
                                                     Qt::DisplayRole, Text, 1, Qt::MatchExactly);
    if (t.isEmpty())
        return false;
    Liste->scrollTo(t.first());
    Klicken(Liste->viewport(), Liste->visualRect(t.first()).center());
    return true;
}

namespace {

QString MenueText(QString t)
{
    return t.remove(u'&').trimmed();
}

} // namespace

bool MenuePunktKlicken(const QString& Text)
{
    auto* Menue = qobject_cast<QMenu*>(OffenesPopup());
    if (!Menue)
        return false;
    for (QAction* a : Menue->actions())
        if (a->isVisible() && a->isEnabled() && MenueText(a->text()) == Text) {
            Klicken(Menue, Menue->actionGeometry(a).center());
            return true;
        }
    return false;
}

bool MenueWaehlen(QWidget* Fenster, const QStringList& Pfad)
{
    auto* Leiste = Fenster ? Fenster->findChild<QMenuBar*>() : nullptr;
    if (!Leiste || Pfad.isEmpty())
        return false;
    QAction* Punkt = nullptr;
    for (QAction* a : Leiste->actions())
        if (MenueText(a->text()) == Pfad.first())
            Punkt = a;
    if (!Punkt || !Punkt->isEnabled())
        return false;
    Klicken(Leiste, Leiste->actionGeometry(Punkt).center());
    // A list still dropped down (a new record opens the list of its first field) takes the
    // first click outside it to close: the menu opens with the next click, as on a desktop.
    if (!qobject_cast<QMenu*>(OffenesPopup()))
        Klicken(Leiste, Leiste->actionGeometry(Punkt).center());
    for (qsizetype i = 1; i < Pfad.size(); ++i) {
        // Asked anew at each level, because the click before has made the submenu the active
        // pop-up. A path of one text only opens the menu.
        auto* Menue = qobject_cast<QMenu*>(OffenesPopup());
        if (!Menue)
            return false;
        Punkt = nullptr;
        for (QAction* a : Menue->actions())
            if (MenueText(a->text()) == Pfad[i])
                Punkt = a;
        if (!Punkt || !Punkt->isEnabled())
            return false;
        Klicken(Menue, Menue->actionGeometry(Punkt).center());
    }
    return true;
}

QAbstractButton* KnopfMitText(QWidget* Dialog, const QString& Text)
{
    // The text is compared as it stands, so an "&" in the caption counts, unlike in the menus.
    for (QAbstractButton* b : Dialog->findChildren<QAbstractButton*>())
        if (b->text() == Text)
            return b;
    ADD_FAILURE() << "kein Knopf \"" << Text.toStdString() << "\" in " << Dialog->windowTitle().toStdString();
    return nullptr;
}

bool WartenBis(const std::function<bool()>& Bedingung, int Ms)
{
    return QTest::qWaitFor(Bedingung, Ms);
}

// A modal dialog already open now is remembered as the last one, so no handler mistakes it for a
// new one.
Dialoge::Dialoge(int WartenMs)
    : Letzter_(QApplication::activeModalWidget())
    , WartenMs_(WartenMs)
{
    // With interval 0 the timer fires on each pass of whichever event loop runs. This lets Pruefen
    // run inside a dialog's own loop, while the call that opened it is still blocked.
    Uhr_.setInterval(0);
    QObject::connect(&Uhr_, &QTimer::timeout, [this] { Pruefen(); });
}

Dialoge::~Dialoge() = default;

Dialoge& Dialoge::Bei(std::function<void(QWidget*)> Handeln)
{
    Handler_.push_back(std::move(Handeln));
    // Each further handler renews the time for the whole queue. While a handler runs the timer
    // stays off; Pruefen starts it again at its end.
    Bis_ = QDateTime::currentMSecsSinceEpoch() + WartenMs_;
    if (!Laeuft_)
        Uhr_.start();
    return *this;
}

void Dialoge::Pruefen()
{
    if (Laeuft_)
        return;
    // After the time has run out the handlers stay in the queue, where Offen counts them; only the
    // timer stops.
    if (Handler_.empty() || QDateTime::currentMSecsSinceEpoch() > Bis_) {
        Uhr_.stop();
        return;
    }
    QWidget* m = QApplication::activeModalWidget();
    // Letzter_ is a QPointer and turns null when its dialog is deleted, so a later dialog at the
    // same address still counts as new.
    if (!m || m == Letzter_ || !m->isVisible())
        return;
    Uhr_.stop();
    Letzter_ = m;
    Bearbeitet_ << m;
    // The handler leaves the queue before it runs, so Offen called from within it counts only
    // those still to come.
    auto Handeln = std::move(Handler_.front());
    Handler_.pop_front();
    Laeuft_ = true;
    const int FehlerVorher = FehlerBisher();
    // The handler normally closes the dialog, which may delete it; the QPointer shows afterwards
    // whether it still exists.
    const QPointer<QWidget> Dialog = m;
    if (QTest::qWaitForWindowExposed(m))
        Handeln(m);
    else
        ADD_FAILURE() << "Dialog nicht zu sehen: " << m->windowTitle().toStdString();
    // A handler that failed (an assertion returns early) leaves its dialog open, and the dialog's
    // own event loop would wait for ever: the dialog is closed, and the test goes on to its end.
    if (Dialog && Dialog->isVisible() && FehlerBisher() > FehlerVorher) {
        ADD_FAILURE() << "Dialog nach dem Fehler geschlossen: " << Dialog->windowTitle().toStdString();
        if (auto* d = qobject_cast<QDialog*>(Dialog.data()))
            d->reject();
        else
            Dialog->close();
    }
    Laeuft_ = false;
    // The time starts again once the handler is done, so a slow handler takes none of it from the
    // next dialog.
    Bis_ = QDateTime::currentMSecsSinceEpoch() + WartenMs_;
    if (!Handler_.empty())
        Uhr_.start();
}

} // namespace korv::test
