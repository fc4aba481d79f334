// The state of a data window, kept with the window.
#include "database/binding/DatenfensterZustand.h"

#include <QObject>
#include <QWidget>

namespace korv {

namespace {

// Carries the state as a child of the window, so that it is released with it. The window's
// engine object will own the state directly once data windows have one.
class ZustandHalter : public QObject {
public:
    explicit ZustandHalter(QWidget* Fenster)
        : QObject(Fenster)
    {
    }
    TDatenfensterZustand Zustand;
};

ZustandHalter* HalterVon(const QWidget* Fenster)
{
    for (QObject* o : Fenster->children())
        if (auto* h = dynamic_cast<ZustandHalter*>(o))
            return h;
    return nullptr;
}

} // namespace

TDatenfensterZustand* DatenfensterZustandVon(const QWidget* w)
{
    if (!w)
        return nullptr;
    ZustandHalter* h = HalterVon(w->window());
    return h ? &h->Zustand : nullptr;
}

TDatenfensterZustand* DatenfensterZustandAnlegen(QWidget* w)
{
    if (!w)
        return nullptr;
    QWidget* Fenster = w->window();
    ZustandHalter* h = HalterVon(Fenster);
    if (!h)
        h = new ZustandHalter(Fenster);
    return &h->Zustand;
}

} // namespace korv
