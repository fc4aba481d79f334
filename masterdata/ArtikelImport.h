// The two article imports of the articles window: a supplier's price list through the column
// mapping of the global settings, and the export file of the previous program generation. Both
// write in one transaction; an error rolls it back and says so, a cancel asks whether to keep
// what was imported so far.
#pragma once

#include "database/business/ArtikelImport.h"

#include <QString>

#include <functional>

namespace korv {

// The import settings: file, separator and columns straight from the global settings table,
// the price-type values from the settings in memory.
TArtikelImportEinstellungen ArtikelImportEinstellungenLesen();

// "Artikel aus Textdatei importieren/aktualisieren".
void ArtikelausTextdateiimportierenaktualisieren();

// "Artikel aus früherer Korvantis-Version (bis 4) importieren".
void ArtikelausfrhererKorvantisVersionbis4importieren();

// The backup before the price-list import; unset: the program's backup routine, forced and
// without its question. Its result text goes to the status bar.
inline std::function<QString()> ArtikelImportSicherung;

// After an import: the group tree of the open article and group windows reloaded from the
// database, their lists searched again.
void ArtikelFensterAktualisieren();

} // namespace korv
