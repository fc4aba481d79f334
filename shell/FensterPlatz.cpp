#include "shell/FensterPlatz.h"

#include "controls/Fenster.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace korv {

namespace {

// The frame of a new window is known only some time after it was shown: the window system
// reports it when it has drawn it.
constexpr int RahmenNachMs = 150;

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
        FensterImArbeitsbereichHalten(w);
        QTimer::singleShot(RahmenNachMs, w, [Fenster = QPointer<QWidget>(w)] {
            if (Fenster && Fenster->isVisible())
                FensterImArbeitsbereichHalten(Fenster);
        });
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
