// The register of open windows.
#include "controls/FensterRegister.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace korv {
namespace {

struct Eintrag {
    const QObject* Identitaet = nullptr; // compared after the widget is gone, never dereferenced
    QPointer<QWidget> Fenster;
    const std::type_info* Art = nullptr;
    QString Schluessel;
};

// The one list of open windows of the program; only the GUI thread touches it.
std::vector<Eintrag>& EintraegeFensterRegister()
{
    static std::vector<Eintrag> liste;
    return liste;
}

void Entfernen(const QObject* o)
{
    auto& l = EintraegeFensterRegister();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [o](const Eintrag& e) { return e.Identitaet == o || !e.Fenster; }),
            l.end());
}

} // namespace

void FensterRegister::Anmelden(QWidget* Fenster, const std::type_info& Art, const QString& Schluessel)
{
    if (!Fenster)
        return;
    auto& l = EintraegeFensterRegister();
    const auto alt = std::find_if(l.begin(), l.end(),
                                  [Fenster](const Eintrag& e) { return e.Identitaet == Fenster; });
    if (alt != l.end()) {
        alt->Art = &Art;
        alt->Schluessel = Schluessel;
        return;
    }
    l.push_back({Fenster, Fenster, &Art, Schluessel});
    // The address is only compared: by the time destroyed() arrives the widget part is gone.
    QObject::connect(Fenster, &QObject::destroyed, [o = static_cast<const QObject*>(Fenster)] {
        Entfernen(o);
    });
}

void FensterRegister::Abmelden(const QWidget* Fenster)
{
    if (Fenster)
        Entfernen(Fenster);
}

QWidget* FensterRegister::Finden(const std::type_info& Art, const QString& Schluessel)
{
    for (const Eintrag& e : EintraegeFensterRegister()) {
        if (e.Fenster && *e.Art == Art && e.Schluessel == Schluessel)
            return e.Fenster.data();
    }
    return nullptr;
}

QList<QWidget*> FensterRegister::Alle()
{
    QList<QWidget*> offen;
    for (const Eintrag& e : EintraegeFensterRegister()) {
        if (e.Fenster)
            offen.append(e.Fenster.data());
    }
    return offen;
}

} // namespace korv
