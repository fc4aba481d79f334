// The rim, hub and drivetrain files of the previous program generation read into records: both
// encodings keep their umlauts, both decimal separators read the same, broken numbers are errors
// naming their line, and the drivetrain line's many fields land where they belong.
#include "core/FahrradAltdateien.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

// Only the three listed umlauts are mapped by hand; the rest is cut to its low byte. That is right
// for Latin-1 letters such as ö (0xF6) and Ä (0xC4), which have the same value in both sets, but
// not for characters above U+00FF: € (U+20AC) would become 0xAC. Keep such characters out of the
// test data or map them here.
QByteArray Cp1252(const QString& Text)
{
    QByteArray b;
    for (QChar c : Text)
        b.append(c == u'ä' ? '\xE4' : c == u'ü' ? '\xFC' : c == u'ß' ? '\xDF' : char(c.unicode()));
    return b;
}

// join() puts breaks only between the entries, so one more is appended to end the last line.
// Without it a final empty field would leave no line of its own.
QByteArray Zeilen(const QStringList& z, const char* Umbruch = "\r\n")
{
    return z.join(QString::fromLatin1(Umbruch)).toUtf8() + Umbruch;
}

TEST(FahrradAltdateien, ZeilenUndKodierung)
{
    const QStringList erwartet{u"Müller"_s, u"Straße"_s, u""_s, u"x"_s};
    EXPECT_EQ(AltdateiZeilen(u"Müller\r\nStraße\r\n\r\nx\r\n"_s.toUtf8()), erwartet);
    // A byte order mark must not end up in the first line, and a last line without a break still
    // counts. With a final break, as in the case before, no extra empty entry may follow.
    EXPECT_EQ(AltdateiZeilen("\xEF\xBB\xBF" + u"Müller\nStraße\n\nx"_s.toUtf8()), erwartet);
    // Lone carriage returns separate lines too, so "\r\r" holds an empty line, whereas "\r\n" is a
    // single break. The bytes for ü and ß are not valid UTF-8 here, which is what tells the
    // encodings apart.
    EXPECT_EQ(AltdateiZeilen(Cp1252(u"Müller\rStraße\r\rx\r"_s)), erwartet);
    // Empty input gives no lines at all, not one empty line.
    EXPECT_TRUE(AltdateiZeilen({}).isEmpty());
}

TEST(FahrradAltdateien, Zahlen)
{
    struct Fall {
        QString Text;
        std::optional<double> Wert;
    };
    // Blanks around a number are dropped, but text behind it, a thousands separator, an exponent
    // or "inf" makes the whole entry no number. Nothing is read in part: "68 mm" does not become
    // 68.
    const Fall Faelle[] = {
        {u"110,5"_s, 110.5}, {u"110.5"_s, 110.5}, {u" 602 "_s, 602.0}, {u"-3"_s, -3.0},
        {u"2,6"_s, 2.6},     {u""_s, std::nullopt}, {u"68 mm"_s, std::nullopt},
        {u"1.234,5"_s, std::nullopt}, {u"-"_s, std::nullopt}, {u","_s, std::nullopt},
        {u"1e5"_s, std::nullopt}, {u"3-4"_s, std::nullopt}, {u"inf"_s, std::nullopt},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(AltdateiZahl(f.Text), f.Wert) << f.Text.toStdString();
}

QStringList Felge(const QString& Hersteller, const QString& Modell, const QString& Nenn, const QString& D)
{
    return {Hersteller, Modell, Nenn, u"a"_s, u"b"_s, D, u""_s, u""_s, u""_s, u""_s};
}

TEST(FahrradAltdateien, Felgen)
{
    // Four records go in and three come out: the third has only a blank and empty lines and is
    // dropped without an error. The cut with mid(0, 6) ends the file right after the last
    // diameter.
    const QByteArray Datei = Zeilen(Felge(u"Felgenwerk"_s, u"Tour 19"_s, u"622"_s, u"602"_s) +
                                    Felge(u"Rädle"_s, u"Straße"_s, u"559"_s, u"538,5"_s) +
                                    Felge(u" "_s, u""_s, u""_s, u""_s) +
                                    Felge(u"Kurz"_s, u"X"_s, u""_s, u"540.2"_s).mid(0, 6));
    for (const QByteArray& b : {Datei, Cp1252(QString::fromUtf8(Datei))}) {
        const auto f = FelgenDateiLesen(b);
        // The message behind << is evaluated only when the assertion fails, that is when Fehler
        // holds a value, so the dereference is valid.
        ASSERT_FALSE(f.Fehler) << f.Fehler->Text.toStdString();
        ASSERT_EQ(f.Datensaetze.size(), 3);
        EXPECT_EQ(f.Datensaetze[0].Hersteller, u"Felgenwerk"_s);
        EXPECT_EQ(f.Datensaetze[0].Nennmass, 622);
        EXPECT_EQ(f.Datensaetze[0].Durchmesser, 602.0);
        EXPECT_EQ(f.Datensaetze[1].Hersteller, u"Rädle"_s);
        EXPECT_EQ(f.Datensaetze[1].Modell, u"Straße"_s);
        EXPECT_EQ(f.Datensaetze[1].Durchmesser, 538.5);
        // The last record ends early: its missing lines are empty.
        EXPECT_EQ(f.Datensaetze[2].Nennmass, std::nullopt);
        EXPECT_EQ(f.Datensaetze[2].Durchmesser, 540.2);
    }

    struct Kaputt {
        QByteArray Datei;
        int Zeile;
        QString Text;
    };
    const Kaputt Faelle[] = {
        {Zeilen(Felge(u"A"_s, u"B"_s, u"622"_s, u"60x"_s)), 6,
         u"In Zeile 6 steht als Durchmesser \"60x\", das ist keine Zahl."_s},
        {Zeilen(Felge(u"A"_s, u"B"_s, u"622"_s, u"1"_s) + Felge(u"A"_s, u"B"_s, u"28 Zoll"_s, u"1"_s)), 13,
         u"In Zeile 13 steht als Nennmaß \"28 Zoll\", das ist keine Zahl."_s},
        {Zeilen(Felge(u"A"_s, u"B"_s, u"62,5"_s, u"1"_s)), 3,
         u"In Zeile 3 steht als Nennmaß \"62,5\", das ist keine ganze Zahl bis 32767."_s},
        {Zeilen(Felge(u"A"_s, u"B"_s, u"99999"_s, u"1"_s)), 3,
         u"In Zeile 3 steht als Nennmaß \"99999\", das ist keine ganze Zahl bis 32767."_s},
    };
    for (const Kaputt& k : Faelle) {
        const auto f = FelgenDateiLesen(k.Datei);
        ASSERT_TRUE(f.Fehler) << k.Text.toStdString();
        EXPECT_EQ(f.Fehler->Zeile, k.Zeile);
        EXPECT_EQ(f.Fehler->Text, k.Text);
    }
}

TEST(FahrradAltdateien, NabenEigenschaften)
{
    struct Fall {
        QString Alt;
        QStringList Neu;
    };
    // A hyphen closes each word, so "VR" without one yields nothing and the empty pieces in
    // "--VR--" are skipped. Unknown words such as "RBN" pass through unchanged, and both
    // spellings, Kassette and Cassette, give the same property.
    const Fall Faelle[] = {
        {u"VR-Dynamo-"_s, {u"Vorderrad"_s, u"Dynamonabe"_s}},
        {u"HR-Kassette-Scheibe-"_s, {u"Hinterrad"_s, u"Kassettennabe"_s, u"Scheibenbremse"_s}},
        {u"HR-Cassette-Getriebe-"_s, {u"Hinterrad"_s, u"Kassettennabe"_s, u"Getriebenabe"_s}},
        {u"RBN-HR-Rest"_s, {u"RBN"_s, u"Hinterrad"_s}}, // behind the last "-": no name
        {u"vr-"_s, {u"vr"_s}},                           // case counts
        {u"VR"_s, {}},
        {u""_s, {}},
        {u"--VR--"_s, {u"Vorderrad"_s}},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(NabenEigenschaftenUebersetzen(f.Alt), f.Neu) << f.Alt.toStdString();
}

TEST(FahrradAltdateien, Naben)
{
    const QStringList Nabe1{u"Nabenbau"_s, u"Dynamo V"_s, u""_s, u"VR-Dynamo-"_s, u"2,6"_s, u"58"_s,
                            u"58"_s, u"30"_s, u"55.5"_s, u"45"_s, u""_s, u""_s};
    const QStringList Nabe2{u"Größe"_s, u"HR 8"_s, u""_s, u"HR-Getriebe-"_s, u"2,4"_s, u"60"_s,
                            u"60"_s, u"35"_s, u"50"_s, u"35"_s, u""_s, u""_s};
    const QByteArray Datei = Zeilen(Nabe1 + Nabe2);
    for (const QByteArray& b : {Datei, Cp1252(QString::fromUtf8(Datei))}) {
        const auto n = NabenDateiLesen(b);
        ASSERT_FALSE(n.Fehler);
        ASSERT_EQ(n.Datensaetze.size(), 2);
        const TNabeAlt& a = n.Datensaetze[0];
        EXPECT_EQ(a.Eigenschaften, u"Vorderrad, Dynamonabe"_s);
        EXPECT_EQ(a.S, 2.6);
        EXPECT_EQ(a.FL, 58.0);
        EXPECT_EQ(a.L, 30.0);
        EXPECT_EQ(a.FF, 55.5);
        EXPECT_EQ(a.R, 45.0);
        EXPECT_EQ(n.Datensaetze[1].Hersteller, u"Größe"_s);
        EXPECT_EQ(n.Datensaetze[1].Eigenschaften, u"Hinterrad, Getriebenabe"_s);
    }
    QStringList kaputt = Nabe2;
    kaputt[8] = u"5O"_s; // a letter O
    const auto n = NabenDateiLesen(Zeilen(Nabe1 + kaputt));
    ASSERT_TRUE(n.Fehler);
    EXPECT_EQ(n.Fehler->Text, u"In Zeile 21 steht als Maß FF \"5O\", das ist keine Zahl."_s);
}

// Fields not set stay empty, and the gaps matter: field 8 lies between two chains and field 35
// between two chainring groups, and neither may produce an entry. The "X" before "Rechts" is cut
// off by the reader, and the "x" in field 6 becomes the year 0 instead of an error.
QString KurbelZeile(const QString& Baureihe)
{
    QStringList f(53);
    f[1] = u"XRechts"_s;
    f[2] = Baureihe;
    f[3] = u"11"_s;
    f[4] = u"Gruppe A"_s;
    f[5] = u"2019"_s;
    f[6] = u"x"_s;
    f[7] = u"Kette 1"_s;
    f[9] = u"Kette 2"_s;
    f[17] = u"Kassette 1"_s;
    f[27] = u"Pressfit"_s;
    f[28] = u"68 mm"_s;
    f[29] = u"110,5"_s;
    f[30] = u"73.5"_s;
    f[32] = u"Zähne 50/34"_s;
    f[33] = u"Modell A"_s;
    f[34] = u"Modell B"_s;
    f[36] = u"Zähne 52/36"_s;
    f[37] = u"Modell C"_s;
    return f.join(u'\t');
}

TEST(FahrradAltdateien, Kettentrieb)
{
    // The heading line is recognised although its third column is padded and in lower case.
    // Neither it nor the empty line gives a record, so four lines yield two.
    const QString Kopf = u"Nr\tAusrichtung\t baureihe \tRitzel"_s;
    const QByteArray Datei = Zeilen({Kopf, KurbelZeile(u"Kurbel Ä"_s), u""_s, u"\t\tKurz"_s});
    for (const QByteArray& b : {Datei, Cp1252(QString::fromUtf8(Datei))}) {
        const auto d = KettentriebDateiLesen(b);
        ASSERT_FALSE(d.Fehler);
        ASSERT_EQ(d.Datensaetze.size(), 2);
        const TKurbelAlt& k = d.Datensaetze[0];
        EXPECT_EQ(k.Ausrichtung, u"Rechts"_s);
        EXPECT_EQ(k.Baureihe, u"Kurbel Ä"_s);
        EXPECT_EQ(k.FuerRitzelAnzahl, 11);
        EXPECT_EQ(k.Gruppe, u"Gruppe A"_s);
        EXPECT_EQ(k.ModelljahrVon, 2019);
        EXPECT_EQ(k.ModelljahrBis, 0);
        EXPECT_EQ(k.Ketten, (QStringList{u"Kette 1"_s, u"Kette 2"_s}));
        EXPECT_EQ(k.Kassetten, QStringList{u"Kassette 1"_s});
        EXPECT_EQ(k.Innenlagertyp, u"Pressfit"_s);
        EXPECT_EQ(k.AchsLaengen, (QList<double>{110.5, 73.5}));
        // Each model is joined to the last heading before it with two blanks. A heading without
        // models would add nothing by itself, so two headings and three models give three entries.
        EXPECT_EQ(k.Kettenblaetter, (QStringList{u"Zähne 50/34  Modell A"_s, u"Zähne 50/34  Modell B"_s,
                                                 u"Zähne 52/36  Modell C"_s}));
        // A line with few fields: the missing ones are empty.
        EXPECT_EQ(d.Datensaetze[1].Baureihe, u"Kurz"_s);
        EXPECT_TRUE(d.Datensaetze[1].Ketten.isEmpty());
    }
    // A model before the first heading keeps an empty heading.
    QStringList f(53);
    // No heading line here: the first line is data and must be kept, so the reader cannot simply
    // skip line one. Field 32 held a heading in KurbelZeile and holds a model here, so its text
    // decides, not its position.
    f[2] = u"B"_s;
    f[32] = u"Modell 0"_s;
    EXPECT_EQ(KettentriebDateiLesen(f.join(u'\t').toUtf8()).Datensaetze[0].Kettenblaetter,
              QStringList{u"  Modell 0"_s});
}

} // namespace
} // namespace korv
