// What the change-merge dialog reads and writes: the record the handed-over values are meant for
// (its table and key), its row as stored, and the write of the chosen values into exactly that
// record, refused when it was deleted or changed since the dialog read it.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace korv {

using TFeldWerte = QList<QPair<QString, QVariant>>;

// The record the values are meant for: its table and the values of that table's key fields.
// Empty table when the field has no control record, no key when the record has not been saved
// yet.
struct TAenderungZiel {
    QString Tabelle;
    TFeldWerte Schluessel;
    bool Gueltig() const;
};

// The record's row as it is stored now (field name in capitals -> value); nothing when there is
// none or the target is not valid. A database error reaches the caller.
std::optional<QVariantMap> AenderungZeileLesen(const TAenderungZiel& Ziel);

enum class TAenderungErgebnis { Eingetragen, Geloescht, Geaendert };

// Writes the values into the record, in one transaction: the row is locked first, then compared
// with Stand (the row as it was when the dialog was filled, its last-change stamp aside, which
// the lock itself sets) and with the stored values the dialog showed (Bisher); only when the row
// exists and nothing differs are the values written (an empty value as Null) and committed.
// Otherwise nothing is written. A database error rolls back and reaches the caller.
TAenderungErgebnis AenderungEintragen(const TAenderungZiel& Ziel, const QVariantMap& Stand,
                                      const TFeldWerte& Bisher, const TFeldWerte& Werte);

} // namespace korv
