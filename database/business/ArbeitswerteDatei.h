// The labour-item catalogue as plain data: the works with their additional works, contained-in
// works and questions, carried between installations as a pair of files (the tree file and the
// lines file), and the previous program generation's tree notation turned into such rows. No
// database and no window here: the catalogue routines and the window build on it.
#pragma once

#include "core/TextBaum.h"

#include "core/Datenfelder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>


namespace korv {

// The four tables in the order of the file: the works, then their line tables.
enum TAWTabelle { AW_Arbeiten = 0, AW_Zusatz = 1, AW_EnthaltenIn = 2, AW_Fragen = 3 };
inline constexpr int AWTabellenAnzahl = 4;

// The table as the dictionary names it ("WSAW") and as the messages name it ("Arbeitswerte").
QString AWTabelle(int t);
QString AWTabellenText(int t);
// The marker line in front of a line table ("[@-Zusatzarbeit-@]"); empty for the works.
QString AWMarke(int t);

inline const QString AWSignatur = QStringLiteral("Korvantis Arbeitswerte");
inline const QString AWDateiBaum = QStringLiteral("KQWSAW_TV");
inline const QString AWDateiZeilen = QStringLiteral("KQWSAW_Zeilen");

// One work and its line rows. Values are texts in the file's form, aligned with the field lists
// of the catalogue: integers as digits, numbers with a decimal comma, Booleans as the field's
// display value, an empty text for an empty field.
struct TAWArbeit {
    QStringList Werte;
    std::array<QList<QStringList>, 3> Zeilen; // additional works, contained-in, questions
};

struct TAWKatalog {
    std::array<QStringList, AWTabellenAnzahl> Felder;
    QList<TAWArbeit> Arbeiten;

    // All fields of every table, in the dictionary's order: the header of an export.
    static TAWKatalog MitAllenFeldern();
    // The value of a field in a row of the table; empty when the field is not in the list.
    QString Wert(int t, const QStringList& Zeile, const QString& Feld) const;
    void WertSetzen(int t, QStringList& Zeile, const QString& Feld, const QString& Wert) const;
    QStringList LeereZeile(int t) const { return QStringList(Felder[size_t(t)].size(), QString()); }
};

// A value of the database as the file writes it, and back. The number form is the same both
// ways (decimal comma, as many digits as the value needs to read back exactly), so a fixed
// price survives the round trip. A text that does not fit the type gives nothing.
QString AWWertAlsText(const QVariant& Wert, const TFeldRec& Feld);
std::optional<QVariant> AWTextAlsWert(const QString& Text, const TFeldRec& Feld);
// The dictionary entry of a field of that table; nullptr when the table has no such field.
const TFeldRec* AWFeld(int t, const QString& Feld);

// The lines file: UTF-8, one item per line, lines ended by CR LF. Line breaks inside a value
// would break the file's structure; they become blanks.
QByteArray AWZeilenSchreiben(const TAWKatalog& Katalog);

// A mismatch found while reading the lines file.
struct TAWLesefehler {
    QString Art;
    QString Tabelle;
    QString Erwartet;
    QString Gefunden;
    // "Die Arbeitswerte konnten nicht vollständig gelesen werden. Nicht passende Angaben: …"
    QString Meldung() const;
};
// Reads the whole lines file (UTF-8, or Windows-1252 when it is not valid UTF-8) into the
// catalogue; the first mismatch ends the reading and is returned. Nothing is written anywhere:
// the caller replaces the catalogue only with a file that was read to its end.
std::optional<TAWLesefehler> AWZeilenLesen(const QByteArray& Datei, TAWKatalog& Katalog);

// Text files of the previous program generation are Windows-1252, ours UTF-8: the bytes as
// UTF-8 either way.
QByteArray AWTextAlsUtf8(const QByteArray& Datei);

// Turns a tree in the previous generation's notation into catalogue rows, in place: the nodes
// that only carried data (questions, additional and contained-in works, dropped notes) are
// removed, timed works get their plain text. Starts from an empty catalogue, as the import
// replaces it whole. Log receives the lines worth keeping (errors marked by the caller's
// choice). False for an empty tree.
struct TAWAltLog {
    QStringList Fehler;
    QStringList Hinweise;
};
bool AWAltenBaumUmwandeln(TTextBaum& Baum, TAWKatalog& Katalog, TAWAltLog& Log);

} // namespace korv
