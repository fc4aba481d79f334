// Where the small modal dialogs stand and who has the focus afterwards: a remembered size or
// place is kept inside the work area of the screen, and the control that called a dialog gets
// the focus back once it has closed.
#pragma once

#include "controls/Fenster.h"

#include <QPointer>
#include <QRect>

class QWidget;

namespace korv {

// Keeps the dialog inside the available area of its screen (the primary screen when it has
// none yet).
void DialogImArbeitsbereichHalten(QWidget* Dialog);

// The same once the dialog is on the screen and its frame is known (from its show event).
void DialogImArbeitsbereichNachAnzeige(QWidget* Dialog);

// Remembers the control that has the focus as a dialog opens and gives it the focus back (and
// activates its window) when the dialog is gone.
class FokusMerker {
public:
    explicit FokusMerker(QWidget* Control = nullptr);
    void Zurueckgeben() const;
    QWidget* Control() const { return Control_.data(); }

private:
    QPointer<QWidget> Control_;
};

} // namespace korv
