// The price-period check as a window asks it before saving a price row: the stored periods read,
// the rule asked and its refusal shown.
#pragma once

#include <QString>

namespace korv {

// True, after telling the user, when another row of the same head overlaps the period being
// saved (ends included; an empty to day is open-ended, an empty from day starts at the
// beginning). The row with the own line number (above 0) is the edited one and skipped. False
// at once when the from, the to or the key field is empty or the key value is below 1.
bool DatumsUeberschneidungVorhanden(int KeyWert, int EigeneZeile, const QString& KeyFeld, double VonDatum,
                                    double BisDatum, const QString& ZeilenFeld, const QString& VonFeld,
                                    const QString& BisFeld, const QString& Bedingung2Feld,
                                    const QString& Bedingung2Wert);

} // namespace korv
