// The article-group tree with its own drop rule.
#include "masterdata/ArtikelgruppenBaum.h"

#include "controls/Baeume.h"

#include <QDropEvent>

namespace korv {

TArtikelgruppenBaum::TArtikelgruppenBaum(QWidget* Parent)
    : QTreeWidget(Parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool TArtikelgruppenBaum::KnotenVerschieben(QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel)
{
    QTreeWidget* Baum = Knoten ? Knoten->treeWidget() : nullptr;
    if (!Baum)
        return false;
    const std::optional<TBaumPfad> ZielPfad = Ziel ? std::optional(KnotenPfad(Ziel)) : std::nullopt;
    const std::optional<TBaumZug> Zug = ZugAblegen(BaumAusWidget(*Baum), KnotenPfad(Knoten), ZielPfad);
    return Zug && ZugAusfuehren(*Baum, *Zug);
}

void TArtikelgruppenBaum::dropEvent(QDropEvent* Event)
{
    // The rule is simpler than the view's own placement between rows: on a node means below it,
    // elsewhere means the top level.
    // Only nodes of this tree are moved: a drop from elsewhere carries no node of it.
    QTreeWidgetItem* Knoten = currentItem();
    if (Event->source() != this || !Knoten) {
        Event->ignore();
        return;
    }
    QTreeWidgetItem* Ziel = itemAt(Event->position().toPoint());
    Event->setDropAction(Qt::IgnoreAction);
    Event->accept();
    Ablegen(Knoten, Ziel);
}

bool TArtikelgruppenBaum::Ablegen(QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel)
{
    if (!Knoten || Ziel == Knoten)
        return false;
    const bool Offen = Knoten->isExpanded();
    if (!KnotenVerschieben(Knoten, Ziel))
        return false;
    if (Ziel)
        Ziel->setExpanded(true);
    Knoten->setExpanded(Offen);
    setCurrentItem(Knoten);
    emit Abgelegt();
    return true;
}

} // namespace korv
