// A tree of texts without widgets: the stored trees of the labour items and the article groups
// (one line per node, indented by level) as the layers below the windows read, change and write
// them. The windows show it in a QTreeWidget (controls/Baeume.h).
//
// The catalogue tree is searched at each keystroke and cut to the bicycle's construction types
// whenever they change, over ten thousand works and more. So the nodes lie in the tree's own
// store, one after the other in the order they were added, linked by their numbers in it (parent,
// first and last child, siblings) instead of one allocation each; the store grows by blocks that
// never move, as callers keep node pointers while they add more. Each caption's search form
// (trimmed, case-folded) is prepared once when the text is set and kept in one buffer beside the
// nodes, so a search compares plain code units without folding or allocating per node.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

namespace korv {

struct TKnotenSpeicher;

class TBaumKnoten {
public:
    TBaumKnoten(const TBaumKnoten&) = delete;
    TBaumKnoten& operator=(const TBaumKnoten&) = delete;

    const QString& Text() const;
    // Sets the caption and prepares its search form again.
    void TextSetzen(const QString& Text);
    // TextSuchform of the caption, prepared when it was set.
    QStringView Suchform() const;
    // A number a caller keeps at the node for what the node stands for elsewhere (the catalogue
    // item its caption names, say), valid for the source the tree's Verweise name: -1 until set,
    // and again once the text changes.
    qint32 Verweis() const { return Verweis_; }
    void VerweisSetzen(qint32 Verweis) { Verweis_ = Verweis; }

    TBaumKnoten* Eltern() const;
    int Anzahl() const { return Anzahl_; }
    // The child at a place (null outside): walks the siblings, so a walk over all children goes
    // by ErstesKind and Naechster.
    TBaumKnoten* Kind(int i) const;
    TBaumKnoten* ErstesKind() const;
    TBaumKnoten* Naechster() const;
    // The next node in tree order below the node Grenze (null after the last): the first child,
    // else the next sibling of this node or of its nearest ancestor below Grenze.
    TBaumKnoten* Folgender(const TBaumKnoten* Grenze) const;
    // Like Folgender, but passing over this node's children.
    TBaumKnoten* FolgenderNebenan(const TBaumKnoten* Grenze) const;
    // This node and all below it.
    int Umfang() const;

    // Appends a child with the text and gives it.
    TBaumKnoten* Hinzufuegen(const QString& Text);
    // Removes the child (and all below it).
    void Entfernen(const TBaumKnoten* Kind);
    // The child's place among the children, -1 when it is none of them.
    int Position(const TBaumKnoten* Kind) const;
    // Moves a node of the same tree with all below it to a place among these children (clamped
    // to the children there are once it is taken out) and gives it; null, and nothing moved, when
    // it is of another tree, this node or one above it, or the root.
    TBaumKnoten* Einfuegen(int Index, TBaumKnoten* Knoten);
    // Removes all children.
    void Leeren();
    // Every node below this one, parents before their children.
    QList<TBaumKnoten*> Nachkommen() const;

private:
    friend struct TKnotenSpeicher;
    friend class TTextBaum;

    // Made only by the tree's store, which keeps the captions apart from the links a walk reads.
    TBaumKnoten() = default;

    TKnotenSpeicher* S_ = nullptr;
    // Numbers in the store, -1 for none.
    qint32 Nr_ = -1, Eltern_ = -1, Erstes_ = -1, Letztes_ = -1, Vor_ = -1, Nach_ = -1;
    qint32 Anzahl_ = 0;
    // The search form's place in the store's buffer.
    qint32 SuchAnfang_ = 0, SuchLaenge_ = 0;
    qint32 Verweis_ = -1;
};

// A text as a search compares it with the nodes' search forms: without leading and trailing
// blanks (code units up to the space), each character case-folded (simple folding, so the length
// stays: a supplementary character folds to one as well).
QString TextSuchform(QStringView Text);

// The tree: its top nodes are the children of an invisible root.
class TTextBaum {
public:
    TTextBaum();
    ~TTextBaum();
    TTextBaum(TTextBaum&&) noexcept;
    TTextBaum& operator=(TTextBaum&&) noexcept;

    TBaumKnoten& Wurzel() { return *Wurzel_; }
    const TBaumKnoten& Wurzel() const { return *Wurzel_; }
    int Anzahl() const { return Wurzel_->Anzahl(); }
    TBaumKnoten* Knoten(int i) const { return Wurzel_->Kind(i); }
    TBaumKnoten* Hinzufuegen(const QString& Text) { return Wurzel_->Hinzufuegen(Text); }
    // Removes every node and gives their room back to the store for the next ones.
    void Leeren();
    // Every node, in tree order.
    QList<TBaumKnoten*> AlleKnoten() const { return Wurzel_->Nachkommen(); }
    // Removes the node from where it hangs (with all below it).
    static void Entfernen(TBaumKnoten* Knoten);

    // Takes a node with all below it out of view: every walk passes it over as if it were
    // removed, until AlleEinblenden puts it back at its place. Thus the same tree can be cut to
    // one choice after another without being built again. Removing or moving a node, or
    // emptying the tree, makes what is out of view removed for good.
    void Ausblenden(TBaumKnoten* Knoten);
    // Puts every node taken out of view back where it was.
    void AlleEinblenden();

    // Whether the nodes' Verweise were set for this source of values: the same source, unchanged
    // since (a source gives a new token whenever it changes; one that is gone cannot come back).
    bool VerweiseFuer(const std::shared_ptr<const void>& Quelle) const;
    // Forgets every node's Verweis; from now on they are set for this source.
    void VerweiseNeuFuer(const std::shared_ptr<const void>& Quelle);

private:
    std::unique_ptr<TKnotenSpeicher> S_;
    TBaumKnoten* Wurzel_ = nullptr;
    std::weak_ptr<const void> VerweisQuelle_;
};

} // namespace korv
