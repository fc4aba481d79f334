// Tree views: node lookup, search filter, parent captions, bold selected nodes.
#include "controls/Baeume.h"

#include "database/business/Arbeitsregeln.h"
#include "database/business/Baumspeicher.h"

#include "core/TextVergleich.h"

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
    for (int i = 0; i < Von->Anzahl(); ++i)
        KnotenEintragen(Von->Kind(i), new QTreeWidgetItem(Nach, QStringList{Von->Kind(i)->Text}));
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
    for (int i = 0; i < Text.Anzahl(); ++i)
        KnotenEintragen(Text.Knoten(i), new QTreeWidgetItem(&Baum, QStringList{Text.Knoten(i)->Text}));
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

void ZuklappenMitKindern(QTreeWidgetItem* k)
{
    for (int i = 0; i < k->childCount(); ++i)
        ZuklappenMitKindern(k->child(i));
    k->setExpanded(false);
}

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

bool TreeSuchen(QTreeWidget* Baum, const QString& Suchtext, bool GanzeBeschriftung,
                const QString& Praefix, bool Mehrfachauswahl, bool Zeigen)
{
    const QString s = TreeSuchtext(Suchtext);
    if (!Baum || s.isEmpty() || Baum->topLevelItemCount() == 0)
        return false;

    Baum->setSelectionMode(Mehrfachauswahl ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
    Baum->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> treffer;
    for (QTreeWidgetItem* k : AlleKnoten(Baum)) {
        k->setSelected(false);
        const bool passt = TreeBeschriftungPasst(k->text(0), s, GanzeBeschriftung, Praefix);
        if (!Zeigen) {
            if (passt)
                treffer.append(k);
            continue;
        }
        if (passt) {
            for (QTreeWidgetItem* p = k->parent(); p; p = p->parent())
                p->setExpanded(true);
            k->setData(0, AuswahlBildRolle, 1);
            treffer.append(k);
        } else {
            ZuklappenMitKindern(k);
            k->setData(0, AuswahlBildRolle, 0);
        }
    }
    if (Zeigen) {
        // Selected together; without multi-selection each selection replaces the one before,
        // so the last match stays selected.
        if (Mehrfachauswahl) {
            for (QTreeWidgetItem* k : treffer)
                k->setSelected(true);
        } else if (!treffer.isEmpty()) {
            treffer.last()->setSelected(true);
            Baum->setCurrentItem(treffer.last());
        }
        if (!treffer.isEmpty())
            Baum->scrollToItem(treffer.last());
    }
    Baum->setUpdatesEnabled(true);
    return !treffer.isEmpty();
}

void TreeKnotenZeichnen(QTreeWidget* Baum)
{
    if (!Baum || dynamic_cast<FettAuswahlDelegate*>(Baum->itemDelegate()))
        return;
    Baum->setItemDelegate(new FettAuswahlDelegate(Baum));
}

} // namespace korv
