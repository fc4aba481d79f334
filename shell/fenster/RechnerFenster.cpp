#include "shell/fenster/RechnerFenster.h"

#include "shell/datenfenster/Tastatur.h"

#include <QKeyEvent>

namespace korv {

TRechnerFenster::TRechnerFenster(const QString& Name, int HilfeKontext)
    : QWidget(nullptr, Qt::Window)
    , HilfeKontext_(HilfeKontext)
{
    // Before the form is set up, which names the window only when it has no name yet.
    setObjectName(Name);
    setAttribute(Qt::WA_DeleteOnClose);
}

void TRechnerFenster::NachVorn()
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    raise();
    activateWindow();
}

void TRechnerFenster::keyPressEvent(QKeyEvent* Event)
{
    if (!HilfeTasteAuswerten(Event, HilfeKontext_))
        QWidget::keyPressEvent(Event);
}

} // namespace korv
