// The save sequences of a data window's shared record actions as the user sees them: the
// engine saves the record, and what it answered is shown here: a refusal's message (for missing
// values with the first missing control focused), program faults met on the way, the status
// line, and the saved row shown in the window's controls.
#pragma once

#include "database/datenfenster/Datensatzschreiben.h"

class QWidget;

namespace korv::data {
class Dataset;
}

namespace korv {

// Second press of "Neu" resp. "Ändern": true when the row was saved. A refusal leaves the
// typed values in the controls and the record, still marked. Schritt: what the table's save of a
// new record does inside its transaction.
bool NeuenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                             data::Dataset* Query, const QString& KopfTabelle = {},
                             const TNeuerDatensatzSchritt& Schritt = {});
bool GeaendertenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs,
                                   const QString& Tabelle, data::Dataset* Query,
                                   const TAenderungsSchritt& Schritt = {});

// Shows what a save answered (nothing for a save without faults); true when it saved.
bool SpeicherErgebnisZeigen(QWidget* Fenster, const TSpeicherErgebnis& Ergebnis);

} // namespace korv
