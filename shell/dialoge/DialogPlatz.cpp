#include "shell/dialoge/DialogPlatz.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace korv {

QRect RechteckImBereich(const QRect& Fenster, const QRect& Bereich)
{
    if (!Bereich.isValid())
        return Fenster;
    QRect r = Fenster;
    r.setWidth(std::min(r.width(), Bereich.width()));
    r.setHeight(std::min(r.height(), Bereich.height()));
    r.moveLeft(std::clamp(r.left(), Bereich.left(), Bereich.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), Bereich.top(), Bereich.bottom() - r.height() + 1));
    return r;
}

void DialogImArbeitsbereichHalten(QWidget* Dialog)
{
    if (!Dialog)
        return;
    QScreen* s = Dialog->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect Bereich = s->availableGeometry();
    // The frame adds to the client area; keep room for it so the title bar stays reachable.
    const QRect Aussen = Dialog->frameGeometry();
    const QRect Innen = Dialog->geometry();
    const int RandX = std::max(0, Aussen.width() - Innen.width());
    const int RandY = std::max(0, Aussen.height() - Innen.height());
    const QRect Platz(Bereich.left() + (Innen.left() - Aussen.left()),
                      Bereich.top() + (Innen.top() - Aussen.top()),
                      std::max(1, Bereich.width() - RandX), std::max(1, Bereich.height() - RandY));
    const QRect Neu = RechteckImBereich(Innen, Platz);
    if (Neu != Innen)
        Dialog->setGeometry(Neu);
}

void DialogImArbeitsbereichNachAnzeige(QWidget* Dialog)
{
    DialogImArbeitsbereichHalten(Dialog);
    QTimer::singleShot(0, Dialog, [D = QPointer<QWidget>(Dialog)] { DialogImArbeitsbereichHalten(D); });
}

FokusMerker::FokusMerker(QWidget* Control)
    : Control_(Control ? Control : QApplication::focusWidget())
{
}

void FokusMerker::Zurueckgeben() const
{
    QWidget* c = Control_.data();
    if (!c)
        return;
    if (QWidget* w = c->window()) {
        w->activateWindow();
        w->raise();
    }
    c->setFocus(Qt::OtherFocusReason);
}

} // namespace korv
