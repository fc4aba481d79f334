// The working-time planning: per employee, entries of planned and worked time, vacation,
// sickness and availability, for a period of days and times, once or every week on the ticked
// weekdays. Planned time with its order share and the absences feed the workshop scheduler;
// worked time is priced with the employee's wage lines.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_ZeitplanungFenster.h"

namespace korv {

struct TPlanungsEintrag;

class TF_Zeitplanung : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Zeitplanung();

    static TF_Zeitplanung* Fensterzeigen(bool FormImHintergrund);

    TDatenfensterTabelle& Zeitplanung();

    // The lookup of the employee's short name behind the right button of E_Kurzname.
    void MitarbeiterLookup();

    Ui::TF_Zeitplanung ui;
    TFenstermenue Menue;

protected:
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // The entry as the controls hold it.
    TPlanungsEintrag Eintrag() const;
    // The employee's contact ID by the short name in E_Kurzname; 0 when none has it.
    int MitarbeiterID() const;
    void FehlendeUhrzeitenErgaenzen();
    void ZeitraumPruefen();
    void LohnZeigen();
    void WochentageZeigen();
};

} // namespace korv
