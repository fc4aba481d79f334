// Tree views stored, searched, filtered and drawn. Nodes are visited in the tree's index order: every
// node, depth first, parents before their children.
#pragma once

#include "core/TextBaum.h"
#include "database/business/Baumzuege.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace korv {

// The tree widget's captions (column 0) as a tree of texts, and the widget filled from one.
TTextBaum BaumAusWidget(const QTreeWidget& Baum);
void BaumInWidget(const TTextBaum& Text, QTreeWidget& Baum);

// The stored trees of BLOBDIV (database/business/Baumspeicher.h) in a tree widget.
QByteArray BaumAlsText(const QTreeWidget& Baum);
void BaumAusText(QTreeWidget& Baum, const QByteArray& Text);
void TreeViewInBlobDivSpeichern(const QTreeWidget& Baum, int Zeile);
void TreeViewAusBlobDivLaden(QTreeWidget& Baum, int Zeile);

// Item data role (column 0) that holds a node's selected-image index: 1 for a node that the
// last tree search found, 0 for one it did not.
inline constexpr int AuswahlBildRolle = 0x0100 + 1; // Qt::UserRole + 1

// A node's path (database/business/Baumzuege.h) and the node at a path (null when there is none;
// the empty path names no node of the widget).
TBaumPfad KnotenPfad(const QTreeWidgetItem* Knoten);
QTreeWidgetItem* KnotenAnPfad(const QTreeWidget& Baum, const TBaumPfad& Pfad);
// Carries a move out on the widget: the moved node keeps its sub-nodes and which of them are
// expanded. The moved node, null for a move that names no node of the tree.
QTreeWidgetItem* ZugAusfuehren(QTreeWidget& Baum, const TBaumZug& Zug);

// Every node of the tree in index order.
QList<QTreeWidgetItem*> AlleKnoten(const QTreeWidget* Baum);

// The first node captioned Text, or Text + " (" + UnterText + ")" when a sub text is given
// (trimmed, without regard to case).
bool TreeKnotenFinden(const QTreeWidget* Baum, const QString& Text, const QString& UnterText,
                      QTreeWidgetItem*& Knoten);
// Appends the captions of the node's parent, grandparent … up to the root, nearest first.
void ElternKnotenTexte(const QTreeWidgetItem* Knoten, QStringList& Liste);
// Clears the list, then the parent captions of the first node captioned Beschriftung.
void KnotenPfadTexte(const QTreeWidget* Baum, const QString& Beschriftung, QStringList* Liste);
// Marks, shows and selects the nodes whose caption matches the search text; collapses the rest
// (with the show flag). Everything from "VergleichenBis" on is left out of the search text.
bool TreeSuchen(QTreeWidget* Baum, const QString& Suchtext, bool GanzeBeschriftung,
                const QString& Praefix, bool Mehrfachauswahl, bool Zeigen);
// Draws selected nodes bold and the others normal, and hides the selection while the tree has
// no focus; installed once per tree.
void TreeKnotenZeichnen(QTreeWidget* Baum);

} // namespace korv
