/*
 * Links an order's material lines to cases of daily business, seen from the order window. The
 * material list gets two calculated columns: the cases for a block of rows are read into Leser_
 * first, then each row asks Leser_ for its own case. Both user commands start with AktuelleZeile,
 * leave the decision to the functions of the business layer and act on the outcome they return.
 * Errors are only logged while rows are calculated, but shown to the user when a command fails.
 * After a link is stored, the record is read again and its grid clicked, which brings the new
 * state onto the screen.
 */
#include "documents/WerkstattMaterialbestellung.h"

#include "controls/ShellZuordnung.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/business/Lieferantenbestellung.h"
#include "database/business/Materialbestellung.h"
#include "documents/AuftragFenster.h"
#include "documents/TagesgeschaeftFenster.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/ButtonedEdit.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// These two columns exist only in the dataset, as InternalCalc fields. Creating, filling and
// showing them all go through these constants, so a renamed column needs no change elsewhere here.
const QString FeldVorfall = u"WSAM_VorfallIDimTG"_s;
const QString FeldZustand = u"WSAM_Zustand_ImTG"_s;
const QString Materialtabelle = tabelle::AUFTRAGMATERIAL;

// Counts a new row as well as a changed one. The assignment uses it to choose between the controls
// and the stored record as the source of the case's values.
bool Bearbeitet(TDatenfensterTabelle& T) { return T.AQ == AQ_Neu || T.AQ == AQ_Aendern; }

} // namespace

// The window becomes the QObject parent and F_ is a plain reference to it, so this object must not
// be used beyond the window's life.
TWerkstattMaterialbestellung::TWerkstattMaterialbestellung(TF_Auftrag& Fenster) : QObject(&Fenster), F_(Fenster) {}

void TWerkstattMaterialbestellung::FelderAnlegen(data::Dataset& Material)
{
    Material.addField(FeldVorfall, data::FieldType::Integer, data::FieldKind::InternalCalc)->setDisplayLabel(u"ID TG"_s);
    Material.addField(FeldZustand, data::FieldType::String, data::FieldKind::InternalCalc, 30)
        ->setDisplayLabel(u"Zustand TG"_s);
    // The cases of a block of lines with one statement; every line of the list has one order.
    Material.setOnCalcBlock(feld::WSAM_AuftragID, [this](const QVariantList& Auftraege) {
        // The callback receives the order numbers as variants, while the reader takes integers.
        QList<qint64> IDs;
        for (const QVariant& v : Auftraege)
            IDs << v.toLongLong();
        try {
            Leser_.BlockLesen(IDs);
        } catch (const std::exception& e) {
            // The exception ends here, so that a failed reading of the cases costs a log entry and
            // does not break off the display of the material list. The reader is reset so that
            // nothing of the failed block is used.
            Leser_.Vergessen();
            LogZeileSchreiben(u"Materialbestellung Vorfälle: "_s + QString::fromUtf8(e.what()), true, 1);
        }
    });
    // The reader holds cases of the rows just closed; without the reset, a later opening could
    // show their former state.
    connect(&Material, &data::Dataset::afterClose, this, [this] { Leser_.Vergessen(); });
}

void TWerkstattMaterialbestellung::ZeileBerechnen(data::Dataset& Material)
{
    const std::optional<qint64> Auftrag = DatensatzFeldGanzzahl(Material, feld::WSAM_AuftragID);
    const std::optional<qint64> Zeile = DatensatzFeldGanzzahl(Material, feld::WSAM_Zeile);
    std::optional<TTGMaterialVorfall> v;
    if (Auftrag && Zeile) {
        try {
            v = Leser_.Vorfall(*Auftrag, *Zeile);
        } catch (const std::exception& e) {
            LogZeileSchreiben(u"Materialbestellung Vorfall: "_s + QString::fromUtf8(e.what()), true, 1);
        }
    }
    // Both columns are written on every path, with null when there is no case or the lookup
    // failed, so a row does not keep values from an earlier calculation.
    DatensatzFeldSetzen(Material, FeldVorfall, v ? QVariant(v->ID) : QVariant());
    DatensatzFeldSetzen(Material, FeldZustand, v ? QVariant(v->Zustand) : QVariant());
}

void TWerkstattMaterialbestellung::Einrichten()
{
    if (TDatenfensterTabelle* T = F_.Kern().Tabelle(Materialtabelle); T && T->FDQ)
        IntCalcFeldEintragen(&F_, T->FDQ, FeldVorfall, u"ID TG"_s, u"E_TGvorfall"_s, false);
    ui::ButtonedEdit* e = F_.ui.E_TGvorfall;
    e->setToolTip(u"Im Tagesgeschäft bestellter Artikel.\r\n(Sie können einen Artikel über die Rechte Maustaste/"
                  u"Popup-Menü des Material-Datengitters -hier im Fenster rechts- im Tagesgeschäft zur Bestellung "
                  u"eintragen)."_s);
    e->setLeftButtonVisible(true);
    // textChanged comes only with a change of the text, so the starting state has to be set here.
    e->leftButton()->setEnabled(false);
    // The button shows the case only while the edit holds its number.
    connect(e, &QLineEdit::textChanged, this, [e](const QString& Text) {
        bool Zahl = false;
        // Zahl becomes true only if the whole trimmed text is an integer: "512" enables the
        // button, an empty text or "512a" disables it.
        TextTrimmen(Text).toLongLong(&Zahl);
        e->leftButton()->setEnabled(Zahl);
    });
    connect(e, &ui::ButtonedEdit::leftButtonClicked, this, [e] {
        if (e->leftButton()->isEnabled())
            TFTagesgeschaeft::VorfallAnzeigen(e->text());
    });
}

std::optional<TWerkstattMaterialbestellung::TZeile> TWerkstattMaterialbestellung::AktuelleZeile()
{
    // A line typed but not saved would be ordered with values nobody stored.
    if (VorgangNochOffen(&F_, false)) {
        ui::DialogService::information(MeldungErstSpeichern);
        return std::nullopt;
    }
    TDatenfensterTabelle* T = F_.Kern().Tabelle(Materialtabelle);
    const data::Dataset* q = T ? T->FDQ : nullptr;
    // The tests run from left to right: the field is read only from an existing, open query that
    // has a row.
    const std::optional<qint64> Auftrag = q && q->isOpen() && !q->isEmpty() ? DatensatzFeldGanzzahl(*q, feld::WSAM_AuftragID) : std::nullopt;
    const std::optional<qint64> Zeile = Auftrag ? DatensatzFeldGanzzahl(*q, feld::WSAM_Zeile) : std::nullopt;
    // This one test covers a missing table, a closed or empty query and a null in either key
    // field, because Zeile stays empty whenever Auftrag is empty.
    if (!Zeile) {
        ui::DialogService::information(MeldungKeineDatensaetze);
        return std::nullopt;
    }
    // Only the key is returned. MaterialBestellen reads the line's contents from the database with
    // it.
    return TZeile{*Auftrag, *Zeile};
}

void TWerkstattMaterialbestellung::ZeileNeuZeigen()
{
    TDatenfensterTabelle* T = F_.Kern().Tabelle(Materialtabelle);
    if (!T || !T->FDQ || !T->FDQ->isOpen() || T->FDQ->isEmpty())
        return;
    // The record is read again before the click, so that the click shows the new values.
    T->FDQ->refreshRecord();
    F_.DBG_CellClick(*T, 0);
    // The click is skipped for a line clicked a moment ago; the case number shows all the same.
    IntCalcFelderAnzeigen(&F_, T->FDQ, T->Tabelle);
}

void TWerkstattMaterialbestellung::MaterialBestellen()
{
    using A = TTGMaterialBestellung::Ausgang;
    const std::optional<TZeile> z = AktuelleZeile();
    if (!z)
        return;
    TTGMaterialBestellung r;
    try {
        // The line is taken from the database and not from the grid, whose row may be older than
        // the stored one.
        const std::optional<TTGMaterialzeile> Zeile = TGMaterialzeileLesen(z->AuftragID, z->Zeile);
        if (!Zeile) {
            // Deleted on another workstation meanwhile.
            ui::DialogService::information(MeldungKeineDatensaetze);
            return;
        }
        // Cuts off the time of day: a value of 45000.75 becomes 45000.0.
        const double Heute = std::floor(DatumZeitZuZeitwert(QDateTime::currentDateTime()));
        r = TGMaterialBestellen(*Zeile, TGMaterialEinstellungenLesen(), Heute);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    switch (r.Ergebnis) {
    case A::Vorhanden:
        if (ui::DialogService::ask(r.Meldung, ui::DialogButton::Yes | ui::DialogButton::No,
                                   ui::DialogKind::Confirmation, {}, ui::DialogButton::Yes)
            == ui::DialogButton::Yes)
            TFTagesgeschaeft::VorfallAnzeigen(QString::number(r.VorfallID));
        return;
    case A::NichtBestellbar:
        ui::DialogService::information(r.Meldung);
        return;
    case A::EinstellungFehlt:
        // Nothing was ordered. The command ends after asking for the setting and is not repeated
        // by itself; the user starts it again.
        FehlendeEinstellungAbfragen(r.Fehlend->Control, r.Fehlend->Beschriftung, r.Fehlend->Seite, true, true, true);
        return;
    // The one outcome after which the line is read again, since its case columns now have
    // something new to show.
    case A::Angelegt:
        ZeileNeuZeigen();
        return;
    }
}

void TWerkstattMaterialbestellung::AktuellemTGVorfallZuordnen()
{
    const std::optional<TZeile> z = AktuelleZeile();
    if (!z)
        return;
    // Without an open daily-business window V goes to the check as it was created, and
    // TGZuordnungPruefen decides what the user is told.
    TTGZuordnungsVorfall V;
    TFTagesgeschaeft* tg = FensterRegister::Offen<TFTagesgeschaeft>();
    data::Dataset* q = tg ? tg->Kopf().FDQ : nullptr;
    if (tg) {
        V.FensterOffen = true;
        V.Bearbeitet = Bearbeitet(tg->Kopf());
        if (V.Bearbeitet) {
            // The case being entered: what its controls hold now.
            V.HerkunftBereich = tg->ui.E_TGherkunft->text();
            V.Bereich = tg->ui.Cob_Bereich->currentText();
            V.Typ = tg->ui.CoB_Typ->currentText();
        } else if (q && q->isOpen() && !q->isEmpty()) {
            // Only this branch sets V.ID, because the number is needed for writing to a stored
            // case. A case still being edited is filled through its controls instead.
            V.ID = DatensatzFeldGanzzahl(*q, feld::TG_ID).value_or(0);
            V.HerkunftBereich = DatensatzFeldText(*q, feld::TG_HerkunftBereich);
            V.Bereich = DatensatzFeldText(*q, feld::TG_Bereich);
            V.Typ = DatensatzFeldText(*q, feld::TG_Typ);
        } else {
            ui::DialogService::information(MeldungKeineDatensaetze);
            return;
        }
    }
    TTGZuordnung r;
    try {
        r = TGZuordnungPruefen(V, TGMaterialEinstellungenLesen());
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // A refusal comes either with a missing setting, which is then asked for, or with a message.
    // In both cases nothing has been written.
    if (!r.Erlaubt) {
        if (r.Fehlend)
            FehlendeEinstellungAbfragen(r.Fehlend->Control, r.Fehlend->Beschriftung, r.Fehlend->Seite, true, true,
                                        true);
        else
            ui::DialogService::information(r.Meldung);
        return;
    }
    if (r.NurInControls) {
        // Taken as the user's input: the case's save writes them, a cancel drops them.
        const std::pair<QLineEdit*, QString> Herkunft[] = {{tg->ui.E_TGherkunft, TGHerkunftAuftrag},
                                                           {tg->ui.E_TGherkunft_ID, QString::number(z->AuftragID)},
                                                           {tg->ui.E_TGherkunft_Zeile, QString::number(z->Zeile)}};
        for (const auto& [Edit, Wert] : Herkunft) {
            // QLineEdit::setText does not emit textEdited, which Qt keeps for typing, so
            // AendernAnleiern is called for each edit explicitly.
            Edit->setText(Wert);
            AendernAnleiern(Edit, tg->Kern().FormRecArr, true, Edit);
        }
        return;
    }
    try {
        // Written only while the case still has no origin: another workstation may have tied it.
        if (!TGVorfallZuordnen(V.ID, z->AuftragID, z->Zeile))
            ui::DialogService::information(MeldungZuordnungVorhanden);
        // Runs after a refused link too, so that the window then shows the origin stored by the
        // other workstation.
        q->refreshRecord();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    tg->ui.DBG_Tagesgeschaeft->setFocus();
    tg->DBG_CellClick(tg->Kopf(), 0);
    // The order window comes last, so the focus ends where the user started the command.
    F_.ui.DBG_Auftrag->setFocus();
    LogZeileSchreiben(u"AktuellemTGVorfallZuordnen DBG_Auftrag.OnCellClick"_s, true, 1);
    F_.DBG_CellClick(F_.Kopf(), 0);
}

void AuftragsVorfallAktualisieren(qint64 ID, QWidget* Zurueck)
{
    TF_Auftrag* f = FensterRegister::Offen<TF_Auftrag>();
    const data::Dataset* q = f ? f->Kopf().FDQ : nullptr;
    // A null order number compares unequal to ID, as an empty optional does, and so also ends
    // here.
    if (!q || !q->isOpen() || q->isEmpty() || DatensatzFeldGanzzahl(*q, feld::WSA_ID) != ID)
        return;
    // The order's input in progress stays; its lines show the case at their next reading.
    if (VorgangNochOffen(f, false))
        return;
    f->ui.DBG_Auftrag->setFocus();
    f->DBG_CellClick(f->Kopf(), 0);
    if (Zurueck) {
        // Activation comes first, because a widget receives the keyboard focus only in the active
        // window. Without Zurueck the focus stays in the order grid.
        Zurueck->activateWindow();
        Zurueck->setFocus();
    }
}

} // namespace korv
