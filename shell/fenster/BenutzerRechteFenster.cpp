/*
 * Runs the window in which user rights are edited per area and user, and shows just the right
 * groups that make sense for the chosen area. The constructor ties the controls to the rights
 * table and connects the signals. Choosing an area, clicking in the grid or double-clicking a row
 * all end in CobBereichChange, which asks SichtbareRechte what to show. After the new, change and
 * delete actions the current user's rights are read again, so a saved change counts at once.
 */
#include "shell/fenster/BenutzerRechteFenster.h"

#include "core/Feldnamen.h"
#include "ui_BenutzerRechteFenster.h"
#include "core/Benutzerrechte.h"
#include "controls/Listen.h"
#include "controls/Cockpitmenue.h"
#include "core/TextVergleich.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/business/Baumspeicher.h"
#include "database/business/BenutzerrechteLesen.h"
#include "database/settings/ProgrammInfo.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/LabeledEdit.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QStandardItemModel>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Spaces around the text are trimmed before the comparison and case is ignored, so an indented
// menu entry still matches its prefix.
bool BeginntMit(const QString& Text, const QString& Anfang)
{
    return TextTrimmen(Text).startsWith(Anfang, Qt::CaseInsensitive);
}

} // namespace

// Unlike the area names, the entry is not trimmed here: the three hyphens must be its very first
// characters.
bool IstKapitelZeile(const QString& Eintrag)
{
    return Eintrag.startsWith(u"---"_s);
}

// The first matching prefix wins and can only switch groups off; an area matching none keeps the
// defaults of the struct. "Benutzer-Rechte" fails the test for "Benutzer-Ein", reaches its own
// branch and loses only Buchen.
TSichtbareRechte SichtbareRechte(const QString& Bereich)
{
    TSichtbareRechte r;
    if (BeginntMit(Bereich, u"Globale"_s) || BeginntMit(Bereich, u"Benutzer-Ein"_s)) {
        r.NeuAnlegen = r.Loeschen = r.Buchen = false;
    } else if (BeginntMit(Bereich, u"Datenbank"_s) || BeginntMit(Bereich, u"Miet-Termine senden"_s)) {
        r.Sehen = r.NeuAnlegen = r.Buchen = r.Loeschen = false;
    } else if (BeginntMit(Bereich, u"Benutzer-Rechte"_s)) {
        r.Buchen = false;
    } else if (BeginntMit(Bereich, u"Miet-Termine der Partner"_s)) {
        r.NeuAnlegen = r.Aendern = r.Buchen = r.Loeschen = false;
    }
    return r;
}

TFBenutzerRechte::TFBenutzerRechte()
    : ui_(std::make_unique<Ui::TFBenutzerRechte>())
{
    ui_->setupUi(this);
    // The audit edits keep their short labels instead of the fields' captions.
    for (ui::LabeledEdit* e : {ui_->Ecreated_User, ui_->Ecreated_DT, ui_->ELastChange_User, ui_->ELastChange_DT})
        e->label()->setProperty("tag", 1);
    BeschreibungLesen({.Tabellen = {KopfTabelle({.Tabelle = tabelle::BENUTZERRECHTE,
                                                 .FocusControl = u"CobBereich"_s,
                                                 .Felder = {{.Feld = feld::USR_Bereich, .Control = u"CobBereich"_s},
                                                            {.Feld = feld::USR_User, .Control = u"CobUser"_s},
                                                            {.Feld = feld::USR_Sehen, .Control = u"RG_Sehen"_s}},
                                                 // Area and user are the key: the list shows them.
                                                 .SchluesselSpaltenAusblenden = false})}});

    // The shared action runs first (it was connected first); then the current user's rights are
    // read again, so that what was just saved or deleted holds for the next check already.
    for (QAction* a : {ui_->A_Neu, ui_->A_Aendern, ui_->A_Loeschen})
        connect(a, &QAction::triggered, this, [] { BenutzerrechteLesen(); });
    connect(ui_->CobBereich, &QComboBox::currentIndexChanged, this, [this] { CobBereichChange(); });
    connect(ui_->DBG_Benutzerrechte, &QAbstractItemView::doubleClicked, this, [this] { CobBereichChange(); });
    MenueVerbinden();

    BeschreibungAbschliessen();
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, which the generated
// ui header included above supplies.
TFBenutzerRechte::~TFBenutzerRechte() = default;

// The argument has no effect; the base class template is given false either way.
TFBenutzerRechte* TFBenutzerRechte::Fensterzeigen(bool)
{
    return TDatenfensterForm::Fensterzeigen<TFBenutzerRechte>(false);
}

void TFBenutzerRechte::ListenFuellen()
{
    // Every user who has used the program on some workstation; names that differ only in case
    // are different users to the settings, so each is listed.
    ComboBoxMitFeldwertenFuellen(ui_->CobUser, tabelle::CONFIGUSER, feld::CU_User, true);

    // Clearing and refilling would otherwise emit currentIndexChanged and run CobBereichChange on
    // a half-built list. The block lasts until the function returns, so the reset to -1 below is
    // silent too.
    const QSignalBlocker sperre(ui_->CobBereich);
    ui_->CobBereich->clear();
    ui_->CobBereich->addItem(AlleBereiche);
    CockpitMenueAufbauen(ui_->CobBereich, false, false);
    // A chapter line is a heading: neither the list nor the keys can choose it.
    if (auto* modell = qobject_cast<QStandardItemModel*>(ui_->CobBereich->model()))
        for (int i = 0; i < modell->rowCount(); ++i)
            if (IstKapitelZeile(ui_->CobBereich->itemText(i)))
                if (QStandardItem* eintrag = modell->item(i))
                    eintrag->setFlags(eintrag->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    // Qt makes the first entry added to an empty combo box current, so the selection is taken back
    // to leave no area chosen.
    ui_->CobBereich->setCurrentIndex(-1);
    DropDownAnzahlSetzen(ui_->CobBereich);
}

void TFBenutzerRechte::CobBereichChange()
{
    QGroupBox* gruppen[] = {ui_->RG_Sehen, ui_->RG_NeuAnlegen, ui_->RG_Aendern, ui_->RG_Buchen, ui_->RG_Loeschen};
    // All groups are shown first, so that both early returns below leave none hidden from the area
    // chosen before.
    for (QGroupBox* g : gruppen)
        g->setVisible(true);
    const int index = ui_->CobBereich->currentIndex();
    if (index < 0)
        return;
    const QString bereich = ui_->CobBereich->itemText(index);
    if (IstKapitelZeile(bereich)) {
        // This emits currentIndexChanged and enters the function again; the inner call shows all
        // groups and stops at the negative index, so nothing is left to do here.
        ui_->CobBereich->setCurrentIndex(-1);
        return;
    }
    const TSichtbareRechte r = SichtbareRechte(bereich);
    ui_->RG_Sehen->setVisible(r.Sehen);
    ui_->RG_NeuAnlegen->setVisible(r.NeuAnlegen);
    ui_->RG_Aendern->setVisible(r.Aendern);
    ui_->RG_Buchen->setVisible(r.Buchen);
    ui_->RG_Loeschen->setVisible(r.Loeschen);
}

void TFBenutzerRechte::NachGridKlick(const TDatenfensterTabelle&)
{
    CobBereichChange();
}

void TFBenutzerRechte::MenueVerbinden()
{
    connect(ui_->MI_RechteKopieren, &QAction::triggered, this, [this] { ui_->DBG_Benutzerrechte->DatenInClipboard(); });
    connect(ui_->MI_SQLausfuehren, &QAction::triggered, this, [this] {
        // The dataset is fetched when the action is triggered, not when it is connected; without
        // one the action does nothing.
        if (data::Dataset* q = Kopf().FDQ)
            SQLAnweisungAusfuehren(*q);
    });
    connect(ui_->MI_Programmversion, &QAction::triggered, this,
            [] { ui::DialogService::information(ProgrammInfoText()); });
    connect(ui_->OnlineHilfe1, &QAction::triggered, this, [] {
        // The help hook may be unset, in which case the menu entry has no effect.
        if (HilfeKontextZeigen)
            HilfeKontextZeigen(BenutzerRechteHilfeKontext);
    });
}

} // namespace korv
