// The articles with their sale prices, purchase prices and the articles every new workshop order
// starts with. The group tree beside the list chooses an article's group; the group decides
// which of the twelve additional properties an article shows.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Artikel.h"

#include <QPointer>

class QAbstractButton;

namespace korv {

namespace ui {
class ButtonedEdit;
class DateTimePicker;
}

// The fixed entries of the property check list, before those of the setting.
inline const QStringList ArtikelFesteEigenschaften = {
    QStringLiteral("INAKTIV"), QStringLiteral("nicht beschaffen"), QStringLiteral("Seriennummern-Pflicht"),
    QStringLiteral("Bestands-Pflicht"), QStringLiteral("Sammelartikel")};

class TF_Artikel : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Artikel();

    static TF_Artikel* Fensterzeigen(bool FormImHintergrund = false);
    // Shows the article of that ID (a non-negative whole number as text; anything else does
    // nothing), opening the window when needed.
    static void ArtikelZeigen(const QString& ID_text);

    // The property edits of the group named in E_Artikelgruppe.
    void ZusatzEigenschaftenZeigen();
    // The values that articles already hold under the clicked edit's property name, offered in
    // the lookup dialog.
    void Eigenschaften_Selektieren(QLineEdit* Edit);
    // A new EAN-13 of the program's own range into the edit.
    void BarcodeErzeugen();
    // Gross, net and VAT of the sale page, computed from the net edit (VonNetto) or the gross edit.
    void NettoBruttoUSt_Berechnen(bool VonNetto);
    // The list of every start article that is not inactive.
    void AlleAuftragStartartikel();

    TDatenfensterTabelle& VK();
    TDatenfensterTabelle& EK();
    TDatenfensterTabelle& Ini();

    Ui::TF_Artikel ui;

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // The window's answers to its controls' events, for its description.
    QList<TReaktion> Reaktionen();
    ui::ButtonedEdit* EigenschaftEdit(int n) const;
    QLabel* EigenschaftLabel(int n) const;
    int AktuelleArtikelID() const;
    bool EANPruefen();
    // False, after the message, when the edited price period overlaps another of the article.
    bool ZeitraumFrei(const TDatenfensterTabelle& T);
    void PickerGeaendert(ui::DateTimePicker* Geaendert, ui::DateTimePicker* Ab, ui::DateTimePicker* Bis,
                         bool Verkauf);
    void EigenschaftenGeklickt(int Index, bool Checked);
    void AktuellePreiseZeigen();
    QString LetzterUStFehler_;
    bool EigenschaftenWerdenGesetzt_ = false;
};

} // namespace korv
