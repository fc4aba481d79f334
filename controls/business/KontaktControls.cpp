// Contacts in the controls of a window: typed mail and web addresses tidied in their edits, the
// place chosen by postcode, contact data taken from the clipboard.
#include "controls/business/KontaktControls.h"

#include "controls/binding/FensterZustand.h"
#include "core/TextVergleich.h"
#include "platform/dialog/DialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

void EMailAdresseKorrigieren(QLineEdit* Edit)
{
    if (Edit)
        Edit->setText(EMailAdresseKorrigiert(Edit->text()));
}

void WebAdresseKorrigieren(QLineEdit* Edit)
{
    if (Edit)
        Edit->setText(WebAdresseKorrigiert(Edit->text()));
}

namespace {

void OrteZurAuswahlAnbieten(QLineEdit* Ort, QComboBox* Auswahl, const QStringList& Orte)
{
    // Remembers the target edit in the window's state, where PLZ_OrtUebernehmen looks it up once
    // the user has chosen. It has to be stored before the list opens.
    if (TDatenfensterZustand* Zustand = DatenfensterZustandAnlegen(Ort))
        Zustand->PLZ_ZielEdit = Ort;
    if (!Auswahl)
        return;
    Auswahl->clear();
    // With no row the list holds one empty item, so that the user sees the postcode is unknown.
    Auswahl->addItems(Orte.isEmpty() ? QStringList{QString()} : Orte);
    // A freshly filled box would otherwise stand on its first item, and PLZ_OrtUebernehmen would
    // take that as a choice.
    Auswahl->setCurrentIndex(-1);
    // Takes one cursor off the override stack, so that a wait cursor does not stay over the open
    // list. Qt ignores the call when the stack is empty.
    QApplication::restoreOverrideCursor();
    // Geometry is relative to the parent widget, so the place edit's coordinates fit the list only
    // when both have the same parent.
    if (Auswahl->parentWidget() == Ort->parentWidget())
        Auswahl->setGeometry(Ort->x(), Ort->y(), Ort->width(), Auswahl->height());
    Auswahl->show();
    Auswahl->raise();
    Auswahl->showPopup();
    Auswahl->setFocus();
}

} // namespace

void OrtZurPLZ(QWidget* Fenster, QLineEdit* PLZ, QLineEdit* Ort, QComboBox* Auswahl,
               QLineEdit* Bundesland)
{
    (void)Fenster;
    if (!PLZ || !Ort || !TextLeer(Ort->text()) || TextLeer(PLZ->text()))
        return;
    if (const std::optional<QString> Fehler = PLZFehler(PLZ->text())) {
        ui::DialogService::information(*Fehler);
        return;
    }
    QString Land;
    const QStringList Orte = OrteZurPLZ(PLZ->text(), Land);
    if (Orte.size() == 1)
        Ort->setText(Orte.first());
    else
        OrteZurAuswahlAnbieten(Ort, Auswahl, Orte);
    // Written at once, even while the choice among several places is still open; an empty Land
    // clears the edit.
    if (Bundesland)
        Bundesland->setText(Land);
}

QLineEdit* PLZ_OrtUebernehmen(QComboBox* Auswahl)
{
    if (!Auswahl)
        return nullptr;
    const TDatenfensterZustand* Zustand = DatenfensterZustandVon(Auswahl);
    // Without a window state, without a stored target or with a target that is no line edit this
    // gives nullptr, and the list is merely hidden.
    QLineEdit* Ziel = Zustand ? qobject_cast<QLineEdit*>(Zustand->PLZ_ZielEdit.data()) : nullptr;
    if (Auswahl->currentIndex() >= 0 && Ziel)
        Ziel->setText(Auswahl->currentText());
    Auswahl->hidePopup();
    Auswahl->hide();
    return Ziel;
}

void KontaktdatenAusClipboard(QWidget* Fenster, TKontaktAusClipboard& Daten)
{
    (void)Fenster;
    // Cleared first, so that nothing from an earlier reading remains in the fields.
    Daten = {};
    const QClipboard* c = QGuiApplication::clipboard();
    KontaktdatenAusText(c ? c->text() : QString(), Daten);
}

} // namespace korv
