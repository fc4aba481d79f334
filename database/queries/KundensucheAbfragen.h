// What the customer search of the document windows reads and writes: the contacts that match the
// customer values typed into a document, and the chosen contact's key in the head of a booked
// document.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>

namespace korv::data {
class Dataset;
}

namespace korv {

// Sets on the dataset (not opened) the rows of Tabelle that match the document's customer values
// in the control records, each turned to its contact field by the document's customer map. With
// SuchFeld only that field's value counts (when it holds SuchWert); else with KundeIDVorhanden only
// the customer's key. Text values are matched as "like", in the contact field or, where the
// address map names another column for the same document field, in either; other values by
// equality. Every value travels as a parameter. For the contacts the list shows the customer
// search's columns, for any other table all.
void KundensucheAbfrage(data::Dataset& Abfrage, const TDatContRecArray& RecArr,
                        const QString& Dokumenttabelle, const QString& Tabelle,
                        bool KundeIDVorhanden, const QString& SuchFeld, const QString& SuchWert);

// Writes the customer's key into the head row of a booked document (its customer-ID field:
// "MIH_Kunde_ID" for a rental order, "DRH_Kunde_ID" otherwise) and posts it. A database error
// reaches the caller, the row still in edit.
void KundeIDEintragen(data::Dataset& Kopfabfrage, const QString& Dokumenttabelle, int KundeID);

} // namespace korv
