/*
 * Shows the current user's settings, collects the edits in EinRecArr and writes them together on
 * saving. The constructor connects the change reports before FormCreate loads the stored values,
 * so loading can trigger reports too, and the changed flag is cleared afterwards. Later edits are
 * recorded through Control_Edited, except the mail font, which the handler of its dialog records
 * itself.
 */
#include "shell/einstellungen/EinstellungenBenutzer.h"
#include "controls/FensterRegister.h"

#include "core/Benutzerrechte.h"
#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/Versionen.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/Eingabehilfen.h"
#include "database/settings/Einstellungen.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "platform/ui/DialogService.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QMenuBar>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr int HilfeKontextEinstellungenBenutzer = 220;

} // namespace

void TFein_Benutzer::Fensterzeigen()
{
    TFein_Benutzer* f = FensterRegister::OffenOderNeu<TFein_Benutzer>([] {
        auto* neu = new TFein_Benutzer;
        neu->FormCreate();
        return neu;
    });
    f->NachVorn(f->ui.PC_Ein_Benutzer);
}

TFein_Benutzer::TFein_Benutzer()
    : TEinstellungsFenster(u"Benutzer-Einstellungen"_s, HilfeKontextEinstellungenBenutzer)
{
    ui.setupUi(this);
    setObjectName(u"Fein_Benutzer"_s);
    ui.GBkurzhinweise->hide();
    HilfeMenueAnlegen(layout(), true);

    QList<QWidget*> Gemeldet{ui.Cob_HinweistexteAnzeigeSekunden, ui.CoBLogLevel, ui.CobAnzahlZuletztVerwendet,
                             ui.E_AnzahlDSproAbruf};
    // Check boxes are collected from the finished form, so a new one is reported without further
    // work; a new combo box or edit must be added to the list above.
    for (QCheckBox* cb : findChildren<QCheckBox*>())
        Gemeldet << cb;
    for (QWidget* c : std::as_const(Gemeldet))
        Aenderungsmeldungen_.Hinzufuegen(ControlAdapterVon(c).AenderungMelden(c, this, [this, c] { Control_Edited(c); }));
    TastenfilterSetzen(ui.E_AnzahlDSproAbruf, TasteNurGanzzahl, true);
    connect(ui.B_TG_MailSchriftartWaehlen, &QPushButton::clicked, this, [this] { B_TG_MailSchriftartWaehlenClick(); });
    connect(ui.Babbrechen, &QPushButton::clicked, this, [this] { BabbrechenClick(); });
    connect(ui.Bspeichern, &QPushButton::clicked, this, [this] { BspeichernClick(); });

    // Has to follow HilfeMenueAnlegen, because the height of the menu bar is added to that of the
    // form.
    setFixedSize(794, 406 + layout()->menuBar()->sizeHint().height());
}

void TFein_Benutzer::FormCreate()
{
    FensterMonitorSetzen(this);
    FormControlsAusEinstellungenSetzen(this);
    // The controls' change events fired while they were set recorded nothing (none had the focus).
    EinstellungenWurdenBearbeitet = false;
    ui.PC_Ein_Benutzer->setCurrentIndex(0);
    LogZeileSchreiben(u"Fein_Benutzer.FormCreate CoBLogLevel.itemindex: "_s + QString::number(ui.CoBLogLevel->currentIndex()),
                      true, 1);
}

void TFein_Benutzer::Control_Edited(QWidget* Sender)
{
    // With false the value is taken only if the sender has the focus, but the flag below is set in
    // either case.
    Aenderung_In_EinRec_Eintragen(EinRecArr, this, Sender, false);
    EinstellungenWurdenBearbeitet = true;
}

void TFein_Benutzer::B_TG_MailSchriftartWaehlenClick()
{
    QFontDialog FD(this);
    FD.setObjectName(u"FD"_s);
    FD.setOption(QFontDialog::DontUseNativeDialog);
    if (!ui.E_TG_MailSchriftart->text().isEmpty())
        FD.setCurrentFont(QFont(ui.E_TG_MailSchriftart->text()));
    if (FD.exec() != QDialog::Accepted)
        return;
    // Only the family is kept; a size or style picked in the dialog is dropped. The text is
    // written by code while the field lacks the focus, so the next call passes true to record it
    // anyway.
    ui.E_TG_MailSchriftart->setText(FD.selectedFont().family());
    Aenderung_In_EinRec_Eintragen(EinRecArr, this, ui.E_TG_MailSchriftart, true);
    EinstellungenWurdenBearbeitet = true;
}

// Without the right, the window stays open with its edits. Otherwise it closes, whether something
// was written or not; the configurations are read again only after a write.
void TFein_Benutzer::BspeichernClick()
{
    if (!Benutzerrechte_OK(u"Benutzer-Rechte"_s, u'a', false))
        return;
    if (GeaenderteEinstellungenSpeichern(EinRecArr, false)) {
        EinstellungenWurdenBearbeitet = false;
        AlleConfigsLesen(true);
    } else {
        ui::DialogService::information(u"Es gab nichts zu speichern."_s);
    }
    close();
}

} // namespace korv
