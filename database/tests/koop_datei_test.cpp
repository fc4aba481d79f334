// The partner file written and read back through real files: each case writes the shop's orders
// of one area into a folder and reads the folder as the cooperation window does. Hostile values
// (line breaks, section and key lines inside a remark, characters beyond Windows-1252) come back
// as they were and never make a record of their own; a file that is no partner file or too large is
// left out with a message, a file broken half-way keeps the orders before the break, and the others
// are read.
#include "database/business/Koopdatei.h"

#include "core/Datum.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The hour, minute and second have one digit each, so the expected stamp 20260514_090507 also
// proves the zero padding in the file name and in the head's Z line.
const QDateTime Moment(QDate(2026, 5, 14), QTime(9, 5, 7));
// The expected cells Himmelfahrt, Do, 14.05.2026 and 16.05.2026 (Tag + 2) all hang on this date,
// so moving it means changing them too.
const int Tag = DatumZuTagNummer(QDate(2026, 5, 14)); // Christi Himmelfahrt, a Thursday

// A complete order in which the fields carry different texts, so a value landing in the wrong
// column shows up. The cases change single fields of it. Its defaults are repeated in Voll and in
// the byte comparison of DateiInWindows1252MitCrLf, so a changed default must be followed there.
// The ID reaches no cell: orders 7 and 8 give the same row.
TKoopAuftrag Auftrag(int ID, const QString& Bereich = u"Nord"_s)
{
    TKoopAuftrag a;
    a.ID = ID;
    a.Bereich = Bereich;
    a.StartDatumZahl = Tag;
    a.StartZeit = u"9:30"_s;
    a.ZielDatumZahl = Tag + 2;
    a.StartOrt = u"Hafen"_s;
    a.ZielOrt = u"Bahnhof"_s;
    a.KundeName = u"Meyer"_s;
    a.Festnetz = u"0301"_s;
    a.Mobil = u"0170"_s;
    a.Info = u"Bitte klingeln"_s;
    a.Zustand = u"Angefragt"_s;
    a.TourTyp = u"Lieferung"_s;
    a.Partner = u"RadAG"_s;
    a.PartnerAusfuehrung = u"selbst"_s;
    a.Objekte = u"2x Tandem"_s;
    a.ObjekteDetails = u"Tandem blau, Tandem rot"_s;
    a.Verfuegbar = u"Tandem|4|2|0,"_s;
    return a;
}

// The areas are set before the orders are added, because adding an order depends on them: one for
// West yields no lines when only Nord and Süd are sent. The result of adding is ignored here so
// that such an order can be part of a case.
TKoopSchreiber Schreiber(const QList<TKoopAuftrag>& Auftraege, const QStringList& Bereiche = {u"Nord"_s, u"Süd"_s})
{
    TKoopSchreiber s;
    s.Sendebereiche = Bereiche;
    s.Kuerzel = u"VeloHaus"_s;
    for (const TKoopAuftrag& a : Auftraege)
        AuftragZeilenHinzufuegen(s, a);
    return s;
}

// Opened without text mode, so the bytes and their CR LF reach the disk unchanged on every
// platform. A failed ASSERT_TRUE leaves only this helper, not the calling test, which then goes on
// without the file.
void Schreiben(const QString& Ordner, const QString& Name, const QByteArray& Bytes)
{
    QFile f(QDir(Ordner).filePath(Name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// A file that can't be opened gives an empty array, which the caller notices because its check for
// a final CR LF then fails.
QByteArray LesenKoopDatei(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Zellen = QList<std::pair<KoopSpalte, QString>>;

// Compares the whole row, not just the named cells: a column missing from Erwartet must be empty,
// so a value that strays into another column fails too. EXPECT_EQ keeps going, so one run reports
// all the differing columns with their titles.
void ZeileIst(const TKoopZeile& z, const Zellen& Erwartet)
{
    TKoopZeile e;
    for (const auto& [s, t] : Erwartet)
        e[s] = t;
    for (int i = 0; i < KoopSpaltenAnzahl; ++i)
        EXPECT_EQ(z.Zellen[std::size_t(i)].toStdString(), e.Zellen[std::size_t(i)].toStdString())
            << "Spalte " << KoopSpaltenTitel()[std::size_t(i)].toStdString();
}

// These two cells form the first row of every file read and are repeated in the row of each of its
// orders.
const Zellen Kopfzeile = {{KoopSpalte::DateiZeitpunkt, u"20260514_090507"_s}, {KoopSpalte::Herkunft, u"VeloHaus"_s}};

TEST(KoopDatei, GeschriebenUndGelesen)
{
    // 9:30 is 9.5 / 24 = 0.3958333333 of a day, appended to the day number with a comma and ten
    // decimals.
    const QString Sd = QString::number(Tag) + u",3958333333"_s;
    // The row expected for an unchanged Auftrag(). Landline and mobile share one cell, separated
    // by two spaces. PartnerAusfuehrung is written to the file (PA=selbst) but has no cell here,
    // so a row that showed it would fail.
    const Zellen Voll = Kopfzeile
        + Zellen {{KoopSpalte::Feiertag, u"Himmelfahrt"_s}, {KoopSpalte::Wochentag, u"Do"_s},
                  {KoopSpalte::DatumStart, u"14.05.2026"_s}, {KoopSpalte::ZeitStart, u"9:30"_s},
                  {KoopSpalte::Bereich, u"Nord"_s}, {KoopSpalte::OrtStart, u"Hafen"_s},
                  {KoopSpalte::DatumZiel, u"16.05.2026"_s}, {KoopSpalte::OrtZiel, u"Bahnhof"_s},
                  {KoopSpalte::Objekte, u"2x Tandem"_s}, {KoopSpalte::Name, u"Meyer"_s},
                  {KoopSpalte::Telefon, u"0301  0170"_s}, {KoopSpalte::Info, u"Bitte klingeln"_s},
                  {KoopSpalte::Verfuegbar, u"Tandem|4|2|0,"_s}, {KoopSpalte::Typ, u"Lieferung"_s},
                  {KoopSpalte::Zustand, u"Angefragt"_s}, {KoopSpalte::Partner, u"RadAG"_s},
                  {KoopSpalte::StartDatumZahl, Sd}, {KoopSpalte::ObjekteDetails, u"Tandem blau, Tandem rot"_s}};
    // Takes the row by value, so Voll stays intact for the other cases. It replaces the cell if
    // the row already has it and appends it otherwise; an empty text means the cell is expected to
    // be empty.
    auto Mit = [](Zellen z, KoopSpalte s, const QString& t) {
        for (auto& [k, v] : z)
            if (k == s) {
                v = t;
                return z;
            }
        z << std::pair {s, t};
        return z;
    };

    TKoopAuftrag OhneStart = Auftrag(1);
    // Without a start date the order still makes a row, but only its area comes back; name, places
    // and all other values are expected to be missing.
    OhneStart.StartDatumZahl = QVariant();
    // One of the two areas, Nord, is among those sent, which is enough for the order to be
    // written. Its area cell comes back empty, though.
    TKoopAuftrag ZweiBereiche = Auftrag(2, u"Nord,Ost"_s);
    TKoopAuftrag GleicherTag = Auftrag(3);
    // An end on the day of the start leaves the cell for the end date empty.
    GleicherTag.ZielDatumZahl = Tag;
    TKoopAuftrag Feindlich = Auftrag(4);
    // Mixes real line breaks with the two characters backslash and n right after a lone CR, which
    // must not turn into a line feed on reading. The section and key lines would open a second
    // order if they were written raw. Ł, ź and the bicycle don't exist in Windows-1252, while ü, ß
    // and € do.
    const QString Boese = u"Zeile 1\r\n[Auftrag]\r\nSD=1\nB=0\r\\n Grüße ß € \\ Łódź 🚲"_s;
    Feindlich.Info = Boese;
    Feindlich.KundeName = u"Müller\n[Kopf]"_s;
    Feindlich.StartOrt = u"Hafen\r\n1=Bahnhof"_s;
    // A time that can't be converted drops only the fraction from the start number; the text 25:99
    // itself is still carried over to the time cell.
    TKoopAuftrag Ungueltig = Auftrag(5);
    Ungueltig.StartZeit = u"25:99"_s;
    TKoopAuftrag NichtGesendet = Auftrag(6, u"West"_s);

    struct {
        const char* Name;
        QList<TKoopAuftrag> Auftraege;
        QList<Zellen> Zeilen; // after the head row of the file
    } Faelle[] = {
        {"ohne Startdatum", {OhneStart}, {Kopfzeile + Zellen {{KoopSpalte::Bereich, u"Nord"_s}}}},
        {"zwei Bereiche, einer gesendet", {ZweiBereiche}, {Mit(Voll, KoopSpalte::Bereich, {})}},
        {"Ende am Starttag", {GleicherTag}, {Mit(Voll, KoopSpalte::DatumZiel, {})}},
        {"nur Kopf", {}, {}},
        {"nicht gesendeter Bereich", {NichtGesendet}, {}},
        {"feindliche Werte",
         {Feindlich},
         {Mit(Mit(Mit(Voll, KoopSpalte::Info, Boese), KoopSpalte::Name, u"Müller\n[Kopf]"_s), KoopSpalte::OrtStart,
              u"Hafen\r\n1=Bahnhof"_s)}},
        {"Zeit ungültig: nur der Tag", {Ungueltig},
         {Mit(Mit(Voll, KoopSpalte::StartDatumZahl, QString::number(Tag)), KoopSpalte::ZeitStart, u"25:99"_s)}},
        {"zwei Aufträge, gemeinsame Orte", {Auftrag(7), Auftrag(8)}, {Voll, Voll}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TempDir Ordner;
        const TKoopDateiErgebnis e =
            DateiErstellen_Tourdaten(Schreiber(f.Auftraege), Ordner.path(), 12, 3, Moment, u"/opt/korvantis/"_s);
        ASSERT_TRUE(e.Geschrieben) << e.Meldung.toStdString();
        EXPECT_EQ(QFileInfo(e.Datei).fileName(), u"Partner12_3_20260514_090507"_s);
        EXPECT_TRUE(e.Meldung.startsWith(u"Partnerdatei erzeugt."_s));
        // Every line ends with CR LF, and no value made a line of its own.
        const QByteArray Bytes = LesenKoopDatei(e.Datei);
        EXPECT_TRUE(Bytes.endsWith("\r\n"));
        // Equal counts mean that no line feed stands without its CR, as one from an unescaped
        // value would.
        EXPECT_EQ(Bytes.count("\r\n"), Bytes.count('\n'));
        // Counting the section lines in the raw bytes catches a forged order independently of the
        // reader, which might otherwise hide a mistake made the same way on both sides.
        EXPECT_EQ(Bytes.count("\r\n[Auftrag]\r\n"), qsizetype(f.Zeilen.size()));

        const TKoopLesung l = PartnerdateienEinlesen(Ordner.path(), 1);
        EXPECT_TRUE(l.Meldungen.isEmpty()) << l.Meldungen.join(u'|').toStdString();
        EXPECT_EQ(l.Dateien, QStringList {u"Partner12_3_20260514_090507"_s});
        // The extra row is the head row, present even when the file holds no order. ASSERT is
        // needed because the rows are indexed below.
        ASSERT_EQ(l.Zeilen.size(), f.Zeilen.size() + 1);
        ZeileIst(l.Zeilen[0], Kopfzeile);
        for (qsizetype i = 0; i < f.Zeilen.size(); ++i) {
            SCOPED_TRACE(i);
            ZeileIst(l.Zeilen[i + 1], f.Zeilen[i]);
        }
    }
}

TEST(KoopDatei, DateiInWindows1252MitCrLf)
{
    TKoopAuftrag a = Auftrag(1);
    a.Info = u"Grüße €"_s;
    a.Verfuegbar.clear();
    const QByteArray b = KoopDateiBytes(KoopDateiZeilen(Schreiber({a}, {u"Nord"_s}), Moment));
    // Places and areas are written once in the head and referred to by number: SO=0 is Hafen, ZO=1
    // is Bahnhof, B=0 is Nord. The keys P and Z occur in both sections with different meanings, so
    // the section decides. An empty Verfuegbar still writes its line "V=". The literal is split
    // after \xDF because the following e would otherwise be read as another hex digit.
    const QByteArray Erwartet = "[Kopf]\r\nP=VeloHaus\r\nZ=20260514_090507\r\nB0=Nord\r\n[Einsatzstellen]\r\n0=Hafen\r\n"
                                "1=Bahnhof\r\n[Auftrag]\r\nB=0\r\nSD="
        + QByteArray::number(Tag) + ",3958333333\r\nSZ=9:30\r\nV=\r\nN=Meyer\r\nK=0301  0170\r\nI=Gr\xFC\xDF" "e \x80\r\n"
                                    "SO=0\r\nZD="
        + QByteArray::number(Tag + 2) + "\r\nZO=1\r\nOK=2x Tandem\r\nOKD=Tandem blau, Tandem rot\r\nP=RadAG\r\n"
                                        "PA=selbst\r\nTT=Lieferung\r\nZ=Angefragt\r\n";
    EXPECT_EQ(b.toStdString(), Erwartet.toStdString());
}

TEST(KoopDatei, SchalterLassenZeilenWeg)
{
    // The switches are filled by position: availability, name, contact, remark. Each case turns
    // off one of them, and the loop also checks that the other three lines are still there.
    struct {
        const char* Name;
        TKoopSchalter Schalter;
        QStringList Fehlend;
    } Faelle[] = {
        {"alle an", {}, {}},
        {"ohne Verfügbarkeit", {false, true, true, true}, {u"V="_s}},
        {"ohne Name", {true, false, true, true}, {u"N="_s}},
        {"ohne Kontakt", {true, true, false, true}, {u"K="_s}},
        {"ohne Bemerkung", {true, true, true, false}, {u"I="_s}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TKoopSchreiber s;
        s.Sendebereiche = {u"Nord"_s};
        s.Schalter = f.Schalter;
        ASSERT_TRUE(AuftragZeilenHinzufuegen(s, Auftrag(1)));
        for (const QString& k : {u"V="_s, u"N="_s, u"K="_s, u"I="_s}) {
            const bool Da = std::any_of(s.Auftragszeilen.begin(), s.Auftragszeilen.end(),
                                        [&](const QString& z) { return z.startsWith(k); });
            EXPECT_EQ(Da, !f.Fehlend.contains(k)) << k.toStdString();
        }
    }
}

TEST(KoopDatei, StartwertMitKommaUnabhaengigVomGebietsschema)
{
    // Remembers the current default locale, because setDefault acts on the whole process and would
    // otherwise leak into later tests. The checks up to the restore are EXPECT, not ASSERT, so
    // that a failure can't skip it.
    const QLocale Vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 10:30 is 10.5 / 24 = 0.4375. The comma must appear although the US locale set above uses a
    // point.
    EXPECT_EQ(KoopStartText(45000, u"10:30"_s), u"45000,4375"_s);
    EXPECT_EQ(KoopStartText(45000, u""_s), u"45000"_s);
    QLocale::setDefault(Vorher);
    // Comma and point are both accepted, as are surrounding blanks, leading zeros and a sign in
    // front; exponents, inf, nan and a second separator are not. The fractions .4375, .5 and .25
    // are exact in binary, so comparing with == is sound.
    struct {
        QString Text;
        std::optional<double> Wert;
    } Faelle[] = {
        {u"45000,4375"_s, 45000.4375}, {u" 45000.5 "_s, 45000.5}, {u"45000"_s, 45000.0},
        {u"abc"_s, std::nullopt}, {u"1,2,3"_s, std::nullopt}, {u"inf"_s, std::nullopt},
        {u"nan"_s, std::nullopt}, {u""_s, std::nullopt}, {u"1e5"_s, std::nullopt},
        {u"-1,5"_s, -1.5}, {u"+45000"_s, 45000.0}, {u"4-5"_s, std::nullopt}, {u"-"_s, std::nullopt},
        {u"0045000,25"_s, 45000.25},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(KoopStartLesen(f.Text), f.Wert) << f.Text.toStdString();
}

TEST(KoopDatei, EinlesenEinesOrdners)
{
    // SO occurs twice and the later SO=7 counts. No place has that number, so the cell for the
    // start place is expected to be empty, although SO=0 would have given Hafen.
    const QByteArray Gut = "[Kopf]\r\nz=20260101_080000\r\nP=Alpha\r\nB0=Nord\r\n[Einsatzstellen]\r\n0=Hafen\r\n"
                           "[Auftrag]\r\nB=0\r\nSD=45000\r\nSO=0\r\nSO=7\r\nZD=x\r\n";
    // The first order is sound and the second has a start that is no number, which shows what
    // survives a break. The literal is split after \xFC because d is a hex digit.
    const QByteArray KeineZahl = "[Kopf]\r\nZ=20260101_090000\r\nP=Beta\r\nB0=S\xFC" "d\r\n[Einsatzstellen]\r\n"
                                 "[Auftrag]\r\nB=0\r\nSD=45000\r\n[Auftrag]\r\nSD=morgen\r\n";
    TempDir Ordner;
    Schreiben(Ordner.path(), u"Partner3_1_20260101_080000"_s, Gut);
    Schreiben(Ordner.path(), u"Partner3_2_20260101_080000"_s, Gut);
    Schreiben(Ordner.path(), u"Partner4_1_20260101_090000"_s, KeineZahl);
    Schreiben(Ordner.path(), u"Partner5_1_x"_s, "Kopf fehlt\r\n[Kopf]\r\n");
    Schreiben(Ordner.path(), u"Partnerx9_1_x"_s, Gut);
    // The section name in capitals, P before Z and a last line without a line break must all be
    // accepted.
    Schreiben(Ordner.path(), u"Partner9_1_20260101_100000"_s, "[KOPF]\r\nP=Gamma\r\nZ=20260101_100000");
    Schreiben(Ordner.path(), u"Partner9_1_20260101_110000"_s, Gut);
    Schreiben(Ordner.path(), u"Liste.txt"_s, Gut);

    const TKoopLesung l = PartnerdateienEinlesen(Ordner.path(), 9);
    // Of several files of one partner only the first by name is read; the others lead to an entry
    // in Doppelte. Partner4 is listed although its reading broke off.
    EXPECT_EQ(l.Dateien, (QStringList {u"Partner3_1_20260101_080000"_s, u"Partner4_1_20260101_090000"_s,
                                       u"Partner9_1_20260101_100000"_s}));
    const QString o = QDir::cleanPath(Ordner.path());
    // The messages follow the order of the file names: Partner4, Partner5, Partnerx9. Liste.txt
    // causes none, since its name doesn't begin like a partner file.
    EXPECT_EQ(l.Meldungen,
              (QStringList {u"'morgen' ist kein gültiger Gleitkommawert (Datei Partner4_1_20260101_090000 im Ordner "_s
                                + o + u")"_s,
                            u"Nicht identifizierbare Datei: Partner5_1_x im Ordner "_s + o,
                            u"Nr (x9) nicht dekodierbar (0)"_s}));
    // Partners 3 and 9 each have two files. Eigene is set for 9 because that number was passed as
    // the shop's own, and its question is worded differently.
    ASSERT_EQ(l.Doppelte.size(), 2);
    EXPECT_EQ(l.Doppelte[0].Nummer, u"3"_s);
    EXPECT_FALSE(l.Doppelte[0].Eigene);
    EXPECT_TRUE(l.Doppelte[0].Frage.startsWith(u"Mehrere Dateien des Partners 3 sind im Ordner "_s + o));
    EXPECT_TRUE(l.Doppelte[1].Eigene);
    EXPECT_TRUE(l.Doppelte[1].Frage.startsWith(u"Es sind mehrere Dateien mit Ihren Mietauftrags-Daten im Ordner "_s + o));
    EXPECT_TRUE(l.Doppelte[1].Frage.endsWith(u"\r\n\r\nSoll der Ordner "_s + o + u" jetzt erst einmal geleert werden?"_s));

    // "z=" in lower case gives the file time; an unknown place number an empty cell; "ZD=x" no date.
    // Beta's good first order stays; its second, broken at its start, does not make a row.
    ASSERT_EQ(l.Zeilen.size(), 5);
    ZeileIst(l.Zeilen[0], {{KoopSpalte::DateiZeitpunkt, u"20260101_080000"_s}, {KoopSpalte::Herkunft, u"Alpha"_s}});
    // Day 45000 is Wednesday, 15.03.2023. The start has no fraction and the file no SZ line, so no
    // time cell is expected.
    const Zellen Erster = {{KoopSpalte::StartDatumZahl, u"45000"_s},
                           {KoopSpalte::DatumStart, u"15.03.2023"_s},
                           {KoopSpalte::Wochentag, u"Mi"_s}};
    ZeileIst(l.Zeilen[1], Zellen {{KoopSpalte::DateiZeitpunkt, u"20260101_080000"_s},
                                  {KoopSpalte::Herkunft, u"Alpha"_s},
                                  {KoopSpalte::Bereich, u"Nord"_s}}
                              + Erster);
    ZeileIst(l.Zeilen[2], {{KoopSpalte::DateiZeitpunkt, u"20260101_090000"_s}, {KoopSpalte::Herkunft, u"Beta"_s}});
    ZeileIst(l.Zeilen[3], Zellen {{KoopSpalte::DateiZeitpunkt, u"20260101_090000"_s},
                                  {KoopSpalte::Herkunft, u"Beta"_s},
                                  {KoopSpalte::Bereich, u"Süd"_s}}
                              + Erster);
    ZeileIst(l.Zeilen[4], {{KoopSpalte::DateiZeitpunkt, u"20260101_100000"_s}, {KoopSpalte::Herkunft, u"Gamma"_s}});

    // Eight files were written and all but Liste.txt go, including those that were skipped, broken
    // or had an undecodable number.
    EXPECT_EQ(PartnerdateienLoeschen(Ordner.path()), 7);
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files), QStringList {u"Liste.txt"_s});
    EXPECT_EQ(PartnerdateienGeloeschtText(7), u"Es wurden 7 Dateien gelöscht"_s);
}

// The size limit and the first line decide before a file is read: a partner file beyond the limit
// is refused with the limit named, a large file of something else is known by its first line. A
// file read in blocks that cut its lines and values gives the same rows as one read whole.
TEST(KoopDatei, GroesseUndErsteZeileEntscheidenVorDemLesen)
{
    QList<TKoopAuftrag> Auftraege;
    for (int i = 1; i <= 40; ++i)
        Auftraege << Auftrag(i);
    const QByteArray Gross = KoopDateiBytes(KoopDateiZeilen(Schreiber(Auftraege), Moment));
    const QByteArray Klein = KoopDateiBytes(KoopDateiZeilen(Schreiber({Auftrag(1)}), Moment));
    // Both sizes must lie on their side of the 2000-byte limit used below, otherwise the cases
    // would no longer test it.
    ASSERT_GT(Gross.size(), 2000);
    ASSERT_LT(Klein.size(), 2000);
    TempDir Ordner;
    Schreiben(Ordner.path(), u"Partner3_1_20260514_090507"_s, Gross);
    // This file is over the limit as well, yet it must be reported as unidentifiable, not as too
    // large: the first line is judged before the size.
    Schreiben(Ordner.path(), u"Partner4_1_20260514_090507"_s, QByteArray(5000, 'x') + "\r\n" + Klein);
    Schreiben(Ordner.path(), u"Partner5_1_20260514_090507"_s, Klein);

    // The limit is in bytes: 2000 / 1024 = 1.953, shown in the message as 1,95 KB.
    const TKoopLesung l = PartnerdateienEinlesen(Ordner.path(), 1, 2000);
    const QString o = QDir::cleanPath(Ordner.path());
    EXPECT_EQ(l.Meldungen, (QStringList {u"Die Datei Partner3_1_20260514_090507 im Ordner "_s + o
                                             + u" wurde nicht gelesen: sie ist größer als erlaubt (höchstens 1,95 KB)."_s,
                                         u"Nicht identifizierbare Datei: Partner4_1_20260514_090507 im Ordner "_s + o}));
    EXPECT_EQ(l.Dateien, QStringList {u"Partner5_1_20260514_090507"_s});
    EXPECT_EQ(l.Zeilen.size(), 2);

    // Without the limit the large file is read; in blocks of 5 bytes as in one.
    EXPECT_EQ(PartnerdateienEinlesen(Ordner.path(), 1, 0).Zeilen.size(), 2 + 41);
    QStringList BereicheGanz, BereicheKlein;
    QList<TKoopZeile> Ganz, Kleinteilig;
    QString Fehler;
    // The last argument is the block size. The whole file in one block is the reference for the
    // run with 5 bytes, where nearly every line is cut.
    ASSERT_TRUE(PartnerdateiLesen(Gross, BereicheGanz, Ganz, Fehler, Gross.size()));
    ASSERT_TRUE(PartnerdateiLesen(Gross, BereicheKlein, Kleinteilig, Fehler, 5));
    EXPECT_EQ(BereicheKlein, BereicheGanz);
    ASSERT_EQ(Kleinteilig.size(), 41);
    for (qsizetype i = 0; i < Ganz.size(); ++i)
        EXPECT_EQ(Kleinteilig[i].Zellen, Ganz[i].Zellen) << i;
    // Row 0 is the head row, so row 40 is the last order; a remark lost at the end of the data
    // would show here.
    EXPECT_EQ(Ganz[40][KoopSpalte::Info], u"Bitte klingeln"_s);
}

TEST(KoopDatei, OrteUndBereicheNachIhrerNummer)
{
    // Numbers are matched as texts (trimmed, without case): "07" is not "7", a number too long
    // for an int finds its own entry, and a place's text is read back from its escapes.
    const QByteArray Kopf = "[Kopf]\r\nP=Alpha\r\nB0=Nord\r\nB07=Ost\r\n[Einsatzstellen]\r\n0=Hafen\r\n07=Steg\r\n"
                            "7=Bahnhof\r\na=Mole\r\n 12 =Kai\r\n3=Tor\\n3\r\n4294967296=Zu lang\r\n";
    struct {
        const char* Zeile;
        KoopSpalte Spalte;
        QString Erwartet;
    } Faelle[] = {
        {"SO=7", KoopSpalte::OrtStart, u"Bahnhof"_s},   {"SO= 7 ", KoopSpalte::OrtStart, u"Bahnhof"_s},
        {"ZO=07", KoopSpalte::OrtZiel, u"Steg"_s},      {"SO=A", KoopSpalte::OrtStart, u"Mole"_s},
        {"SO=12", KoopSpalte::OrtStart, u"Kai"_s},      {"SO=3", KoopSpalte::OrtStart, u"Tor\n3"_s},
        {"SO=00", KoopSpalte::OrtStart, {}},            {"SO=4294967296", KoopSpalte::OrtStart, u"Zu lang"_s},
        {"SO=0", KoopSpalte::OrtStart, u"Hafen"_s},     {"SO=1", KoopSpalte::OrtStart, {}},
        {"B=0", KoopSpalte::Bereich, u"Nord"_s},        {"B=07", KoopSpalte::Bereich, u"Ost"_s},
        {"B=7", KoopSpalte::Bereich, {}},               {"ZD=45000", KoopSpalte::DatumZiel, u"15.03.2023"_s},
        {"ZD= 45000 ", KoopSpalte::DatumZiel, u"15.03.2023"_s}, {"ZD=3000001", KoopSpalte::DatumZiel, {}},
        {"SD=+45000", KoopSpalte::DatumStart, u"15.03.2023"_s},
    };
    // Each case becomes an order of its own with a single line, so case i is found in row i + 1,
    // after the head row.
    QByteArray Bytes = Kopf;
    for (const auto& f : Faelle)
        Bytes += QByteArray("[Auftrag]\r\n") + f.Zeile + "\r\n";
    TempDir Ordner;
    Schreiben(Ordner.path(), u"Partner3_1_20260101_080000"_s, Bytes);
    const TKoopLesung l = PartnerdateienEinlesen(Ordner.path(), 1);
    // Numbers without an entry and an unusable end date leave their cell empty without a message.
    EXPECT_TRUE(l.Meldungen.isEmpty()) << l.Meldungen.join(u'|').toStdString();
    ASSERT_EQ(l.Zeilen.size(), qsizetype(std::size(Faelle)) + 1);
    for (qsizetype i = 0; i < l.Zeilen.size() - 1; ++i) {
        const auto& f = Faelle[i];
        EXPECT_EQ(l.Zeilen[i + 1][f.Spalte].toStdString(), f.Erwartet.toStdString()) << f.Zeile;
    }
}

TEST(KoopDatei, FehlenderOrdnerSchreibtNichts)
{
    // The folder is not created. The last argument turns up in the message as the place of the ini
    // file where the folder is set.
    const TKoopDateiErgebnis e =
        DateiErstellen_Tourdaten(Schreiber({Auftrag(1)}), u"/nicht/da/Partner"_s, 1, 1, Moment, u"/opt/korvantis/"_s);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_EQ(e.Meldung, u"Der Ordner existiert nicht.  /nicht/da/Partner Der Wert wird in der Ini-Datei "
                         "Korvantis.ini im Ordner /opt/korvantis/ festgelegt."_s);
}

TEST(KoopDatei, WerteSicherFuerEineZeile)
{
    // Each pair is checked in both directions. Backslashes are doubled so that one followed by n
    // in the original text isn't read back as a line feed. The braces mark where the hex number
    // ends, and the bicycle is written as one code point, not as two surrogates.
    struct {
        QString Wert;
        QString Geschrieben;
    } Faelle[] = {
        {u"a\r\nb"_s, u"a\\r\\nb"_s}, {u"C:\\temp"_s, u"C:\\\\temp"_s}, {u"Grüße €"_s, u"Grüße €"_s},
        {u"Łódź"_s, u"\\x{141}ód\\x{17a}"_s}, {u"🚲"_s, u"\\x{1f6b2}"_s}, {QString(QChar(7)), u"\\x{7}"_s},
    };
    for (const auto& f : Faelle) {
        EXPECT_EQ(KoopWertSchreiben(f.Wert), f.Geschrieben);
        EXPECT_EQ(KoopWertLesen(f.Geschrieben), f.Wert);
    }
    // Backslashes of an older partner's file that start no escape stay as they are.
    EXPECT_EQ(KoopWertLesen(u"a\\b \\x{zz} \\x{d800} \\"_s), u"a\\b \\x{zz} \\x{d800} \\"_s);
}

} // namespace
} // namespace korv::test
