// Reading the article files without the database: the first line against the column mapping,
// the per-line price-type filter, yes/no columns turned into property entries, numbers with a
// decimal comma or point, the reasons of unreadable lines, the line decoding, and the blocks of
// the previous program generation with their fixed positions.
#include "core/Datum.h"
#include "database/business/ArtikelImport.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

// Builds settings for the tests from pairs of a fixed key and the column caption used in the file.
// Separator and price types are the same for all of them.
TArtikelImportEinstellungen Einstellungen(const QList<std::pair<QString, QString>>& Spalten)
{
    TArtikelImportEinstellungen E;
    E.Trennzeichen = 1;
    for (const auto& [k, v] : Spalten)
        E.Spalten.insert(k, v);
    // The price types say on which lines a price column counts: VKpro1 and Streichpreis on VK
    // lines, LieferantenEK on EK lines.
    E.Preistypen.insert(u"VKpro1"_s, u"VK"_s);
    E.Preistypen.insert(u"Streichpreis"_s, u"VK"_s);
    E.Preistypen.insert(u"LieferantenEK"_s, u"EK"_s);
    return E;
}

// Reads a first line that is expected to be complete and lists the missing columns if it is not.
// It uses EXPECT because a fatal ASSERT is not possible in a function that returns a value.
TImportKopf Kopf(const QString& Zeile, const TArtikelImportEinstellungen& E)
{
    TImportKopf k;
    QStringList Fehlend;
    EXPECT_EQ(ImportKopfLesen(Zeile, E, k, Fehlend), TKopfFehler::Keiner) << Fehlend.join(u',').toStdString();
    return k;
}

TEST(ArtikelImportLesen, TheFirstLineGivesPositionsOrSaysWhatIsMissing)
{
    // The caption "gruppe " has a trailing blank, so the trimming is checked on the side of the
    // settings as well as in the file.
    const auto E = Einstellungen({{u"EigeneNr"_s, u"Nr"_s}, {u"Bez1"_s, u"Name"_s}, {u"ArtGruppe"_s, u"gruppe "_s},
                                  {u"Preistyp"_s, u"Typ"_s}, {u"Einheit"_s, u"Einheit"_s}});
    TImportKopf k;
    QStringList Fehlend;
    // Names compared trimmed and without regard to case.
    ASSERT_EQ(ImportKopfLesen(u"typ;NR; Gruppe;Name;Einheit"_s, E, k, Fehlend), TKopfFehler::Keiner);
    // Positions count from 1: Typ is the first column and gives 1, not 0.
    EXPECT_EQ(k.PreistypPos, 1);
    EXPECT_EQ(k.EigeneNrPos, 2);
    EXPECT_EQ(k.GruppePos, 3);
    EXPECT_EQ(k.Spaltenzahl, 5);
    // Number, price type and group have positions of their own and do not appear among the article
    // fields.
    EXPECT_EQ(k.ArtikelFelder, (QStringList{u"ART_Bezeichnung1"_s, u"ART_Einheit"_s}));

    // The settings ask for a semicolon but the line has tabs. That must be reported as a missing
    // separator and not as a list of missing columns.
    EXPECT_EQ(ImportKopfLesen(u"Typ\tNr\tGruppe\tName"_s, E, k, Fehlend), TKopfFehler::TrennzeichenFehlt);
    EXPECT_EQ(ImportKopfLesen(u"Nummer;Gruppe;Name"_s, E, k, Fehlend), TKopfFehler::SpaltenFehlen);
    // The names reported are the captions from the settings, which the user knows from the file,
    // not the keys. "Nummer" does not pass for "Nr", since whole names are compared.
    EXPECT_EQ(Fehlend, (QStringList{u"Typ"_s, u"Nr"_s, u"Einheit"_s}));

    struct Fall {
        int Einstellung;
        QString Zeichen;
    };
    // Settings outside 0 to 2 give an empty separator instead of a default one.
    for (const Fall& f : {Fall{0, u"\t"_s}, Fall{1, u";"_s}, Fall{2, u"|"_s}, Fall{3, u""_s}, Fall{-1, u""_s}})
        EXPECT_EQ(ArtikelImportTrennzeichen(f.Einstellung), f.Zeichen) << f.Einstellung;
}

TEST(ArtikelImportLesen, PriceColumnsAreTakenOnlyFromLinesOfTheirPriceType)
{
    const auto E = Einstellungen({{u"EigeneNr"_s, u"Nr"_s}, {u"Bez1"_s, u"Name"_s}, {u"Preistyp"_s, u"Typ"_s},
                                  {u"VKpro1"_s, u"VK"_s}, {u"Streichpreis"_s, u"Streich"_s}, {u"LieferantenEK"_s, u"EK"_s}});
    const TImportKopf k = Kopf(u"Nr;Name;Typ;VK;Streich;EK"_s, E);
    struct Fall {
        QString Zeile;
        // An empty optional means the line says nothing about this price, which is different from
        // a price of zero.
        std::optional<double> VK, Streich, EK;
        bool EKAusZeile;
    };
    // The first row has 9 in its EK column, but as a VK line it must not deliver it. The second
    // shows the reverse and that "ek" is matched without regard to case. Comma and point are both
    // accepted as decimal sign.
    const Fall Faelle[] = {
        {u"A;x;VK;12,50;15.00;9"_s, 12.5, 15.0, std::nullopt, false},
        {u"A;x;ek;12,50;15;9,1"_s, std::nullopt, std::nullopt, 9.1, true},
        // Without a price type every price column is read.
        {u"A;x;;1.5;;2"_s, 1.5, std::nullopt, 2.0, true},
        // Another price type: none.
        {u"A;x;Aktion;1;2;3"_s, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Zeile.toStdString());
        // A fresh object for every line, so no price of the row before can show through.
        TArtikelImportZeile z;
        // An empty return value means the line was read; otherwise it holds the reason, and the
        // values below would mean nothing.
        ASSERT_EQ(ArtikelImportZeileLesen(f.Zeile, k, z), QString());
        EXPECT_EQ(z.VK, f.VK);
        EXPECT_EQ(z.Streichpreis, f.Streich);
        EXPECT_EQ(z.EK, f.EK);
        EXPECT_EQ(z.EKAusZeile, f.EKAusZeile);
    }
}

TEST(ArtikelImportLesen, YesNoColumnsBecomePropertyEntriesByTheirName)
{
    struct Fall {
        // The caption decides how a value is read. Under "aktiv" a 0 means inactive, under
        // "inaktiv" it takes a "ja"; "Beschaffung" with "nein" and "nicht bestellen" with "JA"
        // both lead to "nicht beschaffen". 1, -1 and ja count as yes, 0 and nein as no.
        QString Inaktivspalte, Beschaffungsspalte, Inaktiv, Beschaffung, Eigenschaften;
    };
    const Fall Faelle[] = {
        {u"aktiv"_s, u"Beschaffung"_s, u"0"_s, u"nein"_s, u"Inaktiv,nicht beschaffen"_s},
        {u"inaktiv"_s, u"Beschaffung"_s, u"ja"_s, u"1"_s, u"Inaktiv"_s},
        {u"aktiv"_s, u"Beschaffung"_s, u"1"_s, u"-1"_s, u""_s},
        {u"gesperrt"_s, u"nicht bestellen"_s, u"-1"_s, u"JA"_s, u"Inaktiv,nicht beschaffen"_s},
        // Empty and unknown values say nothing.
        {u"inaktiv"_s, u"Beschaffung"_s, u""_s, u"vielleicht"_s, u""_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE((f.Inaktivspalte + u' ' + f.Inaktiv + u' ' + f.Beschaffung).toStdString());
        const auto E = Einstellungen({{u"EigeneNr"_s, u"Nr"_s}, {u"Bez1"_s, u"Name"_s},
                                      {u"inaktiv"_s, f.Inaktivspalte}, {u"Beschaffung"_s, f.Beschaffungsspalte}});
        // The captions of the row go into the settings and into the first line alike, otherwise
        // the columns would be missing.
        const TImportKopf k = Kopf(u"Nr;Name;"_s + f.Inaktivspalte + u';' + f.Beschaffungsspalte, E);
        // Both flags only say that the column exists, whatever its value is in a line.
        EXPECT_TRUE(k.MitInaktiv && k.MitBeschaffung);
        TArtikelImportZeile z;
        ASSERT_EQ(ArtikelImportZeileLesen(u"A;x;"_s + f.Inaktiv + u';' + f.Beschaffung, k, z), QString());
        EXPECT_EQ(z.Eigenschaften, f.Eigenschaften);
    }

    // The entries of other properties stay; those of configured columns follow the line.
    EXPECT_EQ(EigenschaftenZusammenfuehren(u"INAKTIV,Sammelartikel,nicht beschaffen"_s, u"Inaktiv"_s, true, false),
              u"Sammelartikel,nicht beschaffen,Inaktiv"_s);
    // The line brings no entry although both columns are configured, so the old "Inaktiv" has to
    // go. This is how an article becomes active again.
    EXPECT_EQ(EigenschaftenZusammenfuehren(u"Inaktiv,Seriennummern-Pflicht"_s, u""_s, true, true),
              u"Seriennummern-Pflicht"_s);
    // With nothing stored before, the result must not begin with a comma.
    EXPECT_EQ(EigenschaftenZusammenfuehren(u""_s, u"Inaktiv,nicht beschaffen"_s, true, true),
              u"Inaktiv,nicht beschaffen"_s);
}

TEST(ArtikelImportLesen, UnreadableLinesGiveTheirReason)
{
    const auto E = Einstellungen({{u"EigeneNr"_s, u"Nr"_s}, {u"Bez1"_s, u"Name"_s}, {u"VKpro1"_s, u"VK"_s},
                                  {u"Barcode"_s, u"EAN"_s}, {u"Meldebestand"_s, u"Melde"_s}});
    const TImportKopf k = Kopf(u"Nr;Name;VK;EAN;Melde"_s, E);
    struct Fall {
        QString Zeile, Grund;
    };
    // The number of columns has to match exactly. "A;x;1;" has four, because the last semicolon
    // opens an empty one, and a surplus column is refused too. Reasons name the caption from the
    // file, and the length limits are 50 for the name and 25 for the number.
    const Fall Faelle[] = {
        {u"A;x;1;;"_s, u""_s},
        {u"A;x;1;"_s, u"4 Spalten statt 5"_s},
        {u"A;x;1;;;"_s, u"6 Spalten statt 5"_s},
        {u" ;x;1;;"_s, u"keine Eigene Nr"_s},
        {u"A;x;1,2,3;;"_s, u"\"VK\" ist keine Zahl: 1,2,3"_s},
        {u"A;x;12 EUR;;"_s, u"\"VK\" ist keine Zahl: 12 EUR"_s},
        {u"A;x;1;40063813339x1;"_s, u"\"EAN\" ist keine ganze Zahl: 40063813339x1"_s},
        {u"A;x;1;;drei"_s, u"\"Melde\" ist keine Zahl: drei"_s},
        {u"A;"_s + QString(51, u'n') + u";1;;"_s, u"\"Name\" ist länger als 50 Zeichen"_s},
        {QString(26, u'9') + u";x;1;;"_s, u"\"Nr\" ist länger als 25 Zeichen"_s},
        // Exactly as long as the field: read.
        {u"A;"_s + QString(50, u'n') + u";1;;"_s, u""_s},
    };
    for (const Fall& f : Faelle) {
        TArtikelImportZeile z;
        EXPECT_EQ(ArtikelImportZeileLesen(f.Zeile, k, z), f.Grund) << f.Zeile.toStdString();
    }
    TArtikelImportZeile z;
    // An empty price is no error and leaves VK unset.
    ASSERT_EQ(ArtikelImportZeileLesen(u"A;x;;4006381333931;2,5"_s, k, z), QString());
    EXPECT_FALSE(z.VK);
    // The barcode comes last here although the file has it before the reorder level, so the values
    // do not follow the order of the file. Its thirteen digits need 64 bits.
    EXPECT_EQ(z.ArtikelWerte, (QVariantList{u"x"_s, 2.5, qint64(4006381333931)}));
}

TEST(ArtikelImportLesen, LinesInUtf8OrWindows1252KeepTheirUmlauts)
{
    struct Fall {
        QByteArray Bytes;
        QString Text;
    };
    // Bytes that are valid UTF-8 are read as such, the others as Windows-1252, where 80 is the
    // euro sign. A leading byte order mark and the line end are removed. The literals are split
    // before the "e" because it would otherwise be taken as another hex digit.
    const Fall Faelle[] = {
        {"Gr\xC3\xB6\xC3\x9F" "e;M\r\n", u"Größe;M"_s},
        {"\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F" "e\n", u"Größe"_s},
        {"Gr\xF6\xDF" "e;\x80" "5\r\n", u"Größe;€5"_s},
        {"", u""_s},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(ImportZeileDekodieren(f.Bytes), f.Text) << f.Bytes.toStdString();
}

TEST(ArtikelImportLesen, ABlockOfThePreviousGenerationIsReadByItsPositions)
{
    // A fixed today, because an entry without a readable date gets its day from it.
    const int Heute = DatumZuTagNummer(QDate(2026, 12, 15));
    // One purchase price entry takes 65 characters: supplier 20, date 10, five blanks, price 10
    // and order number 20. leftJustified pads but does not shorten, so a longer value would shift
    // everything behind it.
    auto Eintrag = [](const QString& l, const QString& d, const QString& p, const QString& n) {
        return l.leftJustified(20) + d.leftJustified(10) + QString(5, u' ') + p.leftJustified(10) + n.leftJustified(20);
    };
    const QStringList Block{u"  ALT-1 "_s, u" Werkzeug "_s, u"Kettennieter"_s, u"Profi"_s, u""_s, u""_s, u"12,50"_s,
                            u"003"_s + QString(20, u' ') + Eintrag(u"Velo GmbH"_s, u"01.03.2024"_s, u"8,20"_s, u"VG-1"_s)
                                + Eintrag(u"Neuteile"_s, u"kein Datum"_s, u"7.90"_s, u"N-9"_s)
                                + Eintrag(u"Dritter"_s, u""_s, u"teuer"_s, u""_s),
                            u""_s, u""_s, u"4006381333948"_s, u""_s,
                            u"[-xRädle KGx-] [-m3,5m-] [-hVelo GmbHh-] [-v15,00v-]"_s};
    const TArtikelAlt a = ArtikelAltBlockLesen(Block, Heute);
    EXPECT_EQ(a.EigeneNr, u"ALT-1"_s);
    EXPECT_EQ(a.Gruppe, u"Werkzeug"_s);
    EXPECT_EQ(a.Bez1, u"Kettennieter"_s);
    EXPECT_EQ(a.VK, 12.5);
    EXPECT_EQ(a.Streichpreis, 15.0);
    EXPECT_FALSE(a.NichtImportieren);
    EXPECT_EQ(a.EAN, 4006381333948LL);
    EXPECT_EQ(a.Hersteller, u"Rädle KG"_s);
    EXPECT_EQ(a.Meldebestand, 3.5);
    EXPECT_EQ(a.Hauptlieferant, u"Velo GmbH"_s);
    // The third entry's price is no number: it and all after it are left out.
    ASSERT_EQ(a.EKs.size(), 2);
    EXPECT_EQ(a.EKs[0].Lieferant, u"Velo GmbH"_s);
    EXPECT_EQ(a.EKs[0].AbDatum, DatumZuTagNummer(QDate(2024, 3, 1)));
    EXPECT_EQ(a.EKs[0].Preis, 8.2);
    EXPECT_EQ(a.EKs[0].BestellNr, u"VG-1"_s);
    // "kein Datum" cannot be read as a date, so the price counts from 365 days before today
    // instead of being lost.
    EXPECT_EQ(a.EKs[1].AbDatum, Heute - 365);
    EXPECT_EQ(a.EKs[1].Preis, 7.9);
    // Entries are counted from 1 in the message, and the rest of the article stays usable.
    EXPECT_EQ(a.EKFehler, u"Preis von Eintrag 3 ist keine Zahl: teuer"_s);

    struct Fall {
        QString Preiszeile, Tags;
        double VK;
        std::optional<double> Streich;
        bool Nicht;
    };
    // The strike price is kept only if it is above the price: 10,00 and 12,50 against 12.5 are
    // dropped, 3 against 0 stays. NichtImportieren is expected where the price text runs on past
    // ten characters, but not for "abc", which just gives 0. A tag without its end is ignored.
    const Fall Faelle[] = {
        {u"12,50"_s, u"[-v10,00v-]"_s, 12.5, std::nullopt, false},
        // The price is read from its ten characters only.
        {u"12,50 EUR netto"_s, u""_s, 0.0, std::nullopt, true},
        {u"12,50     "_s, u"[-v12,50v-]"_s, 12.5, std::nullopt, false},
        {u"abc"_s, u"[-v3v-]"_s, 0.0, 3.0, false},
        {u""_s, u"[-v"_s, 0.0, std::nullopt, false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Preiszeile.toStdString());
        // Fourteen blank lines, of which only number, price and tags are filled, so each result
        // depends on these alone.
        QStringList b(14);
        b[0] = u"X"_s;
        b[6] = f.Preiszeile;
        b[12] = f.Tags;
        const TArtikelAlt x = ArtikelAltBlockLesen(b, Heute);
        EXPECT_EQ(x.VK, f.VK);
        EXPECT_EQ(x.Streichpreis, f.Streich);
        EXPECT_EQ(x.NichtImportieren, f.Nicht);
        // The line of purchase prices is blank here, which gives no entries.
        EXPECT_TRUE(x.EKs.isEmpty());
    }
    // A short block counts its missing lines as blank.
    EXPECT_EQ(ArtikelAltBlockLesen({u"Y"_s}, Heute).EigeneNr, u"Y"_s);
}

} // namespace
} // namespace korv
