// The article-group tree of the groups window: nodes are moved by dragging; a node dropped on
// another becomes its last sub-node, dropped on empty space a top-level node, and every drop is
// announced so that the window can store the tree.
#pragma once

#include <QTreeWidget>

namespace korv {

class TArtikelgruppenBaum : public QTreeWidget {
    Q_OBJECT
public:
    explicit TArtikelgruppenBaum(QWidget* Parent = nullptr);

    // Moves the node under Ziel (as its last sub-node) or, without Ziel, to the end of the top
    // level. Nothing happens when Ziel is the node itself or lies below it.
    static bool KnotenVerschieben(QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel);

    // A node dropped: on Ziel it becomes Ziel's last sub-node, without Ziel a top-level node.
    // False when nothing moved (dropped on itself or below itself).
    bool Ablegen(QTreeWidgetItem* Knoten, QTreeWidgetItem* Ziel);

signals:
    void Abgelegt();

protected:
    void dropEvent(QDropEvent* Event) override;
};

} // namespace korv
