// What the lookups read: the statements of the three kinds of lookup set on the result list's
// dataset (what the user typed travels as parameters), a ready statement of the program's own set
// there, and the text a bound control shows for a chosen key. The parameters of the lookups and
// the map between a document's customer fields and the contacts come with it.
#pragma once

#include "database/sql/LookupSQL.h"
#include "database/sql/SQLAbfragen.h"

#include <QString>
#include <QVariant>

namespace korv::data {
class Dataset;
}

namespace korv {

// The statements of the lookups, set on the dataset (not opened); each gives the statement's text
// as it is logged. The typed text narrows a several-field lookup only when it shows one column.
QString xFelderLookupAbfrage(data::Dataset& Abfrage, const TxFelderLookupParameter& P,
                             const QString& GetippterText);
QString xFelderLookupOderAbfrage(data::Dataset& Abfrage, const TxFelderLookupOderParameter& P);
QString LookupDialogAbfrage(data::Dataset& Abfrage, const TLookupDialogParameter& P);

// A ready statement of the program's own (a named query's), with its parameters, set on the
// dataset.
void LookupAnweisungSetzen(data::Dataset& Abfrage, const SQLAnweisung& Anweisung);

// The value of ErgebnisFeld in the first row whose KeyFeld holds Key: what a control bound to a
// lookup shows for the chosen key. Empty when no row has it. A database error reaches the caller.
QString LookupAnzeigeLesen(const QString& ErgebnisFeld, const QString& KeyFeld, const QVariant& Key);

// The column of the result list that holds a lookup field ("KONTAKTE.KT_ID" -> "KT_ID").
QString LookupSpalte(const QString& LookupFeld);

// The value a lookup answers when it was cancelled: the database's Null, told apart from the
// empty text that "0" answers.
QVariant LookupAbgebrochenWert();
// Whether a value is the database's Null (a cancelled lookup's answer, a Null read from a row).
bool IstDatenbankNull(const QVariant& Wert);

} // namespace korv
