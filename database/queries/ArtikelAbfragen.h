// What the article window reads besides its record: its article group by the text typed, the
// list of a group's property values to choose from, the articles that start a workshop order.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace korv::data {
class Dataset;
}

namespace korv {

// The article groups whose text is Text (bound), opened and all fetched. A database error
// reaches the caller.
std::unique_ptr<data::Dataset> ArtikelgruppeLesen(const QString& Text);
// The statement of a result list of one text column SELTMP_TEXT holding the values in their order
// (see ArtikelSQL::WerteListe).
SQLAnweisung EigenschaftsWerteAbfrage(const QStringList& Werte);
// Sets the articles that start a workshop order and are not inactive on the list's dataset (not
// opened); returns the statement's text.
QString AuftragStartartikelAbfrage(data::Dataset* Abfrage);

} // namespace korv
