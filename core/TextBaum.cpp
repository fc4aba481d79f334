// A tree of texts.
#include "core/TextBaum.h"

#include <algorithm>

namespace korv {

TBaumKnoten::TBaumKnoten(QString Text)
    : Text(std::move(Text))
{
}

TBaumKnoten* TBaumKnoten::Hinzufuegen(const QString& Text)
{
    Kinder_.push_back(std::make_unique<TBaumKnoten>(Text));
    Kinder_.back()->Eltern_ = this;
    return Kinder_.back().get();
}

void TBaumKnoten::Entfernen(const TBaumKnoten* Kind)
{
    const auto it = std::find_if(Kinder_.begin(), Kinder_.end(),
                                 [Kind](const auto& k) { return k.get() == Kind; });
    if (it != Kinder_.end())
        Kinder_.erase(it);
}

QList<TBaumKnoten*> TBaumKnoten::Nachkommen() const
{
    QList<TBaumKnoten*> Liste;
    for (const auto& k : Kinder_) {
        Liste << k.get();
        Liste << k->Nachkommen();
    }
    return Liste;
}

void TTextBaum::Entfernen(TBaumKnoten* Knoten)
{
    if (Knoten && Knoten->Eltern())
        Knoten->Eltern()->Entfernen(Knoten);
}

} // namespace korv
