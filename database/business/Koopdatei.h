// The partner file of the cooperation exchange: the shop's coming rental orders written for one
// cooperation area, and every partner file of a folder read back into the rows of the cooperation
// grid. Both sides are functions of values; the file is Windows-1252 with CR LF line ends.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace korv {

// One rental order as the writer takes it: the MIETHEAD fields it sends (Null where the row holds
// none) and the texts the caller adds (objects of the order, availability of its start day).
struct TKoopAuftrag {
    int ID = 0;
    QVariant Zustand, TourTyp, StartDatumZahl, StartZeit, StartOrt, Bereich, KundeName, Festnetz, Mobil,
        FestnetzJob, MobilJob, Info, ZielDatumZahl, ZielOrt, Partner, PartnerAusfuehrung;
    QString Objekte;
    QString ObjekteDetails;
    QString Verfuegbar;
};

// What an area sends of each order beyond the always-sent lines.
struct TKoopSchalter {
    bool Verfuegbarkeit = true;
    bool Name = true;
    bool Kontakt = true;
    bool Bemerkung = true;
};

// The writer's state of one area: its send list, switches, the sender's short name, and the order
// lines and place names collected so far (both empty at the start of each area).
struct TKoopSchreiber {
    QStringList Sendebereiche;
    TKoopSchalter Schalter;
    QString Kuerzel;
    QStringList Auftragszeilen;
    QStringList Einsatzstellen;
    // The places' numbers by their case-folded names, so a file of many orders finds each place
    // at once.
    QHash<QString, int> OrtNummern;
};

// "Partner" + number + "_" + area + "_" + moment "yyyyMMdd_hhmmss"; no extension.
QString KoopDateiName(int EigenePartnerNr, int Bereich, const QDateTime& Zeitpunkt);

// The send areas of a setting value: split at ",", parts trimmed, empty parts dropped.
QStringList SendebereicheAusText(const QString& Einstellung);

// Whether an order with these areas (its MIH_Bereich) is sent: one non-empty part of it equals an
// entry of the send list, trimmed and without case.
bool BereichWirdGesendet(const QString& AuftragsBereiche, const QStringList& Sendebereiche);

// The number of a place in the list (from 0, without case); a new, non-empty name is appended
// first. -1 for an empty name.
int EinsatzstelleIndex(QStringList& Einsatzstellen, const QString& Ort);

// Appends "key" + value when the field holds a value (not Null, not an empty text) other than the
// skip value. The value is written safe for one line (KoopWertSchreiben).
void FeldZeileHinzufuegen(QStringList& Zeilen, const QString& Schluessel, const QVariant& Feld,
                          const QVariant& Auslassen = {});

// A value made safe for one line of the file: "\" becomes "\\", CR "\r", LF "\n", and a character
// that Windows-1252 cannot hold "\x{hex}". So a remark holding line breaks, "[Auftrag]" or "SD=1"
// never starts a line, and the reader gets the value back as it was.
QString KoopWertSchreiben(const QString& Wert);
// The reverse of KoopWertSchreiben; a backslash that starts none of its escapes stays as it is.
QString KoopWertLesen(const QString& Wert);

// The start moment as "SD=" carries it: the day number plus the time of day, written with the
// German decimal comma whatever the machine's locale ("45000,4375"); the day alone when the time
// text is no valid time.
QString KoopStartText(int Tag, const QString& Zeit);
// Reads a "SD=" value written with "," or "."; nothing when it is no finite number.
std::optional<double> KoopStartLesen(const QString& Text);

// Appends the lines of one order row of the file when the order is sent; false when it is not.
bool AuftragZeilenHinzufuegen(TKoopSchreiber& Schreiber, const TKoopAuftrag& Auftrag);

// The lines of the whole file: head, places, then the collected order lines.
QStringList KoopDateiZeilen(const TKoopSchreiber& Schreiber, const QDateTime& Zeitpunkt);
// The file's bytes: Windows-1252 through iconv, each line ended by CR LF. Characters 1252 cannot
// hold do not reach here: the values were escaped.
QByteArray KoopDateiBytes(const QStringList& Zeilen);

// What writing an area's file gave: the file written, or the message why none was written.
struct TKoopDateiErgebnis {
    bool Geschrieben = false;
    QString Datei;
    QString Meldung;
};

// Writes the area's file into the folder (through a temporary file). A missing folder writes
// nothing and gives the message naming the folder and Korvantis.ini in the program folder.
TKoopDateiErgebnis DateiErstellen_Tourdaten(const TKoopSchreiber& Schreiber, const QString& Ordner,
                                            int EigenePartnerNr, int Bereich, const QDateTime& Zeitpunkt,
                                            const QString& ProgrammOrdner);

// ---------------------------------------------------------------------------------------------
// Reader

// The grid's columns by position.
enum class KoopSpalte {
    Feiertag, Wochentag, DatumStart, ZeitStart, Bereich, OrtStart, DatumZiel, OrtZiel, Objekte, Name,
    Telefon, Info, Verfuegbar, Typ, Zustand, Partner, DateiZeitpunkt, Herkunft, StartDatumZahl,
    ObjekteDetails
};
inline constexpr int KoopSpaltenAnzahl = 20;
// The captions of the columns, in their order.
const std::array<QString, KoopSpaltenAnzahl>& KoopSpaltenTitel();

struct TKoopZeile {
    std::array<QString, KoopSpaltenAnzahl> Zellen;
    QString& operator[](KoopSpalte s) { return Zellen[std::size_t(s)]; }
    const QString& operator[](KoopSpalte s) const { return Zellen[std::size_t(s)]; }
    bool Leer() const;
};

} // namespace korv

// A folder of partner files fills tens of thousands of rows: the list moves its rows by memory
// when it grows instead of moving twenty texts one by one.
Q_DECLARE_TYPEINFO(korv::TKoopZeile, Q_RELOCATABLE_TYPE);

namespace korv {

// A second file of a partner read before: the question for the user, and the partner's number.
struct TKoopDoppelt {
    QString Nummer;
    bool Eigene = false;
    QString Frage;
};

// One reading of a folder: the rows of the grid, the files used (for the memo), the messages
// about files skipped, and the questions about second files of the same partner.
struct TKoopLesung {
    QList<TKoopZeile> Zeilen;
    QStringList Dateien;
    QStringList Meldungen;
    QList<TKoopDoppelt> Doppelte;
};

// True when the first line is not "[Kopf]" (trimmed, without case): the file is no partner file.
bool KopfPruefen(const QString& ErsteZeile);

// The number part of a partner file's name (from the 8th character up to the first "_"), or
// nothing with the message "Nr (…) nicht dekodierbar (…)".
std::optional<int> PartnerNummerAusName(const QString& Name, QString& Meldung);

// The partner files' names of a folder ("Partner*"), in the listing's (name) order.
QStringList PartnerdateienImOrdner(const QString& Ordner);

// The largest partner file the exchange fetches and reads: a shop's coming orders take a few
// megabytes at most.
inline constexpr qint64 KoopDateiHoechstBytes = 16 * 1024 * 1024;
// The reader takes a file in blocks of this size; the first line is looked for in this many bytes.
inline constexpr qsizetype KoopLeseBlock = 64 * 1024;
inline constexpr qint64 KoopKopfPruefBytes = 4096;

// Reads every partner file of the folder. A file whose first line is not "[Kopf]", whose name
// carries no number or that is larger than HoechstBytes (0: no limit) is left out with a message;
// an "SD=" that is no number ends its file's reading with the standard message, the orders before
// it stay. A second file of a partner already read is not read; its question is returned.
TKoopLesung PartnerdateienEinlesen(const QString& Ordner, int EigenePartnerNr,
                                   qint64 HoechstBytes = KoopDateiHoechstBytes);
// Reads one partner file from the device in blocks of Block bytes, so that the memory it takes
// beyond the rows is one block and the longest line. False when the first line is not "[Kopf]"
// (nothing is read). An "SD=" that is no number ends the reading: the rows before that order stay,
// its own row goes, and Fehler holds the message ("'x' ist kein gültiger Gleitkommawert").
bool PartnerdateiLesen(QIODevice& Datei, QStringList& Bereiche, QList<TKoopZeile>& Zeilen, QString& Fehler,
                       qsizetype Block = KoopLeseBlock);
// The same over the bytes of one file (the fuzz target and the benchmarks use it).
bool PartnerdateiLesen(const QByteArray& Bytes, QStringList& Bereiche, QList<TKoopZeile>& Zeilen, QString& Fehler,
                       qsizetype Block = KoopLeseBlock);

// Deletes every "Partner*" file of the folder; the number deleted, for "Es wurden … Dateien
// gelöscht".
int PartnerdateienLoeschen(const QString& Ordner);
QString PartnerdateienGeloeschtText(int Anzahl);

} // namespace korv
