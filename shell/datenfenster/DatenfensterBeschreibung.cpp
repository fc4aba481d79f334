// The base window's reading of a window's description: what a window's constructor did by hand
// (tables, actions and buttons, bindings, lists, menu, the closing sequence) done from the data.
#include "shell/datenfenster/DatenfensterForm.h"

#include "controls/ControlAdapter.h"
#include "controls/GridListen.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/einstellungen/Filterbuttons.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Rechenfelder.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/CheckListBox.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/KinderNachNamen.h"
#include "shell/datenfenster/Rollbereich.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Keeps the list to the columns at every opening of its query. The grid's columns are built anew
// only when one of them changed, as that drops the widths the user gave them.
void SpaltenFesthalten(QObject* Kontext, data::Dataset* Q, TDBGrid_plus* Grid, const QStringList& Spalten)
{
    QPointer<TDBGrid_plus> grid = Grid;
    QObject::connect(Q, &data::Dataset::afterOpen, Kontext, [Q, grid, Spalten] {
        bool geaendert = false;
        for (int i = 0; i < Q->fieldCount(); ++i) {
            data::Field* f = Q->field(i);
            const bool sichtbar = Spalten.contains(f->fieldName(), Qt::CaseInsensitive);
            geaendert = geaendert || f->visible() != sichtbar;
            f->setVisible(sichtbar);
        }
        if (geaendert && grid)
            if (data::DatasetModel* m = grid->Modell())
                m->refreshColumns();
    });
}

// Runs a filter button's stored definition when the mouse button is released over it: the left
// button the definition alone, the right one with the choice of one value. A release away from
// the button is a click given up.
class TFilterbuttonKlick : public QObject {
public:
    TFilterbuttonKlick(QAbstractButton* Button, data::Dataset* FDQ, QLabel* Treffer)
        : QObject(Button)
        , FDQ_(FDQ)
        , Treffer_(Treffer)
    {
        Button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        if (Event->type() != QEvent::MouseButtonRelease || !FDQ_)
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(Objekt);
        const auto* maus = static_cast<QMouseEvent*>(Event);
        if (knopf && knopf->rect().contains(maus->position().toPoint()))
            FilterButtonAusfuehren(knopf, FDQ_, maus->button() == Qt::RightButton, Treffer_);
        return false;
    }

private:
    QPointer<data::Dataset> FDQ_;
    QPointer<QLabel> Treffer_;
};

} // namespace

void TDatenfensterForm::BeschreibungLesen(const TFensterBeschreibung& B)
{
    Beschreibung_ = std::make_unique<TFensterBeschreibung>(B);
    Kern_.Einstellungslisten = B.Listen;
    // The size the form was laid out for, before anything fits it to a screen.
    setProperty(EntwurfsGroesseMerkmal, size());
    if (!B.Name.isEmpty()) {
        setObjectName(B.Name);
    } else {
        // Named as the window's instance: its class without the "T" (F_Artikel for TF_Artikel).
        const QString klasse = QString::fromLatin1(metaObject()->className()).section(u"::"_s, -1);
        setObjectName(klasse.startsWith(u'T') ? klasse.mid(1) : klasse);
    }
    auto fehlt = [this](const QString& Was, const QString& Name) {
        if (TextLeer(Name))
            return;
        BeschreibungFehlt(Was + u" "_s + Name);
    };
    for (const QString& f : UnbekannteFeldnamen(B)) {
        BeschreibungsFehler_ << f;
        LogZeileSchreiben(objectName() + u": "_s + f, true, 1);
    }
    const TKinderNachNamen Kinder(this);
    for (const TTabellenBeschreibung& t : B.Tabellen) {
        // Without a name part of its own the table is written as its list writes it: the grid
        // "DBG_" + the table's name, compared without case.
        const QString gridName =
            !t.Grid.isEmpty() ? t.Grid : u"DBG_"_s + (t.NamensTeil.isEmpty() ? t.Tabelle : t.NamensTeil);
        auto* grid = Kinder.Kind<TDBGrid_plus>(gridName);
        if (!grid)
            fehlt(u"Liste"_s, gridName);
        QString namensTeil = t.NamensTeil;
        if (namensTeil.isEmpty())
            namensTeil = grid && t.Grid.isEmpty() ? grid->objectName().mid(4) : t.Tabelle;
        auto* fokus = Kinder.Kind<QWidget>(t.FocusControl);
        if (!fokus)
            fehlt(u"Control"_s, t.FocusControl);
        auto* unterGrid = Kinder.Kind<QTableView>(t.UnterGrid);
        if (!unterGrid)
            fehlt(u"Liste"_s, t.UnterGrid);
        // The actions are wired by their role below, not by the words in their names.
        TDatenfensterTabelle& T = TabelleRegistrieren({t.Tabelle, namensTeil, t.Kopf, grid, {}, {}, fokus, unterGrid});
        if (const QString& s = t.Schnellsuche.isEmpty() ? B.Schnellsuche : t.Schnellsuche; !s.isEmpty())
            T.Schnellsuche = s;
        if (!T.Schnellsuche.isEmpty() && !Kinder.Kind<QWidget>(T.Schnellsuche))
            fehlt(u"Schnellsuche"_s, T.Schnellsuche);
        T.BeimEinfuegen = t.BeimEinfuegen;
        T.BeimAendern = t.BeimAendern;
        if (T.FDQ)
            RechenfelderAnlegen(*T.FDQ, t.Rechenfelder, t.Berechnen);
        if (!t.Spalten.isEmpty() && T.FDQ)
            SpaltenFesthalten(this, T.FDQ, grid, t.Spalten);
        ui::ActionList* liste = AL(T);
        for (const TAktionsBeschreibung& a : t.Aktionen) {
            QAction* action = Kinder.Kind<QAction>(a.Action);
            if (!action) {
                fehlt(u"Action"_s, a.Action);
                continue;
            }
            action->setParent(liste);
            AktionVerbinden(T, a.Rolle, action);
            if (auto* knopf = Kinder.Kind<QAbstractButton>(a.Button))
                ButtonAnActionBinden(knopf, action);
            else
                fehlt(u"Button"_s, a.Button);
        }
    }
    if (!B.Seitensteuerung.isEmpty()) {
        if (auto* pc = Kinder.Kind<QTabWidget>(B.Seitensteuerung))
            SeitensteuerungSetzen(pc);
        else
            fehlt(u"Seitensteuerung"_s, B.Seitensteuerung);
    }
    TDatenfensterTabelle* kopf = Kern_.KopfTabelle();
    if (B.Menue.Anlegen && kopf) {
        TFenstermenueArt art;
        art.MitDatei = B.Menue.MitDatei;
        art.MitReport = B.Menue.MitReport;
        art.HilfeKontext = B.Menue.HilfeKontext > 0 ? B.Menue.HilfeKontext : B.HilfeKontext;
        art.Thema = B.Menue.Thema;
        BeschriebenesMenue_ = FenstermenueAufbauen(this, *kopf, Aktion(*kopf, TAktionsRolle::Neu),
                                                   Aktion(*kopf, TAktionsRolle::Aendern),
                                                   Aktion(*kopf, TAktionsRolle::Loeschen),
                                                   Aktion(*kopf, TAktionsRolle::Suchen), art);
        if (!B.Menue.MitBearbeiten && BeschriebenesMenue_.Bearbeiten)
            BeschriebenesMenue_.Bearbeiten->menuAction()->setVisible(false);
        if (!B.Menue.MitSuchen && BeschriebenesMenue_.Suchen)
            BeschriebenesMenue_.Suchen->menuAction()->setVisible(false);
        BeschriebeneMenueEintraegeAnlegen(B.Menue.Eintraege);
    }
    BeschriebenesVerhaltenEinrichten();
}

void TDatenfensterForm::BeschriebeneMenueEintraegeAnlegen(const QList<TMenueEintrag>& Eintraege)
{
    const TFenstermenue& m = BeschriebenesMenue_;
    // The menu of that caption among the actions of the bar or of a menu; nullptr when none.
    auto unter = [](const QWidget* Ueber, const QString& Titel) -> QMenu* {
        for (QAction* a : Ueber->actions())
            if (a->menu() && TextGleich(a->menu()->title(), Titel))
                return a->menu();
        return nullptr;
    };
    for (const TMenueEintrag& e : Eintraege) {
        const QStringList pfad = e.Menue.split(u'|');
        const QStringList namen = e.Untermenue.split(u'|');
        QMenu* menue = unter(m.MM, pfad.first());
        if (!menue) {
            menue = new QMenu(pfad.first(), m.MM);
            m.MM->insertMenu((m.Report ? m.Report : m.Hilfe)->menuAction(), menue);
            menue->setObjectName(namen.first());
        }
        for (qsizetype i = 1; i < pfad.size(); ++i) {
            QMenu* u = unter(menue, pfad[i]);
            if (!u) {
                u = menue->addMenu(pfad[i]);
                u->setObjectName(namen.value(i));
            }
            menue = u;
        }
        if (!e.UntermenueKuerzel.isEmpty() && menue->menuAction()->shortcut().isEmpty())
            UntermenueKuerzelSetzen(menue, QKeySequence(e.UntermenueKuerzel));
        if (e.TrennlinieDavor)
            menue->addSeparator();
        QAction* a = nullptr;
        if (e.Text.isEmpty()) {
            a = findChild<QAction*>(e.Name);
            if (!a) {
                BeschreibungFehlt(u"Action "_s + e.Name);
                continue;
            }
            menue->addAction(a);
        } else {
            a = menue->addAction(e.Text);
            a->setObjectName(e.Name);
        }
        if (!e.Kuerzel.isEmpty())
            a->setShortcut(QKeySequence(e.Kuerzel));
        if (!e.Aktiv)
            a->setEnabled(false);
        if (e.Ausfuehren)
            connect(a, &QAction::triggered, this, e.Ausfuehren);
    }
}

void TDatenfensterForm::UntermenueKuerzelSetzen(QMenu* Menue, const QKeySequence& Taste)
{
    // The key belongs to the menu's entry in its parent menu, where it is shown; pressed, it
    // opens the menu at the current row of the head list (or at the list's top without one).
    QAction* Eintrag = Menue->menuAction();
    Eintrag->setShortcut(Taste);
    connect(Eintrag, &QAction::triggered, this, [this, Menue] {
        if (Menue->isVisible())
            return;
        TDatenfensterTabelle* kopf = Kern_.KopfTabelle();
        TDBGrid_plus* grid = kopf ? DBG(*kopf) : nullptr;
        QPoint Ort = mapToGlobal(QPoint(0, 0));
        if (grid && grid->isVisible()) {
            const QRect Zelle = grid->visualRect(grid->currentIndex());
            Ort = grid->viewport()->mapToGlobal(Zelle.isValid() ? Zelle.bottomLeft() : QPoint(0, 0));
        }
        Menue->popup(Ort);
    });
}

TDatenfensterTabelle& TDatenfensterForm::TabelleDerListe(const TDBGrid_plus* Grid) const
{
    const auto t = std::find_if(Teile_.begin(), Teile_.end(), [Grid](const TTabellenTeile& T) { return T.Grid == Grid; });
    Q_ASSERT(t != Teile_.end());
    return *t->Tabelle;
}

QAction* TDatenfensterForm::MenueEintrag(const QString& Name) const
{
    return findChild<QAction*>(Name);
}

QMenu* TDatenfensterForm::Untermenue(const QString& Name) const
{
    return findChild<QMenu*>(Name);
}

void TDatenfensterForm::BeschreibungAbschliessen()
{
    BeschriebeneListeOeffnen();
    FormCreate();
    if (!Beschreibung_)
        return;
    BeschriebeneDarstellungEinrichten();
    for (const TTabellenBeschreibung& t : std::as_const(Beschreibung_->Tabellen))
        if (TDatenfensterTabelle* T = Kern_.Tabelle(t.Tabelle);
            T && (T->Kopf ? t.SchluesselSpaltenAusblenden : t.ZeilenSchluesselSetzen))
            if (TDBGrid_plus* grid = DBG(*T))
                GridKeyFieldsSetzen(grid);
    for (TDatenfensterTabelle* T : Kern_.Tabellen())
        if (T->Kopf)
            A_AbbrechenExecute(*T);
    BeschriebenesVerhaltenAbschliessen();
}

QAction* TDatenfensterForm::Aktion(const TDatenfensterTabelle& T, TAktionsRolle Rolle) const
{
    for (const TBeschriebeneAktion& a : BeschriebeneAktionen_)
        if (a.Tabelle == &T && a.Rolle == Rolle)
            return a.Action.data();
    return nullptr;
}

void TDatenfensterForm::BeschriebeneFelderBinden()
{
    if (!Beschreibung_)
        return;
    // The controls a field can be named after: every bindable control but labels, which show
    // captions, and the quick-search edits.
    QStringList kandidaten;
    for (QWidget* w : findChildren<QWidget*>()) {
        const TControltyp typ = ControltypVon(w);
        if (w->objectName().isEmpty() || typ == TControltyp::ct_nix || typ == TControltyp::l)
            continue;
        bool suchfeld = false;
        for (TDatenfensterTabelle* T : Kern_.Tabellen())
            suchfeld = suchfeld || TextGleich(T->Schnellsuche, w->objectName());
        if (!suchfeld)
            kandidaten << w->objectName();
    }
    const TKinderNachNamen Kinder(this);
    for (const TTabellenBeschreibung& t : std::as_const(Beschreibung_->Tabellen)) {
        const TBindungsErgebnis e = FeldBindungenAufloesen(t, kandidaten);
        for (const QString& f : e.Fehler) {
            BeschreibungsFehler_ << f;
            LogZeileSchreiben(objectName() + u": "_s + f, true, 1);
        }
        for (const TFeldBindung& b : e.Bindungen) {
            QWidget* control = Kinder.Kind<QWidget>(b.Control);
            if (!control && !b.Control.isEmpty()) {
                BeschreibungsFehler_ << u"Control "_s + b.Control + u" fehlt"_s;
                continue;
            }
            FeldBindenMit(t.Tabelle, control, b.Feld, b.LookupKey, b.LookupResult);
        }
        // The computed columns: their captions, and the controls that show the row's values.
        // A control the form lacks is a fault of the description as a bound one is, listed
        // with the others besides the message the registration shows.
        for (const TRechenfeld& f : t.Rechenfelder)
            if (!f.Control.isEmpty() && !Kinder.Kind<QObject>(f.Control))
                BeschreibungsFehler_ << u"Control "_s + f.Control + u" fehlt"_s;
        if (const TDatenfensterTabelle* T = Kern_.Tabelle(t.Tabelle); T && T->FDQ)
            for (const TRechenfeld& f : t.Rechenfelder)
                IntCalcFeldEintragen(this, T->FDQ, f.Feld, f.Titel, f.Control, f.Bearbeitbar);
    }
}

void TDatenfensterForm::BeschriebeneListenFuellen()
{
    if (!Beschreibung_)
        return;
    for (const TListenBeschreibung& l : std::as_const(Beschreibung_->Listen)) {
        QWidget* liste = KindMitNamen<QWidget>(this, l.Control);
        if (!liste) {
            BeschreibungsFehler_ << u"Liste "_s + l.Control + u" fehlt"_s;
            continue;
        }
        if (auto* haken = qobject_cast<ui::CheckListBox*>(liste)) {
            CheckListeAusEinstellungFuellen(haken, l.Bereich, l.Schluessel, l.Zusammenfuehren);
            continue;
        }
        if (auto* box = qobject_cast<QComboBox*>(liste); box && !l.StilSchluessel.isEmpty())
            ComboBoxStilNachEinstellung(box, l.Bereich, l.StilSchluessel);
        ListeAusEinstellungFuellen(liste, l.Bereich, l.Schluessel, l.Zusammenfuehren, l.LeerZuerst, l.Kuerzen);
    }
    BeschriebeneFilterbuttonsEinrichten();
}

void TDatenfensterForm::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::ActivationChange || !isActiveWindow() || !Beschreibung_)
        return;
    // A list that was still empty (its setting not filled yet) takes what the user has entered
    // in the settings meanwhile, so that the record at hand can be finished; the choice shown
    // stays.
    for (const TListenBeschreibung& l : std::as_const(Beschreibung_->Listen)) {
        auto* box = KindMitNamen<QComboBox>(this, l.Control);
        if (!box)
            continue;
        bool Leer = true;
        for (int i = 0; i < box->count() && Leer; ++i)
            Leer = TextLeer(box->itemText(i));
        if (!Leer)
            continue;
        const QString Gewaehlt = box->currentText();
        const TWertAnzeige Anzeige;
        const QSignalBlocker Still(box);
        ListeAusEinstellungFuellen(box, l.Bereich, l.Schluessel, l.Zusammenfuehren, l.LeerZuerst, l.Kuerzen);
        if (!TextLeer(Gewaehlt))
            box->setCurrentText(Gewaehlt);
    }
}

void TDatenfensterForm::BeschreibungFehlt(const QString& Was)
{
    BeschreibungsFehler_ << Was + u" fehlt"_s;
    LogZeileSchreiben(objectName() + u": "_s + BeschreibungsFehler_.last(), true, 1);
}

void TDatenfensterForm::BeschriebeneFilterbuttonsEinrichten()
{
    for (const TFilterbuttonBeschreibung& fb : std::as_const(Beschreibung_->Filterbuttons)) {
        TDatenfensterTabelle* T = fb.Tabelle.isEmpty() ? Kern_.KopfTabelle() : Kern_.Tabelle(fb.Tabelle);
        if (!T || !T->FDQ) {
            BeschreibungFehlt(u"Tabelle "_s + fb.Tabelle);
            continue;
        }
        auto* treffer = KindMitNamen<QLabel>(this, fb.Treffer);
        if (!treffer && !fb.Treffer.isEmpty())
            BeschreibungFehlt(u"Label "_s + fb.Treffer);
        // An empty prefix would take every button of the window.
        QList<QAbstractButton*> knoepfe;
        if (!TextLeer(fb.Praefix))
            for (QAbstractButton* b : findChildren<QAbstractButton*>())
                if (b->objectName().startsWith(fb.Praefix, Qt::CaseInsensitive))
                    knoepfe << b;
        if (knoepfe.isEmpty()) {
            BeschreibungFehlt(u"Filterbuttons "_s + fb.Praefix);
            continue;
        }
        std::sort(knoepfe.begin(), knoepfe.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->objectName() < b->objectName(); });
        for (QAbstractButton* b : std::as_const(knoepfe)) {
            FilterButton_Einstellen(b, true);
            new TFilterbuttonKlick(b, T->FDQ, treffer);
        }
    }
}

} // namespace korv
