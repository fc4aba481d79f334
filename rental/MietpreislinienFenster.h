// The rental's price lines with their detail rules and their surcharges for deployment sites. A
// price line is referred to by its name, so the name is locked once anything uses it.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_MietpreislinienFenster.h"

namespace korv {

class TFmietpreislinien : public TDatenfensterVon<TFmietpreislinien> {
    Q_OBJECT
public:
    TFmietpreislinien();

    // Hides for a fixed-price line, shows otherwise: weekdays, "ab" count, "Ab Mietbeginn" and the
    // unit list, whose items then include "-".
    void ControlsEinAusBlenden_AbhaengigVonFestpreis(bool PL_istFestpreis);
    // The ordinal ending behind the "ab" count, from the chosen unit.
    void LabeltextChecken();
    // Refills the price-line lists of the open rental-object and rental-order windows with the
    // price lines on offer.
    static void AktualisierungMPL_InAnderenFenstern();

    TDatenfensterTabelle& Details();
    TDatenfensterTabelle& AufpreisOrt();

    Ui::TFmietpreislinien ui;

protected:
    void ListenFuellen() override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void NachSchreiben(const TDatenfensterTabelle& T, TAktionsRolle Rolle) override;

private:
    void AbAnzahlVerlassen();
    void AufpreisortGewaehlt();
    void AufpreisortZeigen();
    void GueltigAbHeute(QWidget* Picker);
};

} // namespace korv
