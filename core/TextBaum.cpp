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

int TBaumKnoten::Position(const TBaumKnoten* Kind) const
{
    const auto it = std::find_if(Kinder_.begin(), Kinder_.end(),
                                 [Kind](const auto& k) { return k.get() == Kind; });
    return it == Kinder_.end() ? -1 : int(it - Kinder_.begin());
}

std::unique_ptr<TBaumKnoten> TBaumKnoten::Abnehmen(const TBaumKnoten* Kind)
{
    const int i = Position(Kind);
    if (i < 0)
        return nullptr;
    std::unique_ptr<TBaumKnoten> k = std::move(Kinder_[size_t(i)]);
    Kinder_.erase(Kinder_.begin() + i);
    k->Eltern_ = nullptr;
    return k;
}

TBaumKnoten* TBaumKnoten::Einfuegen(int Index, std::unique_ptr<TBaumKnoten> Kind)
{
    Index = std::clamp(Index, 0, Anzahl());
    Kind->Eltern_ = this;
    return Kinder_.insert(Kinder_.begin() + Index, std::move(Kind))->get();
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
