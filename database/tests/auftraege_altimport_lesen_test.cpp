// Reading the order and case files of the previous generation without the database: files
// written in Windows-1252, read record by record; the kinds of a case, the number tags, the
// customer tags inside the text block, labour and material items, the dates, and hostile files
// whose faults are each reported with their line while the records around them stay in step.
#include "core/Datum.h"
#include "database/business/AuftraegeAltImport.h"
#include "database/tests/auftraege_altimport_dateien.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

using test::AltDateiBytes;
using test::AuftragZeilen;
using test::VorfallZeilen;

// Each test builds a file as bytes from default records, replacing lines by their number counted
// from 1, and reads it back into structs. Lesen puts the bytes into a buffer, opens a
// TAltdateiLeser with the lines per record and calls the reader function until it returns false;
// Vorfaelle and Auftraege fix both for cases of 12 lines and orders of 23. The tests then check
// the fields, the list Probleme with a line number for each fault, and Fehler, which is filled
// when the record cannot be imported.
int TagAuftraegeAltimportLesen(int j, int m, int t)
{
    return DatumZuTagNummer(QDate(j, m, t));
}

// ZeilenJeSatz and Naechster must belong to the same kind of record; a wrong length would shift
// every record after the first.
template <typename TSatz>
QList<TSatz> Lesen(const QByteArray& Bytes, int ZeilenJeSatz, bool (*Naechster)(TAltdateiLeser&, TSatz&))
{
    QBuffer b;
    b.setData(Bytes);
    b.open(QIODevice::ReadOnly);
    TAltdateiLeser l(b, ZeilenJeSatz);
    QList<TSatz> Liste;
    // One record object serves all calls and is copied into the list after each, so the reader
    // function has to reset it. Otherwise the faults of one record would reappear in the next,
    // which the hostile files below would show.
    TSatz s;
    while (Naechster(l, s))
        Liste << s;
    return Liste;
}

QList<TVorfallAlt> Vorfaelle(const QByteArray& Bytes)
{
    return Lesen(Bytes, VorfallAltZeilen, NaechsterVorfallAlt);
}

QList<TAuftragAlt> Auftraege(const QByteArray& Bytes)
{
    return Lesen(Bytes, AuftragAltZeilen, NaechsterAuftragAlt);
}

// Joins the problems as "line: text" so that a failed check prints what the reader reported.
QString Probleme(const TAltSatz& s)
{
    QStringList t;
    for (const TAltZeilenProblem& p : s.Probleme)
        t << QString::number(p.Zeile) + u": "_s + p.Text;
    return t.join(u" | "_s);
}

TEST(AuftraegeAltLesen, AFileOnDiskInWindows1252KeepsItsUmlautsAndEuroSign)
{
    test::TempDir Ordner;
    const QString Pfad = Ordner.path() + u"/KQtagesgeschaeft"_s;
    {
        // The block closes the file before it is opened again for reading; bytes still in the
        // write buffer would otherwise be missing.
        QFile f(Pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AltDateiBytes(VorfallZeilen({{3, u"Schlauch 28\" Größe M"_s},
                                             {8, u"Müller"_s},
                                             {9, u"[-€4.20€-][-bGrüße an Frau Weiß@@@zweite Zeileb-]"_s}})));
    }
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TAltdateiLeser l(f, VorfallAltZeilen);
    TVorfallAlt v;
    ASSERT_TRUE(NaechsterVorfallAlt(l, v));
    EXPECT_EQ(v.ArtText, u"Schlauch 28\" Größe M"_s);
    EXPECT_EQ(v.KundeName, u"Müller"_s);
    EXPECT_EQ(v.EK, 4.2);
    // "@@@" stands for a line break inside a one-line record field and becomes two spaces and
    // "\r\n".
    EXPECT_EQ(v.TextOffiziell, u"Grüße an Frau Weiß  \r\nzweite Zeile"_s);
    EXPECT_TRUE(v.Probleme.isEmpty()) << Probleme(v).toStdString();
    EXPECT_FALSE(NaechsterVorfallAlt(l, v));
}

TEST(AuftraegeAltLesen, TheKindOfACaseGivesAreaAndState)
{
    struct Fall {
        QString Zeile, Bereich, Zustand;
    };
    // Blanks around the kind are ignored, as "  AKTION " shows. A finished case gets the area "?",
    // since its line no longer tells whether it was a repair or an order; an empty line leaves the
    // area empty but still gives the state "angelegt".
    const Fall Faelle[] = {
        {u"Erledigt"_s, u"?"_s, u"ERLEDIGT"_s},
        {u"Reparatur"_s, u"Reparatur"_s, u"angelegt"_s},
        {u"  AKTION "_s, u"Bestellung"_s, u"angelegt"_s},
        {u"Bestellen!"_s, u"Bestellung"_s, u"angelegt"_s},
        {u"bestellt"_s, u"Bestellung"_s, u"bestellt"_s},
        {u"Liegt bereit für Kunden"_s, u"Bestellung"_s, u"abholbereit"_s},
        {u""_s, u""_s, u"angelegt"_s},
    };
    QByteArray Datei;
    for (const Fall& f : Faelle)
        Datei += AltDateiBytes(VorfallZeilen({{2, f.Zeile}}));
    const QList<TVorfallAlt> v = Vorfaelle(Datei);
    ASSERT_EQ(v.size(), qsizetype(std::size(Faelle)));
    for (qsizetype i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(Faelle[i].Zeile.toStdString());
        EXPECT_EQ(v[i].Bereich, Faelle[i].Bereich);
        EXPECT_EQ(v[i].Zustand, Faelle[i].Zustand);
        EXPECT_EQ(v[i].Nummer, i + 1);
        EXPECT_EQ(v[i].ErsteZeile, i * 12 + 1);
    }
}

TEST(AuftraegeAltLesen, TagsOfTheCaseLine)
{
    struct Fall {
        QString Zeile;
        // An unset optional means that no number was read, which differs from a stored 0.
        std::optional<double> VK, Anzahlung;
        QString Vorname, Festnetz, Beleg;
        int Probleme;
    };
    // A value stands between "[-" plus a mark and the same mark plus "-]". One unreadable value
    // does not stop the others: in the third case "1.000,00" is reported while the deposit 5 is
    // still read. A blank value is simply no value and gives no problem.
    const Fall Faelle[] = {
        {u"[-v12.50v-]"_s, 12.5, {}, {}, {}, {}, 0},
        // A comma is no decimal point: nothing is set, and the line says why.
        {u"[-v12,50v-]"_s, {}, {}, {}, {}, {}, 1},
        {u"[-v1.000,00v-][-.5.-]"_s, {}, 5.0, {}, {}, {}, 1},
        {u"[-v v-][-,B-17,-]"_s, {}, {}, {}, {}, u"B-17"_s, 0},
        // The customer's first name only inside the text block "b".
        {u"[-b[-rAnnar-]b-]"_s, {}, {}, u"Anna"_s, {}, {}, 0},
        {u"[-rAnnar-][-bText-b-]"_s, {}, {}, u""_s, {}, {}, 0},
        {u"[-t0711 123t-][-b[-hMobilh-]b-]"_s, {}, {}, {}, u"0711 123"_s, {}, 0},
        // An unclosed tag: no value, reported.
        {u"[-v12.50"_s, {}, {}, {}, {}, {}, 1},
        // The closing marker before the opening one.
        {u"v-] [-v12.50"_s, {}, {}, {}, {}, {}, 1},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Zeile.toStdString());
        const QList<TVorfallAlt> v = Vorfaelle(AltDateiBytes(VorfallZeilen({{9, f.Zeile}})));
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].VK, f.VK);
        EXPECT_EQ(v[0].Anzahlung, f.Anzahlung);
        // QString treats null and empty as equal, so {} and u"" in the table expect the same
        // result.
        EXPECT_EQ(v[0].Vorname, f.Vorname);
        EXPECT_EQ(v[0].Festnetz, f.Festnetz);
        EXPECT_EQ(v[0].Anzahlungsbeleg, f.Beleg);
        EXPECT_EQ(v[0].Probleme.size(), f.Probleme) << Probleme(v[0]).toStdString();
        for (const TAltZeilenProblem& p : v[0].Probleme)
            EXPECT_EQ(p.Zeile, 9);
        // A faulty tag costs only its own value; the case itself stays importable.
        EXPECT_TRUE(v[0].Fehler.isEmpty());
    }
}

TEST(AuftraegeAltLesen, LabourAndMaterialItems)
{
    const QList<TAuftragAlt> a = Auftraege(AltDateiBytes(AuftragZeilen(
        {{10, u"Bremsen///[-30-]Bremse vorne einstellen///[-x-]Schaltung///Rest ohne Ende"_s},
         {15, u"[-,17,-][-!Kette!-][-:2:-][-;19.90;-][-.Liegt bereit.-]///  ///[-!Schlauch!-][-,abc,-]///Rest"_s}})));
    ASSERT_EQ(a.size(), 1);
    ASSERT_EQ(a[0].Arbeiten.size(), 1);
    EXPECT_EQ(a[0].Arbeiten[0].Gruppe, u"Bremsen"_s);
    EXPECT_EQ(a[0].Arbeiten[0].Text, u"Bremse vorne einstellen"_s);
    EXPECT_EQ(a[0].Arbeiten[0].Sekunden, 1800);
    // The item with "x" minutes is reported; the text after the last "///" is not an item.
    ASSERT_EQ(a[0].Probleme.size(), 1) << Probleme(a[0]).toStdString();
    EXPECT_EQ(a[0].Probleme[0].Zeile, 10);
    EXPECT_TRUE(a[0].Probleme[0].Text.contains(u"\"x\""_s));

    ASSERT_EQ(a[0].Material.size(), 2);
    const TMaterialAlt& m = a[0].Material[0];
    EXPECT_EQ(m.ArtikelID, 17);
    EXPECT_EQ(m.Text, u"Kette"_s);
    EXPECT_EQ(m.Menge, 2.0);
    EXPECT_EQ(m.Brutto, 19.9);
    EXPECT_EQ(m.Verfuegbarkeit, u"Liegt bereit"_s);
    EXPECT_EQ(a[0].Material[1].Text, u"Schlauch"_s);
    EXPECT_FALSE(a[0].Material[1].ArtikelID);
    EXPECT_TRUE(a[0].Fehler.isEmpty());

    // Groups change with each heading; lines before the first heading have none.
    const QList<TAuftragAlt> b = Auftraege(AltDateiBytes(AuftragZeilen(
        {{10, u"[-5-]Luft///Bremsen///[-10-]Belag///Schaltung///[-15-]Zug///[-]kein Paar///"_s}})));
    // "[-]kein Paar" yields no item, so three of the parts remain: "Luft" before any heading,
    // "Belag" under "Bremsen" and "Zug" under "Schaltung" with 15 * 60 = 900 seconds.
    ASSERT_EQ(b[0].Arbeiten.size(), 3);
    EXPECT_EQ(b[0].Arbeiten[0].Gruppe, u""_s);
    EXPECT_EQ(b[0].Arbeiten[1].Gruppe, u"Bremsen"_s);
    EXPECT_EQ(b[0].Arbeiten[2].Gruppe, u"Schaltung"_s);
    EXPECT_EQ(b[0].Arbeiten[2].Sekunden, 900);
}

TEST(AuftraegeAltLesen, TheLinesOfAnOrderHead)
{
    const QList<TAuftragAlt> a = Auftraege(AltDateiBytes(AuftragZeilen(
        {{1, u" A-4711 "_s},
         {3, u"Fr 17.03.2023"_s},
         {9, u" ok "_s},
         {13, u"Frau Anna Meier-Schulz"_s},
         {14, u"0711 555 [-vAnnav-][-m a@b.de m-][-cPKc-][-t-t-]"_s},
         {16, u"Bremsen quietschen@@@Licht defekt"_s},
         {17, u"15.03.23  Uwe"_s},
         {18, u" 45000.75 "_s}})));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].EigeneNr, u" A-4711 "_s);
    EXPECT_EQ(a[0].ErledigenBis, TagAuftraegeAltimportLesen(2023, 3, 17));
    EXPECT_EQ(a[0].Zustand, u"OK abholbereit"_s);
    EXPECT_EQ(a[0].Anrede, u"Frau"_s);
    EXPECT_EQ(a[0].Name, u"Anna Meier-Schulz"_s);
    // The landline number is the text in front of the first tag, including the blank at its end.
    // Values inside the tags keep their blanks too, as the mail address shows.
    EXPECT_EQ(a[0].Festnetz, u"0711 555 "_s);
    EXPECT_EQ(a[0].Vorname, u"Anna"_s);
    EXPECT_EQ(a[0].EMail, u" a@b.de "_s);
    EXPECT_EQ(a[0].Berechner, u"PK"_s);
    EXPECT_TRUE(a[0].TerminNichtFest);
    EXPECT_EQ(a[0].TextAnnahme, u"Bremsen quietschen  \r\nLicht defekt"_s);
    EXPECT_EQ(a[0].Tag, TagAuftraegeAltimportLesen(2023, 3, 15));
    EXPECT_EQ(a[0].Annehmer, u"Uwe"_s);
    // The time of day is cut off: 45000.75 becomes day 45000.
    EXPECT_EQ(a[0].LastChange, 45000.0);

    struct Fall {
        QString Kunde, Anrede, Name;
    };
    // A salutation is split off only when it is a whole word at the start with a name after it.
    // "Frauke" therefore does not count as "Frau", and "Familie" alone stays the name.
    const Fall Kunden[] = {
        {u"Herr Paul"_s, u"Herr"_s, u"Paul"_s},
        {u"Firma Rad & Tat GmbH"_s, u"Firma"_s, u"Rad & Tat GmbH"_s},
        {u"Frauke Herr"_s, u""_s, u"Frauke Herr"_s},
        {u"Familie"_s, u""_s, u"Familie"_s},
    };
    for (const Fall& f : Kunden) {
        const TAuftragAlt k = Auftraege(AltDateiBytes(AuftragZeilen({{13, f.Kunde}, {9, u"nicht fertig"_s}})))[0];
        EXPECT_EQ(k.Anrede, f.Anrede) << f.Kunde.toStdString();
        EXPECT_EQ(k.Name, f.Name) << f.Kunde.toStdString();
        EXPECT_EQ(k.Zustand, u"angelegt"_s);
    }
}

TEST(AuftraegeAltLesen, DatesAreReadByTheirFormNotByTheLocale)
{
    struct Fall {
        QString Text;
        std::optional<int> Tag;
    };
    // Two-digit years from 00 to 49 belong to 2000 and later, 50 to 99 to the 1900s. Day and month
    // need exactly two digits, and the day must exist: 29.02.24 is valid, 29.02.23 is not.
    const Fall Faelle[] = {
        {u"15.03.23"_s, TagAuftraegeAltimportLesen(2023, 3, 15)},
        {u"15.03.2023"_s, TagAuftraegeAltimportLesen(2023, 3, 15)},
        {u"01.01.00"_s, TagAuftraegeAltimportLesen(2000, 1, 1)},
        {u"31.12.49"_s, TagAuftraegeAltimportLesen(2049, 12, 31)},
        {u"01.01.50"_s, TagAuftraegeAltimportLesen(1950, 1, 1)},
        {u"24.12.99"_s, TagAuftraegeAltimportLesen(1999, 12, 24)},
        {u"29.02.24"_s, TagAuftraegeAltimportLesen(2024, 2, 29)},
        {u"29.02.23"_s, {}},
        {u"32.01.23"_s, {}},
        {u"00.00.00"_s, {}},
        {u"1.3.2023"_s, {}},
        {u"15-03-23"_s, {}},
        {u"15.03.2 3"_s, {}},
        {u"+5.03.23"_s, {}},
        {u""_s, {}},
        {u"2023-03-15"_s, {}},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(AltDatum(f.Text), f.Tag) << f.Text.toStdString();

    // The case's day from the end of its line; a line that is no date makes the record
    // unimportable, never day 0.
    struct Zeile {
        QString Text;
        std::optional<int> Tag;
    };
    const Zeile Zeilen[] = {
        {u"angelegt am 15.03.23 "_s, TagAuftraegeAltimportLesen(2023, 3, 15)},
        {u"Mi 15.03.2023"_s, TagAuftraegeAltimportLesen(2023, 3, 15)},
        {u"gestern"_s, {}},
        {u""_s, {}},
    };
    for (const Zeile& z : Zeilen) {
        const TVorfallAlt v = Vorfaelle(AltDateiBytes(VorfallZeilen({{10, z.Text}})))[0];
        EXPECT_EQ(v.Tag, z.Tag) << z.Text.toStdString();
        // Fehler must be empty exactly when a day was read, because a case without a day cannot be
        // imported.
        EXPECT_EQ(v.Fehler.isEmpty(), bool(z.Tag)) << z.Text.toStdString();
        if (!z.Tag) {
            ASSERT_EQ(v.Probleme.size(), 1);
            EXPECT_EQ(v.Probleme[0].Zeile, 10);
        }
    }
    const TAuftragAlt a = Auftraege(AltDateiBytes(AuftragZeilen({{17, u"00.00.00 Uwe"_s}, {3, u"bald"_s}})))[0];
    EXPECT_FALSE(a.Tag);
    EXPECT_FALSE(a.ErledigenBis);
    EXPECT_EQ(a.Fehler, u"Zeile 17: \"00.00.00\" ist kein Datum"_s);
    EXPECT_EQ(a.Probleme.size(), 2) << Probleme(a).toStdString();
}

TEST(AuftraegeAltLesen, NumbersWithADecimalPointOnly)
{
    struct Fall {
        QString Text;
        std::optional<double> Zahl;
    };
    const Fall Faelle[] = {
        {u"12.50"_s, 12.5}, {u" -3 "_s, -3.0},  {u".5"_s, 0.5},     {u"7."_s, 7.0},  {u"12,50"_s, {}},
        {u"1e5"_s, {}},     {u"inf"_s, {}},     {u"nan"_s, {}},     {u"."_s, {}},    {u"-"_s, {}},
        {u"1.2.3"_s, {}},   {u"0x10"_s, {}},    {u""_s, {}},        {u"1 000"_s, {}},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(AltZahl(f.Text), f.Zahl) << f.Text.toStdString();
}

// Each fault is reported with its line; the records after it are read in step.
TEST(AuftraegeAltLesen, HostileFilesAreReportedAndStayInStep)
{
    struct Fall {
        const char* Name;
        int Zeile;            // the faulty line of the first record
        QByteArray Inhalt;    // that line's bytes
        const char* Meldung;  // part of the problem's text
        bool SatzFehlerhaft;  // the first record cannot be imported
    };
    // The contents are raw bytes, since some of them have no character that AltDateiBytes could
    // encode. The NUL case passes its length 3 + 1 + 4 = 8, as the constructor would otherwise
    // stop at the NUL. Literals are split before "e" because a hex escape would swallow that
    // letter as another digit.
    const Fall Faelle[] = {
        {"Zeile von 100.000 Zeichen", 16, QByteArray(100000, 'x'), "länger als", false},
        // Just over the longest line: its end still lies within one read.
        {"ein Zeichen zu lang", 16, QByteArray(AltZeileHoechstlaenge + 1, 'x'), "länger als", false},
        {"zwei Zeichen zu lang", 16, QByteArray(AltZeileHoechstlaenge + 2, 'x'), "länger als", false},
        {"Steuerzeichen", 16, QByteArray("Text\x01mit\x1bSteuerzeichen"), "Steuerzeichen (1)", false},
        // A line with a character beyond ASCII takes the other way through the decoder.
        {"Steuerzeichen neben einem Umlaut", 16, QByteArray("Gr\xfc\x7f" "e"), "Steuerzeichen (127)", false},
        {"NUL-Byte", 2, QByteArray("Uwe\0Paul", 8), "Steuerzeichen", false},
        {"Byte, das iconv ablehnt", 16, QByteArray("Gr\x81\x8D" "e"), "Windows-1252", false},
        {"Datum mit Steuerzeichen", 17, QByteArray("15.03.23\x02Uwe"), "Steuerzeichen", true},
        {"/// im Wert einer Marke", 15, QByteArray("[-!Kette///Schloss!-][-:1:-]///"), "ohne", false},
        {"offene Marke", 14, QByteArray("0711 [-vAnna"), "ohne", false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        QList<QByteArray> Erster;
        // The line ends are removed here so that a line can be swapped for raw bytes; the join
        // below puts them back between the 23 lines, and the last one gets its own.
        for (const QString& z : AuftragZeilen({{1, u"A-1"_s}}))
            Erster << AltDateiBytes({z}).chopped(2);
        Erster[f.Zeile - 1] = f.Inhalt;
        const QByteArray Datei = Erster.join("\r\n") + "\r\n" + AltDateiBytes(AuftragZeilen({{1, u"A-2"_s}}));
        const QList<TAuftragAlt> a = Auftraege(Datei);
        ASSERT_EQ(a.size(), 2);
        ASSERT_FALSE(a[0].Probleme.isEmpty());
        EXPECT_EQ(a[0].Probleme[0].Zeile, f.Zeile);
        EXPECT_TRUE(a[0].Probleme[0].Text.contains(QString::fromUtf8(f.Meldung))) << Probleme(a[0]).toStdString();
        EXPECT_EQ(!a[0].Fehler.isEmpty(), f.SatzFehlerhaft) << a[0].Fehler.toStdString();
        EXPECT_EQ(a[1].EigeneNr, u"A-2"_s);
        EXPECT_EQ(a[1].ErsteZeile, 24);
        EXPECT_TRUE(a[1].Probleme.isEmpty()) << Probleme(a[1]).toStdString();
        EXPECT_TRUE(a[1].Fehler.isEmpty());
    }
}

TEST(AuftraegeAltLesen, ALineOfTheLongestLengthIsRead)
{
    QList<QByteArray> Erster;
    for (const QString& z : AuftragZeilen({{1, u"A-1"_s}}))
        Erster << AltDateiBytes({z}).chopped(2);
    Erster[15] = QByteArray(AltZeileHoechstlaenge, 'x');
    const QByteArray Datei = Erster.join("\r\n") + "\r\n" + AltDateiBytes(AuftragZeilen({{1, u"A-2"_s}}));
    const QList<TAuftragAlt> a = Auftraege(Datei);
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a[0].Probleme.isEmpty()) << Probleme(a[0]).toStdString();
    EXPECT_EQ(a[1].EigeneNr, u"A-2"_s);
}

TEST(AuftraegeAltLesen, AFileCutShortInARecord)
{
    const QStringList Ganz = AuftragZeilen({{1, u"A-1"_s}});
    struct Fall {
        int Zeilen;       // lines of the second record in the file
        bool Fehlerhaft;  // the second record cannot be imported
        int Probleme;     // the short end first, then a missing day
    };
    const Fall Faelle[] = {
        {10, true, 2},
        {1, true, 2},
        // Only unused lines are missing: the record is whole, the short end is still said.
        {19, false, 1},
        {22, false, 1},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Zeilen);
        const QByteArray Datei = AltDateiBytes(Ganz) + AltDateiBytes(AuftragZeilen({{1, u"A-2"_s}}).mid(0, f.Zeilen));
        const QList<TAuftragAlt> a = Auftraege(Datei);
        ASSERT_EQ(a.size(), 2);
        EXPECT_TRUE(a[0].Fehler.isEmpty());
        EXPECT_EQ(!a[1].Fehler.isEmpty(), f.Fehlerhaft) << a[1].Fehler.toStdString();
        ASSERT_EQ(a[1].Probleme.size(), f.Probleme) << Probleme(a[1]).toStdString();
        EXPECT_EQ(a[1].Probleme[0].Text, u"Die Datei endet in Datensatz 2 nach %1 von 23 Zeilen"_s.arg(f.Zeilen));
        // The short end is reported at the last line present: with 10 lines in the second record
        // that is 23 + 10 = 33.
        EXPECT_EQ(a[1].Probleme[0].Zeile, 23 + f.Zeilen);
    }
    // Blank lines after the last record make no record; a file without a last line end is read.
    EXPECT_EQ(Auftraege(AltDateiBytes(Ganz) + "\r\n  \r\n\r\n").size(), 1);
    EXPECT_EQ(Auftraege(AltDateiBytes(Ganz).chopped(2)).size(), 1);
    EXPECT_TRUE(Auftraege({}).isEmpty());
    // A file of lines with only LF is read the same.
    const QList<TAuftragAlt> lf = Auftraege(AltDateiBytes(Ganz).replace("\r\n", "\n"));
    ASSERT_EQ(lf.size(), 1);
    EXPECT_EQ(lf[0].Tag, TagAuftraegeAltimportLesen(2023, 3, 15));
}

} // namespace
} // namespace korv
