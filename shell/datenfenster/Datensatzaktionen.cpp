// Record actions: their edit-state part.
#include "shell/datenfenster/Datensatzaktionen.h"

#include "core/Komponenten.h"
#include "core/ShellZuordnung.h"
#include "core/Varianten.h"
#include "database/binding/BerechneteFelder.h"
#include "database/binding/Datensatzanzeige.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/Listen.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

QString TabelleDerListe(const ui::ActionList* AL)
{
    if (!AL)
        return {};
    QString t;
    TabelleZuKomponente(AL, t);
    return t;
}

const TIntCalcRecArr& Rechenfelder(QWidget* Form) { return IntCalcRegister(Form); }

} // namespace

bool Action_Neu(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                TActionQuelle& AQ, ui::ActionList* AL, QWidget* FocusControl,
                QTableView* UnterGrid)
{
    (void)KopfTabelle;
    const QString Tabelle = TabelleDerListe(AL);
    // The rights test, the head-row and one-row checks of line tables belong to the record
    // actions and come before this point.
    if (AQ == AQ_Neu) {
        // The save of a new record belongs to the record actions; without it the input stays
        // and the table remains in AQ_Neu.
        return false;
    }
    ActionStatusSetzen(AL, AQ_Neu);
    // A fresh entry. The copy entry (Shift or NeuAlsKopie) belongs to the record actions.
    auto* aktiv = qobject_cast<QLineEdit*>(Form ? Form->focusWidget() : nullptr);
    const QString gemerkt = aktiv ? aktiv->text() : QString();
    ControlsLeeren(Form, RecArr, Tabelle, nullptr, QString());
    if (aktiv && !gemerkt.isEmpty()) {
        aktiv->setText(gemerkt);
        aktiv->setCursorPosition(int(gemerkt.size()));
    }
    IntCalcControlsLeeren(Form, Rechenfelder(Form), Tabelle);
    if (UnterGrid) {
        if (data::Dataset* q = AbfrageDesGrids(UnterGrid); q && q->isOpen())
            q->close();
        ControlsLeeren(Form, RecArr, TabelleZuDBG(UnterGrid), nullptr, QString());
    }
    if (auto* f = qobject_cast<TDatenfensterForm*>(Form); f && f->Kern().StandardWerteProc)
        f->Kern().StandardWerteProc();
    AQ = AQ_Neu;
    // The values handed over by another window (TransferListe) belong to the record actions.
    if (FocusControl && !AktivesControlIstEdit(Form) && !FocusControl->hasFocus())
        ControlAnzeigenUndFokussieren(FocusControl);
    return true;
}

void Action_Aendern(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                    TActionQuelle& AQ, ui::ActionList* AL)
{
    (void)RecArr, (void)KopfTabelle;
    // The rights test belongs to the record actions and comes first.
    QTableView* Grid = DBGzuKomponente(Form, AL, false);
    if (!GridHatZeilen(Grid)) {
        ui::DialogService::information(u"Nur angezeigte Datensätze können geändert werden."_s);
        return;
    }
    if (AQ == AQ_Aendern) {
        // The save of a changed record belongs to the record actions; without it the input
        // stays and the table remains in AQ_Aendern.
        return;
    }
    // Whether the head row and the row itself still exist is checked by the record actions here.
    ActionStatusSetzen(AL, AQ_Aendern);
    AQ = AQ_Aendern;
}

bool Action_Loeschen(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                     TActionQuelle& AQ, ui::ActionList* AL, const QString& Kind1,
                     const QString& Kind2, const QString& Kind3, const QString& Kind4)
{
    (void)Form, (void)RecArr, (void)KopfTabelle, (void)AQ, (void)AL;
    (void)Kind1, (void)Kind2, (void)Kind3, (void)Kind4;
    // The deletion with its reference scan and questions belongs to the record actions.
    return false;
}

void Action_Abbrechen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ,
                      ui::ActionList* AL, bool Flag)
{
    (void)Flag;
    QVariant nachfragen;
    if (EinstellungLesen(u"Aktueller Benutzer"_s, u"User_BeiAbbrechenNachfragen"_s, nachfragen)
        && WertIstWahr(nachfragen) && AenderungVorhanden(RecArr, AQ, QString())) {
        const auto antwort = ui::DialogService::ask(
            u"Sie haben Werte in den Bearbeitungsfeldern geändert. Möchten Sie die Änderungen "
            u"wirklich verwerfen?"_s,
            ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, QString(),
            ui::DialogButton::No);
        if (antwort != ui::DialogButton::Yes)
            return;
    }
    ControlsLeeren(Form, RecArr, TabelleDerListe(AL), nullptr, QString());
    AQ = AQ_ohneZiel;
    GridsFreigeben(Form, true);
    QTableView* Grid = DBGzuKomponente(Form, AL, false);
    const bool sichtbar = Form && Form->isVisible();
    if (Grid && sichtbar && Grid->isVisible() && Grid->focusPolicy() != Qt::NoFocus) {
        Grid->setFocus();
        if (GridHatZeilen(Grid))
            GridZellKlick(Grid);
    }
    ActionStatusSetzen(AL, AQ_Abbrechen);
    if (Grid && sichtbar && Grid->isEnabled() && Grid->isVisible()
        && Grid->focusPolicy() != Qt::NoFocus)
        Grid->setFocus();
}

} // namespace korv
