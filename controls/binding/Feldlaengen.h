// The maximum input length of edit controls and the developer check that the lengths of a data
// window's text fields agree: dictionary, query field and bound control.
#pragma once

#include "database/binding/DatControlRec.h"

class QWidget;

namespace korv {

// The maximum input length of an edit, labelled edit, buttoned edit, combo box or memo; 0 for
// no limit. Memos and list-style combo boxes keep it as the dynamic property "maxLength"; a
// memo is cut back to it while typing.
int ControlMaxLaenge(const QWidget* Control);
void ControlMaxLaengeSetzen(QWidget* Control, int Laenge);

// Developer mode only: compares, for every text field of the window's queries, the dictionary
// length, the query field's size and the bound control's maximum length; one message box with
// every difference.
void FeldlaengenVergleichen(QWidget* Form, const TDatContRecArray& Recs);

} // namespace korv
