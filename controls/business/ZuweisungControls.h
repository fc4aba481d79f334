// Assigning one value to a column of every row a window lists, as the user starts it from the
// window.
#pragma once

#include "database/business/Zeitraeume.h"

#include <functional>

class QWidget;

namespace korv::data {
class Dataset;
}

namespace korv {

// Assigns the current row's value of the field to that field of every row of the query (with
// AuchGefuellte also to rows that already hold a value). A state is never changed on a row that
// is "GEBUCHT", "STORNIERT" or "Zahlung offen", nor closed on a row that starts in the future or
// still has a task; booking ("GEBUCHT") needs the right to book. Database errors while writing a
// row reach the caller; rows written before stay changed. With Schreiben the rows are written by
// it (the value given) instead of through the query, for tables whose rows are checked again in
// the database at their write; the questions, rights, reload and summary stay the same.
using TZuweisungsSchreiber = std::function<TZuweisungsZaehler(const QVariant& Wert)>;
void WertAnAlleDatensaetzeZuweisen(QWidget* Fenster, data::Dataset* Abfrage, bool AuchGefuellte,
                                   const QString& FeldName, const TZuweisungsSchreiber& Schreiben = {});

} // namespace korv
