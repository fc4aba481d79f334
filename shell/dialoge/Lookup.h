// The lookup routines: each builds the query of one kind of lookup, shows it in the result list
// next to the calling control and hands the chosen value back into the control.
#pragma once

#include "database/binding/DatControlRec.h"
#include "database/queries/LookupAbfragen.h"

#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

namespace korv {

// Result codes: 0 cancelled or nothing shown, 1 cleared with "0", 2 a row taken.
// The value goes into ZielEdit, or into the Sender when there is no target edit.
int xFelderLookup(QWidget* Sender, QLineEdit* ZielEdit, const TxFelderLookupParameter& P);
int xFelderLookupOder(QWidget* Sender, QLineEdit* ZielEdit, const TxFelderLookupOderParameter& P);

// The distinct values of one field, into the edit; true when a row was taken or "0" pressed.
bool EditLookup(QWidget* Edit, const QString& Feld, bool AlleWerteZeigen,
                const QString& SortFeld1 = {}, const QString& SortFeld2 = {});
bool EditLookupMitFilter(QWidget* Edit, const QString& Feld, const QString& FilterFeld,
                         const QVariant& FilterWert, bool AlleWerteZeigen,
                         const QString& SortFeld1 = {}, const QString& SortFeld2 = {});

// Shows the key field's values; Ergebnis is the chosen key (Null after "Abbrechen", empty after
// "0"). No edit is written.
void LookupDialogZeigen(QWidget* Sender, const TLookupDialogParameter& P, QVariant& Ergebnis);

// Runs a ready statement of the program's own; "OK" writes the row's LookupFeld into the edit.
int LookupMitSQLZeigen(QLineEdit* Edit, const QString& LookupFeld, const QString& SQLText);
// The same with a statement whose values travel as parameters.
int LookupMitSQLZeigen(QLineEdit* Edit, const QString& LookupFeld, const SQLAnweisung& Anweisung);

// The lookup a bound control's record defines; true when the control's value changed.
bool LookupZuControl(QWidget* Control, TDatContRecArray& RecArr);

} // namespace korv
