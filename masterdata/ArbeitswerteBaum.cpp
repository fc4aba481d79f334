// The labour-item tree's moves.
#include "masterdata/ArbeitswerteBaum.h"

#include <QTreeWidget>

namespace korv {

namespace {

bool IstUnter(const QTreeWidgetItem* Knoten, const QTreeWidgetItem* Vorfahr)
{
    for (const QTreeWidgetItem* p = Knoten; p; p = p->parent())
        if (p == Vorfahr)
            return true;
    return false;
}

int Position(const QTreeWidget& Baum, const QTreeWidgetItem* k)
{
    return k->parent() ? k->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(k))
                       : Baum.indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(k));
}

void Abhaengen(QTreeWidget& Baum, QTreeWidgetItem* k)
{
    if (QTreeWidgetItem* p = k->parent())
        p->removeChild(k);
    else
        Baum.takeTopLevelItem(Baum.indexOfTopLevelItem(k));
}

// Puts the node at that place of the parent's children (the top level without a parent) and
// selects it; the expansion of the nodes it carries is kept.
void Einhaengen(QTreeWidget& Baum, QTreeWidgetItem* Eltern, int Index, QTreeWidgetItem* k)
{
    QList<QTreeWidgetItem*> Offen;
    QList<QTreeWidgetItem*> Stapel{k};
    while (!Stapel.isEmpty()) {
        QTreeWidgetItem* n = Stapel.takeLast();
        if (n->isExpanded())
            Offen << n;
        for (int i = 0; i < n->childCount(); ++i)
            Stapel << n->child(i);
    }
    if (Eltern)
        Eltern->insertChild(Index, k);
    else
        Baum.insertTopLevelItem(Index, k);
    for (QTreeWidgetItem* n : std::as_const(Offen))
        n->setExpanded(true);
    Baum.setCurrentItem(k);
    Baum.scrollToItem(k);
}

QTreeWidgetItem* NaechsterGeschwister(const QTreeWidget& Baum, const QTreeWidgetItem* k)
{
    const int i = Position(Baum, k) + 1;
    if (const QTreeWidgetItem* p = k->parent())
        return i < p->childCount() ? p->child(i) : nullptr;
    return i < Baum.topLevelItemCount() ? Baum.topLevelItem(i) : nullptr;
}

// The node after this one in tree order (children first), whatever is expanded.
QTreeWidgetItem* Darunter(const QTreeWidget& Baum, const QTreeWidgetItem* k)
{
    if (k->childCount() > 0)
        return k->child(0);
    for (const QTreeWidgetItem* n = k; n; n = n->parent())
        if (QTreeWidgetItem* g = NaechsterGeschwister(Baum, n))
            return g;
    return nullptr;
}

} // namespace

bool AWKnotenAblegen(QTreeWidget& Baum, QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel)
{
    if (!Knoten || (Ziel && IstUnter(Ziel, Knoten)))
        return false;
    Abhaengen(Baum, Knoten);
    if (Ziel) {
        Einhaengen(Baum, Ziel, Ziel->childCount(), Knoten);
        Ziel->setExpanded(true);
    } else {
        Einhaengen(Baum, nullptr, Baum.topLevelItemCount(), Knoten);
    }
    return true;
}

bool AWKnotenNachOben(QTreeWidget& Baum, QTreeWidgetItem* Knoten)
{
    if (!Knoten || (!Knoten->parent() && Position(Baum, Knoten) == 0))
        return false;
    const int i = Position(Baum, Knoten);
    QTreeWidgetItem* Eltern = Knoten->parent();
    if (i > 0) {
        Abhaengen(Baum, Knoten);
        Einhaengen(Baum, Eltern, i - 1, Knoten);
        return true;
    }
    // The first of its level: before its parent, on the parent's level.
    QTreeWidgetItem* Grosseltern = Eltern->parent();
    const int j = Position(Baum, Eltern);
    Abhaengen(Baum, Knoten);
    Einhaengen(Baum, Grosseltern, j, Knoten);
    return true;
}

bool AWKnotenNachUnten(QTreeWidget& Baum, QTreeWidgetItem* Knoten)
{
    if (!Knoten)
        return false;
    QTreeWidgetItem* Genommen = NaechsterGeschwister(Baum, Knoten);
    if (!Genommen)
        Genommen = Darunter(Baum, Knoten);
    if (!Genommen || IstUnter(Genommen, Knoten))
        return false;
    Abhaengen(Baum, Knoten);
    QTreeWidgetItem* Eltern = Genommen->parent();
    Einhaengen(Baum, Eltern, Position(Baum, Genommen) + 1, Knoten);
    return true;
}

} // namespace korv
