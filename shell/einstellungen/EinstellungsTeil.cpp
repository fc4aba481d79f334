#include "shell/einstellungen/EinstellungsTeil.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"

namespace korv {

QString ControlTextLesen(const QWidget* Fenster, const QString& Name)
{
    const QWidget* c = Fenster ? WinControlNachName(Name, Fenster) : nullptr;
    return c ? ControlAdapterVon(c).Text(c) : QString();
}

bool ControlTextSetzen(QWidget* Fenster, const QString& Name, const QString& Text)
{
    QWidget* c = Fenster ? WinControlNachName(Name, Fenster) : nullptr;
    if (!c)
        return false;
    ControlAdapterVon(c).TextSetzen(c, Text);
    return true;
}

} // namespace korv
