// Tree views: node lookup, search filter, parent captions, bold selected nodes.
#include "controls/Baeume.h"

#include "database/business/Arbeitsregeln.h"
#include "database/business/Baumspeicher.h"

#include "core/TextVergleich.h"

#include <QItemSelection>
#include <QStyledItemDelegate>
#include <algorithm>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace korv {

namespace {

void KnotenUebernehmen(const QTreeWidgetItem* Von, TBaumKnoten* Nach)
{
    for (int i = 0; i < Von->childCount(); ++i)
        KnotenUebernehmen(Von->child(i), Nach->Hinzufuegen(Von->child(i)->text(0)));
}

void KnotenEintragen(const TBaumKnoten* Von, QTreeWidgetItem* Nach)
{
    for (const TBaumKnoten* k = Von->ErstesKind(); k; k = k->Naechster())
        KnotenEintragen(k, new QTreeWidgetItem(Nach, QStringList{k->Text()}));
}

} // namespace

TTextBaum BaumAusWidget(const QTreeWidget& Baum)
{
    TTextBaum t;
    for (int i = 0; i < Baum.topLevelItemCount(); ++i)
        KnotenUebernehmen(Baum.topLevelItem(i), t.Hinzufuegen(Baum.topLevelItem(i)->text(0)));
    return t;
}

void BaumInWidget(const TTextBaum& Text, QTreeWidget& Baum)
{
    Baum.clear();
    for (const TBaumKnoten* k = Text.Wurzel().ErstesKind(); k; k = k->Naechster())
        KnotenEintragen(k, new QTreeWidgetItem(&Baum, QStringList{k->Text()}));
}

QByteArray BaumAlsText(const QTreeWidget& Baum)
{
    return BaumAlsText(BaumAusWidget(Baum));
}

void BaumAusText(QTreeWidget& Baum, const QByteArray& Text)
{
    TTextBaum t;
    BaumAusText(t, Text);
    BaumInWidget(t, Baum);
}

void TreeViewInBlobDivSpeichern(const QTreeWidget& Baum, int Zeile)
{
    TreeViewInBlobDivSpeichern(BaumAusWidget(Baum), Zeile);
}

void TreeViewAusBlobDivLaden(QTreeWidget& Baum, int Zeile)
{
    TTextBaum t;
    TreeViewAusBlobDivLaden(t, Zeile);
    BaumInWidget(t, Baum);
}

namespace {

class FettAuswahlDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(option->state.testFlag(QStyle::State_Selected));
        const auto* baum = qobject_cast<const QTreeWidget*>(parent());
        if (baum && !baum->hasFocus())
            option->state &= ~QStyle::State_Selected; // selection hidden while unfocused
    }
};

} // namespace

TBaumPfad KnotenPfad(const QTreeWidgetItem* Knoten)
{
    TBaumPfad Pfad;
    for (const QTreeWidgetItem* k = Knoten; k; k = k->parent())
        Pfad.prepend(k->parent() ? k->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(k))
                                 : k->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(k)));
    return Pfad;
}

QTreeWidgetItem* KnotenAnPfad(const QTreeWidget& Baum, const TBaumPfad& Pfad)
{
    QTreeWidgetItem* k = nullptr;
    for (int i : Pfad) {
        const int Anzahl = k ? k->childCount() : Baum.topLevelItemCount();
        if (i < 0 || i >= Anzahl)
            return nullptr;
        k = k ? k->child(i) : Baum.topLevelItem(i);
    }
    return k;
}

QTreeWidgetItem* ZugAusfuehren(QTreeWidget& Baum, const TBaumZug& Zug)
{
    QTreeWidgetItem* Knoten = KnotenAnPfad(Baum, Zug.Von);
    QTreeWidgetItem* Eltern = KnotenAnPfad(Baum, Zug.NachEltern);
    const bool UnterSichSelbst =
        Zug.NachEltern.size() >= Zug.Von.size() && Zug.NachEltern.first(Zug.Von.size()) == Zug.Von;
    if (!Knoten || (!Zug.NachEltern.isEmpty() && !Eltern) || UnterSichSelbst)
        return nullptr;
    // Taking a node out of the widget collapses what it carries: the expanded ones are noted first.
    QList<QTreeWidgetItem*> Offen;
    QList<QTreeWidgetItem*> Stapel{Knoten};
    while (!Stapel.isEmpty()) {
        QTreeWidgetItem* n = Stapel.takeLast();
        if (n->isExpanded())
            Offen << n;
        for (int i = 0; i < n->childCount(); ++i)
            Stapel << n->child(i);
    }
    if (QTreeWidgetItem* p = Knoten->parent())
        p->removeChild(Knoten);
    else
        Baum.takeTopLevelItem(Baum.indexOfTopLevelItem(Knoten));
    if (Eltern)
        Eltern->insertChild(std::clamp(Zug.NachIndex, 0, Eltern->childCount()), Knoten);
    else
        Baum.insertTopLevelItem(std::clamp(Zug.NachIndex, 0, Baum.topLevelItemCount()), Knoten);
    for (QTreeWidgetItem* n : std::as_const(Offen))
        n->setExpanded(true);
    return Knoten;
}

QList<QTreeWidgetItem*> AlleKnoten(const QTreeWidget* Baum)
{
    QList<QTreeWidgetItem*> l;
    if (!Baum)
        return l;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(Baum)); *it; ++it)
        l.append(*it);
    return l;
}

bool TreeKnotenFinden(const QTreeWidget* Baum, const QString& Text, const QString& UnterText,
                      QTreeWidgetItem*& Knoten)
{
    Knoten = nullptr;
    QString gesucht = TextTrimmen(Text).toLower();
    const QString unter = TextTrimmen(UnterText).toLower();
    if (!unter.isEmpty())
        gesucht += QLatin1String(" (") + unter + QLatin1Char(')');
    for (QTreeWidgetItem* k : AlleKnoten(Baum))
        if (TextGleich(k->text(0), gesucht)) {
            Knoten = k;
            return true;
        }
    return false;
}

void ElternKnotenTexte(const QTreeWidgetItem* Knoten, QStringList& Liste)
{
    if (!Knoten)
        return;
    for (const QTreeWidgetItem* p = Knoten->parent(); p; p = p->parent())
        Liste.append(p->text(0));
}

void KnotenPfadTexte(const QTreeWidget* Baum, const QString& Beschriftung, QStringList* Liste)
{
    if (!Liste)
        return;
    Liste->clear();
    for (QTreeWidgetItem* k : AlleKnoten(Baum))
        if (TextGleich(k->text(0), Beschriftung)) {
            ElternKnotenTexte(k, *Liste);
            return;
        }
}

namespace {

// What a search pass over the widget found: the matches in tree order, and their rows for one
// selection.
struct TSuchlauf {
    const QString& Suchtext;
    bool GanzeBeschriftung;
    const QString& Praefix;
    bool Markieren;
    QAbstractItemModel& Modell;
    QList<QTreeWidgetItem*> Treffer = {};
    QItemSelection Auswahl = {};

    bool Passt(const QTreeWidgetItem* k) const
    {
        return TreeBeschriftungPasst(k->text(0), Suchtext, GanzeBeschriftung, Praefix);
    }
};

void KnotenSuchen(TSuchlauf& L, QTreeWidgetItem* k, const QModelIndex& Index)
{
    const bool passt = L.Passt(k);
    if (passt) {
        L.Treffer.append(k);
        L.Auswahl.select(Index, Index);
    }
    if (L.Markieren)
        k->setData(0, AuswahlBildRolle, passt ? 1 : 0);
    for (int i = 0; i < k->childCount(); ++i)
        KnotenSuchen(L, k->child(i), L.Modell.index(i, 0, Index));
}

// The open matches none of whose ancestors is collapsed by the search (they all match): these
// keep their own state.
void OffeneTrefferMerken(const TSuchlauf& L, QTreeWidgetItem* k, QList<QTreeWidgetItem*>& Offen)
{
    if (!L.Passt(k))
        return;
    if (k->isExpanded())
        Offen.append(k);
    for (int i = 0; i < k->childCount(); ++i)
        OffeneTrefferMerken(L, k->child(i), Offen);
}

} // namespace

bool TreeSuchen(QTreeWidget* Baum, const QString& Suchtext, bool GanzeBeschriftung,
                const QString& Praefix, bool Mehrfachauswahl, bool Zeigen)
{
    const QString s = TreeSuchtext(Suchtext);
    if (!Baum || s.isEmpty() || Baum->topLevelItemCount() == 0)
        return false;

    Baum->setSelectionMode(Mehrfachauswahl ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
    Baum->setUpdatesEnabled(false);
    // Done on the whole tree at once, not node by node: each single change of a node's
    // selection or expansion makes the view search its rows, which grows with the square of a
    // large catalogue (more than half a second per keystroke at ten thousand works).
    Baum->clearSelection();
    TSuchlauf L{s, GanzeBeschriftung, Praefix, Zeigen, *Baum->model()};
    QList<QTreeWidgetItem*> Offen;
    if (Zeigen) {
        for (int i = 0; i < Baum->topLevelItemCount(); ++i)
            OffeneTrefferMerken(L, Baum->topLevelItem(i), Offen);
        // Every other node is collapsed; this also leaves the view's layout pending, so the
        // marks and expansions below cost no search of its rows each.
        Baum->collapseAll();
    }
    for (int i = 0; i < Baum->topLevelItemCount(); ++i)
        KnotenSuchen(L, Baum->topLevelItem(i), L.Modell.index(i, 0));
    if (Zeigen) {
        // A chain stops at the first open ancestor: its own ancestors were opened with it.
        for (QTreeWidgetItem* k : std::as_const(L.Treffer))
            for (QTreeWidgetItem* p = k->parent(); p && !p->isExpanded(); p = p->parent())
                p->setExpanded(true);
        for (QTreeWidgetItem* k : std::as_const(Offen))
            k->setExpanded(true);
        // Selected together; without multi-selection each selection replaces the one before,
        // so the last match stays selected.
        if (Mehrfachauswahl) {
            Baum->selectionModel()->select(L.Auswahl, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        } else if (!L.Treffer.isEmpty()) {
            L.Treffer.last()->setSelected(true);
            Baum->setCurrentItem(L.Treffer.last());
        }
        if (!L.Treffer.isEmpty())
            Baum->scrollToItem(L.Treffer.last());
    }
    Baum->setUpdatesEnabled(true);
    return !L.Treffer.isEmpty();
}

void TreeKnotenZeichnen(QTreeWidget* Baum)
{
    if (!Baum || dynamic_cast<FettAuswahlDelegate*>(Baum->itemDelegate()))
        return;
    Baum->setItemDelegate(new FettAuswahlDelegate(Baum));
}

} // namespace korv
