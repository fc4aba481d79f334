// The drivetrain compatibility catalogue: crank sets with the chains, cassettes, bottom-bracket
// axle lengths and chainrings that fit each, and the text of everything compatible with the
// chosen crank set. Crank sets can be imported from the previous program generation's file.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_KettenKomp.h"

#include <QPointer>

namespace korv {

class TF_KettenKomp : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_KettenKomp();

    static TF_KettenKomp* Fensterzeigen(bool FormImHintergrund);

    TDatenfensterTabelle& Kurbel();
    TDatenfensterTabelle& Zeilentabelle(const QString& Tabelle);

    // The compatible parts of the selected crank set into L_Ergebnis and M_Ergebnis.
    void ErgebnisZeigen();
    // The menu's import: a file chosen in the open dialog (cancel: nothing).
    void KurbelnImportieren();

    Ui::TF_KettenKomp ui;

protected:
    void NachGridKlick(const TDatenfensterTabelle& T) override;

private:
    void LookupAnControl(ui::ButtonedEdit* Edit, bool AlleWerte);
};

} // namespace korv
