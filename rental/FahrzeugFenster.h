// The shop's vehicles with the refuelling log of each self-driving one: the moment of a refuelling
// on the full hour, the refusal of a second refuelling in the same hour, the consumption of every
// full-to-full interval recomputed whenever a refuelling is saved, moved or deleted, and the
// refuelling report with its filter.
#pragma once

#include "database/business/Fahrzeugtank.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/dialoge/WertDialogFilter.h"
#include "ui_FahrzeugFenster.h"

#include <memory>
#include <optional>

namespace korv {

struct TBericht;

class TFFahrzeug : public TDatenfensterVon<TFFahrzeug> {
    Q_OBJECT
public:
    TFFahrzeug();
    ~TFFahrzeug() override;

    TDatenfensterTabelle& Tank();

    // The moment of the entered refuelling: the day of the date picker plus the hour of the hour
    // list / 24.
    double Tankzeitpunkt() const;
    // The hour list of a new refuelling.
    void Tank_StandardWerte_BeiNeuanlage();
    // Recomputes the consumption of the shown vehicle's intervals touched by a refuelling that
    // moved from ZeitpunktVorher to ZeitpunktNeu (0 for none) and shows the log again.
    void SpritverbrauchBerechnen(const QString& FahrzeugBez, double ZeitpunktVorher, double ZeitpunktNeu);

    // The filter of the refuelling report, asked in the filter dialog; false when cancelled.
    bool FilterWerteHolen(TWertDialogFilterArray& Filter);
    // The refuelling report of the filter the user chooses; Drucken prints it, else it is
    // previewed. Nothing without a filter or without the VAT rate of fuel bills.
    void TankReportErzeugen(bool Drucken, bool MitDruckerwahl = false);
    const TBericht* LetzterBericht() const { return Bericht_.get(); }

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;

    Ui::TFFahrzeug ui;

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;

private:
    // Whether the entered refuelling takes an hour another refuelling of the vehicle has; then
    // the refusal is shown and the hour list opened.
    bool TankzeitBelegtMelden();
    // The stored moment of the shown refuelling, 0 when none is shown.
    double GespeicherterTankzeitpunkt() const;
    QString FahrzeugKurz() const;
    void KurzbezeichnungSperren();
    void LiterGeaendert();
    void SelbstFahrendOderTrailer(QCheckBox* Geklickt);
    void TerminEntfernen(ui::DateTimePicker* Picker);
    void SeiteGewechselt();

    // The report made last, for its preview and print.
    std::optional<TTankReport> LetzterTankReport_;
    std::unique_ptr<TBericht> Bericht_;
};

} // namespace korv
