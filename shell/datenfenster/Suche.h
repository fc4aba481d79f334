// The search of every data window: the quick search over the table's text fields, and the search
// by values entered into the bound controls (first call: entry, second call: the search).
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"

#include <QString>

class QWidget;

namespace korv {

namespace ui {
class ActionList;
}

// Without quick-search text and outside search entry: all controls emptied, search entry
// (AQ_Suchen, "Suche starten"). The quick search and the search by the entered values belong to
// the search routines; until they are there the table stays as it is.
void suchen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, ui::ActionList* AL,
            const QString& Tabelle, TSuchFilter& Suchfilter, QWidget* FocusControl,
            bool AuchIntegerFelder, bool ZeigeErsten);

} // namespace korv
