// The data dictionary brought together with datasets and control records: a query's table and
// field types, a new binding filled from its dictionary entry, captions of query fields.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>

namespace korv::data {
class Dataset;
class Field;

} // namespace korv::data

namespace korv {

// The table of the first data field of the query that the dictionary knows; empty when none.
void TabelleZuQuery(const data::Dataset* Query, QString& Tabelle);
Tdatentyp DatentypZuTField(const data::Field* Feld);
// The type of the query's field of that name; x when the query has none.
Tdatentyp DatentypZuQueryFeld(const data::Dataset* Query, const QString& FeldName);

// Fills a new binding from the dictionary entry of the field (no control yet). A field the
// dictionary does not define (or that has no table) is reported as a program fault, leaves the
// record unchanged and gives false.
bool ControlRecAusFeldRec(TDatControlRec& Rec, const QString& FeldName,
                          const QString& Lookup_Tabelle, const QString& Lookup_FeldKey,
                          const QString& Lookup_FeldResult);
// Adds one binding of the field without a control as slot Control_Count + 1 and gives it; the
// query (may be nullptr) is the window's dataset of the field's table, whose field takes the
// dictionary's caption and Boolean texts. The lookup fields are empty for plain fields. Binding a
// control besides is controls/binding/ControlBindung.h.
TDatControlRec& FeldBindungHinzufuegen(int& Control_Count, TDatContRecArray& FormRecArr,
                                       data::Dataset* Query, const QString& FeldName,
                                       const QString& Lookup_FeldKey = {},
                                       const QString& Lookup_FeldResult = {});
// The record takes the dataset's current row: each binding of the table (of every table for an
// empty name) whose field the dataset has gets that value, Null as SQL Null; the marks stay.
void DatensatzInRecord(TDatContRecArray& Recs, const data::Dataset* Daten, const QString& Tabelle);
void ControlRecFelderDerTabelle(const TDatContRecArray& Recs, const QString& Tabelle,
                                QStringList& Liste);
bool ControlRecVorhanden(const TDatContRecArray& Recs, const QString& Tabelle,
                         const QString& FeldName);
// True when the table's key is one field that refers to another table's key and no control of
// the window is bound to it.
bool PrimKeyNurFremdschluessel(const QString& Tabelle, const TDatContRecArray& Recs);
// The first entry of the register for the field.
bool IntCalcRecZuFeld(const TIntCalcRecArr& Register, const QString& FeldName, TIntCalcRec& Rec);

// The text of Lookup_FeldResult in the lookup row of the binding's value; empty without one.
void LookupTextLesen(const TDatControlRec& Rec, const QVariant& Wert, QString& Text);

void FeldAnzeigeNameSetzen(data::Dataset* Query, const QString& FeldName, const QString& Caption);
void AnzeigeNamenSetzen(data::Dataset* Query);
// The lists of a data window: each field the query makes (at its first open, and for a column it
// had no field for yet) takes the dictionary's caption as its title and, when the dictionary
// knows it as Boolean, its display texts. The query keeps its fields across opens, so a search,
// a filter or a refresh keeps them, and captions set later by the window as well. A field the
// dictionary lacks keeps its name. Fields the query holds already take them now where they
// still show their name.
void AnzeigeNamenBeimOeffnenSetzen(data::Dataset* Query);

} // namespace korv
