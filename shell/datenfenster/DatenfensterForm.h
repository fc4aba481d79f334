// The base of every data window: a non-modal top-level window whose form comes from a Designer
// file and whose class names its tables (grid, actions, buttons, quick-search edit) and bound
// fields. The base makes each table's query and action list under the names the shared routines
// look for, keeps the window's engine object, and runs the standard handlers of a data window in
// their order: creation, first display, grid click, edits of bound controls, the new, change,
// delete, cancel and search actions, page changes, the wheel, the close question and closing.
#pragma once

#include "core/Programmwerte.h"
#include "controls/Fenster.h"
#include "controls/FensterRegister.h"
#include "core/ShellDienste.h"
#include "controls/KomponentenIndex.h"
#include "controls/ControlAdapter.h"
#include "controls/binding/Eingabehilfen.h"
#include "database/datenfenster/Datenfenster.h"
#include "database/datenfenster/Fensterbeschreibung.h"
#include "shell/datenfenster/Fenstermenue.h"

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QLineEdit;
class QTableView;
class QTabWidget;

namespace korv {

namespace ui {
class ActionList;
}
namespace data {
class Dataset;
}
class TDBGrid_plus;
class TFilterbuttonLesung;

class TDatenfensterForm : public QWidget, public TKernTraeger {
    Q_OBJECT
public:
    explicit TDatenfensterForm(QWidget* Parent = nullptr);
    ~TDatenfensterForm() override;

    // What the last walk over the window's components found, for the next search, click or
    // state change.
    TKomponentenBestand& Komponenten() { return Komponenten_; }

    // The head table (the first, where two stand side by side).
    TDatenfensterTabelle& Kopf() { return *Kern_.KopfTabelle(); }

    // The table the description paired with that list.
    TDatenfensterTabelle& TabelleDerListe(const TDBGrid_plus* Grid) const;
    // The pieces of a registered table.
    ui::ActionList* AL(const TDatenfensterTabelle& T) const;
    TDBGrid_plus* DBG(const TDatenfensterTabelle& T) const;
    data::Dataset* FDQ(const TDatenfensterTabelle& T) const { return T.FDQ; }

    // The described action of the table's role; nullptr when the description names none.
    QAction* Aktion(const TDatenfensterTabelle& T, TAktionsRolle Rolle) const;
    // The menu the description asked for (all null when it asked for none).
    const TFenstermenue& BeschriebenesMenue() const { return BeschriebenesMenue_; }
    // The window's action or menu of that object name (the items of its described menu among
    // them); nullptr when it has none.
    QAction* MenueEintrag(const QString& Name) const;
    QMenu* Untermenue(const QString& Name) const;
    // The key opens the menu (a submenu of the window's menu) where the user works: at the head
    // list's current row.
    void UntermenueKuerzelSetzen(QMenu* Menue, const QKeySequence& Taste);
    // What the description named but the form lacks, and fields it could not bind; empty for a
    // sound description.
    const QStringList& BeschreibungsFehler() const { return BeschreibungsFehler_; }

    // The body of every show-by-ID routine: shows the head table's row with that key. An empty
    // key does nothing; while the window holds unsaved input the request is refused with its
    // message. False when nothing was shown.
    bool DatensatzMitIdZeigen(const QString& Schluessel);
    // Whether a request of another window to show a record is refused because this window holds
    // unsaved input; the refusal is told. Moving the list under that input would throw it away
    // with the next row click.
    bool ZeigenVerweigert();

    // The standard handlers, run by the actions and events; public so that a window's own code
    // and other windows can run them as a click would. A window whose new or change action does
    // more than the shared one (a picture or a text kept beside the bound fields) overrides it
    // and runs the shared one inside.
    virtual void A_NeuExecute(TDatenfensterTabelle& T);
    virtual void A_AendernExecute(TDatenfensterTabelle& T);
    virtual void A_LoeschenExecute(TDatenfensterTabelle& T);
    virtual void A_AbbrechenExecute(TDatenfensterTabelle& T);
    virtual void A_SuchenExecute(TDatenfensterTabelle& T);
    void DBG_CellClick(TDatenfensterTabelle& T, int Spalte);
    // The reaction to a change of a bound control; run by the control's adapter for every change
    // outside the engine's own display, so window code that sets a bound control calls nothing.
    void Control_Edited(QWidget* Sender);

    // Shows the open window of this kind, creating it when none is open (minimised in the
    // background when asked). A new window whose set-up stopped has said why and goes again
    // unshown: null then, whoever asked for it (the cockpit, a link, another window), so that
    // nobody works a window without its tables.
    template <typename TFenster>
    static TFenster* Fensterzeigen(bool FormImHintergrund)
    {
        TFenster* f = FensterRegister::OffenOderNeu<TFenster>();
        if (!f->Eingerichtet()) {
            delete f;
            return nullptr;
        }
        f->Zeigen(FormImHintergrund);
        return f;
    }
    // False once the window's set-up stopped (EinrichtungAbbrechen).
    bool Eingerichtet() const { return Eingerichtet_; }
    void Zeigen(bool FormImHintergrund);

    // The page of the page control "PC" being left at the last page change.
    const TTabSeite& TabSheetVorWechsel() const { return TabSheetVorWechsel_; }

    // Whether the user's option hides that kind of amounts in this window, as its description
    // declared them (an invoice's cancel shows its net box again only when not).
    bool WerteVerborgen(TVerborgeneWerte Art) const { return Verborgen_.contains(Art); }

protected:
    // What a window declares about one of its tables. The actions come from the form with their
    // roles and are moved into the table's action list "AL_" + NamensTeil; each button runs its
    // action.
    struct TTabellenBindung {
        QString Tabelle;   // as the data dictionary names it
        QString NamensTeil; // as the component names write it: "Kontakte"
        bool Kopf = false;
        TDBGrid_plus* Grid = nullptr;
        QList<QPair<TAktionsRolle, QAction*>> Actions;
        QList<QPair<QAbstractButton*, QAction*>> Buttons;
        // The first field to edit in a new record, and a grid emptied with a new record.
        QWidget* FocusControl = nullptr;
        QTableView* UnterGrid = nullptr;
    };
    TDatenfensterTabelle& TabelleRegistrieren(const TTabellenBindung& Bindung);
    // Binds a control to a field of a registered table; its edits reach the window.
    void FeldBinden(const QString& Tabelle, QWidget* Control, const QString& FeldName);

    // For a window whose head list opens with its recent rows (those of the last days), set
    // before the first display: an empty list leaves the window at rest instead of in search
    // entry, and the list takes the focus, as a cancel would leave it; the first row is shown
    // once.
    void ErsteZeilenInRuhe() { ErsteZeilenInRuhe_ = true; }

    // For a window whose constructor cannot set it up (the data it needs are missing), after it
    // told the user why: the window is then never shown, only deleted.
    void EinrichtungAbbrechen() { Eingerichtet_ = false; }

    // The page control whose page changes save or return to an open entry, for a window whose
    // page control has a name of its own; set before FormCreate. Default: the one named "PC".
    void SeitensteuerungSetzen(QTabWidget* PC) { PC_ = PC; }

    // Creation, run at the end of the window's constructor, after its tables are registered:
    // monitor, idle states, grids and queries, bound fields, lists, layouts, display-only
    // controls.
    void FormCreate();

    // A window that describes itself, after its form is set up: registers the described
    // tables, moves their actions into the tables' lists and wires actions and buttons by role,
    // names the quick-search edit and the page control, builds the menu, wires the described
    // behaviour. The window may then add what is truly its own before the closing sequence.
    void BeschreibungLesen(const TFensterBeschreibung& Beschreibung);
    // The closing sequence of a described window: creation with the described bindings and
    // lists, the key columns of the lists hidden, every head table at rest.
    void BeschreibungAbschliessen();
    // Both at once, for a window that has nothing of its own to add in between.
    void Beschreiben(const TFensterBeschreibung& Beschreibung)
    {
        BeschreibungLesen(Beschreibung);
        BeschreibungAbschliessen();
    }

    // Writes what a window keeps beside its bound fields (a picture, a formatted text) into the
    // head table's shown row: Setzen sets it on the row being edited and returns the message
    // that stops the write, empty to write. A fault of the database is shown and the row is left
    // as it was. True when the row was written; nothing happens without a shown row.
    bool KopfZeileErgaenzen(const std::function<QString(data::Dataset&)>& Setzen);

    // The window's own parts of the standard handlers.
    virtual void ControlsBinden() {}
    virtual void ListenFuellen() {}
    // The window's default values of a new record of the table; none by default.
    virtual std::function<void()> StandardWerte(const TDatenfensterTabelle&) { return {}; }
    // The window's checks of the entered values before a save (a refusal shows its message).
    // A change is checked as a new record unless the window says otherwise.
    virtual bool NeuPruefen(const TDatenfensterTabelle&) { return true; }
    virtual bool AendernPruefen(const TDatenfensterTabelle& T) { return NeuPruefen(T); }
    // After the shared part of a grid click (hints, read-only switches).
    virtual void NachGridKlick(const TDatenfensterTabelle&) {}
    // After a new or changed row of the table was saved (Rolle Neu or Aendern) or its shown row
    // deleted (Loeschen): what the window keeps in step with the stored rows, its own lists or
    // other windows. Not run for a refused or failed write.
    virtual void NachSchreiben(const TDatenfensterTabelle&, TAktionsRolle) {}

    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    // The shared keys reach the window before the focused control, whichever control it is.
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

    // The close question: head table first, the first table with changed values is asked about.
    bool FormCloseQuery();
    void FormClose();

private:
    struct TTabellenTeile {
        TDatenfensterTabelle* Tabelle = nullptr;
        QPointer<ui::ActionList> AL;
        QPointer<TDBGrid_plus> Grid;
        QPointer<QWidget> FocusControl;
        QPointer<QTableView> UnterGrid;
    };
    const TTabellenTeile* Teile(const TDatenfensterTabelle& T) const;
    // Keeps the action's role in the table and runs the role's handler when it is triggered.
    void AktionVerbinden(TDatenfensterTabelle& T, TAktionsRolle Rolle, QAction* Action);
    void SeitenwechselVerfolgen();
    void FeldBindenMit(const QString& Tabelle, QWidget* Control, const QString& FeldName,
                       const QString& LookupKey = {},
                       const QString& LookupResult = {});

    // The described bindings and lists, run by FormCreate before the window's own.
    void BeschriebeneFelderBinden();
    void BeschriebeneListenFuellen();
    struct TBeschriebeneAktion {
        TDatenfensterTabelle* Tabelle = nullptr;
        TAktionsRolle Rolle = TAktionsRolle::Neu;
        QPointer<QAction> Action;
    };
    // The described filter buttons, set up with the lists: both come from the settings.
    void BeschriebeneFilterbuttonsEinrichten();
    void BeschriebeneMenueEintraegeAnlegen(const QList<TMenueEintrag>& Eintraege);
    // A piece the description names but the form lacks: kept for BeschreibungsFehler and logged.
    void BeschreibungFehlt(const QString& Was);
    // The described cell colours of the lists, the amounts the user's options hide and the edit
    // pairs, set up once the window is created.
    void BeschriebeneDarstellungEinrichten();
    // The described behaviour: the answers to the controls' events, key filters, design entries,
    // date formats, hidden and write-protected controls, wired as the description is read; the
    // head list opened with its period before the creation; the read-only colours and the
    // window's own hints after it, over what the creation set.
    void BeschriebenesVerhaltenEinrichten();
    void ReaktionVerbinden(const TReaktion& R, QObject* Control);
    void BeschriebeneListeOeffnen();
    void BeschriebenesVerhaltenAbschliessen();
    QList<TVerborgeneWerte> Verborgen_;
    std::unique_ptr<TFensterBeschreibung> Beschreibung_;
    std::vector<TBeschriebeneAktion> BeschriebeneAktionen_;
    TFenstermenue BeschriebenesMenue_;
    QStringList BeschreibungsFehler_;
    TKomponentenBestand Komponenten_;
    // Display-only controls that take input while search values are entered.
    TNurAnzeigeAberSuchControls NurAnzeigeAberSuchControls_;
    std::vector<TTabellenTeile> Teile_;
    bool ErstmalsGezeigt_ = false;
    bool ErsteZeilenInRuhe_ = false;
    bool Eingerichtet_ = true;
    QPointer<QTabWidget> PC_;
    int PCSeite_ = -1;
    TTabSeite TabSheetVorWechsel_;
    // Set while a page change returns to the page left, so that the return is no change of its own.
    bool SeiteZurueck_ = false;
    // The window's creation sets up its filter buttons from one reading of their settings; the
    // reading is let go at the first display or when the event loop next runs, whichever is first.
    std::unique_ptr<TFilterbuttonLesung> ErstellungsLesung_;
    TAenderungsmeldungen Aenderungsmeldungen_;
};

// The base of the data window of one kind, TFenster, directly over TDatenfensterForm or over a
// base that several kinds share: the kind's Fensterzeigen, so that a caller names the window it
// wants by its class and no window writes that routine again.
template <typename TFenster, typename TBasis = TDatenfensterForm>
class TDatenfensterVon : public TBasis {
public:
    using TBasis::TBasis;

    static TFenster* Fensterzeigen(bool FormImHintergrund = false)
    {
        return TDatenfensterForm::Fensterzeigen<TFenster>(FormImHintergrund);
    }
};

} // namespace korv
