// The labour-item tree's moves: a node dragged onto another, one step up and one step down. The
// tree holds the catalogue's only structure; each move keeps the moved node with its children
// and selected, and never puts a node below itself.
#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace korv {

// Dropped on another node: the node becomes its last child; dropped on no node: the last root
// node. Onto itself or one of its own descendants: nothing. True when the tree changed.
bool AWKnotenAblegen(QTreeWidget& Baum, QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel);
// "Nach oben": before its previous sibling, or, as the first of its level, before its parent.
// Not for the tree's first node.
bool AWKnotenNachOben(QTreeWidget& Baum, QTreeWidgetItem* Knoten);
// "Nach unten": takes its next sibling, or, as the last of its level, the node below it in tree
// order, and goes right after that one on its level. Not for the tree's last node, nor when the
// node below is one of its own children.
bool AWKnotenNachUnten(QTreeWidget& Baum, QTreeWidgetItem* Knoten);

} // namespace korv
