// Conversions of earlier field layouts: values that a new program version keeps in another field
// are read before the schema upgrade (which drops the old column) and written after it.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace korv {

// One value to be written after the upgrade: NeuerWert into field Feldname of the row whose key
// field IDfeld holds ID.
struct T_DBwerteAusFrueherenVersionen {
    int ID = 0;
    QString IDfeld;
    QString Feldname;
    QVariant NeuerWert;
};

// Filled before the schema check, written after it; empty at program start.
inline QList<T_DBwerteAusFrueherenVersionen> DBwerteAusFrueherenVersionen;

// A conversion reads an old field's values and appends one entry per row to the list; it
// answers true when it found the old field. The program defines none at present.
using TKonvertierung = std::function<bool(QList<T_DBwerteAusFrueherenVersionen>&)>;
inline QList<TKonvertierung> Konvertierungen;

// Empties the list and runs every conversion; true when any of them collected values.
bool DatenAusFrueherenFeldernUmwandeln();
// Writes every entry in list order (a failing entry does not stop the others); always false.
bool DatenAusFrueherenFeldernSchreiben();

// Stores one value in the row of the field's table whose key field holds the key; inserts that
// row when there is none. Nothing is written for a Null or empty value. Failures are shown and
// answered with false.
bool SQL_update_1Wert_1Key(const QString& Feld, const QVariant& Wert, const QString& KeyFeld, int KeyWert);

// The start-up order of the main frame: conversions, schema check, and the writing of the
// collected values unless the database is newer than the program. Ergebnis as the schema check.
void DatenbankBeimStartPruefen(QString& Ergebnis);

} // namespace korv
