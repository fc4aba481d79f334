// Binding real controls to fields of a data window's record: one binding per bound control,
// with the control's kind, the dictionary's caption on its label and the field's length as its
// input limit.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>

class QWidget;

namespace korv::data {
class Dataset;
}

namespace korv {

// Adds one binding of the field to the control (nullptr for none) as slot Control_Count + 1.
// The query is the window's dataset of the field's table (may be nullptr); the lookup fields
// are empty for plain fields.
void DatControlRecHinzufuegen(int& Control_Count, TDatContRecArray& FormRecArr,
                              data::Dataset* Query, QWidget* Control, const QString& FeldName,
                              const QString& Lookup_FeldKey = {},
                              const QString& Lookup_FeldResult = {});

// Fills a new binding from the dictionary entry of the field and the control (nullptr for none):
// its name, its kind and, for a text field in an edit, the field's length as the edit's limit.
void ControlRecAusFeldRec(TDatControlRec& Rec, const QString& FeldName, QWidget* Control,
                          const QString& Lookup_Tabelle, const QString& Lookup_FeldKey,
                          const QString& Lookup_FeldResult);

// Developer check: for each open window, the fields of its queries that the dictionary does not
// define, one message box per window.
void Vergleich_FDQ_FeldRec();

} // namespace korv
