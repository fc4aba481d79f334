// What the material page and the checklist of quotes and orders read: the statement of the
// article quick search, and what a job's checklist is collected from.
#pragma once

#include "database/business/Auftragsfragen.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/sql/SQLAbfragen.h"

#include <QString>

namespace korv {

// The lookup's statement of the material page's quick search for the typed text (trimmed); the
// text travels as a parameter, so any text finds exactly the articles that contain it.
SQLAnweisung ArtikelSchnellsucheAnweisung(const QString& Suchtext);

// The document's labour and material texts, the head's construction types and the questions of
// the catalogue items its labour lines name (of a text named by several items, the first item's),
// read with one statement each. A database error reaches the caller.
TFragenEingabe FragenEingabeLesen(TBelegArt Art, qint64 BelegID);

} // namespace korv
