// What the change-merge dialog shows and writes, without widgets: the rows of handed-over values
// that differ from a record's stored values, the record they are meant for (its table and key,
// taken from the control records when the dialog is filled), and the write of the chosen values
// into exactly that record, refused when it was deleted or changed since.
#pragma once

#include "core/Programmwerte.h"
#include "database/binding/DatControlRec.h"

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

using TFeldWerte = QList<QPair<QString, QVariant>>;

// The record the values are meant for: the table of the field's control record and the values
// of that table's key fields in the control records. Empty table when the field has no control
// record, no key when the record has not been saved yet.
struct TAenderungZiel {
    QString Tabelle;
    TFeldWerte Schluessel;
    bool Gueltig() const;
};
TAenderungZiel AenderungZielErmitteln(const TDatContRecArray& RecArr, const QString& Feld);

// The record's row as it is stored now (field name -> value); nothing when there is none.
std::optional<QVariantMap> AenderungZeileLesen(const TAenderungZiel& Ziel);

enum class TAenderungErgebnis { Eingetragen, Geloescht, Geaendert };

// Writes the values into the record, in one transaction: the row is locked first, then compared
// with Stand (the row as it was when the dialog was filled, its last-change stamp aside, which
// the lock itself sets) and with the stored values the dialog showed (Bisher); only when the row
// exists and nothing differs are the values written through the update builder and committed.
// Otherwise nothing is written. A database error rolls back and reaches the caller.
TAenderungErgebnis AenderungEintragen(const TAenderungZiel& Ziel, const QVariantMap& Stand,
                                      const TFeldWerte& Bisher, const TFeldWerte& Werte);

// The refusals, as the user reads them.
inline const QString AenderungMeldungGeloescht = QStringLiteral(
    "Der Datensatz, in den die Änderungen eingetragen werden sollten, ist nicht mehr vorhanden. "
    "Es wurde nichts eingetragen.");
inline const QString AenderungMeldungGeaendert = QStringLiteral(
    "Der Datensatz wurde inzwischen an anderer Stelle geändert. Es wurde nichts eingetragen. "
    "Bitte übernehmen Sie die Werte erneut.");

} // namespace korv
