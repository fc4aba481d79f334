// Reading a statement over a list of keys in blocks: one statement takes a block of keys as its
// "?" markers, a long list is split into several.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace korv::data {
class Statement;
}

namespace korv {

// Opens the statement TextFuerAnzahl(n) for every block of at most 100 keys, its n markers taking
// the block's keys, and hands each row to Zeile. A block is filled up to a multiple of ten by
// repeating its last key, so that a list's blocks and the parts of a long list share a few texts;
// Texte keeps the texts built, by their number of keys. A database error reaches the caller.
void SchluesselbloeckeLesen(const QList<qint64>& Schluessel, QHash<int, QString>& Texte,
                            const std::function<QString(int)>& TextFuerAnzahl,
                            const std::function<void(const data::Statement&)>& Zeile);

// Opens the statement Text, whose two "?" markers take the first and the last key of a range
// ("... BETWEEN ? AND ?"), for every range of the sorted keys in which no gap is wider than
// LueckeHoechstens, and hands each row to Zeile: a long list of mostly neighbouring keys (the rows
// of a list) is read by a few range scans instead of one probe per key. The rows between the
// listed keys come along; Zeile skips what it did not ask for. A database error reaches the caller.
void SchluesselbereicheLesen(const QList<qint64>& Schluessel, const QString& Text, qint64 LueckeHoechstens,
                             const std::function<void(const data::Statement&)>& Zeile);

} // namespace korv
