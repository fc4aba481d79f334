// Showing records in the bound controls of a data window (from a dataset row or from the
// bindings themselves), emptying them, and captions and copies of bindings.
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
// The text of Lookup_FeldResult in the lookup row of the binding's value; empty without one.
void LookupTextLesen(const TDatControlRec& Rec, const QVariant& Wert, QString& Text);

// Empties the bindings and controls of the table (all for an empty name), restricted to the
// controls directly in the parent (all for nullptr) and to one control name (all when empty).
void ControlsLeeren(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                    const QWidget* Eltern, const QString& ControlName);
// Empties one control by its kind.
void ControlLeeren(QWidget* Control, TControltyp Typ);
// Clears the table's values; with the copy flag only its own keys, and marks the kept values
// changed so that they are saved with the new record.
void ControlRecWerteLeeren(TDatContRecArray& Recs, const QString& Tabelle, bool Kopie);

void FeldAnzeigeNameSetzen(data::Dataset* Query, const QString& FeldName, const QString& Caption);
void AnzeigeNamenSetzen(data::Dataset* Query);
// The lists of a data window: each field the query makes (at its first open, and for a column it
// had no field for yet) takes the dictionary's caption as its title and, when the dictionary
// knows it as Boolean, its display texts. The query keeps its fields across opens, so a search,
// a filter or a refresh keeps them, and captions set later by the window as well. A field the
// dictionary lacks keeps its name. Fields the query holds already take them now where they
// still show their name.
void AnzeigeNamenBeimOeffnenSetzen(data::Dataset* Query);
TDatContRecArray ControlRecsKopieren(const TDatContRecArray& Recs, const QString& Tabelle);

} // namespace korv
