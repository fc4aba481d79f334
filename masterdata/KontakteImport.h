// The imports of the contacts window: the shops of saved dealer pages, the contact file of the
// previous program generation, and the counts of contacts by category.
#pragma once

#include "database/business/Haendlerseiten.h"

#include <QString>

class QMenu;
class QWidget;

namespace korv {

// One entry per source of saved dealer pages, in submenus by group, each running its import.
void WebImportMenueFuellen(QMenu* Menue);

// The folder the file dialog starts in: the source's folder under the user's documents when
// there is one, else the documents.
QString HaendlerseitenOrdner(const QString& Quelle);

// Asks for the page, reads its shops and writes them; shows the result in the text window.
void WebKontakteImportieren(const THaendlerQuelle& Quelle);

// Asks for the file and for confirmation, imports; true when contacts were inserted.
bool KontakteAltImportieren();

// The merge items of the layouts whose result pages are merged, each asking for the folder.
void ZusammenfassenMenueFuellen(QMenu* Menue);
// Merges the pages of a folder into "<source>_Alle.htm" there (Windows-1252 or UTF-8 pages
// alike; the merged file is UTF-8 with a byte-order mark).
void SeitenZusammenfassenFragen(const THaendlerQuelle& Quelle);

// The e-mail domains of all contacts with five or more addresses, in the text window.
void MailserverZeigen();

// The number of contacts whose categories hold the first and the second (an empty second: any).
void KontakteAnzahlZeigen(const QString& Erste, const QString& Zweite);

} // namespace korv
