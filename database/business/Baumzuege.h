// The moves of a window's tree (the labour items, the article groups) as values: which node goes
// where when it is dropped on another, or moved one step up or down. A node is named by its path,
// the places from the top level down ({0, 2}: the third child of the first top node). A move never
// puts a node below itself; the window carries a move out on its tree widget
// (controls/Baeume.h), the tests on a tree of texts.
#pragma once

#include "core/TextBaum.h"

#include <QList>

#include <optional>

namespace korv {

using TBaumPfad = QList<int>;

// The node at Von goes below the node at NachEltern (the top level for an empty path) at place
// NachIndex. Both paths are those of the tree before the move; the place counts the children
// there once the node has been taken out.
struct TBaumZug {
    TBaumPfad Von;
    TBaumPfad NachEltern;
    int NachIndex = 0;
    bool operator==(const TBaumZug&) const = default;
};

// Dropped on the node at Ziel it becomes Ziel's last child; dropped on no node (no Ziel) the last
// top node. None onto itself or one of its own descendants, nor for a path that names no node.
std::optional<TBaumZug> ZugAblegen(const TTextBaum& Baum, const TBaumPfad& Knoten,
                                   const std::optional<TBaumPfad>& Ziel);
// "Nach oben": before its previous sibling, or, as the first of its level, before its parent.
// None for the tree's first node.
std::optional<TBaumZug> ZugNachOben(const TTextBaum& Baum, const TBaumPfad& Knoten);
// "Nach unten": right after its next sibling, or, as the last of its level, right after the node
// below it in tree order, on that node's level. None for the tree's last node, nor when the node
// below is one of its own children.
std::optional<TBaumZug> ZugNachUnten(const TTextBaum& Baum, const TBaumPfad& Knoten);

// The node at the path (null when there is none), and the path of a node.
TBaumKnoten* KnotenAnPfad(const TTextBaum& Baum, const TBaumPfad& Pfad);
TBaumPfad PfadVon(const TBaumKnoten& Knoten);

// Carries the move out on the tree of texts; the moved node, null for a move that names no node.
TBaumKnoten* ZugAusfuehren(TTextBaum& Baum, const TBaumZug& Zug);

} // namespace korv
