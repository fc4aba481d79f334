// The business trips of the shop's vehicles and drivers: the distance and driving time from the
// stored distances between deployment sites, the booking rules by date, the origin record of a
// trip, values assigned to all listed trips at once, special searches and the totals of the
// listed trips with whole days kept.
#pragma once

#include "database/business/Betriebsfahrten.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_FahrtFenster.h"

#include <memory>
#include <optional>

namespace korv {

enum class TFahrtSonderSuche;
struct TBericht;

class TFFahrt : public TDatenfensterVon<TFFahrt> {
    Q_OBJECT
public:
    TFFahrt();
    ~TFFahrt() override;

    // Distance and driving time of the chosen start and target place into "Distanz" and "Dauer",
    // both emptied first; left empty when the distance is stored in neither direction.
    void DistanzBerechnen();
    // "<>": the start and target place swapped.
    void StartMitZielTauschen();
    // "x": the target day set to the start day, the target time emptied.
    void ZieldatumEntfernen();
    // The totals of the listed trips into the two total edits.
    void SummenInEditsEintragen();
    // The list read anew by its query, staying on the trip shown, with its totals: trips written
    // elsewhere (from rental orders) show at once. Nothing while a trip is entered or searched.
    void ListeNeuLesen();
    // Writes the current trip's value of the field into every listed trip (only the empty ones
    // unless AuchGefuellte) and tells what was written and what was left.
    void WertZuweisen(const QString& Feld, bool AuchGefuellte);
    void SonderSuche(TFahrtSonderSuche Art);
    // The rows, totals and km allowance of the trip reports over the listed trips.
    TFahrtReport ReportDatenErstellen() const;
    // The report made last, kept for its preview.
    const TBericht* LetzterBericht() const { return Bericht_.get(); }

    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;

    Ui::TFFahrt ui;

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // The window's tables, lists, menu and behaviour.
    TFensterBeschreibung FahrtBeschreibung();
    QList<qint64> AngezeigteIDs() const;
    QString GespeicherterZustand() const;
    int StartTag() const;
    // A refusal of a booked trip's change or deletion; true when refused.
    bool GebuchtVerweigert();
    void ZustandGewaehlt();
    void ZeitGewaehlt(QComboBox* Zeit);
    void TypGewaehlt();
    void HerkunftGetippt();
    void HerkunftOeffnen();
    void OrteFuellen();
    void FahrzeugeFuellen();
    void Bearbeitet(QWidget* Control);

    // The state shown before the last choice in the state list, to return to when a booking is
    // not allowed.
    QString ZustandVorher_;
    void Berichten(bool Detailliert, bool Drucken, bool MitDruckerwahl);
    std::unique_ptr<TBericht> Bericht_;
};

} // namespace korv
