// The state of a data window, kept with the window.
#include "controls/binding/FensterZustand.h"

#include <QObject>
#include <QWidget>

namespace korv {

namespace {

// Carries the state as a child of the window, so that it is released with it, for windows
// without an engine object.
class ZustandHalter : public QObject {
public:
    explicit ZustandHalter(QWidget* Fenster)
        : QObject(Fenster)
    {
    }
    TDatenfensterZustand Zustand;
};

// A data window's engine object owns the state; the window names it in this property.
constexpr const char* kZustandEigenschaft = "korvDatenfensterZustand";

TDatenfensterZustand* ZugeordneterZustand(const QWidget* Fenster)
{
    return static_cast<TDatenfensterZustand*>(
        Fenster->property(kZustandEigenschaft).value<void*>());
}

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
    if (TDatenfensterZustand* z = ZugeordneterZustand(w->window()))
        return z;
    ZustandHalter* h = HalterVon(w->window());
    return h ? &h->Zustand : nullptr;
}

TDatenfensterZustand* DatenfensterZustandAnlegen(QWidget* w)
{
    if (!w)
        return nullptr;
    QWidget* Fenster = w->window();
    if (TDatenfensterZustand* z = ZugeordneterZustand(Fenster))
        return z;
    ZustandHalter* h = HalterVon(Fenster);
    if (!h)
        h = new ZustandHalter(Fenster);
    return &h->Zustand;
}

void DatenfensterZustandZuordnen(QWidget* Fenster, TDatenfensterZustand* Zustand)
{
    if (Fenster)
        Fenster->setProperty(kZustandEigenschaft, QVariant::fromValue(static_cast<void*>(Zustand)));
}

} // namespace korv
