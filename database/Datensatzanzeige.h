// Showing records in the bound controls of a data window (from a dataset row or from the
// bindings themselves), emptying them, captions and copies of bindings, and filling combo boxes
// and check list boxes with the values of table fields.
#pragma once

#include "database/DatControlRec.h"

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
TDatContRecArray ControlRecsKopieren(const TDatContRecArray& Recs, const QString& Tabelle);

// Fills a combo box or check list box with the distinct texts of up to three fields (joined by
// the separator) of the rows that meet up to three conditions.
void ListControlFuellen(QWidget* Control, const QString& Feld1, const QString& Feld2,
                        const QString& Feld3, const QString& Trenner, const QString& JoinFeldA,
                        const QString& JoinFeldB, const QVariant& Wert1, const QVariant& Wert2,
                        const QVariant& Wert3, const QString& BedFeld1, const QString& BedFeld2,
                        const QString& BedFeld3, const QString& Operator1,
                        const QString& Operator2, const QString& Operator3,
                        const QString& SortFeld1, const QString& SortFeld2);
void ListControlFuellen_1Bedingung(QWidget* Control, const QString& Feld, const QVariant& Wert,
                                   const QString& BedFeld, const QString& Operator,
                                   bool LeerZuerst);
void ListControlFuellen_Sortiert(QWidget* Control, const QString& Feld, const QString& SortFeld1,
                                 const QString& SortFeld2, const QString& BedFeld1,
                                 const QVariant& Wert1, const QString& Operator1,
                                 const QString& BedFeld2, const QVariant& Wert2,
                                 const QString& Operator2);
void ComboBoxFuellen_2Felder(QComboBox* Box, const QString& Feld1, const QString& Feld2,
                             const QString& Trenner, const QVariant& Wert, const QString& BedFeld,
                             const QString& Operator);
void ComboBoxFuellen_3Felder(QComboBox* Box, const QString& Feld1, const QString& Feld2,
                             const QString& Feld3, const QString& Trenner, const QVariant& Wert,
                             const QString& BedFeld, const QString& Operator);
void ComboBoxFuellen_2Bedingungen(QComboBox* Box, const QString& Feld, const QVariant& Wert1,
                                  const QString& BedFeld1, const QString& Operator1,
                                  const QVariant& Wert2, const QString& BedFeld2,
                                  const QString& Operator2);
void ComboBoxFuellen_EigenschaftenFilter(QComboBox* Box, const QString& TextFeld,
                                         const QString& EigenschaftenFeld,
                                         const QString& SortFeld1, const QString& SortFeld2,
                                         const QString& BedFeld1, const QVariant& Wert1,
                                         const QString& Operator1, const QString& BedFeld2,
                                         const QVariant& Wert2, const QString& Operator2,
                                         const QString& BedFeld3, const QVariant& Wert3,
                                         const QString& Operator3,
                                         const QString& Eigenschaft);
void ComboBoxMitFeldwertenFuellen(QComboBox* Box, const QString& Tabelle, const QString& Feld,
                                  bool GrossKleinVarianten);
void ComboBoxMitFeldwertenFuellen_Bedingung(QComboBox* Box, const QString& Tabelle,
                                            const QString& Feld, const QString& BedFeld1,
                                            const QVariant& Wert1, const QString& Operator1,
                                            const QString& BedFeld2, const QVariant& Wert2,
                                            const QString& Operator2);

} // namespace korv
