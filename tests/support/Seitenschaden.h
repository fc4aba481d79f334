// Damaging a database file on purpose: which pages belong to which table, which data page holds a
// given row, and a page overwritten with garbage. The file is read and written as bytes while no
// engine has it open.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace korv::data {
class Connection;
} // namespace korv::data

namespace korv::test {

constexpr qint64 SeitenGroesse = 8192;
// The header every page begins with (type, flags, generation, ...), kept when only the content of a
// page is overwritten.
constexpr qint64 SeitenKopf = 16;

enum Seitentyp : quint8 { Zeiger = 4, Daten = 5, Indexwurzel = 6, Indexbaum = 7 };

struct Seite {
    qint64 nr;
    quint8 typ;
    int ebene; // of an index page: 0 the leaves
    bool zweitrangig = false; // a data page with parts of records (and blobs) only, no record of its own
};

// The pages in use of each table in a database file, by the table's number that pointer, data,
// index root and index pages carry in their headers. A page the table gave back keeps its header
// but is free: nothing reads it, so damage there is no damage. A data page counts once a pointer
// page of its table lists it and does not mark it empty.
std::map<quint16, std::vector<Seite>> SeitenDerTabellen(const QByteArray& Datei);

// The page overwritten with bytes of a generator seeded by the page's number and the kind of
// damage: the whole page, or all but its header (the engine then still takes it for a page of its
// kind and meets the garbage only in its content).
void SeiteUeberschreiben(QByteArray& Datei, qint64 Nr, bool Ganz);

// The data page that holds the first row `Bedingung` selects of `Tabelle`, found by the row's key
// and the table's pointer pages: `c` has the file open, `Datei` is its content. -1 when there is no
// such row.
qint64 DatenseiteDerZeile(data::Connection& c, const QByteArray& Datei, const QString& Tabelle, const QString& Bedingung);

// The data pages that hold the blobs the rows of `Tabelle` name in their blob columns (each blob
// is a record of the table of its own, numbered like the rows), found through the table's pointer
// pages: `c` has the file open, `Datei` is its content.
std::set<qint64> BlobSeiten(data::Connection& c, const QByteArray& Datei, const QString& Tabelle);

// The file's content, and the file written anew with a content; false (a test failure) when the
// file cannot be read resp. written.
QByteArray DateiLesen(const QString& Pfad);
bool DateiSchreiben(const QString& Pfad, const QByteArray& Inhalt);

} // namespace korv::test
