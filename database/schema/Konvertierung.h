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

// The values collected before the schema check, to be written after it.
using TDBwerteAusFrueherenVersionen = QList<T_DBwerteAusFrueherenVersionen>;

// A conversion reads an old field's values and appends one entry per row to the list; it
// answers true when it found the old field.
using TKonvertierung = std::function<bool(TDBwerteAusFrueherenVersionen&)>;
// The program's conversions: it defines none at present.
inline const QList<TKonvertierung> ProgrammKonvertierungen;

// Empties the list and runs every conversion into it; true when any of them collected values.
bool DatenAusFrueherenFeldernUmwandeln(TDBwerteAusFrueherenVersionen& DBwerteAusFrueherenVersionen,
                                       const QList<TKonvertierung>& Konvertierungen = ProgrammKonvertierungen);
// Writes every entry in list order (a failing entry does not stop the others); always false.
bool DatenAusFrueherenFeldernSchreiben(const TDBwerteAusFrueherenVersionen& DBwerteAusFrueherenVersionen);

// Stores one value in the row of the field's table whose key field holds the key; inserts that
// row when there is none. Nothing is written for a Null or empty value. Failures are shown and
// answered with false.
bool SQL_update_1Wert_1Key(const QString& Feld, const QVariant& Wert, const QString& KeyFeld, int KeyWert);

// The schema check of the start: conversions, schema check, and the writing of the collected
// values unless the database stays out of the program's layout (newer, damaged, or the upgrade
// declined). Ergebnis as the schema check; Gesammelt, when given, receives the collected values.
void DatenbankBeimStartPruefen(QString& Ergebnis,
                               const QList<TKonvertierung>& Konvertierungen = ProgrammKonvertierungen,
                               TDBwerteAusFrueherenVersionen* Gesammelt = nullptr);

} // namespace korv
