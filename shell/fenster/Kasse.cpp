/*
 * Builds a receipt window around two lists, one for the heads and one for the lines, and opens
 * neither by itself; typed SQL runs on the head list. Fensterzeigen asks for the right, gets the
 * window from the register and shows it. Page changes are only recorded, and F1 and the menu entry
 * lead to the same help call.
 */
#include "shell/fenster/Kasse.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"

#include "ui_Kasse.h"
#include "core/Benutzerrechte.h"
#include "controls/Fenster.h"
#include "controls/Komponenten.h"
#include "controls/ShellZuordnung.h"
#include "database/business/Baumspeicher.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Fensterabfragen.h"
#include "platform/ui/ActionList.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace korv {

TFKasse::TFKasse(QWidget* Parent)
    : QWidget(Parent, Qt::Window)
    , ui_(std::make_unique<Ui::TFKasse>())
{
    ui_->setupUi(this);
    setObjectName(u"FKasse"_s);
    setWindowTitle(u"Kasse"_s);

    // The lists keep their design statement; they are opened only by typed SQL.
    FDQ_KasseHead_ = ListeAllerZeilenAnlegen(this, tabelle::KASSEHEAD, u"FDQ_KasseHead"_s);
    FDQ_KasseLine_ = ListeAllerZeilenAnlegen(this, tabelle::KASSELINE, u"FDQ_KasseLine"_s);
    ui_->DBG_KasseHead->AbfrageSetzen(FDQ_KasseHead_);
    ui_->DBG_KasseLine->AbfrageSetzen(FDQ_KasseLine_);

    // The receipt actions live in their list, where the shared routines find the main grid; none
    // of them does anything here.
    AL_KasseHead_ = new ui::ActionList(u"AL_KasseHead"_s, this);
    const std::pair<QAction*, TAktionsRolle> Aktionen[] = {
        {ui_->A_Aendern, TAktionsRolle::Aendern}, {ui_->A_Neu, TAktionsRolle::Neu},
        {ui_->A_Loeschen, TAktionsRolle::Loeschen}, {ui_->A_Suchen, TAktionsRolle::Suchen},
        {ui_->A_Abbrechen, TAktionsRolle::Abbrechen}};
    for (const auto& [a, rolle] : Aktionen) {
        // Making the list the parent also hands it the ownership: the actions are deleted with it.
        a->setParent(AL_KasseHead_);
        AktionsRolleFestlegen(a, rolle);
    }
    // The change button stands on the place of the new button while a receipt is changed.
    ui_->Baendern->hide();
    ui_->BzeileAendern->hide();

    connect(ui_->KorvantisHilfe1, &QAction::triggered, this, &TFKasse::KorvantisHilfe1Click);
    connect(ui_->MI_SQLausfuehren, &QAction::triggered, this, &TFKasse::SQLausfuehrenClick);
    // The signal currentChanged reports only the new page, so the page shown now is remembered
    // before the first change.
    PCSeite_ = ui_->PC_Kasse->currentIndex();
    connect(ui_->PC_Kasse, &QTabWidget::currentChanged, this, &TFKasse::PC_KasseChanging);
}

// Defined here because the unique_ptr needs the complete Ui::TFKasse to delete it.
TFKasse::~TFKasse() = default;

TFKasse* TFKasse::Fensterzeigen(bool FormImHintergrund)
{
    // Asked before the window is fetched, so a refusal creates nothing; the caller has to expect
    // nullptr.
    if (!Benutzerrechte_OK(u"Kasse"_s, u's', false))
        return nullptr;
    TFKasse* f = FensterRegister::OffenOderNeu<TFKasse>();
    FormZeigen(f, FormImHintergrund, u"Kasse"_s);
    return f;
}

void TFKasse::KorvantisHilfe1Click()
{
    // With no help handler set, the call does nothing.
    if (HilfeKontextZeigen)
        HilfeKontextZeigen(KasseHilfeKontext);
}

void TFKasse::SQLausfuehrenClick()
{
    SQLAnweisungAusfuehren(*FDQ_KasseHead_);
}

// The tab has already changed when this runs, but PCSeite_ still holds the page left. Going from
// page 0 to page 2 records index 0 and then sets PCSeite_ to 2. The prefix is set only on leaving
// TS_Positionen and otherwise keeps its value.
void TFKasse::PC_KasseChanging(int Neu)
{
    TabSheetVorWechsel_.Seite = ui_->PC_Kasse->widget(PCSeite_);
    TabSheetVorWechsel_.Index = PCSeite_;
    if (TabSheetVorWechsel_.Seite == ui_->TS_Positionen)
        AktiveSeitePraefix_ = u"Bzeile"_s;
    PCSeite_ = Neu;
}

void TFKasse::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
        KorvantisHilfe1Click();
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TFKasse::wheelEvent(QWheelEvent* Event)
{
    HauptGridFokussieren(this);
    QWidget::wheelEvent(Event);
}

} // namespace korv
