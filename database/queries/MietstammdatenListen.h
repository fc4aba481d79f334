// What the rental's master-data windows read for their lists, and the statement of an object
// search set on the objects' list.
#pragma once

#include "database/queries/MietstammdatenObjektAbfragen.h"

#include <QStringList>

namespace korv::data {
class Dataset;
}

namespace korv {

// The names of the price lines on offer (not inactive).
QStringList AktivePreislinienLesen();
// The object groups, by designation.
QList<TMietobjektKurz> MietobjektGruppenLesen();
// The designations of the VAT rates in force on the day (a day number).
QStringList UStBezeichnungenLesen(int Heute);

// Sets on the sites' list (not opened) the sites with the standard tours that use them; gives the
// statement.
QString EinsatzstellenMitStandardtourenSetzen(data::Dataset& Abfrage);

// Sets the search on the objects' list (not opened), its values bound.
void MietobjektSucheSetzen(data::Dataset& Abfrage, const TMietobjektAbfrage& a);

} // namespace korv
