// Small routines that several windows share: a window's tree kept in a row of BLOBDIV (shown in a
// tree widget by controls/Baeume.h), emptying
// a table, testing whether a row exists or how many rows carry a mark, and the typed SELECT of
// the menu command "SQL ausführen".
#pragma once

#include "core/TextBaum.h"
#include "database/binding/DatControlRec.h"

#include <QString>
#include <QVariant>


namespace korv::data {
class Dataset;
}

namespace korv {

// Rows of BLOBDIV in use.
inline constexpr int BlobDivBaumWSAW = 1;
inline constexpr int BlobDivBaumArtikelgruppen = 2;

// The tree as text: one line per node in tree order, the caption after one tab per level below
// the top, lines separated by CR LF (UTF-8).
QByteArray BaumAlsText(const TTextBaum& Baum);
// Replaces the tree's nodes by those of the text; a line indented deeper than its predecessor
// allows hangs under the deepest node there is.
void BaumAusText(TTextBaum& Baum, const QByteArray& Text);

// Stores the tree in row n (created when missing). Database errors reach the caller.
void TreeViewInBlobDivSpeichern(const TTextBaum& Baum, int Zeile);
// Replaces the tree's nodes by those stored in row n; a missing row leaves the tree empty.
void TreeViewAusBlobDivLaden(TTextBaum& Baum, int Zeile);

// Deletes every row of the table; true when it is empty afterwards. A failing DELETE reaches the
// caller; rows the database kept (others refer to them) are reported with the remainder flag.
bool TabelleLeeren(const QString& Tabelle, data::Dataset* NeuOeffnen, bool ErfolgMelden,
                   bool RestMelden);

// Whether a row has field 1 = value 1 (and field 2 = value 2 when field 2 is given); an error
// while opening gives false.
bool DatensatzVorhanden(const QString& Feld1, const QVariant& Wert1, const QString& Feld2,
                        const QVariant& Wert2);
bool DatensatzVorhanden_1Feld(const QString& Feld, const QVariant& Wert);

// Whether at most n rows of the table have the Boolean field set.
bool BoolFeldAnzahlHoechstens(const QString& Tabelle, const QString& BoolFeld,
                              const TDatContRecArray& RecArr, int n);

// Asks for a SELECT statement and shows its result in the window's list. Running typed SQL
// needs the administrator password; anything but a SELECT is refused.
void SQLAnweisungAusfuehren(data::Dataset& Liste);

} // namespace korv
