// Logistics of a rental order as functions of values: the loads its objects need, the price per
// load of its deployment sites, the logistics price, the places and times of a standard tour and
// the checks made when a driver, guide or trailer is chosen. What they read is in
// database/queries/MietlogistikAbfragen.h.
#pragma once

#include "database/business/Regelantwort.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace korv {

// The space of one load from "Basis_Verleih_PlatzProFuhre": missing, 0 or negative count 1.
int PlatzProFuhreAusEinstellung(const QVariant& Einstellung);

// The loads that a space needs: Platzbedarf / PlatzProFuhre rounded up (a space per load below 1
// counts 1; no space needs no load).
int AnzahlFuhrenEingabe(int Platzbedarf, int PlatzProFuhre);

// Start and destination are both the shop's own site (trimmed, without case): the customer
// collects and returns at the shop. With no site marked as the shop's own, two empty places match.
bool StartUndZielBetriebssitz(const QString& StartOrt, const QString& ZielOrt, const QString& Betriebssitz);

// The loads of an order and the loads its price is made for.
struct TFuhren {
    int Fuhren = 0;         // written into MIH_Anzahl_Fuhren
    int FuhrenFuerPreis = 0; // the agreed loads when they are set, else Fuhren
};
TFuhren FuhrenBerechnen(int Platzbedarf, int PlatzProFuhre, const QString& StartOrt, const QString& ZielOrt,
                        const QString& Betriebssitz, const QVariant& FuhrenVereinbart);

// One row of EINSATZLOGISTIK.
struct TLogistikZeile {
    int EinsatzstelleID = 0;
    int AbDatum = 0;
    double Preis = 0.0;          // ESL_Preis, "Preis (Standard)"
    double PreisMehrtaegig = 0.0; // ESL_Preis_EinAusDatumDiff, "Preis (> 1 Tag)"
};

// The price of a site by its rows: the row with the greatest start of validity that is above 0
// and not after the order day (the first of equal dates) is valid; its multi-day price when start
// and end day differ and that price is above 0, else its standard price. No valid row: 0.
// Validity is judged by the order day, not by the rental days.
double LogistikPreisEinsatzstelle(const QList<TLogistikZeile>& Zeilen, int Bestelltag, int StartTag, int ZielTag);

// The highest and the smallest positive site price over all sites (0 where there is none).
struct TLogistikPreisSpanne {
    double Hoechster = 0.0;
    double KleinsterPositiver = 0.0;
};

// The price per load for an order neither of whose sites has a price, by the setting
// "Basis_Verleih_LogistikpreisUnbekannteEinsSt" (an invalid QVariant: missing): 0 the highest
// price, 1 the smallest positive price, 2 like 1 but 0 when all objects are free of logistics on
// the chosen standard tour. Missing or empty: 0.
double LogistikPreisUnbekannteEinsatzstelle(const QVariant& Einstellung, bool AlleObjekteOhneLogistik,
                                            const TLogistikPreisSpanne& Spanne);

// Whether the setting asks for the price of unknown sites: both site prices below 0.01 and the
// setting exists.
bool UnbekanntePreisNoetig(double StartPreis, double ZielPreis, const QVariant& Einstellung);

// The higher of the two prices; the start price replaced by the price for unknown sites when it
// was needed.
double LogistikPreisProFuhre(double StartPreis, double ZielPreis, const QVariant& Einstellung,
                             double UnbekanntPreis);

// No standard tour shown: false; no lines: true; otherwise every line's tour row for its object
// and price line is marked "Kein Logistik-Betrag" (KeinLogistik holds that mark per line).
bool AlleObjekteOhneLogistik(const QString& Standardtour, const QList<bool>& KeinLogistik);

// The logistics price of an order for AnzahlFuhrenEingabe loads (a negative count means the
// stored loads): 0 for a cancelled order, else loads x price per load, not rounded.
struct TLogistikAuftrag {
    bool Storniert = false;
    int AnzahlFuhren = 0; // MIH_Anzahl_Fuhren
    double PreisProFuhre = 0.0;
};
double LogistikPreisBerechnen_FDQ(const TLogistikAuftrag& Auftrag, int AnzahlFuhrenEingabe);

// One row of EINSATZSTELLENSTANDARD with its site's area and name.
struct TStandardtourZeile {
    QString Standardtour;
    bool Start = true; // ESS_StartZiel: true "Start", false "Ziel"
    QString Bereich;
    QString Ort;
    QString Zeit;
};

// What the order shows before the tour is applied.
struct TTourAnzeige {
    QString StartOrt, StartZeit, ZielOrt, ZielZeit;
};

// What a standard tour changes: the areas to tick (others stay ticked) and the values that go into
// combos that show no text yet; empty texts change nothing.
struct TTourErgebnis {
    bool Gefunden = false;
    QStringList BereicheAnhaken;
    TTourAnzeige Setzen;
};

// The places and times of the tour (name trimmed, without case); a later row overwrites an
// earlier one of the same kind. Nothing when the name is empty.
TTourErgebnis OrtUndZeit_NachStandardTour(const QString& Tour, const QList<TStandardtourZeile>& Zeilen,
                                          const TTourAnzeige& Angezeigt);

// A driver or guide chosen: with the availability answer (the employee's plan, or the user's
// confirmation of a conflict) the choice stays or is cleared; a driver with a contact is then
// checked against the trailer shown.
struct TCrewWahl {
    bool AuswahlLeeren = false;
    bool TrailerPruefen = false;
};
TCrewWahl FahrerGewaehlt(bool VerfuegbarOderBestaetigt, bool HatKontakt);
TCrewWahl GuideGewaehlt(bool VerfuegbarOderBestaetigt);

// The trailer licence: refused with the warning when the trailer needs an employee property that
// the driver's properties lack; no trailer, no driver or no property needed: allowed.
TRegelAntwort TrailerFuehrerschein(const QString& Fahrer, const QString& FahrerEigenschaften,
                                   const QString& Trailer, const QString& NotwendigeEigenschaft);

} // namespace korv
