// The quick search: text typed into a window's quick-search field is looked for, without regard
// to case, in the concatenation of all text fields of the window's table. Only the statement is
// built here; the caller opens it.
//
// The typed text is matched as it stands: "%" and "_" are no wildcards, an apostrophe is just a
// character. A text with a character that the database's character set cannot hold matches no
// row (no stored text can contain it).
#pragma once

#include "database/binding/DatControlRec.h"
#include "database/sql/SQLAbfragen.h"

#include <QString>
#include <QStringList>

namespace korv {

// Over the text fields (with the flag also the integer fields) of the control records of the
// table; finished rows ("GEBUCHT", "ERLEDIGT", "STORNIERT") and inactive rows are left out
// unless the window's search runs with Shift (MitShift: its TDatenfensterZustand::SucheMitShift).
// The search text travels as a parameter.
SQLAnweisung SchnellsucheAnweisung_ControlRecs(const TDatContRecArray& ControlRecs,
                                               const QString& Tabelle, const QString& Suchtext,
                                               const QString& SortFeld1, const QString& SortFeld2,
                                               const QString& SortFeld3, bool AuchIntegerFelder,
                                               bool MitShift);

// Over the text fields of the table as the data dictionary lists them; the result columns are
// chosen by the caller ("*" when the list is empty). No state exclusion.
SQLAnweisung SchnellsucheAnweisung_Tabelle(const QString& Tabelle, const QString& Suchtext,
                                           const QStringList& ErgebnisFelder,
                                           const QString& SortFeld1, const QString& SortFeld2,
                                           const QString& SortFeld3, bool AuchIntegerFelder);

// The same statements as one text, every value written as a literal (for logs and for callers
// that can only take a text).
void SchnellsucheSQL_ControlRecs(const TDatContRecArray& ControlRecs, const QString& Tabelle,
                                 const QString& Suchtext, const QString& SortFeld1,
                                 const QString& SortFeld2, const QString& SortFeld3,
                                 bool AuchIntegerFelder, bool MitShift, QString& SQL);
void SchnellsucheSQL_Tabelle(const QString& Tabelle, const QString& Suchtext,
                             const QStringList& ErgebnisFelder, const QString& SortFeld1,
                             const QString& SortFeld2, const QString& SortFeld3,
                             bool AuchIntegerFelder, QString& SQL);

} // namespace korv
