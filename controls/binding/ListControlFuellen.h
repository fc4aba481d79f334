// Filling combo boxes and check list boxes with the values of table fields: distinct texts of up
// to three fields under up to three conditions, and the variants the windows use.
#pragma once

#include <QString>
#include <QVariant>

// Forward declarations are enough because the functions take the boxes only by pointer. A caller
// that passes its combo box as a QWidget needs the full QComboBox definition, or the conversion to
// the base class does not compile.
class QComboBox;
class QWidget;

namespace korv {

// Fills a combo box or check list box with the distinct texts of up to three fields (joined by
// the separator) of the rows that meet up to three conditions.
void ListControlFuellen(QWidget* Control, const QString& Feld1, const QString& Feld2,
                        const QString& Feld3, const QString& Trenner, const QString& JoinFeldA,
                        const QString& JoinFeldB, const QVariant& Wert1, const QVariant& Wert2,
                        const QVariant& Wert3, const QString& BedFeld1, const QString& BedFeld2,
                        const QString& BedFeld3, const QString& Operator1,
                        const QString& Operator2, const QString& Operator3,
                        const QString& SortFeld1, const QString& SortFeld2);
// The condition is given as value, field, operator. A QString converts silently to QVariant, so a
// text value and the condition field passed in the wrong order still compile.
void ListControlFuellen_1Bedingung(QWidget* Control, const QString& Feld, const QVariant& Wert,
                                   const QString& BedFeld, const QString& Operator,
                                   bool LeerZuerst);
// Here each condition is given as field, value, operator, the reverse start of
// ListControlFuellen_1Bedingung, and the sort fields stand before the conditions. Reorder the
// arguments when a call is moved from one variant to the other.
void ListControlFuellen_Sortiert(QWidget* Control, const QString& Feld, const QString& SortFeld1,
                                 const QString& SortFeld2, const QString& BedFeld1,
                                 const QVariant& Wert1, const QString& Operator1,
                                 const QString& BedFeld2, const QVariant& Wert2,
                                 const QString& Operator2);
// Takes a QComboBox, so a check list box is refused at compile time; use ListControlFuellen for
// that. The single condition is given as value, field, operator.
void ComboBoxFuellen_3Felder(QComboBox* Box, const QString& Feld1, const QString& Feld2,
                             const QString& Feld3, const QString& Trenner, const QVariant& Wert,
                             const QString& BedFeld, const QString& Operator);
// Both conditions are given as value, field, operator, while ListControlFuellen_Sortiert wants
// field, value, operator for its two.
void ComboBoxFuellen_2Bedingungen(QComboBox* Box, const QString& Feld, const QVariant& Wert1,
                                  const QString& BedFeld1, const QString& Operator1,
                                  const QVariant& Wert2, const QString& BedFeld2,
                                  const QString& Operator2);
// The three conditions are given as field, value, operator and follow the sort fields. Eigenschaft
// comes last, far from the EigenschaftenFeld parameter near the front.
void ComboBoxFuellen_EigenschaftenFilter(QComboBox* Box, const QString& TextFeld,
                                         const QString& EigenschaftenFeld,
                                         const QString& SortFeld1, const QString& SortFeld2,
                                         const QString& BedFeld1, const QVariant& Wert1,
                                         const QString& Operator1, const QString& BedFeld2,
                                         const QVariant& Wert2, const QString& Operator2,
                                         const QString& BedFeld3, const QVariant& Wert3,
                                         const QString& Operator3,
                                         const QString& Eigenschaft);
// The table is named explicitly here, whereas the functions above are given field names only.
void ComboBoxMitFeldwertenFuellen(QComboBox* Box, const QString& Tabelle, const QString& Feld,
                                  bool GrossKleinVarianten);
// Both conditions are given as field, value, operator. This variant has no GrossKleinVarianten
// switch.
void ComboBoxMitFeldwertenFuellen_Bedingung(QComboBox* Box, const QString& Tabelle,
                                            const QString& Feld, const QString& BedFeld1,
                                            const QVariant& Wert1, const QString& Operator1,
                                            const QString& BedFeld2, const QVariant& Wert2,
                                            const QString& Operator2);

} // namespace korv
