// The workshop order window: the orders with their labour and material lines, the amounts the
// customer pays, the due date and the pick-up state.
#pragma once

#include "documents/WerkstattbelegDruck.h"
#include "documents/Fertigstellungstermin.h"
#include "documents/WerkstattbelegFenster.h"
#include "documents/WerkstattMaterialbestellung.h"
#include "ui_AuftragFenster.h"

namespace korv {

class TF_Auftrag : public TDatenfensterVon<TF_Auftrag, TWerkstattbelegFenster> {
    Q_OBJECT
public:
    TF_Auftrag();

    // Shows the order of that number (an empty text, one with letters or a negative number does
    // nothing); null when nothing was shown.
    static TF_Auftrag* AuftragAnzeigen(const QString& IDtext);

    Ui::TF_Auftrag ui;
    // The layout preview the global settings ask for.
    Q_INVOKABLE void LayoutVorschau() { Druck->LayoutVorschau(); }

    // Material ordering through daily business, from the material list's context menu.
    TWerkstattMaterialbestellung* Materialbestellung = nullptr;
    void MaterialBestellen() { Materialbestellung->MaterialBestellen(); }
    void AktuellemTGVorfallZuordnen() { Materialbestellung->AktuellemTGVorfallZuordnen(); }
    // Kept for the menu's wiring; it shows nothing.
    Q_INVOKABLE void MaterialBestellungImTGansehen() {}

protected:
    void MaterialFelderAnlegen(data::Dataset& Q) override { Materialbestellung->FelderAnlegen(Q); }
    void MaterialZeileBerechnen(data::Dataset& Q) override { Materialbestellung->ZeileBerechnen(Q); }

private:
    // The scheduler's command for the order shown: its proposal goes into the due date, due time
    // and mechanic, which the order's save then stores.
    void TerminBerechnen(TTerminBefehl Befehl);
};

} // namespace korv
