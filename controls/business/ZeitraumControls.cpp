/*
 * Checks a period against the stored ones: the rows of one key value are read, the overlap rule
 * judges them, and its message is shown when it refuses. Nothing is kept between calls.
 */
#include "controls/business/ZeitraumControls.h"

#include "database/business/Zeitraeume.h"
#include "database/queries/ZeitraumAbfragen.h"
#include "platform/dialog/DialogService.h"

namespace korv {

bool DatumsUeberschneidungVorhanden(int KeyWert, int EigeneZeile, const QString& KeyFeld, double VonDatum,
                                    double BisDatum, const QString& ZeilenFeld, const QString& VonFeld,
                                    const QString& BisFeld, const QString& Bedingung2Feld,
                                    const QString& Bedingung2Wert)
{
    const TRegelAntwort Antwort = ZeitraumUeberschneidungRegel(
        VonDatum, BisDatum, EigeneZeile,
        ZeitraumZeilenLesen(KeyWert, KeyFeld, ZeilenFeld, VonFeld, BisFeld, Bedingung2Feld, Bedingung2Wert));
    // The meaning is reversed here: the rule reports whether saving is allowed, the caller learns
    // whether there is a conflict.
    if (Antwort.Erlaubt)
        return false;
    ui::DialogService::information(Antwort.Meldung);
    return true;
}

} // namespace korv
