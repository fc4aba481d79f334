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

constexpr int HilfeKontext = 220;

} // namespace

void TFein_Benutzer::Fensterzeigen()
{
    TFein_Benutzer* f = FensterRegister::OffenOderNeu<TFein_Benutzer>([] {
        auto* neu = new TFein_Benutzer;
        neu->FormCreate();
        return neu;
    });
    f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (!f->isVisible()) {
        f->show();
        // The page control takes the first focus, so that no control counts as edited before
        // the user entered it.
        f->ui.PC_Ein_Benutzer->setFocus();
    }
    f->raise();
    f->activateWindow();
}

TFein_Benutzer::TFein_Benutzer()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui.setupUi(this);
    setObjectName(u"Fein_Benutzer"_s);
    ui.GBkurzhinweise->hide();

    auto* MM = new QMenuBar(this);
    MM->setObjectName(u"MM"_s);
    QMenu* Hilfe = MM->addMenu(u"Hilfe"_s);
    QAction* Version = Hilfe->addAction(u"Programmversion"_s);
    Version->setObjectName(u"Programmversion1"_s);
    QAction* OnlineHilfe = Hilfe->addAction(u"Korvantis Hilfe"_s);
    OnlineHilfe->setObjectName(u"OnlineHilfe1"_s);
    OnlineHilfe->setShortcut(Qt::Key_F1);
    OnlineHilfe->setShortcutContext(Qt::WindowShortcut);
    connect(Version, &QAction::triggered, this, [this] { Programmversion1Click(); });
    connect(OnlineHilfe, &QAction::triggered, this, [this] { OnlineHilfe1Click(); });
    layout()->setMenuBar(MM);

    for (QCheckBox* cb : findChildren<QCheckBox*>())
        connect(cb, &QCheckBox::toggled, this, [this, cb] { Control_Edited(cb); });
    for (QComboBox* co : {ui.Cob_HinweistexteAnzeigeSekunden, static_cast<QComboBox*>(ui.CoBLogLevel),
                          ui.CobAnzahlZuletztVerwendet})
        connect(co, &QComboBox::currentIndexChanged, this, [this, co] { Control_Edited(co); });
    connect(ui.E_AnzahlDSproAbruf, &QLineEdit::textChanged, this, [this] { Control_Edited(ui.E_AnzahlDSproAbruf); });
    TastenfilterSetzen(ui.E_AnzahlDSproAbruf, TasteNurGanzzahl, true);
    connect(ui.B_TG_MailSchriftartWaehlen, &QPushButton::clicked, this, [this] { B_TG_MailSchriftartWaehlenClick(); });
    connect(ui.Babbrechen, &QPushButton::clicked, this, [this] { BabbrechenClick(); });
    connect(ui.Bspeichern, &QPushButton::clicked, this, [this] { BspeichernClick(); });

    setFixedSize(794, 406 + MM->sizeHint().height());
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
    ui.E_TG_MailSchriftart->setText(FD.selectedFont().family());
    Aenderung_In_EinRec_Eintragen(EinRecArr, this, ui.E_TG_MailSchriftart, true);
    EinstellungenWurdenBearbeitet = true;
}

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

void TFein_Benutzer::BabbrechenClick()
{
    close();
}

void TFein_Benutzer::Programmversion1Click()
{
    ui::DialogService::information(ProgrammVersion());
}

void TFein_Benutzer::OnlineHilfe1Click()
{
    if (HilfeKontextZeigen)
        HilfeKontextZeigen(HilfeKontext);
}

void TFein_Benutzer::closeEvent(QCloseEvent* Event)
{
    TActionQuelle AQ = AQ_ohneZiel;
    if (EinstellungenWurdenBearbeitet
        && !AenderungenVerwerfenFragen(u"Benutzer-Einstellungen"_s, nullptr, nullptr, AQ, nullptr)) {
        Event->ignore();
        return;
    }
    LogZeileSchreiben(objectName() + u".close 1"_s, true, 1);
    Event->accept();
}

void TFein_Benutzer::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (isVisible())
        FensterPositionieren(this);
}

} // namespace korv
