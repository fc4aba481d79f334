#include "shell/FensterPlatz.h"

#include "controls/Fenster.h"
#include "controls/FensterDienste.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace korv {

namespace {

// The frame of a new window is known only some time after it was shown: the window manager
// reports it when it has taken the window over. The first look may come too early (the program
// was busy, or the window system's answer was read before the manager had set it), and a frame
// arriving later moves nothing, so no event tells of it: the watcher looks again until it has seen
// the frame, for a few seconds at most.
constexpr int RahmenNachMs = 150;
constexpr int RahmenVersuche = 20;

bool RahmenErwartet(const QWidget* w)
{
    // Without a window manager (the offscreen platform of the tests, a bare X server) no frame
    // ever comes.
    return !w->windowFlags().testFlag(Qt::FramelessWindowHint)
        && QGuiApplication::platformName() != QLatin1String("offscreen");
}

bool RahmenBekannt(const QWidget* w)
{
    return w->frameGeometry() != w->geometry();
}

// The main frame shown after other windows (a window the start reopened before the frame was up)
// stands over their title bars: once its own frame is known, each of them is held below it.
void UnterDemNeuenRahmenHalten(QWidget* Rahmen)
{
    if (Rahmen != Fensterdienste().Rahmen())
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Rahmen && w->isVisible()) {
            FensterUnterRahmenHalten(w);
            // A window too tall for the rest of the screen stays inside it, title bar shown.
            FensterImArbeitsbereichHalten(w);
        }
}

void NachRahmenHalten(QPointer<QWidget> Fenster, int Versuch)
{
    QTimer::singleShot(RahmenNachMs, Fenster, [Fenster, Versuch] {
        if (!Fenster || !Fenster->isVisible())
            return;
        if (RahmenBekannt(Fenster) || !RahmenErwartet(Fenster) || Versuch >= RahmenVersuche) {
            FensterUnterRahmenHalten(Fenster);
            FensterImArbeitsbereichHalten(Fenster);
            UnterDemNeuenRahmenHalten(Fenster);
            return;
        }
        NachRahmenHalten(Fenster, Versuch + 1);
    });
}

class TFensterPlatzWaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() != QEvent::Show && e->type() != QEvent::Move) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow())
            return false;
        switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
            return false; // placed by their owners or not windows the user moves
        default:
            break;
        }
        if (e->type() == QEvent::Move) {
            // A window moved by the program (docked beside the cockpit, placed by a stored
            // layout) keeps its title bar on the screen as well: the frame the window system
            // drew may stand above the place the program gave the window's inside.
            if (!w->isVisible() || Halten_)
                return false;
            const QScreen* s = w->screen();
            if (s && w->frameGeometry().top() < s->availableGeometry().top()) {
                Halten_ = true;
                FensterImArbeitsbereichHalten(w);
                Halten_ = false;
            }
            return false;
        }
        // A window shown (reopened at the start, or placed where the user left it) does not
        // lie with its title bar behind the main frame.
        FensterUnterRahmenHalten(w);
        FensterImArbeitsbereichHalten(w);
        NachRahmenHalten(w, 1);
        return false;
    }

private:
    bool Halten_ = false;
};

} // namespace

void FensterPlatzUeberwachen(QApplication& App)
{
    // The application owns its one watcher; a second call finds it there.
    const QString Name = QStringLiteral("FensterPlatzWaechter");
    if (App.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
        return;
    auto* Waechter = new TFensterPlatzWaechter(&App);
    Waechter->setObjectName(Name);
    App.installEventFilter(Waechter);
}

} // namespace korv
