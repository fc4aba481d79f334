// A detail row of a price line for the pricing tests, every value named.
#pragma once

#include "database/business/Mietpreise.h"

namespace korv::test {

inline TPreislinienDetail Preisregel(int Zeile, const QString& Einheit, int Ab, double Preis, double Abzug,
                                     const QString& Wochentage, bool AbMietbeginn, int AbDatum, int BisDatum = 0)
{
    TPreislinienDetail d;
    d.Zeile = Zeile;
    d.Einheit = Einheit;
    d.AbEinheit = Ab;
    d.Preis = Preis;
    d.AbzugUngenutzt = Abzug;
    d.Wochentage = Wochentage;
    d.AbMietbeginn = AbMietbeginn;
    d.AbDatum = AbDatum;
    d.BisDatum = BisDatum;
    return d;
}

} // namespace korv::test
