/*
 * Adds behaviour to a group of controls in the settings window, which it finds by their object
 * names. VorDemLesen fills the choice lists and connects the handlers before the stored values
 * arrive; NachDemLesen then brings captions and colours into line with those values. Controls that
 * are not found are skipped. Most handlers only change what the window shows, while the two
 * password handlers write settings themselves. The partner colours run through a hidden edit that
 * holds the colour as a number and whose changes tint the visible edit beside it.
 */
#include "shell/einstellungen/AllgemeinTeil.h"

#include "core/Feldnamen.h"
#include "core/Programm.h"

#include "core/Benutzerrechte.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Farben.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "controls/ZahlenEdits.h"
#include "core/Zahlformat.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString BasisAllgemeinTeil = u"Basis"_s;

// The label a form row shows beside a control.
QLabel* ZeilenLabel(QWidget* Control)
{
    // Gives nullptr when the control is missing, has no parent or does not sit in a form layout,
    // so callers can pass the result of a lookup unchecked.
    auto* Form = Control && Control->parentWidget() ? qobject_cast<QFormLayout*>(Control->parentWidget()->layout())
                                                    : nullptr;
    return Form ? qobject_cast<QLabel*>(Form->labelForField(Control)) : nullptr;
}

} // namespace

// The checks run from coarse to fine and the first one that fails decides. "abc" has 3 characters
// and is refused for its length; "abc12" has 5 and goes on to the check of its characters.
QString AdminPasswortRegelVerletzt(const QString& Eingabe)
{
    const QString Neu = TextTrimmen(Eingabe);
    // A single space is not empty, so the caller refuses the password, yet it trims to nothing, so
    // the caller shows no message.
    if (Neu.isEmpty())
        return u" "_s;
    if (Neu.size() < AdminPasswortMindestLaenge)
        return MeldungFuellen(u"Bitte geben Sie mindestens @@ Zeichen ein."_s, {QString::number(AdminPasswortMindestLaenge)});
    if (!IstBezeichner(Neu))
        return u"Erlaubt sind nur Zahlen, Buchstaben und Unterstrich."_s;
    return {};
}

QString KmPauschaleBeschriftung(const QString& Waehrung)
{
    // "€" gives "Ct Pauschale pro km", another currency "... Pauschale pro km".
    return (TextGleich(Waehrung, u"€"_s) ? u"Ct"_s : u"..."_s) + u" Pauschale pro km"_s;
}

void TAllgemeinTeil::VorDemLesen(QWidget* Fenster)
{
    // The handlers connected below look their controls up again when they run, so the window has
    // to be remembered.
    Fenster_ = Fenster;
    // The lists are filled before the stored choices are shown in them.
    for (const QString& n : {u"Cob_Firma_UST_Bezeichnung"_s, u"Cob_MIA_UStBezTransportUndAufpreis"_s,
                             u"Cob_BetriebsfahrtTankrechnung_UST_Bez"_s})
        if (QWidget* c = WinControlNachName(n, Fenster))
            ListControlFuellen_1Bedingung(c, feld::UST_Bezeichnung, {}, {}, {}, false);
    // Unlike the lists above, this one is limited to designations whose start date is not later
    // than today.
    if (QWidget* c = WinControlNachName(u"CoB_WSA_StundensatzUSTbezeichnung"_s, Fenster))
        ListControlFuellen_1Bedingung(c, feld::UST_Bezeichnung, DatumZuTagNummer(QDate::currentDate()), feld::UST_Datum_Ab, u"<="_s, false);
    for (int i = 1; i <= 4; ++i)
        if (QWidget* c = WinControlNachName(u"CLB_koop%1_bereich"_s.arg(i), Fenster))
            ListControlFuellen_Sortiert(c, feld::ES_Bereich, feld::ES_Bereich, {}, {}, {}, {}, {}, {}, {});

    if (auto* b = qobject_cast<QPushButton*>(WinControlNachName(u"B_AdminPasswortZeigen"_s, Fenster)))
        connect(b, &QPushButton::clicked, this, [this] { B_AdminPasswortZeigenClick(); });
    if (auto* b = qobject_cast<QPushButton*>(WinControlNachName(u"B_AdminPasswortAendern"_s, Fenster)))
        connect(b, &QPushButton::clicked, this, [this] { B_AdminPasswortAendernClick(); });
    // textActivated is sent for a choice by the user, not when code sets the text, so showing the
    // stored style does not switch the application.
    if (auto* co = qobject_cast<QComboBox*>(WinControlNachName(u"Cob_ProgrammDesign"_s, Fenster)))
        connect(co, &QComboBox::textActivated, this, [this](const QString& s) { Cob_ProgrammDesignCloseUp(s); });
    // The caption depends on another setting and is therefore refreshed at each change of the tab.
    if (auto* pc = Fenster->findChild<QTabWidget*>(u"PC_Verleih"_s))
        connect(pc, &QTabWidget::currentChanged, this, [this] { TS_Verleih_BasisShow(); });
    for (int i = 1; i <= 4; ++i) {
        if (QLineEdit* e = Edit(u"E_Partnerfarbe_Kuerzel%1"_s.arg(i)))
            BeimVerlassen(e, [this, i] { E_Partnerfarbe_KuerzelExit(i); });
        // The number edit and its label are hidden; it only carries the value. textChanged also
        // fires for setText, so a stored number and one taken from the colour dialog both reach
        // the tint.
        if (QLineEdit* e = Edit(u"E_Partnerfarbe_Farbe%1"_s.arg(i))) {
            e->setReadOnly(true);
            e->hide();
            if (QLabel* l = ZeilenLabel(e))
                l->hide();
            connect(e, &QLineEdit::textChanged, this, [this, i] { E_Partnerfarbe_FarbeChange(i); });
        }
    }
    for (int i : {4, 5})
        if (QLineEdit* e = Edit(u"E_Kontakte_Merkmal%1"_s.arg(i)))
            BeimVerlassen(e, [this, i] { E_Kontakte_MerkmalExit(i); });
    if (QLineEdit* e = Edit(u"E_WSA_Stundensatz"_s)) {
        // The filter limits what can be typed; the final form of the amount is set when the edit
        // is left.
        TastenfilterSetzen(e, TasteNurDezimalzahl, true);
        BeimVerlassen(e, [this] { E_WSA_StundensatzExit(); });
    }
}

// Works on values that are already in the controls, so it must run after the reading.
void TAllgemeinTeil::NachDemLesen(QWidget* Fenster)
{
    if (QLabel* l = ZeilenLabel(WinControlNachName(u"EkmPauschaleCent"_s, Fenster)))
        l->setText(KmPauschaleBeschriftung(Programm().Formate.ProzessFormat.Waehrung));
    if (auto* b = WinControlNachName(u"B_AdminPasswortAendern"_s, Fenster))
        b->setVisible(true);
    TS_Verleih_BasisShow();
    // textChanged fires only when a text really changes, so the tint is applied once here without
    // relying on it.
    for (int i = 1; i <= 4; ++i)
        E_Partnerfarbe_FarbeChange(i);
}

// Shows the built-in password once after a confirmation. If an own password is stored, the method
// ends with an explanation and does not set the mark that it was shown.
void TAllgemeinTeil::B_AdminPasswortZeigenClick()
{
    if (ui::DialogService::ask(u"Das Administrator-Passwort ist sehr wichtig und kann nur EIN EINZIGES MAL gezeigt "
                               u"werden, danach nie wieder. Sie müssen es sich deshalb gut notieren oder merken.\r\n"
                               u"Möchten Sie es sich jetzt anzeigen lassen?"_s,
                               ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    try {
        const std::optional<QString> Eigenes = EinstellungsZugriff::Instanz().Lesen(BasisAllgemeinTeil, SchluesselAdminPasswort);
        // An own password is kept only as its hash: what cannot be read back is not shown. The
        // button stays, the built-in password has not been shown.
        if (Eigenes && !TextTrimmen(*Eigenes).isEmpty()) {
            ui::DialogService::information(
                u"Das Administrator-Passwort wurde geändert und wird nur verschlüsselt gespeichert; es kann deshalb "
                u"nicht angezeigt werden. Mit \"Administrator-Passwort ändern\" können Sie ein neues festlegen."_s);
            return;
        }
        ui::DialogService::information(u"Das Administrator-Passwort (Groß/Kleinschreibung beachten!) lautet:\r\n\r\n"_s
                                       + EingebautesPasswortLesen(EingebautesPasswort::Standard));
        if (QWidget* b = WinControlNachName(u"B_AdminPasswortZeigen"_s, Fenster_))
            b->hide();
        // The mark is written after the password was displayed. If reading fails, the exception
        // skips these lines and the button stays visible.
        EinRecWertSetzen(BasisAllgemeinTeil, SchluesselAdminPasswortGezeigt, true);
        SQL_update_ConfigAll(BasisAllgemeinTeil, SchluesselAdminPasswortGezeigt, true, Tdatentyp::b, false);
    } catch (const std::exception& e) {
        ui::DialogService::error(u"Das Administrator-Passwort kann nicht gelesen werden: "_s + QString::fromUtf8(e.what()));
    }
}

// Asks for the old password, the new one and its repetition, in that order. A cancel or a failed
// check at any of these steps returns before anything is written.
void TAllgemeinTeil::B_AdminPasswortAendernClick()
{
    const std::optional<QString> Bisher =
        ui::DialogService::password(u"Bitte geben Sie das bisherige Administrator-Passwort ein."_s, QString());
    if (!Bisher || !AdminPasswortPruefen(*Bisher, u"Admin"_s))
        return;
    const std::optional<QString> Neu = ui::DialogService::password(u"Neues Administrator-Passwort:"_s, QString());
    if (!Neu)
        return;
    const QString Fehler = AdminPasswortRegelVerletzt(*Neu);
    if (!Fehler.isEmpty()) {
        // The single space from AdminPasswortRegelVerletzt ends here without a message.
        if (!TextTrimmen(Fehler).isEmpty())
            ui::DialogService::information(Fehler);
        return;
    }
    const std::optional<QString> Kontrolle =
        ui::DialogService::password(u"Neues Administrator-Passwort (Kontrolle):"_s, QString());
    if (!Kontrolle)
        return;
    // Both inputs are compared without outer blanks, in the same form that is hashed below.
    // Comparing them raw would refuse a pair that leads to the same password.
    if (TextTrimmen(*Kontrolle) != TextTrimmen(*Neu)) {
        ui::DialogService::information(u"Die beiden Werte sind nicht gleich."_s);
        return;
    }
    try {
        // The hash is formed once, and the same value goes to the stored setting, the settings
        // record and the rights of the running program. The storing comes first: if it throws, the
        // other two keep the old hash and the old password still applies in this session.
        const QString Hash = PasswortHashBilden(TextTrimmen(*Neu));
        EinstellungsZugriff::Instanz().Schreiben(BasisAllgemeinTeil, SchluesselAdminPasswort, Hash);
        EinRecWertSetzen(BasisAllgemeinTeil, SchluesselAdminPasswort, Hash);
        Programm().Rechte.AdminPasswort = Hash;
        LogZeileSchreiben(u"Administrator-Passwort geändert"_s, true, 1);
    } catch (const std::exception& e) {
        ui::DialogService::error(u"Das Administrator-Passwort konnte nicht gespeichert werden: "_s
                                 + QString::fromUtf8(e.what()));
    }
}

void TAllgemeinTeil::Cob_ProgrammDesignCloseUp(const QString& Stil)
{
    if (!QApplication::style() || TextTrimmen(Stil).isEmpty())
        return;
    // create gives nullptr for an unknown style name, and the present style then stays.
    // QApplication takes ownership of the new one.
    if (QStyle* s = QStyleFactory::create(Stil))
        QApplication::setStyle(s);
}

// A stored name such as "Kundennummer" makes the caption "Notwendig: Kundennummer". Without a name
// the caption is left as it is.
void TAllgemeinTeil::TS_Verleih_BasisShow()
{
    auto* Check = qobject_cast<QAbstractButton*>(Control(u"CB_MIA_NotwendigEigeneNr"_s));
    if (!Check)
        return;
    QVariant Name;
    if (EinstellungLesen(BasisAllgemeinTeil, u"Basis_Kontakte_NameFuerFeldEigeneNr"_s, Name) && !TextTrimmen(Name.toString()).isEmpty())
        Check->setText(u"Notwendig: "_s + Name.toString());
}

// Leaving a filled short-code edit leads straight to the choice of its colour. The text of the
// message depends on whether the code is the company's own. An empty code needs no colour and ends
// the method.
void TAllgemeinTeil::E_Partnerfarbe_KuerzelExit(int Nr)
{
    QLineEdit* Kuerzel = Edit(u"E_Partnerfarbe_Kuerzel%1"_s.arg(Nr));
    QLineEdit* Farbe = Edit(u"E_Partnerfarbe_Farbe%1"_s.arg(Nr));
    if (!Kuerzel || !Farbe || TextTrimmen(Kuerzel->text()).isEmpty())
        return;
    QVariant Eigenes;
    EinstellungLesen(BasisAllgemeinTeil, u"Firma_AbkuerzungIntern"_s, Eigenes);
    ui::DialogService::information(
        TextGleich(Kuerzel->text(), Eigenes.toString())
            ? u"Bitte wählen Sie die Farbe, die in der Online-Partnerliste für IHRE Aufträge verwendet werden soll"_s
            : u"Bitte wählen Sie die Farbe, die in der Online-Partnerliste für die Aufträge des Partners "_s
                  + Kuerzel->text() + u" verwendet werden soll"_s);
    // The dialog starts with the present colour, or with white when the edit holds no number.
    bool ok = false;
    const int Bisher = Farbe->text().toInt(&ok);
    QColorDialog CD(ok ? FarbeAlsQColor(Bisher, Kuerzel->palette()) : QColor(Qt::white), Fenster_);
    CD.setObjectName(u"CD"_s);
    CD.setOption(QColorDialog::DontUseNativeDialog);
    if (CD.exec() != QDialog::Accepted)
        return;
    // Setting the text is enough to tint the short-code edit, because textChanged calls
    // E_Partnerfarbe_FarbeChange. After a cancel the old number and tint remain.
    Farbe->setText(QString::number(QColorAlsFarbe(CD.selectedColor())));
}

// Tints the short-code edit with the colour whose number stands in the hidden edit. A text that is
// not a number, an empty one included, leaves the present background.
void TAllgemeinTeil::E_Partnerfarbe_FarbeChange(int Nr)
{
    QLineEdit* Kuerzel = Edit(u"E_Partnerfarbe_Kuerzel%1"_s.arg(Nr));
    QLineEdit* Farbe = Edit(u"E_Partnerfarbe_Farbe%1"_s.arg(Nr));
    if (!Kuerzel || !Farbe)
        return;
    bool ok = false;
    const int Wert = TextTrimmen(Farbe->text()).toInt(&ok);
    if (!ok)
        return;
    // The palette is copied, changed in the one role for the background and set again, so the
    // other colours of the edit are kept.
    QPalette p = Kuerzel->palette();
    p.setColor(QPalette::Base, FarbeAlsQColor(Wert, p));
    Kuerzel->setPalette(p);
}

// The feature's name also serves as a caption elsewhere in the window. When the name for number 4
// is empty, that caption falls back to "Merkmal 4".
void TAllgemeinTeil::E_Kontakte_MerkmalExit(int Nr)
{
    const QString Name = u"E_Kontakte_Merkmal%1"_s.arg(Nr);
    if (!WinControlNachName(Name, Fenster_))
        return;
    const QString Merkmal = ControlTextLesen(Fenster_, Name);
    ControlTextSetzen(Fenster_, u"L_KT_MailingOhneMerkmal%1_Bezeichnung"_s.arg(Nr),
                      Merkmal.isEmpty() ? u"Merkmal %1"_s.arg(Nr) : Merkmal);
}

void TAllgemeinTeil::E_WSA_StundensatzExit()
{
    QLineEdit* e = Edit(u"E_WSA_Stundensatz"_s);
    if (!e)
        return;
    // A money text with two decimals, without the currency: the setting is kept as a number
    // (the group's caption names the currency).
    QString Text = BetragsTextNormieren(e->text());
    // Removing the symbol from a text such as "45,00 €" leaves a blank at the end, which the
    // trimming below takes away.
    Text.remove(Programm().Formate.ProzessFormat.Waehrung);
    e->setText(TextTrimmen(Text));
}

} // namespace korv
