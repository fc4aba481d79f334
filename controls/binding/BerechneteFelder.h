// Computed fields of the data windows: values the program computes itself (a contact's name
// behind a reference, a total) as internally calculated fields of a window's query, shown in
// read-only controls; their register (IntCalcRecs of the window's state) and the routines that
// show, empty and take back their values.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QColor>
#include <QString>
#include <QVariant>

class QWidget;

namespace korv::data {
class Dataset;
class Field;
} // namespace korv::data

namespace korv {

// Registers the field (once per field and control) and prepares its control.
void IntCalcFeldEintragen(QWidget* Fenster, data::Dataset* Query, const QString& FeldName,
                          const QString& Caption, const QString& ControlName,
                          bool DarfEnabledWerden);
// The computed fields registered for the window of the widget; empty when none are.
const TIntCalcRecArr& IntCalcRegister(const QWidget* Fenster);
bool IntCalcRecSuchen(const TIntCalcRecArr& Register, const QString& FeldName,
                      const QString& ControlName, int& Index);
bool IstZahlenFeld(const data::Field* Feld);
// The colours of edits in the active style: enabled the base colour with the text colour,
// otherwise the window colour with the window-text colour.
QColor StilFarbenErmitteln(QColor& Schrift, bool Enabled);
// Shows the computed fields of the dataset's current row.
void IntCalcFelderAnzeigen(QWidget* Fenster, data::Dataset* Daten, const QString& Tabelle);
// Takes numbers typed into edits back into the computed floating-point fields.
void IntCalcFelderAusControls(QWidget* Fenster, data::Dataset* Query, const QString& Tabelle);
void IntCalcControlsLeeren(QWidget* Fenster, const TIntCalcRecArr& Register,
                           const QString& Tabelle);
void IntCalcFeldAnzeigen(QWidget* Fenster, data::Dataset* Query, const QString& FeldName,
                         const QVariant& Wert);
// Empties the controls of every computed and aggregate field of the query.
void BerechneteFelderLeeren(QWidget* Fenster, data::Dataset* Query);
void WertInControlAnzeigen(QWidget* Control, TControltyp Typ, const QVariant& Wert,
                           Tdatentyp Datentyp);

} // namespace korv
