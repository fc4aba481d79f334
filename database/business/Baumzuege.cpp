// The moves of a window's tree as values.
#include "database/business/Baumzuege.h"

namespace korv {

namespace {

bool BeginntMit(const TBaumPfad& Pfad, const TBaumPfad& Anfang)
{
    return Pfad.size() >= Anfang.size() && Pfad.first(Anfang.size()) == Anfang;
}

TBaumPfad Eltern(const TBaumPfad& Pfad) { return Pfad.first(Pfad.size() - 1); }

// The node after this one in tree order whatever is expanded: its first child, else the next
// sibling of it or of its nearest ancestor that has one.
std::optional<TBaumPfad> Darunter(const TTextBaum& Baum, const TBaumPfad& Pfad)
{
    if (KnotenAnPfad(Baum, Pfad)->Anzahl() > 0)
        return Pfad + TBaumPfad{0};
    for (TBaumPfad p = Pfad; !p.isEmpty(); p = Eltern(p)) {
        TBaumPfad Naechster = Eltern(p) + TBaumPfad{p.last() + 1};
        if (KnotenAnPfad(Baum, Naechster))
            return Naechster;
    }
    return std::nullopt;
}

} // namespace

TBaumKnoten* KnotenAnPfad(const TTextBaum& Baum, const TBaumPfad& Pfad)
{
    const TBaumKnoten* k = &Baum.Wurzel();
    for (int i : Pfad) {
        if (i < 0 || i >= k->Anzahl())
            return nullptr;
        k = k->Kind(i);
    }
    return const_cast<TBaumKnoten*>(k);
}

TBaumPfad PfadVon(const TBaumKnoten& Knoten)
{
    TBaumPfad Pfad;
    for (const TBaumKnoten* k = &Knoten; k->Eltern(); k = k->Eltern())
        Pfad.prepend(k->Eltern()->Position(k));
    return Pfad;
}

std::optional<TBaumZug> ZugAblegen(const TTextBaum& Baum, const TBaumPfad& Knoten,
                                   const std::optional<TBaumPfad>& Ziel)
{
    if (Knoten.isEmpty() || !KnotenAnPfad(Baum, Knoten))
        return std::nullopt;
    const TBaumPfad NachEltern = Ziel.value_or(TBaumPfad{});
    const TBaumKnoten* ZielKnoten = KnotenAnPfad(Baum, NachEltern);
    if (!ZielKnoten || (Ziel && BeginntMit(*Ziel, Knoten)))
        return std::nullopt;
    const int Index = ZielKnoten->Anzahl() - (Eltern(Knoten) == NachEltern ? 1 : 0);
    return TBaumZug{Knoten, NachEltern, Index};
}

std::optional<TBaumZug> ZugNachOben(const TTextBaum& Baum, const TBaumPfad& Knoten)
{
    if (Knoten.isEmpty() || !KnotenAnPfad(Baum, Knoten))
        return std::nullopt;
    if (Knoten.last() > 0)
        return TBaumZug{Knoten, Eltern(Knoten), Knoten.last() - 1};
    if (Knoten.size() == 1)
        return std::nullopt;
    // The first of its level: before its parent, on the parent's level.
    const TBaumPfad Vater = Eltern(Knoten);
    return TBaumZug{Knoten, Eltern(Vater), Vater.last()};
}

std::optional<TBaumZug> ZugNachUnten(const TTextBaum& Baum, const TBaumPfad& Knoten)
{
    if (Knoten.isEmpty() || !KnotenAnPfad(Baum, Knoten))
        return std::nullopt;
    const TBaumPfad Geschwister = Eltern(Knoten) + TBaumPfad{Knoten.last() + 1};
    if (KnotenAnPfad(Baum, Geschwister)) // taken out, the node leaves the sibling at its own place
        return TBaumZug{Knoten, Eltern(Knoten), Knoten.last() + 1};
    const std::optional<TBaumPfad> Genommen = Darunter(Baum, Knoten);
    if (!Genommen || BeginntMit(*Genommen, Knoten))
        return std::nullopt;
    // A sibling of an ancestor: its place stays when the node is taken out.
    return TBaumZug{Knoten, Eltern(*Genommen), Genommen->last() + 1};
}

TBaumKnoten* ZugAusfuehren(TTextBaum& Baum, const TBaumZug& Zug)
{
    TBaumKnoten* Knoten = KnotenAnPfad(Baum, Zug.Von);
    TBaumKnoten* Ziel = KnotenAnPfad(Baum, Zug.NachEltern);
    if (!Knoten || !Ziel || !Knoten->Eltern() || BeginntMit(Zug.NachEltern, Zug.Von))
        return nullptr;
    return Ziel->Einfuegen(Zug.NachIndex, Knoten);
}

} // namespace korv
