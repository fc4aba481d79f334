/*
 * Keeps dialogs inside the work area and returns the focus to the control that had it before.
 */
#include "shell/dialoge/DialogPlatz.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace korv {

void DialogImArbeitsbereichHalten(QWidget* Dialog)
{
    FensterImArbeitsbereichHalten(Dialog);
}

void DialogImArbeitsbereichNachAnzeige(QWidget* Dialog)
{
    DialogImArbeitsbereichHalten(Dialog);
    // Repeated from the event loop, after the show event has finished. With the dialog as context,
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, Dialog, [D = QPointer<QWidget>(Dialog)] { DialogImArbeitsbereichHalten(D); });
}

FokusMerker::FokusMerker(QWidget* Control)
    : Control_(Control ? Control : QApplication::focusWidget())
{
}

void FokusMerker::Zurueckgeben() const
{
    QWidget* c = Control_.data();
    // The control may have been destroyed in the meantime.
    if (!c)
        return;
    if (QWidget* w = c->window()) {
        w->activateWindow();
        w->raise();
    }
    c->setFocus(Qt::OtherFocusReason);
}

} // namespace korv
