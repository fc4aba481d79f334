// The deployment sites with their logistics prices, the distances between them and the sites of
// the standard tours; distances are measured on the route page of the global setting, one pair
// or every missing pair of the shown sites.
#pragma once

#include "database/business/Einsatzstellen.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_EinsatzstellenFenster.h"

#include <chrono>
#include <memory>

namespace korv {

namespace web {
class PageTextLoader;
}

class TFeinsatzstellen : public TDatenfensterVon<TFeinsatzstellen> {
    Q_OBJECT
public:
    TFeinsatzstellen();
    ~TFeinsatzstellen() override;

    // Measures the pair remembered in EntfernungVon_AktuelleID_string and
    // EntfernungBis_AktuelleID_string: while a distance is entered the values go into its edits,
    // otherwise they are stored for that pair. True when the page delivered both values in time
    // (and, when stored, the row was written).
    bool DistanzBerechnen(const QString& OrtVon, const QString& Ortbis);
    // The missing-distance report of the shown site or of every shown site; with the flag each
    // missing distance is measured and stored first.
    void FehlendeEntfernungenZeigen_AktuelleES(bool EntfernungEintragenWennFehlt);
    void FehlendeEntfernungenZeigen_Alle(bool EntfernungEintragenWennFehlt);
    // The sites' list shows the sites of the standard tours, one row per site and tour.
    void AlleFuerStandardtouren();

    // How long one measurement waits for the page: 201 waits of a second.
    void MessgrenzeSetzen(std::chrono::milliseconds Grenze) { Messgrenze_ = Grenze; }

    TDatenfensterTabelle& Logistik();
    TDatenfensterTabelle& Entfernung();
    TDatenfensterTabelle& Standard();

    Ui::TFeinsatzstellen ui;
    // The pair a measurement is for, as ES_ID texts.
    QString EntfernungVon_AktuelleID_string;
    QString EntfernungBis_AktuelleID_string;
    // The last page load delivered kilometres and minutes.
    bool EntfernungsdatenBrowserOK = false;

protected:
    void ListenFuellen() override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;

private:
    int AngezeigteID() const;
    QString AngezeigterName() const;
    void VonIDSetzen();
    void VonAnzeigen();
    void BereichBisGewaehlt();
    void NameBisGewaehlt();
    void BcalcPerMapsClick();
    TFehlendeEntfernungen Ermitteln(const TEinsatzstelle& X, bool Eintragen);

    QList<TEinsatzstelle> Stellen_;
    std::unique_ptr<web::PageTextLoader> Lader_;
    std::chrono::milliseconds Messgrenze_ = std::chrono::seconds(201);
    bool PaarAbgelehnt_ = false;
};

} // namespace korv
