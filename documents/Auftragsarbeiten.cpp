/*
 * Connects the labour list, its edits and the catalogue tree of one workshop document window. The
 * constructor looks the controls up by name and puts its own handlers in place of the window's
 * new, change and delete actions. Each handler calls the window's shared command itself and finds
 * out afterwards whether a line was really saved or deleted. If so, the catalogue's rules run on
 * the document and the head and lines are shown again from the database. A flag notes that the
 * document or its construction types changed, and the tree is cut again when the next new line or
 * change begins.
 */
#include "documents/Auftragsarbeiten.h"

#include "controls/Baeume.h"
#include "controls/Zeitdauer.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/binding/DatControlRec.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Baumspeicher.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/datenfenster/Feldwerte.h"
#include "documents/WerkstattbelegFenster.h"
#include "masterdata/Arbeitswerte.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

TArbeitsseite::TArbeitsseite(TWerkstattbelegFenster& Fenster) : QObject(&Fenster), F_(Fenster)
{
    const TWerkstattbelegNamen& N = F_.Namen();
    const bool Auftrag = N.Art == TBelegArt::Auftrag;
    // The start of the labour edits' object names. Edit("Text") appends the rest and searches the
    // window for the result, so this must be set before the first call of Edit below.
    Vorsatz_ = u"E_"_s + N.ArbeitenVorsatz;
    // Either lookup can yield null when the window has no such control, so each use of the tree
    // and the grids tests it first.
    Baum_ = F_.findChild<QTreeWidget*>(Auftrag ? u"TV_WSAA"_s : u"TV_AngebotArbeiten"_s);
    Grid_ = F_.findChild<TDBGrid_plus*>(u"DBG_"_s + N.NamensTeil + u"Arbeiten"_s);
    KopfGrid_ = F_.findChild<TDBGrid_plus*>(u"DBG_"_s + N.NamensTeil);
    TDatenfensterTabelle& T = Arbeiten();

    // The labour list's new, change and delete do the page's part around the shared action: the
    // page's handlers take the actions' place.
    const struct {
        TAktionsRolle Rolle;
        void (TArbeitsseite::*Handler)();
    } Rollen[] = {{TAktionsRolle::Neu, &TArbeitsseite::NeuAusfuehren},
                  {TAktionsRolle::Aendern, &TArbeitsseite::AendernAusfuehren},
                  {TAktionsRolle::Loeschen, &TArbeitsseite::LoeschenAusfuehren}};
    for (const auto& r : Rollen)
        if (QAction* a = F_.Aktion(T, r.Rolle)) {
            // Takes the window off the action's signal. The handlers call the shared command
            // themselves, so with the old connection left in place one click would run it twice.
            QObject::disconnect(a, &QAction::triggered, &F_, nullptr);
            connect(a, &QAction::triggered, this, r.Handler);
        }

    if (Baum_) {
        Baum_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        Baum_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Baum_->setContextMenuPolicy(Qt::CustomContextMenu);
        Baum_->setToolTip(u"Klick auf das Kreuz links zeigt die Untereinträge\r\nNeueintrag in "_s
                          + (Auftrag ? u"Auftrags"_s : u"Angebots"_s)
                          + u"-Arbeiten über Doppelklick oder Rechte Maustaste"_s);
        TreeKnotenZeichnen(Baum_);
        Menue_ = new QMenu(Baum_);
        Menue_->setObjectName(u"PM_WS_Arbeiten"_s);
        connect(Menue_->addAction(u"Dem Auftrag neu hinzufügen"_s), &QAction::triggered, this,
                [this] { NeuHinzufuegen(); });
        if (Auftrag)
            connect(Menue_->addAction(u"In den Arbeitswerten bearbeiten"_s), &QAction::triggered, this, [this] {
                if (QTreeWidgetItem* k = GewaehlterKnoten())
                    TF_WerkstattAW::ArbeitZeigen(k->text(0));
            });
        connect(Baum_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { KnotenUebernehmen(); });
        // Only a leaf becomes a new line; on a node with children a double click keeps the tree's
        // own behaviour of opening and closing it.
        connect(Baum_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* k, int) {
            if (k && k->childCount() == 0)
                NeuHinzufuegen();
        });
        connect(Baum_, &QWidget::customContextMenuRequested, this, [this, Auftrag](const QPoint& p) {
            // A right click selects the node under the mouse; the order's page takes it at once.
            if (QTreeWidgetItem* k = Baum_->itemAt(p)) {
                // Extended selection allows several selected nodes, so the old ones are dropped
                // first and the menu's commands act on the node under the mouse.
                Baum_->clearSelection();
                Baum_->setCurrentItem(k);
                k->setSelected(true);
                if (Auftrag)
                    KnotenUebernehmen();
            }
            Menue_->popup(Baum_->viewport()->mapToGlobal(p));
        });
    }

    if (auto* Text = qobject_cast<ui::ButtonedEdit*>(Edit("Text"))) {
        Text->setRightButtonVisible(true);
        Text->setToolTip(u"Selbst formulierte Arbeit eingeben oder den Arbeitsbaum (per Suchbutton dieses "
                         u"Feldes) nach diesem Text filtern"_s);
        connect(Text, &ui::ButtonedEdit::rightButtonClicked, this,
                [this, Text] { BaumSuchen(Text->text(), false, true); });
        // eventFilter waits for this edit to lose the focus and then gives a freely typed work its
        // default time.
        Text->installEventFilter(this);
    }
    if (auto* cb = F_.findChild<QCheckBox*>(u"CB_"_s + N.ArbeitenVorsatz + u"InfoBeachten"_s))
        cb->setToolTip(u"Hier kann man den Hinweis geben, dass für diese Arbeit weitere Text-Infos vorhanden sind."_s);
    if (auto* cb = F_.findChild<QCheckBox*>(u"CB_WSAA_erledigt"_s))
        cb->setToolTip(u"Falls der Auftrag nicht \"in einem Rutsch\" erledigt wird, kann man hier dem nächsten "
                       u"Monteur mitteilen, welche Arbeit bereits erledigt ist."_s);

    // The duration in its four edits: minutes and hours typed give the seconds, seconds changed
    // (typed, taken from the catalogue or shown from a row) give the others.
    QLineEdit* Sek = Edit("Sekunden");
    QLineEdit* Min = Edit("Minuten");
    QLineEdit* Std = Edit("Stunden");
    QLineEdit* HMS = Edit("HundMin");
    if (Sek && Min && Std && HMS) {
        for (QLineEdit* e : {Min, Std})
            TastenfilterSetzen(e, TasteNurDezimalzahl, true);
        auto Abgleichen = [Sek, Min, Std, HMS](QLineEdit* Sender) {
            ZeitdauerEditsAbgleichen(Sender, Sek, Min, Std, HMS, true);
        };
        // textEdited reports only the user's typing, not setText. The values the comparison writes
        // into the other edits therefore do not start it again from here.
        connect(Min, &QLineEdit::textEdited, this, [Abgleichen, Min] { Abgleichen(Min); });
        connect(Std, &QLineEdit::textEdited, this, [Abgleichen, Std] {
            Abgleichen(Std);
            Std->end(false);
        });
        // textChanged also reports setText, which is how a time from the catalogue reaches the
        // other edits. While minutes or hours have the focus this way is shut, or the seconds just
        // worked out would rewrite the field being typed in.
        connect(Sek, &QLineEdit::textChanged, this, [Sek, Min, Std, HMS] {
            if (!Min->hasFocus() && !Std->hasFocus())
                ZeitdauerEditsAbgleichen(Sek, Sek, Min, Std, HMS, false);
        });
        HMS->setReadOnly(true);
    }

    // A row clicked in the labour list shows its work in the catalogue.
    if (Grid_)
        connect(Grid_, &TDBGrid_plus::ZellKlick, this, [this] {
            // Without the focus on the list the click did not come from a user working in it, and
            // the tree stays as it is.
            if (!Grid_->hasFocus() || !Baum_)
                return;
            if (const QString t = ZeilenText(); !t.isEmpty())
                BaumSuchen(t, true, false);
        });
    // Another document, or other construction types: the tree is cut again before the next line.
    if (KopfGrid_)
        connect(KopfGrid_, &TDBGrid_plus::ZellKlick, this, [this] { BauartGeaendert_ = true; });
    for (const char* n : {"Cob_ObjektBauart1", "Cob_ObjektBauart2", "Cob_ObjektBauart3"})
        if (auto* c = F_.findChild<QComboBox*>(QString::fromLatin1(n)))
            connect(c, &QComboBox::currentTextChanged, this, [this] { BauartGeaendert_ = true; });
}

TDatenfensterTabelle& TArbeitsseite::Arbeiten() const
{
    return *F_.Kern().Tabelle(F_.Namen().Arbeiten);
}

// Returns null when the window has no edit of that name; callers test the result before use.
QLineEdit* TArbeitsseite::Edit(const char* Rest) const
{
    return F_.findChild<QLineEdit*>(Vorsatz_ + QString::fromLatin1(Rest));
}

// A head row without a key gives 0, which RegelnAusfuehren takes as no document.
qint64 TArbeitsseite::BelegID() const
{
    const QVariant v = ZeilenWert(F_.Kern().Tabelle(F_.Namen().Kopf)->FDQ, F_.Namen().Praefix + u"ID"_s);
    return v.isNull() ? 0 : v.toLongLong();
}

QString TArbeitsseite::ZeilenText() const
{
    return ZeilenWert(Arbeiten().FDQ, F_.Namen().ArbeitenPraefix + u"Text"_s).toString();
}

// Reads the dataset's current row, so the value has to be fetched before a command that moves or
// removes that row.
qint64 TArbeitsseite::ZeilenNummer() const
{
    return ZeilenWert(Arbeiten().FDQ, F_.Namen().ArbeitenPraefix + u"Zeile"_s).toLongLong();
}

// The current node counts only while it is also selected, because clearing a selection leaves the
// current node standing. Otherwise the first selected node is taken, and null means that nothing
// is selected.
QTreeWidgetItem* TArbeitsseite::GewaehlterKnoten() const
{
    if (!Baum_)
        return nullptr;
    if (QTreeWidgetItem* k = Baum_->currentItem(); k && k->isSelected())
        return k;
    const QList<QTreeWidgetItem*> s = Baum_->selectedItems();
    return s.isEmpty() ? nullptr : s.first();
}

void TArbeitsseite::BaumSuchen(const QString& Text, bool GanzeBeschriftung, bool Mehrfach)
{
    if (Baum_)
        TreeSuchen(Baum_, Text, GanzeBeschriftung, QString(), Mehrfach, true);
}

void TArbeitsseite::AnBauartAnpassen()
{
    if (!Baum_)
        return;
    auto Bauart = [this](const char* n) {
        const auto* c = F_.findChild<QComboBox*>(QString::fromLatin1(n));
        return c ? c->currentText() : QString();
    };
    try {
        // The tree is loaded and cut in memory and reaches the widget last, so an error while
        // reading leaves the shown tree untouched. A construction type box that is not there
        // counts as an empty text.
        TTextBaum b;
        TreeViewAusBlobDivLaden(b, BlobDivBaumWSAW);
        ArbeitenAnBauartAnpassen(b, ArbeitsKatalogLesen(), Bauart("Cob_ObjektBauart1"), Bauart("Cob_ObjektBauart2"),
                                 Bauart("Cob_ObjektBauart3"));
        BaumInWidget(b, *Baum_);
    } catch (const std::exception& e) {
        LogFehlerSchreiben(F_.objectName() + u" Arbeiten an Bauart anpassen: "_s + QString::fromUtf8(e.what()), true);
    }
    // Reset after a failure too: the next attempt comes with the next change of document or
    // construction type, not with every new line.
    BauartGeaendert_ = false;
}

// The node's caption is the key into the catalogue. No match opens the catalogue window, several
// are reported and the first is used, and a work without a time changes nothing. What is left
// fills the edits and then the three levels.
void TArbeitsseite::KnotenUebernehmen()
{
    QTreeWidgetItem* k = GewaehlterKnoten();
    if (!Baum_ || Baum_->topLevelItemCount() == 0 || !k)
        return;
    const QString Text = k->text(0);
    QList<TKatalogArbeit> Treffer;
    try {
        Treffer = KatalogArbeitenZuText(Text);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    if (Treffer.isEmpty()) {
        // A node without its work: the catalogue window shows it to be mended, and the tree is
        // read again as that window may have changed it.
        TF_WerkstattAW::ArbeitZeigen(Text);
        try {
            TreeViewAusBlobDivLaden(*Baum_, BlobDivBaumWSAW);
        } catch (const std::exception& e) {
            LogFehlerSchreiben(F_.objectName() + u" Arbeitsbaum: "_s + QString::fromUtf8(e.what()), true);
        }
        F_.raise();
        F_.activateWindow();
        return;
    }
    if (Treffer.size() > 1)
        ui::DialogService::information(MeldungMitWerten(
            u"Den Eintrag  \"@@\"  gibt es  @@ mal in den Arbeitswerten. Prüfen Sie bitte die Datensätze im "
            u"Fenster \"Arbeitswerte\"."_s,
            Text, QString::number(Treffer.size())));
    const TKatalogArbeit& a = Treffer.first();
    // Tests whether a time is stored at all. A stored 0 passes here and is shown, but
    // NeuAusfuehren refuses to save a new line with it.
    if (!a.Sekunden)
        return;
    TDatenfensterTabelle& T = Arbeiten();
    // Decides below whether the values count as input: only in a new line are they recorded as
    // changes.
    const bool Neu = T.AQ == AQ_Neu;
    {
        // Outside a new line the values are only shown: a click in the catalogue changes no line.
        std::optional<TWertAnzeige> Anzeige;
        if (!Neu)
            Anzeige.emplace();
        // Setting the seconds fires their textChanged, which fills minutes, hours and the h:min
        // display, so those edits are not written here.
        if (QLineEdit* e = Edit("Sekunden"))
            e->setText(QString::number(*a.Sekunden));
        if (QLineEdit* e = Edit("Text"))
            e->setText(Text);
        // A work without its own rate empties the edit, as the fixed price below does; otherwise
        // the value of the node taken before would stay and be saved with this work.
        if (QLineEdit* e = Edit("Hebesatz"))
            e->setText(a.Hebesatz ? QString::number(*a.Hebesatz) : QString());
        if (QLineEdit* e = Edit("Festpreis"))
            e->setText(a.Festpreis ? FloatZuText(0, 2, *a.Festpreis) : QString());
    }
    const data::Dataset* q = T.FDQ;
    // The levels belong to a row. Outside a new line an empty or closed list has none to show them
    // for.
    if (!Neu && (!q || !q->isOpen() || q->isEmpty()))
        return;
    KnotenEbenenSetzen(k, Neu);
}

void TArbeitsseite::KnotenEbenenSetzen(const QTreeWidgetItem* Knoten, bool Geaendert)
{
    // The root's caption is the first level, its child the second; every ancestor below goes to
    // the third, which so ends with the parent's caption.
    QStringList Vorfahren;
    // Walks up from the parent and puts each caption in front, so the list runs from the root down
    // and leaves the node itself out.
    for (const QTreeWidgetItem* p = Knoten->parent(); p; p = p->parent())
        Vorfahren.prepend(p->text(0));
    QString Ebene[3];
    // With ancestors A, B, C and D the index runs from 0 to 3 and the targets are 0, 1, 2 and 2: D
    // overwrites C and the levels are A, B, D. A node directly below the root A gives A and two
    // empty levels, a root gives three empty ones.
    for (qsizetype i = 0; i < Vorfahren.size(); ++i)
        Ebene[std::min<qsizetype>(i, 2)] = Vorfahren.at(i);
    const QString A = F_.Namen().ArbeitenPraefix;
    // All three levels are written each time, empty ones as null, so that no level of a node taken
    // earlier remains.
    for (int i = 0; i < 3; ++i)
        ControlRecWertSetzen(F_.Kern().FormRecArr, A + u"Ebene"_s + QString::number(i + 1),
                             Ebene[i].isEmpty() ? QVariant() : QVariant(Ebene[i]), Geaendert);
}

// Makes a line in one go by triggering the same action twice: the first time opens the new line,
// the second saves it. In between KnotenUebernehmen fills the edits, which it records only because
// the line is already new.
void TArbeitsseite::NeuHinzufuegen()
{
    TDatenfensterTabelle& T = Arbeiten();
    QAction* Neu = F_.Aktion(T, TAktionsRolle::Neu);
    if (!Neu || !GewaehlterKnoten())
        return;
    Neu->trigger();
    if (T.AQ != AQ_Neu)
        return;
    KnotenUebernehmen();
    Neu->trigger();
    // The save can be refused, for instance for a work already in the document or one without a
    // time. The half-made line is then cancelled, so that the command never leaves an open input
    // behind.
    if (T.AQ != AQ_ohneZiel)
        F_.A_AbbrechenExecute(T);
    if (Grid_) {
        Grid_->setFocus();
        F_.DBG_CellClick(T, 0);
    }
}

// One action with two meanings. While a line is new the press means save, and the text and the
// time are checked first; otherwise it begins a new line, before which the tree is cut if needed.
void TArbeitsseite::NeuAusfuehren()
{
    TDatenfensterTabelle& T = Arbeiten();
    const TActionQuelle Vorher = T.AQ;
    QLineEdit* TextEdit = Edit("Text");
    // Read before the shared command runs, because the edits may show another row afterwards and
    // the text is needed to find the saved line.
    const QString Text = TextEdit ? TextTrimmen(TextEdit->text()) : QString();
    if (Vorher == AQ_Neu) {
        // A work stands once in a document, and each line needs its time.
        try {
            // Both texts are trimmed, so spaces around a work do not make it a different one, but
            // upper and lower case do. If the lines cannot be read, nothing is saved.
            for (const TAuftragsArbeit& z : ArbeitszeilenLesen(F_.Namen().Art, BelegID()))
                if (TextTrimmen(z.Text) == Text) {
                    ui::DialogService::information(
                        MeldungMitWerten(u"Die Arbeit \"@@\" ist in diesem Auftrag bereits in Zeile @@ vorhanden."_s,
                                         Text, QString::number(z.Zeile)));
                    return;
                }
        } catch (const std::exception& e) {
            ui::DialogService::error(QString::fromUtf8(e.what()));
            return;
        }
        QLineEdit* Sek = Edit("Sekunden");
        bool ok = false;
        const qint64 Sekunden = Sek ? TextTrimmen(Sek->text()).toLongLong(&ok) : 0;
        // An empty edit, a text such as "12,5" or a missing edit leaves ok false and is treated
        // like 0: the line stays open and the cursor goes to the minutes.
        if (!ok || Sekunden == 0) {
            ui::DialogService::information(
                MeldungMitWerten(u"Es fehlen notwendige Angaben:\r\n@@ "_s, u"Geplante Arbeitszeit"_s));
            if (QLineEdit* m = Edit("Minuten"))
                m->setFocus();
            return;
        }
    } else if (BauartGeaendert_ && Baum_) {
        // The tree fits the bicycle before the line is taken from it; the node chosen stays chosen.
        const QTreeWidgetItem* k = GewaehlterKnoten();
        // The caption is copied because cutting the tree fills it anew, after which k must not be
        // used; the node is found again by its text.
        const QString Gewaehlt = k ? k->text(0) : QString();
        AnBauartAnpassen();
        if (!Gewaehlt.isEmpty()) {
            BaumSuchen(Gewaehlt, true, true);
            KnotenUebernehmen();
        }
    }
    F_.A_NeuExecute(T);
    // Leaving the new state is the sign that the command went through. If the line is still new
    // the rules must not run, as they would work on a document without it.
    if (Vorher == AQ_Neu && T.AQ != AQ_Neu) {
        if (F_.Namen().Art == TBelegArt::Auftrag)
            LogZeileSchreiben(u"A_neu_ArbeitExecute"_s, true, 1);
        qint64 Zeile = 0;
        try {
            // The line's number is looked up by its text, which the check before the save has kept
            // unique in the document. Without a match it stays 0.
            for (const TAuftragsArbeit& z : ArbeitszeilenLesen(F_.Namen().Art, BelegID()))
                if (TextTrimmen(z.Text) == Text)
                    Zeile = z.Zeile;
        } catch (const std::exception& e) {
            ui::DialogService::error(QString::fromUtf8(e.what()));
            return;
        }
        RegelnAusfuehren(true, Text, Zeile);
    }
}

// Works like the new action: the first press opens the row for change, the second saves it, and
// the move out of AQ_Aendern starts the rules. Text and number then come from the row itself.
void TArbeitsseite::AendernAusfuehren()
{
    TDatenfensterTabelle& T = Arbeiten();
    const TActionQuelle Vorher = T.AQ;
    // Only when a change begins, not at its save, so that the tree is not rebuilt between the
    // input and its storing.
    if (Vorher != AQ_Aendern && BauartGeaendert_)
        AnBauartAnpassen();
    F_.A_AendernExecute(T);
    if (Vorher == AQ_Aendern && T.AQ != AQ_Aendern) {
        if (F_.Namen().Art == TBelegArt::Auftrag)
            LogZeileSchreiben(u"A_Aendern_ArbeitExecute"_s, true, 1);
        RegelnAusfuehren(true, ZeilenText(), ZeilenNummer());
    }
}

void TArbeitsseite::LoeschenAusfuehren()
{
    TDatenfensterTabelle& T = Arbeiten();
    // Document and line number are noted before the deletion; afterwards the list stands on a
    // different row or on none.
    const qint64 ID = BelegID();
    const qint64 Zeile = ZeilenNummer();
    F_.A_LoeschenExecute(T);
    // Whether the line went (the user may have declined).
    try {
        // The database is asked instead of the list: if the number is still among the lines
        // nothing was deleted, and the rules are left out.
        for (const TAuftragsArbeit& z : ArbeitszeilenLesen(F_.Namen().Art, ID))
            if (z.Zeile == Zeile)
                return;
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // The line is gone, so the rules get no text and no number, only the document and the
    // occasion.
    RegelnAusfuehren(false, {}, 0);
}

void TArbeitsseite::RegelnAusfuehren(bool Gespeichert, const QString& Text, qint64 Zeile)
{
    const qint64 ID = BelegID();
    if (ID <= 0)
        return;
    try {
        ArbeitsregelnAusfuehren(F_.Namen().Art, ID, Gespeichert ? TArbeitsAnlass::Gespeichert : TArbeitsAnlass::Geloescht,
                                Text, Zeile);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
    // Also after an error in the rules, so that the page shows what the database holds at that
    // point.
    Auffrischen();
}

void TArbeitsseite::Auffrischen()
{
    // The rules wrote past the list: the head row is read again (its totals with it), and its
    // click shows the lines as they are now.
    TDatenfensterTabelle& K = F_.Kopf();
    if (K.FDQ && K.FDQ->isOpen() && !K.FDQ->isEmpty()) {
        // A failed refresh is only logged; the lines are still shown again below with the head row
        // as it was.
        try {
            K.FDQ->refreshRecord();
        } catch (const std::exception& e) {
            LogFehlerSchreiben(F_.objectName() + u" Kopf auffrischen: "_s + QString::fromUtf8(e.what()), true);
        }
    }
    if (KopfGrid_)
        KopfGrid_->setFocus();
    F_.DBG_CellClick(K, 0);
    if (Grid_)
        Grid_->setFocus();
}

// Steps in only when a work is typed and the seconds are empty, unreadable or 0, so a time already
// entered or taken from the catalogue is kept.
void TArbeitsseite::FreieArbeitMinuten()
{
    QLineEdit* Text = Edit("Text");
    QLineEdit* Sek = Edit("Sekunden");
    if (!Text || !Sek || TextLeer(Text->text()))
        return;
    bool ok = false;
    const qint64 Sekunden = TextTrimmen(Sek->text()).toLongLong(&ok);
    if (ok && Sekunden != 0)
        return;
    QVariant Minuten;
    if (!EinstellungLesen(u"Basis"_s, u"Basis_WSA_MinutenFreiFormulierteArbeit"_s, Minuten))
        return;
    bool ganz = false;
    // The setting must be a whole number of minutes: 15 gives 900 seconds, while an empty or other
    // text leaves the edit alone.
    const qint64 m = TextTrimmen(Minuten.toString()).toLongLong(&ganz);
    if (ganz)
        Sek->setText(QString::number(m * 60));
}

bool TArbeitsseite::eventFilter(QObject* Objekt, QEvent* Event)
{
    // The event type is tested first, so the search for the edit by name runs only when a focus is
    // lost and not for each event. The event itself is passed on, as the edit still needs it.
    if (Event->type() == QEvent::FocusOut && Objekt == Edit("Text"))
        FreieArbeitMinuten();
    return QObject::eventFilter(Objekt, Event);
}

} // namespace korv
