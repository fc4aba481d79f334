// What the shell's own windows read besides their lists: the next version number of a stored
// picture or text, and the lists of the cash window.
#pragma once

#include <QString>

class QObject;

namespace korv::data {
class Dataset;
}

namespace korv {

// The version number a new picture or text with the area and name gets: one more than the highest
// stored for the two, 1 when there is none (or it could not be read).
int NaechsteBildVersion(const QString& Bereich, const QString& Bezeichnung);
int NaechsteTextVersion(const QString& Bereich, const QString& Bezeichnung);

// A list of all rows of the table on the program's connection, owned by Eltern and named Name;
// it keeps its statement and is not opened.
data::Dataset* ListeAllerZeilenAnlegen(QObject* Eltern, const QString& Tabelle, const QString& Name);

} // namespace korv
