// The statements the master-data windows give their lists: all rows of a table, a group by its
// text, the labour items whose text marks a double. Each is set on the window's dataset (not
// opened); the window opens it and shows what it found.
#pragma once

#include <QString>

namespace korv::data {
class Dataset;
}

namespace korv {

// All rows of the table.
void AlleZeilenAbfrage(data::Dataset* Abfrage, const QString& Tabelle);
// The article group with exactly this text, the text as a bound value.
void ArtikelgruppeMitTextAbfrage(data::Dataset* Abfrage, const QString& Text);
// The labour items whose text ends with "#", the mark an import gives a text it found twice.
void DoppelteArbeitenAbfrage(data::Dataset* Abfrage);

} // namespace korv
