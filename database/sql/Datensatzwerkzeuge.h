// The small database utilities all windows use: one-value writes that update or insert, clearing
// a field in many rows, the largest value and the sum of a field, new queries, queries opened by
// a field value, and query fields made, set and found.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>


namespace korv::data {
class Dataset;
class Field;
} // namespace korv::data

namespace korv {

bool SQL_update_1Wert(const QString& Feld, const QVariant& Wert, const QString& KeyFeld,
                      const QVariant& KeyWert, const QString& KeyFeld2 = {},
                      const QVariant& KeyWert2 = {});
bool SQL_update_1Wert_1Key(const QString& Feld, const QVariant& Wert, const QString& KeyFeld,
                           const QVariant& KeyWert);
void FeldWertLoeschen_2Keys(const QString& Feld, const QString& KeyFeld, const QVariant& KeyWert,
                            const QString& KeyFeld2, const QVariant& KeyWert2);
void FeldWertLoeschen(const QString& Feld, const QString& KeyFeld, const QVariant& KeyWert);
int MaxWert_AusTabellenFeld(const QString& Feld, const QString& KeyFeld, const QString& KeyWert,
                            const QString& KeyFeld2, const QString& KeyWert2);
double SummeFloat_AusTabellenFeld(const QString& Feld, const QString& KeyFeld,
                                  const QVariant& KeyWert, const QString& KeyFeld2,
                                  const QVariant& KeyWert2);
// A new query on the one connection; the caller owns it.
std::unique_ptr<data::Dataset> FDQueryErzeugen();
void QueryOeffnenNachFeld(const QString& Feld, const QVariant& Wert, data::Dataset& Query);
void QueryOeffnenNachTabelle(const QString& Tabelle, const QString& Feld, const QVariant& Wert,
                             data::Dataset& Query);
// Sets the select of all the table's fields (where Feld = Wert, unless either is empty) into the
// query without opening it; returns the SQL text, empty when none could be built.
QString QuerySQLNachTabelleSetzen(const QString& Tabelle, const QString& Feld, const QVariant& Wert,
                                  data::Dataset& Query);
void FDQFeldWertSetzen(data::Dataset* Query, const QString& Feld, const QVariant& Wert);
void FeldFloatOderNull(data::Dataset* Query, const QString& Feld, double Zahl);
void FeldBoolOderNull(data::Dataset* Query, const QString& Feld, bool Flag);
void QueryFeldErzeugen(data::Dataset* Query, Tdatentyp Typ, const QString& FeldName,
                       bool Berechnet);
// Removes and frees every field of the closed query, so its next open has only its statement's
// columns; an open query keeps its fields (logged).
void QueryFelderEntfernen(data::Dataset* Query);
void FeldNameZuDisplayLabel(const data::Dataset* Query, const QString& Caption,
                            QString& FeldName);
void FeldwerteSammeln(data::Dataset* Query, const QString& Feld, QStringList& Liste);
bool FeldIstDefiniert(const data::Field* Feld);

} // namespace korv
