// The rental objects and their groups, with the units' own serial numbers, the add-on objects an
// order takes along and the price lines an object has on a standard tour.
#pragma once

#include "database/queries/MietstammdatenObjektAbfragen.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_MietobjektFenster.h"

namespace korv {

class TFMietobjekt : public TDatenfensterVon<TFMietobjekt> {
    Q_OBJECT
public:
    TFMietobjekt();

    // The count edit and the serial numbers for an object; emptied and hidden for a group.
    void AnzahlFeld_Verwendbar(bool IstObjekt);
    // The searches of the "Suchen" menu over the objects' serial numbers; the ones that take a
    // value ask for it first.
    void ObjekteSuchen(TMietobjektSuche Art);
    // Hands the tour, price line and "Kein Logistik-Betrag" of the chosen standard-tour row of a
    // group to the group's direct members.
    void B_StandardtourPL_anKinderVererbenClick();
    // Has the open rental-order window refill its list of objects.
    static void AktualisierungMPL_InAnderenFenstern();

    TDatenfensterTabelle& SerNr();
    TDatenfensterTabelle& ZusatzObjekte();
    TDatenfensterTabelle& ZusatzPL();

    Ui::TFMietobjekt ui;

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void NachSchreiben(const TDatenfensterTabelle& T, TAktionsRolle Rolle) override;

private:
    // The window's tables, lists, menu and behaviour.
    TFensterBeschreibung MietobjektBeschreibung();
    int AngezeigteID() const;
    bool AngezeigtIstGruppe() const;
    TMietobjektEingabe Eingabe() const;
    bool KopfPruefen(const TDatenfensterTabelle& T);
    bool ZusatzPLPruefen(const TDatenfensterTabelle& T);
    void GruppeGewaehlt();
    void GruppenlisteFuellen();
    void ZusatzObjektLookup();
    void DetailsEinrichten();
};

} // namespace korv
