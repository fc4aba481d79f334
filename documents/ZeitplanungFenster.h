// The working-time planning: per employee, entries of planned and worked time, vacation,
// sickness and availability, for a period of days and times, once or every week on the ticked
// weekdays. Planned time with its order share and the absences feed the workshop scheduler;
// worked time is priced with the employee's wage lines.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_ZeitplanungFenster.h"

#include <memory>

namespace korv {

struct TPlanungsEintrag;
class TArbeitszeitReport;

class TF_Zeitplanung : public TDatenfensterVon<TF_Zeitplanung> {
    Q_OBJECT
public:
    TF_Zeitplanung();
    ~TF_Zeitplanung() override;

    TDatenfensterTabelle& Zeitplanung();

    // The lookup of the employee's short name behind the right button of E_Kurzname.
    void MitarbeiterLookup();

    // The list reports over every row of the list: for several employees or for one; shown in
    // the preview or printed. Refused while the window holds unsaved work.
    void ReportVorbereitungen(bool EinMitarbeiter);
    void ReportAusgeben(bool EinMitarbeiter, bool Drucken);
    TArbeitszeitReport* Report() const { return Report_.get(); }

    Ui::TF_Zeitplanung ui;

protected:
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // "Vorschau" and "Drucken" of both list reports in the "Report" menu.
    QList<TMenueEintrag> ReportEintraege();
    // The entry as the controls hold it.
    TPlanungsEintrag Eintrag() const;
    // The employee's contact ID by the short name in E_Kurzname; 0 when none has it.
    int MitarbeiterID() const;
    void FehlendeUhrzeitenErgaenzen();
    void ZeitraumPruefen();
    void LohnZeigen();
    void WochentageZeigen();

    std::unique_ptr<TArbeitszeitReport> Report_;
};

} // namespace korv
