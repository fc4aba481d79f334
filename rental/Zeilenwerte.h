// What the rental's windows read from the row their list shows, and the list opened again on the
// row it stood on after rows were written past the window.
#pragma once

#include "database/datenfenster/Feldwerte.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

namespace data {
class Dataset;
}
namespace ui {
class DateTimePicker;
}

// The key field's values of every listed row, all rows fetched; empty without an open list.
QList<qint64> SchluesselDerZeilen(data::Dataset* q, const QString& Feld);
// Opens the list again and shows the row whose key field holds the value it showed before.
void NeuOeffnenAufZeile(data::Dataset* q, const QString& Schluesselfeld);
// Today as a day number.
int HeuteTag();
// The day a date picker shows; a picker day of 1 or less is no day (0).
int PickerTag(const ui::DateTimePicker* p);

} // namespace korv
