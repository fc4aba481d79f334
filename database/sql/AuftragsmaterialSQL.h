// The statements of the material page and the checklist of quotes and orders: the material texts
// of a document, the questions of catalogue items, and the article quick search.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QList>
#include <QString>

namespace korv::AuftragsmaterialSQL {

// Column: Text1 of the document's material lines, in line order.
QString MaterialTexteLesen(bool Auftrag, qint64 KopfID);
// Columns: WSAWFR_ID, WSAWFR_Text, WSAWFR_TextInArbeiten, WSAWFR_TextNichtInArbeiten,
// WSAWFR_TextInBauart, WSAWFR_TextNichtInBauart, WSAWFR_TextNichtInMaterial; of the items
// given, in key and line order.
QString KatalogFragenLesen(const QList<qint64>& IDs);
// The articles whose text fields (and key) contain the text, with the columns the lookup shows:
// ART_ID, ART_EigeneNr, ART_Bezeichnung1, ART_Bezeichnung2, ART_Bezeichnung3, ART_Hersteller,
// ART_OriginalNr; ordered by the descriptions. The text travels as a parameter.
SQLAnweisung ArtikelSchnellsuche(const QString& Suchtext);

} // namespace korv::AuftragsmaterialSQL
