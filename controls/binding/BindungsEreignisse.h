// The reaction of the binding to edits of bound controls: a control's value read into its
// binding, and the window's change or new-record mode started on the first edit; saving a
// pending edit and starting one.
#pragma once

#include "database/binding/DatControlRec.h"

class QTableView;
class QWidget;

namespace korv::ui {
class ActionList;
}
namespace korv::data {
class Dataset;
}

namespace korv {

// Pause after a new record was started from an edit, in milliseconds (window messages are
// processed after it).
inline int NeuStartPauseMs = 100;

// Counts the stored values being shown in controls at this moment. A control reports a value
// the program shows as it reports a typed one; while one is shown, the report is no edit: it
// neither starts a change (a refused change shows the stored row again, which must not ask anew)
// nor marks the value changed.
inline int WertAnzeigeLaeuft = 0;
struct TWertAnzeige {
    TWertAnzeige() { ++WertAnzeigeLaeuft; }
    ~TWertAnzeige() { --WertAnzeigeLaeuft; }
    TWertAnzeige(const TWertAnzeige&) = delete;
    TWertAnzeige& operator=(const TWertAnzeige&) = delete;
};

// Reads the control's value into the binding by the control's kind (Wert and Wert_Max).
void ControlInBindungLesen(const QWidget* Control, TDatControlRec& Rec);

// The reaction to every edit of a bound control. Code that sets a control's value itself passes
// the flag and the same control as the second control, so that the value counts as the user's.
void AendernAnleiern(QWidget* Control, TDatContRecArray& Recs, bool AuchOhneFokus,
                     QWidget* ZweitesControl = nullptr);

// Saves a pending change, then a pending new record of the list.
void OffeneBearbeitungAbschliessen(ui::ActionList* AL);
// Starts the change (the query holds rows, no flag, Ctrl not held) or a new record of an idle list.
void AendernOderNeuStarten(data::Dataset* Query, ui::ActionList* AL, bool NurNeu);
// Focuses the grid and fires its cell click for column 0, when it can take the focus.
void GridFokusUndErsteZeile(QTableView* Grid);

} // namespace korv
