/*
 * Edits the article groups in a list and arranges them in a tree; the trimmed group text is the
 * link between the two. A click in the list selects the node with that text, and a click on a node
 * moves the list to the matching row, loading all groups if it is not there. The handlers for new,
 * change and delete read the texts they need, let the base class save or delete, and only then
 * touch the tree, which BaumSpeichern stores. The numbered property edits and their check boxes
 * are found by object name.
 */
#include "masterdata/Artikelgruppen.h"

#include "controls/Baeume.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "database/business/Artikelstamm.h"
#include "database/business/Baumspeicher.h"
#include "controls/GridListen.h"
#include "database/queries/Stammdatenabfragen.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"

#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QQueue>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
constexpr TTabellenName Tabelle = tabelle::ARTIKELGRUPPEN;
const QString FeldTextArtikelgruppen = feld::AGR_Text;
} // namespace

TF_Artikelgruppen::TF_Artikelgruppen()
{
    ui.setupUi(this);
    BeschreibungLesen({.Tabellen = {KopfTabelle({.Tabelle = Tabelle,
                                                 .FocusControl = u"E_Text"_s,
                                                 .Vorsatz = u"Zusatz"_s})},
                       .Menue = {.Anlegen = true}});
    Menue = BeschriebenesMenue();
    BeschreibungAbschliessen();

    ui.TV->setToolTip(u"Ziehen Sie die Einträge mit der Maus an die gewünschte Position im "
                      u"Artikelgruppen-Baum\r\nKlick auf das Kreuz links zeigt die Untereinträge"_s);
    TreeKnotenZeichnen(ui.TV);
    // A tree that cannot be loaded is only logged, so the window still opens and the list can be
    // used.
    try {
        TreeViewAusBlobDivLaden(*ui.TV, BlobDivBaumArtikelgruppen);
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"Artikelgruppen-Baum: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    BaumSortieren();

    // The tree follows the list: it can be used exactly while the list can.
    ui.DBG_Artikelgruppen->installEventFilter(this);
    ui.TV->setEnabled(ui.DBG_Artikelgruppen->isEnabled());

    // A negative column is no cell and is ignored. Without a current group the tree keeps its
    // selection.
    connect(ui.DBG_Artikelgruppen, &TDBGrid_plus::ZellKlick, this, [this](int Spalte) {
        if (Spalte < 0)
            return;
        const QString Text = AktuellerText();
        if (!Text.isEmpty())
            KnotenWaehlen(Text);
    });
    connect(ui.TV, &QTreeWidget::itemClicked, this, [this] { TVClick(ui.TV); });
    connect(ui.TV, &TArtikelgruppenBaum::Abgelegt, this, [this] { BaumSpeichern(); });

    PM_TV = new QMenu(ui.TV);
    PM_TV->setObjectName(u"PM_TV"_s);
    MI_Vererben = PM_TV->addAction(u"Eigenschaften an untergeordnete Artikelgruppen vererben"_s);
    MI_Vererben->setObjectName(u"EigenschaftenanuntergeordneteArtikelgruppenvererben1"_s);
    // These are the window's own actions, so the tree menu runs the same code and shares their
    // enabled state.
    PM_TV->addAction(ui.A_Loeschen);
    PM_TV->addAction(ui.A_Neu);
    PM_TV->addAction(ui.A_Aendern);
    MI_Wurzelknoten = PM_TV->addAction(u"Position: Wurzelknoten"_s);
    MI_Wurzelknoten->setObjectName(u"PositionWurzelknoten1"_s);
    connect(MI_Vererben, &QAction::triggered, this, [this] {
        // With false, every marked property is offered, whether or not its mark was changed since
        // the record was loaded.
        const int n = Vererbung_Zusatzeigenschaften_Pruefen(false);
        if (n > 0) {
            AlleArtikelgruppenAnzeigen();
            ui::DialogService::information(MeldungMitWerten(
                u"In  @@  Fällen wurde eine Eigenschaft an eine untergeordnete Artikelgruppe vererbt."_s,
                QString::number(n)));
        }
    });
    connect(MI_Wurzelknoten, &QAction::triggered, this, [this] { KnotenAlsWurzel(); });
    ui.TV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.TV, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupZeigen(p); });

    for (int n = 1; n <= ZusatzAnzahl; ++n) {
        // The result is used without a null check, so the form needs an edit and both check boxes
        // for each number from 1 to ZusatzAnzahl.
        ui::ButtonedEdit* e = EigenschaftEdit(n);
        e->setRightButtonVisible(true);
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] {
            LookupZuControl(e, Kern().FormRecArr);
        });
        for (QCheckBox* b : {IstZahlBox(n), VererbenBox(n)})
            connect(b, &QCheckBox::clicked, this, [this, b] { Darf_CBzusatzEigenschaft_gechecktSein(b); });
    }
    connect(ui.B_ArtikelNullen, &QPushButton::clicked, this, [this] {
        // The edits have to be emptied first, because the call after the loop clears marks only
        // where it finds an empty edit.
        for (int n = 1; n <= ZusatzAnzahl; ++n)
            EigenschaftEdit(n)->clear();
        UeberfluessigeHaekchenEntfernen();
    });
}

TF_Artikelgruppen* TF_Artikelgruppen::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_Artikelgruppen>(FormImHintergrund);
}

ui::ButtonedEdit* TF_Artikelgruppen::EigenschaftEdit(int n) const
{
    return findChild<ui::ButtonedEdit*>(u"E_Zusatzeigenschaft%1"_s.arg(n));
}

QCheckBox* TF_Artikelgruppen::IstZahlBox(int n) const
{
    return findChild<QCheckBox*>(u"CB_Zusatzeigenschaft%1_IstZahl"_s.arg(n));
}

QCheckBox* TF_Artikelgruppen::VererbenBox(int n) const
{
    return findChild<QCheckBox*>(u"CB_Zusatzeigenschaft%1_Vererben"_s.arg(n));
}

// Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new value.
// The event is passed on to the base class, so the list still handles it.
bool TF_Artikelgruppen::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Objekt == ui.DBG_Artikelgruppen && Event->type() == QEvent::EnabledChange)
        ui.TV->setEnabled(ui.DBG_Artikelgruppen->isEnabled());
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

// Reads the current row of the list, not the edit, so during a change it still gives the stored
// text. A missing, closed or empty dataset gives an empty string, which the callers test for.
QString TF_Artikelgruppen::AktuellerText() const
{
    data::Dataset* q = Kern().Tabelle(Tabelle)->FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    return TextTrimmen(q->fieldByName(FeldTextArtikelgruppen)->asString());
}

bool TF_Artikelgruppen::KnotenWaehlen(const QString& Text)
{
    QTreeWidgetItem* k = nullptr;
    if (!TreeKnotenFinden(ui.TV, Text, QString(), k))
        return false;
    // Everything is collapsed first, so that only the path to the found node ends up open. Setting
    // the current item does not emit itemClicked, so this does not lead back into TVClick.
    ui.TV->collapseAll();
    for (QTreeWidgetItem* p = k->parent(); p; p = p->parent())
        p->setExpanded(true);
    ui.TV->setCurrentItem(k);
    ui.TV->scrollToItem(k);
    return true;
}

void TF_Artikelgruppen::BaumSpeichern()
{
    try {
        TreeViewInBlobDivSpeichern(*ui.TV, BlobDivBaumArtikelgruppen);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void TF_Artikelgruppen::BaumSortieren()
{
    ui.TV->sortItems(0, Qt::AscendingOrder);
}

void TF_Artikelgruppen::TVClick(QObject* Sender)
{
    QTreeWidgetItem* k = ui.TV->currentItem();
    if (!k || Sender == ui.DBG_Artikelgruppen)
        return;
    const QString Text = TextTrimmen(k->text(0));
    data::Dataset* q = Kopf().FDQ;
    auto Suchen = [&] {
        // The loop below runs up to recordCount(), so all rows are fetched first; otherwise a
        // group further down could be missed.
        q->fetchAll();
        const data::Field* f = q->findField(FeldTextArtikelgruppen);
        if (!f)
            return false;
        for (int z = 0; z < q->recordCount(); ++z)
            if (TextGleich(q->value(z, f->index()).toString(), Text))
                return q->moveTo(z + 1);
        return false;
    };
    if (!q->isOpen() || !Suchen()) {
        // The group is not in the current list: the list takes all groups.
        AlleZeilenAbfrage(q, Tabelle);
        q->close();
        q->open();
        // A node whose text has no row even among all groups ends here, with the full list left
        // open and the edits not refreshed.
        if (!Suchen())
            return;
    }
    ui.DBG_Artikelgruppen->setFocus();
    // As a click on the first column: another group may stand at the row just clicked.
    DBG_CellClick(Kopf(), 0);
    // The focus goes to the list for the simulated click and then back to the tree, where the user
    // clicked.
    ui.TV->setFocus();
}

void TF_Artikelgruppen::ArtikelgruppeZeigen(const QString& Artikelgruppe)
{
    const QString Text = TextTrimmen(Artikelgruppe);
    if (Text.isEmpty())
        return;
    TF_Artikelgruppen* f = Fensterzeigen(false);
    if (f->ZeigenVerweigert())
        return;
    data::Dataset* q = f->Kopf().FDQ;
    ArtikelgruppeMitTextAbfrage(q, Text);
    q->close();
    q->open();
    f->ui.DBG_Artikelgruppen->setFocus();
    f->DBG_CellClick(f->Kopf(), 0);
    f->KnotenWaehlen(Text);
}

void TF_Artikelgruppen::AlleArtikelgruppenAnzeigen()
{
    ui.Eschnellsuche->clear();
    ui.Eschnellsuche->setFocus();
    A_SuchenExecute(Kopf());
    A_SuchenExecute(Kopf());
}

QLineEdit* TF_Artikelgruppen::ZugehoerigesEditSuchen(const QObject* Sender) const
{
    if (!Sender)
        return nullptr;
    QString Name = Sender->objectName();
    // The search starts at index 3 to skip the underscore of the "CB_" prefix. In
    // "CB_Zusatzeigenschaft12_IstZahl" it finds the one at index 22; cutting there and replacing
    // "CB" with "E" gives "E_Zusatzeigenschaft12". A name without a second underscore is not cut.
    const int Strich = Name.indexOf(u'_', 3);
    if (Strich > 0)
        Name.truncate(Strich);
    Name = u"E"_s + Name.mid(2);
    return findChild<QLineEdit*>(Name);
}

void TF_Artikelgruppen::UeberfluessigeHaekchenEntfernen()
{
    for (int n = 1; n <= ZusatzAnzahl; ++n) {
        if (!TextTrimmen(EigenschaftEdit(n)->text()).isEmpty())
            continue;
        for (QCheckBox* b : {IstZahlBox(n), VererbenBox(n)}) {
            b->setChecked(false);
        }
    }
}

// Runs after a user's click and takes the mark back if the property has no name. setChecked() does
// not emit clicked, so the handler does not call itself.
void TF_Artikelgruppen::Darf_CBzusatzEigenschaft_gechecktSein(QCheckBox* Box)
{
    QLineEdit* e = ZugehoerigesEditSuchen(Box);
    if (e && TextTrimmen(e->text()).isEmpty())
        Box->setChecked(false);
    LogZeileSchreiben(u"Checkbox: "_s + Box->objectName() + u"  edit: "_s + (e ? e->objectName() : QString()),
                      true, 1);
}

TErbschaft TF_Artikelgruppen::ErbschaftLesen() const
{
    TErbschaft E;
    for (int n = 1; n <= ZusatzAnzahl; ++n) {
        // Properties count from 1, the arrays from 0: property 1 goes to index 0, property 12 to
        // index 11. ZusatzAnzahl must therefore not exceed the 12 places in TErbschaft.
        E.Eigenschaft[n - 1] = EigenschaftEdit(n)->text();
        E.Vererben[n - 1] = VererbenBox(n)->isChecked();
        E.NurZahlen[n - 1] = IstZahlBox(n)->isChecked();
    }
    return E;
}

void TF_Artikelgruppen::ErbschaftSchreiben(const TErbschaft& E)
{
    for (int n = 1; n <= ZusatzAnzahl; ++n) {
        EigenschaftEdit(n)->setText(E.Eigenschaft[n - 1]);
        VererbenBox(n)->setChecked(E.Vererben[n - 1]);
        IstZahlBox(n)->setChecked(E.NurZahlen[n - 1]);
    }
}

void TF_Artikelgruppen::A_NeuExecute(TDatenfensterTabelle& T)
{
    if (&T != &Kopf()) {
        TDatenfensterForm::A_NeuExecute(T);
        return;
    }
    // The same action starts and saves a new group. If T.AQ is already AQ_Neu on entry, this call
    // is the saving one; the first call only remembers the definitions, as the base class may
    // change the edits.
    const bool Speichern = T.AQ == AQ_Neu;
    TErbschaft Erbe;
    if (Speichern)
        UeberfluessigeHaekchenEntfernen();
    else
        Erbe = ErbschaftLesen();
    const QString Vorher = AktuellerText();
    const QString NeuerText = TextTrimmen(ui.E_Text->text());
    TDatenfensterForm::A_NeuExecute(T);
    // Still in AQ_Neu after a saving call means the group was not saved, so no node is added.
    // After the first call the remembered definitions are written into the edits.
    if (T.AQ == AQ_Neu) {
        // A new group starts with the definitions of the group that was selected.
        if (!Speichern)
            ErbschaftSchreiben(Erbe);
        return;
    }
    if (!Speichern || NeuerText.isEmpty() || TextGleich(NeuerText, Vorher))
        return;
    auto* Knoten = new QTreeWidgetItem(QStringList{NeuerText});
    QTreeWidgetItem* Eltern = nullptr;
    // The new group goes below the one that was current in the list before saving, or to the top
    // level if there was none or it has no node.
    if (!Vorher.isEmpty() && TreeKnotenFinden(ui.TV, Vorher, QString(), Eltern))
        Eltern->addChild(Knoten);
    else
        ui.TV->addTopLevelItem(Knoten);
    BaumSortieren();
    BaumSpeichern();
    KnotenWaehlen(NeuerText);
}

void TF_Artikelgruppen::A_AendernExecute(TDatenfensterTabelle& T)
{
    if (&T != &Kopf()) {
        TDatenfensterForm::A_AendernExecute(T);
        return;
    }
    int Vererbt = 0;
    if (T.AQ == AQ_Aendern) {
        // Must run before the base class call, while the edits and marks still hold the user's
        // input and the window is still in change mode.
        Vererbt = Vererbung_Zusatzeigenschaften_Pruefen(true);
        UeberfluessigeHaekchenEntfernen();
    }
    const QString Alt = AktuellerText();
    const QString Neu = TextTrimmen(ui.E_Text->text());
    TDatenfensterForm::A_AendernExecute(T);
    if (T.AQ == AQ_Aendern)
        return;
    // The comparison is exact, so a change from "schrauben" to "Schrauben" also reaches the node.
    // If the node kept the old text, it would lose its link to the row.
    if (!Alt.isEmpty() && !Neu.isEmpty() && Alt != Neu) {
        QTreeWidgetItem* k = nullptr;
        if (TreeKnotenFinden(ui.TV, Alt, QString(), k)) {
            k->setText(0, Neu);
            BaumSortieren();
            BaumSpeichern();
            KnotenWaehlen(Neu);
        } else {
            ui::DialogService::information(u"Eintrag: "_s + Alt + u"  nicht gefunden"_s);
        }
    }
    if (Vererbt > 0) {
        AlleArtikelgruppenAnzeigen();
        KnotenWaehlen(Neu);
        ui::DialogService::information(MeldungMitWerten(
            u"In  @@  Fällen wurde eine Eigenschaft an eine untergeordnete Artikelgruppe vererbt."_s,
            QString::number(Vererbt)));
    }
}

void TF_Artikelgruppen::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    if (&T != &Kopf()) {
        TDatenfensterForm::A_LoeschenExecute(T);
        return;
    }
    const QString Text = AktuellerText();
    QTreeWidgetItem* k = nullptr;
    const bool ImBaum = !Text.isEmpty() && TreeKnotenFinden(ui.TV, Text, QString(), k);
    // Deleting a tree item also deletes its children, so a group with groups below it is refused
    // before the database is touched.
    if (ImBaum && k->childCount() > 0) {
        ui::DialogService::information(MeldungMitWerten(
            u"Der Eintrag  @@  hat untergeordnete Einträge und kann deshalb nicht gelöscht werden."_s,
            k->text(0)));
        return;
    }
    TDatenfensterForm::A_LoeschenExecute(T);
    if (Text.isEmpty() || DatensatzVorhanden_1Feld(FeldTextArtikelgruppen, Text))
        return; // not deleted: declined, or kept by articles of the group
    if (ImBaum) {
        // The QTreeWidgetItem destructor takes the node out of the tree, so the tree can be stored
        // right afterwards.
        delete k;
        BaumSpeichern();
    }
}

// Names and marks come from the edits, the receiving groups from the tree's current node, so both
// must stand on the same group. Each property is asked about separately, with No as the default.
// The result counts one per group and property: two properties handed to three groups give 6.
int TF_Artikelgruppen::Vererbung_Zusatzeigenschaften_Pruefen(bool NurWennGeaendert)
{
    int Summe = 0;
    QTreeWidgetItem* Start = ui.TV->currentItem();
    for (int n = 1; n <= ZusatzAnzahl; ++n) {
        QCheckBox* b = VererbenBox(n);
        if (!b || !b->isChecked())
            continue;
        if (NurWennGeaendert && !CheckBoxGeaendert(Kern().FormRecArr, b))
            continue;
        if (!Start)
            continue;
        const QString Name = TextTrimmen(EigenschaftEdit(n)->text());
        // The selected node and every node below it, level by level.
        QStringList Texte;
        // The queue makes this a walk by levels with the start node first. A node with two
        // children, one of which has a child itself, gives four texts; mid(1) below then leaves
        // the three receivers.
        QQueue<QTreeWidgetItem*> Offen;
        Offen.enqueue(Start);
        while (!Offen.isEmpty()) {
            QTreeWidgetItem* k = Offen.dequeue();
            Texte << TextTrimmen(k->text(0));
            for (int i = 0; i < k->childCount(); ++i)
                Offen.enqueue(k->child(i));
        }
        if (Texte.size() < 2)
            continue;
        const auto Antwort = ui::DialogService::ask(
            MeldungMitWerten(u"Sollen nun alle der Artikelgruppe  @@  untergeordneten Artikelgruppen an "
                             u"Position  @@  die Eigenschaft \"@@\" erhalten?"_s,
                             Texte.first(), QString::number(n), Name),
            ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {}, ui::DialogButton::No);
        if (Antwort != ui::DialogButton::Yes)
            continue;
        // The selected group itself is saved by the window; only the groups below are written here.
        EigenschaftAnGruppenVererben(Texte.mid(1), n, Name, IstZahlBox(n)->isChecked());
        Summe += int(Texte.size()) - 1;
    }
    return Summe;
}

void TF_Artikelgruppen::KnotenAlsWurzel()
{
    QTreeWidgetItem* k = ui.TV->currentItem();
    if (!k || !k->parent())
        return;
    // A null parent stands for the top level. The current item is set again at the end, so the
    // moved node stays selected after the sorting.
    TArtikelgruppenBaum::KnotenVerschieben(k, nullptr);
    BaumSortieren();
    BaumSpeichern();
    ui.TV->setCurrentItem(k);
}

void TF_Artikelgruppen::PopupZeigen(const QPoint& Pos)
{
    // A right click first selects the node under the mouse and moves the list to it, so that the
    // menu actions work on that group. On empty space the previous selection stays.
    if (QTreeWidgetItem* k = ui.TV->itemAt(Pos)) {
        ui.TV->setCurrentItem(k);
        TVClick(ui.TV);
    }
    QTreeWidgetItem* k = ui.TV->currentItem();
    MI_Vererben->setEnabled(ui.TV->topLevelItemCount() > 0 && k && k->childCount() > 0);
    // The position is relative to the viewport, not to the whole widget, so it must be mapped
    // through the viewport.
    PM_TV->popup(ui.TV->viewport()->mapToGlobal(Pos));
}

} // namespace korv
