// What the change-merge dialog shows, without widgets: the rows of handed-over values that differ
// from a record's stored values, and the record they are meant for (its table and key, taken from
// the control records when the dialog is filled). The record's row is read and the chosen values
// are written by the change log's queries.
#pragma once

#include "core/Programmwerte.h"
#include "database/binding/DatControlRec.h"
#include "database/queries/AenderungAbfragen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace korv {

// One row of the dialog: a field, its caption, its stored and its handed-over value.
struct TAenderungZeile {
    QString Feld;
    QString AnzeigeName;
    QVariant Bisher;
    QVariant Neu;
};

// For every handed-over entry (in order) and every control record (in order) of that field whose
// value differs (VariantGleich false), one row.
QList<TAenderungZeile> AenderungZeilenErmitteln(const TDatContRecArray& RecArr,
                                                const QList<TTransferRec>& Transfer);

// A value as the dialog's grid shows it.
QString AenderungWertText(const QVariant& Wert);

// The record the values of the field Feld are meant for: the table of the field's control record
// and the values of that table's key fields in the control records.
TAenderungZiel AenderungZielErmitteln(const TDatContRecArray& RecArr, const QString& Feld);

// The refusals, as the user reads them.
inline const QString AenderungMeldungGeloescht = QStringLiteral(
    "Der Datensatz, in den die Änderungen eingetragen werden sollten, ist nicht mehr vorhanden. "
    "Es wurde nichts eingetragen.");
inline const QString AenderungMeldungGeaendert = QStringLiteral(
    "Der Datensatz wurde inzwischen an anderer Stelle geändert. Es wurde nichts eingetragen. "
    "Bitte übernehmen Sie die Werte erneut.");

} // namespace korv
