// What the head editing of quotes and orders writes beside the windows' own datasets: the start
// article a newly saved document gets as its first material line, and the end of an order's link
// to its quote.
#pragma once

#include "database/queries/AuftragAbfragen.h"

#include <QString>

#include <optional>

namespace korv {

// The start article as a material line takes it: the first row of ARTINIAUFTRAG the database
// returns, with the article's first description and unit. A collective article ("Sammelartikel")
// is priced by the start row at the standard VAT, any other by its sale price valid on the day at
// that price's VAT.
struct TStartMaterial {
    qint64 ArtikelID = 0;
    QString Text1 = {}, Einheit = {};
    std::optional<double> Menge = {}, Brutto = {};
    QString UStName = {};
    double UStProzent = 0;
};

// Nothing when no start article is set. A database error reaches the caller.
std::optional<TStartMaterial> StartMaterialLesen(TBelegArt Art, int Tag);

// Inserts the start article as line 1 of the new document, without audit stamps; false when no
// start article is set. A database error reaches the caller.
bool StartMaterialEintragen(TBelegArt Art, qint64 BelegID, int Tag);

// Empties the order's reference to the quote it was made from, without audit stamp or change
// mark. A database error reaches the caller.
void AngebotsVerweisLoeschen(qint64 AuftragID);

} // namespace korv
