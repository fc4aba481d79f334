// The workshop-order and daily-business files of the previous program generation: Windows-1252
// text, one value a line, 23 lines an order and 12 lines a case, read one record at a time from
// the open file (memory does not grow with the file). Pure: no database, no window. Each record
// comes with typed values, the lines of it that could not be read, and, when it cannot be
// imported at all, the reason.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace korv {

namespace report {
class CodePageDecoder;
}

// A line of the file that could not be read (wholly or in part), numbered from 1.
struct TAltZeilenProblem {
    qint64 Zeile = 0;
    QString Text;
};

// Fields common to both kinds of record: where it stands in the file and what went wrong.
struct TAltSatz {
    int Nummer = 0;       // the record's number in the file, from 1
    qint64 ErsteZeile = 0; // its first line's number
    QList<TAltZeilenProblem> Probleme;
    QString Fehler; // not empty: the record cannot be imported, this is why
};

struct TVorfallAlt : TAltSatz {
    QString EigeneNr;   // line 1
    QString Bereich, Zustand;
    QString ArtText;    // line 3, also the key of the duplicate test
    std::optional<double> Menge;
    QString BestellNr, Lieferant;
    QString KundeName;
    std::optional<double> Anzahlung, VK, EK;
    QString Anzahlungsbeleg, Ansprechpartner, Mitarbeiter, Festnetz, TextOffiziell;
    // Read only inside the value of the tag "b".
    QString Anrede, Vorname, Adresse1, PLZ, Ort, FestnetzJob, Mobil, EMail, Info;
    std::optional<int> Tag; // the day of the case (day number)
    QString TextIntern;
};

struct TArbeitAlt {
    QString Gruppe, Text;
    int Sekunden = 0;
};

struct TMaterialAlt {
    QString Verfuegbarkeit, Text;
    std::optional<qint64> ArtikelID; // the article named by the line, when it is a whole number
    std::optional<double> Brutto, Menge;
};

struct TAuftragAlt : TAltSatz {
    QString EigeneNr, Mitarbeiter;
    std::optional<int> ErledigenBis;
    QString ErledigenBisZeit, Bauart, Marke, Farbe, Zustand, Prio;
    QString Anrede, Name, Festnetz;
    QString Vorname, FestnetzJob, Mobil, EMail, Adresse1, Ort, PLZ, Info, Berechner;
    bool TerminNichtFest = false;
    QString TextAnnahme;
    std::optional<int> Tag; // the day the order was taken (day number)
    QString Annehmer;
    std::optional<double> LastChange;
    QString TextVerlauf;
    QList<TArbeitAlt> Arbeiten;
    QList<TMaterialAlt> Material;
};

// Lines longer than this many characters are not read (reported, read as blank).
inline constexpr qsizetype AltZeileHoechstlaenge = 65536;

// Reads the file's lines record by record. The device stays the caller's and must stay open.
class TAltdateiLeser {
public:
    TAltdateiLeser(QIODevice& Datei, int ZeilenJeSatz);
    ~TAltdateiLeser();
    TAltdateiLeser(const TAltdateiLeser&) = delete;
    TAltdateiLeser& operator=(const TAltdateiLeser&) = delete;

    // The lines of the next record (always ZeilenJeSatz of them; lines missing at the end of the
    // file are blank and reported in Satz). False at the end of the file: nothing but blank
    // lines left.
    bool Naechster(QStringList& Zeilen, TAltSatz& Satz);

private:
    bool ZeileLesen(QString& Text, QList<TAltZeilenProblem>& Probleme);

    QIODevice& Datei_;
    int ZeilenJeSatz_;
    qint64 Zeile_ = 0;
    int Satz_ = 0;
    // The longest line, its "\r\n" and the terminating zero of QIODevice::readLine.
    std::vector<char> Puffer_;
    std::unique_ptr<report::CodePageDecoder> Dekodierer_;
};

inline constexpr int VorfallAltZeilen = 12;
inline constexpr int AuftragAltZeilen = 23;

// The record of its lines (12 for a case, 23 for an order); Satz gives number, first line and
// the problems found while reading the lines.
TVorfallAlt VorfallAltLesen(const QStringList& Zeilen, const TAltSatz& Satz);
TAuftragAlt AuftragAltLesen(const QStringList& Zeilen, const TAltSatz& Satz);

// The next record of the file; false at its end.
bool NaechsterVorfallAlt(TAltdateiLeser& Leser, TVorfallAlt& Vorfall);
bool NaechsterAuftragAlt(TAltdateiLeser& Leser, TAuftragAlt& Auftrag);

// The value of a one-character tag: the text after the first "[-" + tag up to the first
// tag + "-]" of the text; none when either marker is missing or the closing one comes first.
std::optional<QString> AltMarkenWert(const QString& Text, QChar Tag);

// A date "dd.mm.yy" or "dd.mm.yyyy" as its day number; none for anything else.
std::optional<int> AltDatum(const QString& Text);

// A number written with a decimal point only ("12.50", "-3", ".5"); none for anything else,
// "12,50" and "1.000,00" included.
std::optional<double> AltZahl(const QString& Text);

// "@@@" stands for a line break in the files.
QString AltZeilenumbrueche(const QString& Text);

} // namespace korv
