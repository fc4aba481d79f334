// The spoke-length calculator with its rim and hub catalogues: the calculation page takes a rim
// and a hub from the catalogues (or typed values) and shows the greatest spoke length of each
// side; the two catalogue pages are ordinary data windows over FELGEN and NABEN, filled by hand
// or from the files of the previous program generation.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Speichenlaenge.h"

#include <QPointer>

namespace korv {

class TF_Speichenlaenge : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Speichenlaenge();

    static TF_Speichenlaenge* Fensterzeigen(bool FormImHintergrund);

    TDatenfensterTabelle& Felgen();
    TDatenfensterTabelle& Naben();

    // Shows the result group with both lengths when the rim diameter and the six hub dimensions
    // are all greater than 0, else hides it.
    void Ergebnis_ZeigenOderVerbergen();
    // The lookups of the calculation page and the taking over of the chosen row.
    void FelgeWaehlen();
    void NabeWaehlen();
    void FelgeUebernehmen();
    void NabeUebernehmen();
    void B_FelgeNullenClick();
    void B_NabeNullenClick();
    // L + FF + R of the hub page's edits.
    void EinbaubreiteZeigen();
    // The imports of the menu "Datei": a file chosen in the open dialog (cancel: nothing).
    void FelgenImportieren();
    void NabenImportieren();

    Ui::TF_Speichenlaenge ui;

protected:
    void ListenFuellen() override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override { return NabePruefen(T); }
    void showEvent(QShowEvent* Event) override;

private:
    // A hub cannot be saved with contradicting properties; says which.
    bool NabePruefen(const TDatenfensterTabelle& T);
    void LookupAnControl(ui::ButtonedEdit* Edit);
    void KatalogNeuZeigen(TDatenfensterTabelle& T);
    bool NabenErstmalsGezeigt_ = false;
};

} // namespace korv
