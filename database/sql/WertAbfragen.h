// Small queries the whole program uses: one value of a table, row counts, a column joined into an
// IN list, and running a builder. Lookups and counts share the scratch query FDQs1, whose text
// each call replaces; read the result before the next lookup.
#pragma once

#include "database/sql/SQLeditor.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace korv::data {
class Dataset;
}

namespace korv {

// Renders the builder, frees it and executes the text on FDQ_SQLeditor. A failed check of the
// builder gives false without running anything; a database error is shown with the statement
// and gives false. A missing builder shows "Kein SQL-Objekt gefunden.".
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Insert> Objekt);
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Update> Objekt);
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Select> Objekt);
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Delete> Objekt);
// Shows a statement and the error it caused.
void SQLFehlerZeigen(const QString& SQL, const QString& Fehler);

// The result field of the first row whose key fields match; a key pair takes part when field and
// value are both given, a text key is matched as "contains, without regard to case". The result
// stays unassigned when no row (or an empty value) is found. Database errors reach the caller.
void WertAusTabelleLesen(const QString& ErgebnisFeld, const QString& KeyFeld1,
                         const QString& KeyWert1, const QString& KeyFeld2,
                         const QString& KeyWert2, const QString& KeyFeld3,
                         const QString& KeyWert3, QVariant& Ergebnis);
void WertAusTabelleLesen_Var1(const QString& ErgebnisFeld, const QString& KeyFeld,
                              const QVariant& KeyWert, QVariant& Ergebnis);
void WertAusTabelleLesen_Var2(const QString& ErgebnisFeld, const QString& KeyFeld1,
                              const QVariant& KeyWert1, const QString& KeyFeld2,
                              const QVariant& KeyWert2, QVariant& Ergebnis);
// Every key compared with "="; the first key always takes part.
void WertAusTabelleLesenGleich(const QString& ErgebnisFeld, const QString& KeyFeld1,
                               const QString& KeyWert1, const QString& KeyFeld2,
                               const QString& KeyWert2, const QString& KeyFeld3,
                               const QString& KeyWert3, QVariant& Ergebnis);
// Field 1, " | " and field 2 of the first matching row (the table follows from the fields).
void ZweiWerteAusTabelleLesen(const QString& Tabelle, const QString& Feld1, const QString& Feld2,
                              const QString& KeyFeld1, const QString& KeyWert1,
                              const QString& KeyFeld2, const QString& KeyWert2,
                              QString& Ergebnis);

// Row counts; every error gives 0.
int DatensaetzeZaehlen(const QString& Tabelle, const QString& Feld1 = {},
                       const QString& Wert1 = {}, const QString& Feld2 = {},
                       const QString& Wert2 = {});
int DatensaetzeZaehlenLike(const QString& Feld1, const QString& Wert1, const QString& Feld2 = {},
                           const QString& Wert2 = {});
int DatensaetzeOhneWertZaehlen(const QString& Tabelle, const QString& Feld = {});

// Whether one of the fields (each in its dictionary table) holds the text as its whole value,
// compared with "=": a short name "AB" is not in use because "ABC" is, and "%" or "_" in it match
// only themselves. The fields are asked in order until one has a row; an empty text is in none.
bool WertInFeldernGespeichert(const QString& Text, const QStringList& Felder);
// Whether one of the fields holds a value that begins with the text ("AB" is in "ABC"), compared
// case-sensitively and with "%" and "_" as plain characters; an empty text is in none.
bool WertAmAnfangInFeldernGespeichert(const QString& Text, const QStringList& Felder);

// The field's values of all rows as the items of an IN list: texts as literals, numbers plain,
// separated by ",". The dataset is left after its last row.
void FeldwerteVerketten(data::Dataset& Daten, const QString& Feld, Tdatentyp Datentyp,
                        QString& Ergebnis);

} // namespace korv
