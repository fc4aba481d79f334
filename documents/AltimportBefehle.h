// The menu commands that bring the workshop orders and daily-business cases of the previous
// program generation into the database: what the import needs is checked first (a standard VAT
// rate, for orders the labour rate), then the file is chosen and the question answered, the file
// is imported record by record with the progress bar and its cancel button, the summary says what
// was imported, left out and refused, the records and lines that could not be read are listed,
// and the window lists its rows anew.
#pragma once

namespace korv {

class TDatenfensterForm;

// "Aufträge aus älterer Korvantis-Version (4) importieren" of the order window.
void AuftraegeAltImportBefehl(TDatenfensterForm& Fenster);

// "Vorfälle aus früherer Korvantis-Version 4 importieren" of the daily-business window.
void VorfaelleAltImportBefehl(TDatenfensterForm& Fenster);

} // namespace korv
