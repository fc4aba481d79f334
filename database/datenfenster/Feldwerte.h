// What the windows read from a field of a dataset's current row by the field's name, and write
// into it: one way for all of them, a missing field or a null value read as nothing.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace korv::data {
class Dataset;
} // namespace korv::data

namespace korv {

// The field's value of the shown row; invalid without an open dataset, a row or the field.
QVariant ZeilenWert(const data::Dataset* q, const QString& Feld);
// The field's text; empty for a null value or a dataset without the field.
QString DatensatzFeldText(const data::Dataset& Q, const QString& Feld);
// The field's number; none for a null value or a dataset without the field.
std::optional<double> DatensatzFeldZahl(const data::Dataset& Q, const QString& Feld);
// The field's whole number; none for a null value or a dataset without the field.
std::optional<qint64> DatensatzFeldGanzzahl(const data::Dataset& Q, const QString& Feld);
// Whether the field holds a true value; false for a null value or a dataset without the field.
bool DatensatzFeldWahr(const data::Dataset& Q, const QString& Feld);
// Writes the value into the field of the row being edited; a dataset without the field is left alone.
void DatensatzFeldSetzen(data::Dataset& Q, const QString& Feld, const QVariant& Wert);

} // namespace korv
