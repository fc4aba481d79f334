// The data dictionary brought together with datasets, controls and control records: a query's
// table and field types, a control's kind, a new binding filled from its dictionary entry, and
// the developer check of all open windows' queries against the dictionary.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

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

// Fills a new binding from the dictionary entry of the field. A field the dictionary does not
// define (or that has no table) is reported as a program fault and leaves the record unchanged.
void ControlRecAusFeldRec(TDatControlRec& Rec, const QString& FeldName, QWidget* Control,
                          const QString& Lookup_Tabelle, const QString& Lookup_FeldKey,
                          const QString& Lookup_FeldResult);
void ControlRecFelderDerTabelle(const TDatContRecArray& Recs, const QString& Tabelle,
                                QStringList& Liste);
bool ControlRecVorhanden(const TDatContRecArray& Recs, const QString& Tabelle,
                         const QString& FeldName);
// True when the table's key is one field that refers to another table's key and no control of
// the window is bound to it.
bool PrimKeyNurFremdschluessel(const QString& Tabelle, const TDatContRecArray& Recs);
// The first entry of the register for the field.
bool IntCalcRecZuFeld(const TIntCalcRecArr& Register, const QString& FeldName, TIntCalcRec& Rec);

// Developer check: for each open window, the fields of its queries that the dictionary does not
// define, one message box per window.
void Vergleich_FDQ_FeldRec();

} // namespace korv
