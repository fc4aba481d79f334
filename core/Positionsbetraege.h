// The arithmetic of gross and net amounts and of one document line, as plain functions of values:
// a window reads its edits into the input record, calls the function and writes the result back.
#pragma once

#include <QString>

namespace korv {

// A gross amount, its net amount and the VAT between them.
struct TBruttoNetto {
    double Brutto = 0.0;
    double Netto = 0.0;
    double USt = 0.0;
};

// A price pair at a rate in hundredths of a percent (1900 = 19 %): from the net amount (VonNetto)
// gross := net × (rate + 10000) / 10000, else net := gross divided by that factor. Both amounts
// are rounded to cents (halves to even) and the VAT is their difference, so the three add up.
TBruttoNetto BruttoNettoUmrechnen(double Brutto, double Netto, int Satz, bool VonNetto);

// The net amount of a gross amount at a rate in percent (19.0), rounded to cents (halves to
// even), and the VAT as gross minus that net amount, not rounded again: the two always add up to
// the gross amount, also for a gross amount with fractions of a cent.
TBruttoNetto NettoAusBruttoProzent(double Brutto, double Prozent);

// The rate in hundredths of a percent of a percentage as typed (19,5 -> 1950).
int UStSatzAusProzent(double Prozent);

// What a document line's edits hold when it is recomputed.
struct TPositionsEingabe {
    double Menge = 0.0;
    double UStProzent = 0.0;      // percent, as in the VAT edit
    double Brutto1 = 0.0;         // gross unit price
    double Netto1 = 0.0;          // net unit price
    double AufpreisBrutto = 0.0;  // gross surcharge
    double AufpreisNetto = 0.0;   // net surcharge
    bool PreisVonNetto = false;   // the net unit price was typed: gross follows from it
    bool AufpreisVonNetto = false;
    bool PreisUmrechnen = true;   // the window has both unit price edits
    bool AufpreisUmrechnen = true;
    // "Gesamtmenge": the surcharge is added once; any other type (a unit): once per unit.
    QString AufpreisTyp;
};

// The line after the recomputation: the converted price pairs and the line totals, each rounded
// to cents; the line VAT is gross minus net.
struct TPositionsBetraege {
    double Brutto1 = 0.0;
    double Netto1 = 0.0;
    double AufpreisBrutto = 0.0;
    double AufpreisNetto = 0.0;
    double ZeileBrutto = 0.0;
    double ZeileNetto = 0.0;
    double ZeileUSt = 0.0;
};

TPositionsBetraege PositionsbetraegeRechnen(const TPositionsEingabe& E);

} // namespace korv
