// Questions answered from the data dictionary in memory: a field's table, caption, type, length
// and keys; a table's fields, keys and audit fields; the renamed tables and fields.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QStringList>

namespace korv {

// Lookups by field name. Each answers from the first entry in slot order whose name matches
// (trimmed, case-free), so a name two tables share belongs to the earlier table.
QString TabelleZuFeld(const QString& FeldName);     // empty when undefined
QString ForeignKeyZuFeld(const QString& FeldName);  // empty when undefined
TFeldRec FeldRecZuFeld(const QString& FeldName);    // the empty entry when undefined
bool IstPrimaryKey(const QString& FeldName);
bool IstBooleanFeld(const QString& FeldName);
bool IstTextFeld(const QString& FeldName);          // also true when undefined (type s)
Tdatentyp DatentypZuFeld(const QString& FeldName);  // x when undefined
int FeldlaengeZuFeld(const QString& FeldName);      // 0 when undefined
// Names compared lower-cased but untrimmed; "?" when undefined.
QString AnzeigeNameZuFeld(const QString& FeldName);

// Lookups by table name.
bool TabelleIstDefiniert(const QString& Tabelle);
// The table compared trimmed and case-free, the field name exactly.
bool FeldInTabelleDefiniert(const QString& Tabelle, const QString& FeldName);
void FelderDerTabelle(const QString& Tabelle, QStringList& Felder);
void ErsteFuenfFelderDerTabelle(const QString& Tabelle, QString& Feld1, QString& Feld2,
                                QString& Feld3, QString& Feld4, QString& Feld5);
void PrimKeyFelderDerTabelle(const QString& Tabelle, QStringList& Felder);
// Leaves FeldName as it was when the table has no key field.
void PrimKeyFeldDerTabelle(const QString& Tabelle, QString& FeldName);
// The field of the table with that caption; "?" when there is none.
QString FeldZuAnzeigeName(const QString& Tabelle, const QString& AnzeigeName);
// The table's audit fields; empty when the table has none of that kind.
QString FeldnameCreatedUser(const QString& Tabelle);
QString FeldnameCreatedDT(const QString& Tabelle);
QString FeldnameLastChangeUser(const QString& Tabelle);
QString FeldnameLastChangeDT(const QString& Tabelle);
// Every table in the order of definition, after an empty name (that of slot 0).
void TabellenListe(QStringList& Tabellen);

// Renames.
// Lines "old|new" of the renamed tables; true when there is at least one.
bool TabellenUmbenennungenListe(QStringList& Liste);
bool FeldIstUmbenannt(const QString& Tabelle, const QString& FeldName);
// Puts the old names of renamed fields into Felder where the existing table still has them.
bool AlteFeldnamenEinsetzen(const QString& Tabelle, QStringList& Felder,
                            const QStringList& VorhandeneFelder);
// The names under which a table may hold one of its fields: the field's own name first, then its
// earlier names from the rename list (a table the upgrade has not converted yet).
QStringList FeldnamenJedenAufbaus(const QString& Tabelle, const QString& FeldName);
// The column of Spalten (the columns of an existing table) that holds the field: the first of its
// names that Spalten holds (case-free), spelt as Spalten spells it; empty when it holds none.
QString SpalteJedenAufbaus(const QString& Tabelle, const QString& FeldName, const QStringList& Spalten);
// The names of A that B lacks (case-free) and that are no renamed field of the table.
bool UnbekannteFelderListe(const QString& Tabelle, QStringList& Ergebnis, const QStringList& A,
                           const QStringList& B);

// The captions of a separated field list, each line as Vorspann + caption + "\r\n".
QString AnzeigeNamenListe(const QString& Felder, const QString& Trenner, const QString& Vorspann);

} // namespace korv
