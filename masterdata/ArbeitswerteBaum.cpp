// The labour-item tree's moves: the rule (database/business/Baumzuege.h) says where the node goes,
// the widget carries it out.
#include "masterdata/ArbeitswerteBaum.h"

#include "controls/Baeume.h"

#include <QTreeWidget>

namespace korv {

namespace {

// Carries the move out and selects the moved node; false without a move.
bool Ausfuehren(QTreeWidget& Baum, const std::optional<TBaumZug>& Zug)
{
    QTreeWidgetItem* k = Zug ? ZugAusfuehren(Baum, *Zug) : nullptr;
    if (!k)
        return false;
    Baum.setCurrentItem(k);
    Baum.scrollToItem(k);
    return true;
}

} // namespace

bool AWKnotenAblegen(QTreeWidget& Baum, QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel)
{
    if (!Knoten)
        return false;
    const std::optional<TBaumPfad> ZielPfad = Ziel ? std::optional(KnotenPfad(Ziel)) : std::nullopt;
    if (!Ausfuehren(Baum, ZugAblegen(BaumAusWidget(Baum), KnotenPfad(Knoten), ZielPfad)))
        return false;
    if (Ziel)
        Ziel->setExpanded(true);
    return true;
}

bool AWKnotenNachOben(QTreeWidget& Baum, QTreeWidgetItem* Knoten)
{
    return Knoten && Ausfuehren(Baum, ZugNachOben(BaumAusWidget(Baum), KnotenPfad(Knoten)));
}

bool AWKnotenNachUnten(QTreeWidget& Baum, QTreeWidgetItem* Knoten)
{
    return Knoten && Ausfuehren(Baum, ZugNachUnten(BaumAusWidget(Baum), KnotenPfad(Knoten)));
}

} // namespace korv
