// A tree of texts without widgets: the stored trees of the labour items and the article groups
// (one line per node, indented by level) as the layers below the windows read, change and write
// them. The windows show it in a QTreeWidget (controls/Baeume.h).
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace korv {

class TBaumKnoten {
public:
    explicit TBaumKnoten(QString Text = {});
    TBaumKnoten(const TBaumKnoten&) = delete;
    TBaumKnoten& operator=(const TBaumKnoten&) = delete;

    QString Text;

    TBaumKnoten* Eltern() const { return Eltern_; }
    int Anzahl() const { return int(Kinder_.size()); }
    TBaumKnoten* Kind(int i) const { return Kinder_[size_t(i)].get(); }
    // Appends a child with the text and gives it.
    TBaumKnoten* Hinzufuegen(const QString& Text);
    // Removes the child (and all below it).
    void Entfernen(const TBaumKnoten* Kind);
    // The child's place among the children, -1 when it is none of them.
    int Position(const TBaumKnoten* Kind) const;
    // Takes the child out with all below it (null when it is none of them), and puts a node in at
    // a place (clamped to the children there are).
    std::unique_ptr<TBaumKnoten> Abnehmen(const TBaumKnoten* Kind);
    TBaumKnoten* Einfuegen(int Index, std::unique_ptr<TBaumKnoten> Kind);
    void Leeren() { Kinder_.clear(); }
    // Every node below this one, parents before their children.
    QList<TBaumKnoten*> Nachkommen() const;

private:
    TBaumKnoten* Eltern_ = nullptr;
    std::vector<std::unique_ptr<TBaumKnoten>> Kinder_;
};

// The tree: its top nodes are the children of an invisible root.
class TTextBaum {
public:
    TBaumKnoten& Wurzel() { return *Wurzel_; }
    const TBaumKnoten& Wurzel() const { return *Wurzel_; }
    int Anzahl() const { return Wurzel_->Anzahl(); }
    TBaumKnoten* Knoten(int i) const { return Wurzel_->Kind(i); }
    TBaumKnoten* Hinzufuegen(const QString& Text) { return Wurzel_->Hinzufuegen(Text); }
    void Leeren() { Wurzel_->Leeren(); }
    // Every node, in tree order.
    QList<TBaumKnoten*> AlleKnoten() const { return Wurzel_->Nachkommen(); }
    // Removes the node from where it hangs (with all below it).
    static void Entfernen(TBaumKnoten* Knoten);

private:
    // Held apart, so that a moved tree keeps its nodes' parent.
    std::unique_ptr<TBaumKnoten> Wurzel_ = std::make_unique<TBaumKnoten>();
};

} // namespace korv
