// Showing records in the bound controls of a data window (from a dataset row or from the
// bindings themselves) and emptying them.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QWidget;

namespace korv::data {
class Dataset;
}

namespace korv {

// Shows the dataset's current row in every bound control of the table (all for an empty name),
// then the window's computed fields.
void DatensatzInFormAnzeigen(QWidget* Fenster, TDatContRecArray& Recs, data::Dataset* Daten,
                             const QString& Tabelle);
void ControlRecAusDatensatzAnzeigen(QWidget* Fenster, TDatControlRec& Rec, data::Dataset* Daten);
// Shows the binding's own value in its control.
void ControlRecInControlAnzeigen(QWidget* Fenster, const TDatControlRec& Rec);
void FeldInControlAnzeigen(QWidget* Fenster, const TDatContRecArray& Recs, const QString& FeldName);
// Takes a field of another dataset into the binding (marked changed) and shows it; a blank
// dataset field name clears the binding.
void DatensatzFeldInControl(QWidget* Fenster, data::Dataset* Daten, TDatContRecArray& Recs,
                            bool NurWennLeer, const QString& FeldName,
                            const QString& DatensatzFeldName);

// Empties the bindings and controls of the table (all for an empty name), restricted to the
// controls directly in the parent (all for nullptr) and to one control name (all when empty).
void ControlsLeeren(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                    const QWidget* Eltern, const QString& ControlName);
// Empties one control by its kind.
void ControlLeeren(QWidget* Control, TControltyp Typ);
} // namespace korv
