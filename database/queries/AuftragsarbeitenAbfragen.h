// What the catalogue rules of labour lines and the head and material rules read from and write to
// the database: a document's lines read once and the rules' changes written in one transaction,
// the catalogue for the tree's construction-type filter, the links that keep an order, and the
// article a material line takes.
#pragma once

#include "database/business/Arbeitsregeln.h"
#include "database/business/Auftragsregeln.h"
#include "database/queries/AuftragAbfragen.h"

#include <QList>
#include <QString>

namespace korv {

// The whole catalogue with its contained-in and additional rows. A database error reaches the
// caller.
TArbeitsKatalog ArbeitsKatalogLesen();
// The catalogue items of exactly that text, in key order, without the rows that hang on them: a
// text kept more than once gives more than one item, and the first counts.
QList<TKatalogArbeit> KatalogArbeitenZuText(const QString& Text);

// What a run of the rules did, and how many statements it executed (reads and writes).
struct TArbeitsregelLauf {
    TArbeitsregelErgebnis Ergebnis;
    int Anweisungen = 0;
};

// The rules after a labour line of the document was saved (its text and line number) or deleted:
// the head's construction types, the document's lines and the catalogue items they name are read
// once, the rules decided (Arbeitsregeln.h), and every change written in one transaction without
// audit stamps; the log lines are written. A database error reaches the caller; nothing is
// changed then.
TArbeitsregelLauf ArbeitsregelnAusfuehren(TBelegArt Art, qint64 BelegID, TArbeitsAnlass Anlass,
                                          const QString& Text = {}, qint64 Zeile = 0);

// The document's labour lines in line order.
QList<TAuftragsArbeit> ArbeitszeilenLesen(TBelegArt Art, qint64 BelegID);

// What refers to an order: its quote and invoice (and whether they still exist, the invoice's
// state) and the daily-business cases made from it.
TAuftragVerweise AuftragVerweiseLesen(qint64 AuftragID);
// The daily-business cases whose origin is the order, in key order: those the user must delete
// before the order.
QList<qint64> VorfaelleAnzeigen_NachHerkunftID(qint64 AuftragID);

// The article as a material line takes it, with its sale price valid on the day (day number;
// today below 1). False when there is no such article.
bool MaterialArtikelLesen(qint64 ArtikelID, int Tag, TMaterialArtikel& Artikel);
// The articles the material page's quick search finds for the typed text (trimmed; the text
// travels as a parameter), in the order of their first description.
QList<qint64> ArtikelSchnellsuche(const QString& Suchtext);

} // namespace korv
