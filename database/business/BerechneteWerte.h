// Small services that work on data: the texts of a list's calculated fields (label printing),
// the highest barcode number the program generated, deleting files by a mask, and the search
// filter written into a report.
#pragma once

#include "core/Runden.h"
#include "database/binding/DatControlRec.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korv::data {
class Dataset;
}
namespace korv::report {
class Report;
}

namespace korv {

// One calculated value of a list row: the field name and its value as display text.
struct T_IntCalcWerteKurz {
    QString Feld;
    QString Wert;
};
using T_IntCalcWertKurzArr = QList<T_IntCalcWerteKurz>;

// The calculated, lookup and aggregate fields of the dataset's current row, in field order;
// amounts with two decimals (rounded to cents), currency fields with the currency.
void IntCalcWerteSammeln(const data::Dataset* Daten, T_IntCalcWertKurzArr& Werte);
// The value of the first entry of that field (trimmed, case-free); empty when there is none.
void IntCalcWert(const T_IntCalcWertKurzArr& Werte, const QString& Feld, QString& Wert);

// The highest EAN-13 beginning with "40" that the program generated itself; null when there is
// none, 0 when the value cannot be read. An error of the statement reaches the caller.
void HoechsterBarcode_BeginnendMit40_InTabelle(QVariant& Ergebnis);

// Deletes the entries of the folder that match the mask (never anything outside the folder);
// the number of entries found, deleted or not. 0 for a missing folder.
int DateienLoeschen(const QString& Ordner, const QString& Maske);

// Writes the search filter's texts into the report's text items "Memo_FilterFelder" and
// "Memo_FilterWerte" where the report has them.
void SuchFilterInReportZeigen(report::Report& Bericht, const TSuchFilter& Filter);

} // namespace korv
