// Which rows of other tables still refer to a record that is about to be deleted, written out so
// that the user can find them: per referring table the number of rows and the first row's leading
// values, each reference resolved to the row it points to.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace korv::data {
class Field;
}

namespace korv {

// The listing of the rows that refer to the record shown in the control records: every field of
// the dictionary whose foreign key is one of Felder and whose value is filled counts, except in
// the tables Ausschluss1 to Ausschluss4 (the line tables deleted with the record). Empty when no
// row refers. False when a statement failed; the record must then not be deleted, and Text holds
// the database's reason.
bool VerweisendeDatensaetze(const TDatContRecArray& RecArr, const QStringList& Felder,
                            const QString& Ausschluss1, const QString& Ausschluss2,
                            const QString& Ausschluss3, const QString& Ausschluss4, QString& Text);

// " [verweist auf: <table>, <caption>=<value>, …]" for a field with a foreign key: the first five
// fields of the row the value points to (their values empty when there is no such row); empty for
// a field without a foreign key. A database error reaches the caller.
void VerweisText(const QString& Feld, const QVariant& Wert, QString& Text);

// The value of a field as the listing shows it: a date-time, and a day number whose caption names
// a date, as the date; everything else as its text.
QString VerweisFeldText(const data::Field& Feld);

} // namespace korv
