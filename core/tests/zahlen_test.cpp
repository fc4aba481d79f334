// Number texts, typed amounts, money texts and rounding.
#include "core/Runden.h"
#include "core/Programm.h"
#include "core/Varianten.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace korv;

// Typed amounts are read leniently: "," and "." both serve as decimal separator, foreign
// characters are dropped, and a text without digits gives 0.
TEST(Zahlen, TextZuFloatRundetGetippteBetraege)
{
    struct Fall {
        QString text;
        double wert;
    };
    // Results have two decimals, and halves go upwards, also below zero: 2,675 becomes 2.68, but
    // -2,675 becomes -2.67 and -0,005 becomes 0.
    const Fall faelle[] = {
        {"1234,5", 1234.5}, {"1234.5", 1234.5}, {"", 0},          {"-", 0},
        {"12,3456", 12.35}, {"2,345", 2.35},    {"2,675", 2.68},  {"-2,675", -2.67},
        {"12,50 €", 12.5},  {" 7 ", 7},         {"abc", 0},       {"--5", -5},
        {"0,005", 0.01},    {"-0,005", 0},      {"1,004", 1.0},   {"99,995", 100.0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(TextZuFloat(f.text), f.wert) << f.text.toStdString();
}

TEST(Zahlen, TextDerKeineZahlBleibtWirdMitDeutscherMeldungAbgelehnt)
{
    // Both texts hold two separators. The filter test below turns "1.234,5" into "1,234,5", which
    // is no number, so the reading is refused instead of guessing which separator is the decimal
    // one.
    for (const QString& text : {QStringLiteral("1.234,5"), QStringLiteral("1.5,3")}) {
        try {
            TextZuFloat(text);
            FAIL() << "accepted " << text.toStdString();
        } catch (const KonvertierungsFehler& f) {
            // The message quotes the text as it was typed, not a filtered form of it.
            EXPECT_EQ(f.meldung(), QStringLiteral("Der Text \"%1\" ist keine gültige Zahl.").arg(text));
        }
        EXPECT_THROW(TextZuInteger(text), KonvertierungsFehler);
    }
}

TEST(Zahlen, TextZuIntegerRundetHalbeZurGeradenZahl)
{
    struct Fall {
        QString text;
        int wert;
    };
    // Exact halves go to the even neighbour, so 2,5 gives 2 and 3,5 gives 4. 2,51 lies above the
    // half and gives 3, which shows that the decimals are not cut first.
    const Fall faelle[] = {{"2,5", 2}, {"3,5", 4}, {"-2,5", -2}, {"2,51", 3}, {"", 0}, {"17", 17}, {"1.7", 2}};
    for (const auto& f : faelle)
        EXPECT_EQ(TextZuInteger(f.text), f.wert) << f.text.toStdString();
    // The value does not fit into a 32-bit int and must raise the conversion error, not wrap
    // round.
    EXPECT_THROW(TextZuInteger("99999999999"), KonvertierungsFehler);
}

TEST(Zahlen, ZahlzeichenFiltern)
{
    struct Fall {
        QString text;
        bool ohneFremden;
        QString erwartet;
    };
    // With the flag false a "." is turned into ","; with true it is dropped, so "1.5" becomes
    // "15". Further "," after a first typed one are removed, as in "1,2,3", which gives "1,23".
    const Fall faelle[] = {
        {"1.234,5", false, "1,234,5"}, // a "." turned into "," does not count as the first separator
        {"1.5,3", false, "1,5,3"},
        {"1,2,3", false, "1,23"},      // a text with only "," keeps its first separator
        {"1.5", true, "15"},
        {"a-1-2b", false, "-12"},      // "-" only at the first position
        {"-12,5 €", false, "-12,5"},
        {"٣4", false, "4"},            // digits of other scripts never pass
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlzeichenFiltern(f.text, f.ohneFremden), f.erwartet) << f.text.toStdString();

    // The two flags decide about the separators "/" and "-": the first call keeps them and drops
    // only the blank, the second leaves nothing but digits.
    EXPECT_EQ(ZiffernFiltern("0711/12-34 5", false, true), "0711/12-345");
    EXPECT_EQ(ZiffernFiltern("0711/12-34 5", true, false), "071112345");
    // The second argument allows blanks between digits. The empty text passes as well, so a caller
    // that needs a value has to check for emptiness itself.
    EXPECT_FALSE(IstZahlText("1 000", false));
    EXPECT_TRUE(IstZahlText("1 000", true));
    EXPECT_TRUE(IstZahlText("", false));
    EXPECT_FALSE(IstZahlText("1e5", false));
    EXPECT_EQ(AnzahlDezimaltrenner("1,2,3"), 2);
    // A separator at the end counts too, even with a blank behind it.
    EXPECT_EQ(AnzahlDezimaltrenner("1,2, "), 2);
    EXPECT_EQ(AnzahlDezimaltrenner("12"), 0);
    EXPECT_EQ(DezimaltrennerVereinheitlichen(" 1.5 "), "1,5");
}

// An amount is shown rounded at its last decimal, never cut: 0,129 is 0,13 on every screen and
// printout that shows it.
TEST(Zahlen, FloatZuTextRundetAufDieLetzteStelle)
{
    // min is the number of decimals that are filled up with zeros, max the place at which the
    // value is rounded: with 0 and 3, 7.25 stays "7,25" and 1.23456 becomes "1,235".
    struct Fall {
        int min, max;
        double wert;
        QString text;
    };
    // Exact binary halves go to the even digit: 0.125 gives "0,12", 0.375 gives "0,38". 1.005 is
    // stored slightly below its decimal value and so gives "1,00". A negative value that rounds to
    // zero loses its sign, and 1e15 is written without an exponent.
    const Fall faelle[] = {
        {2, 2, 3, "3,00"},          {2, 2, 1.005, "1,00"},  {0, 3, 7.25, "7,25"},
        {0, 2, 2.0 / 3, "0,67"},    {0, 0, 2.5, "2"},       {0, 0, 3.5, "4"},
        {2, 2, -1.5, "-1,50"},      {2, 2, 0.129, "0,13"},  {2, 2, 0.125, "0,12"},
        {2, 2, 0.375, "0,38"},      {2, 2, -0.129, "-0,13"}, {2, 2, -0.001, "0,00"},
        {0, 3, 1.23456, "1,235"},
        {0, 2, 1e15, "1000000000000000"},
        {2, 2, 0.1 + 0.2 - 0.3, "0,00"}, // a binary residue is no amount of 5,55
        {0, 5, 0.00001, "0,00001"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FloatZuText(f.min, f.max, f.wert), f.text) << f.wert;
    EXPECT_EQ(BetragAlsText(12.5), "12,50 €");
}

TEST(Zahlen, BetragsTextNormieren)
{
    struct Fall {
        QString text, erwartet;
    };
    // A blank text stays empty, but "abc" becomes a zero amount. A single "." is the decimal
    // separator; points in front of a "," are grouping and disappear. An amount already in its
    // final form, such as "12,50 €", comes back unchanged.
    const Fall faelle[] = {
        {"12.5", "12,50 €"},   {"abc", "0,00 €"},       {"", ""},           {"   ", ""},
        {"1.234.567,8", "1234567,80 €"},                {"12,345", "12,34 €"},
        {",5", "0,50 €"},      {"-,5", "-0,50 €"},      {"7", "7,00 €"},    {"12,50 €", "12,50 €"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BetragsTextNormieren(f.text), f.erwartet) << f.text.toStdString();
}

// What a money or number edit shows or a person types, read back as the number it stands for;
// every money text the program writes reads back as its value.
TEST(Zahlen, ZahlAusBetragsText)
{
    // An empty optional means that the text is no number, which keeps it apart from a real amount
    // of zero.
    struct Fall {
        QString text;
        std::optional<double> zahl;
    };
    // Nothing is filtered out here, unlike in TextZuFloat: "12 Euro" and "--3" are refused. One
    // "€" may stand at the end, an open "12," is accepted, and a lone point is decimal, so "1.234"
    // is 1.234 and not 1234. Full-width digits are refused.
    const Fall faelle[] = {
        {"12,50 €", 12.5},      {"12,50", 12.5},         {"1.234,50 €", 1234.5}, {"-3,00 €", -3.0},
        {" 7 € ", 7.0},         {"12,50€", 12.5},        {"12.5", 12.5},         {",5", 0.5},
        {"-,5 €", -0.5},        {"12,", 12.0},           {"1.234.567,8", 1234567.8},
        {"1.234", 1.234},       {"0,00 €", 0.0},
        {"", std::nullopt},     {"   ", std::nullopt},   {"€", std::nullopt},    {"-", std::nullopt},
        {"abc", std::nullopt},  {"12 Euro", std::nullopt}, {"3-", std::nullopt}, {"--3", std::nullopt},
        {"1,2,3", std::nullopt}, {"1,2.5", std::nullopt}, {"12 50", std::nullopt},
        {"€ 12,50", std::nullopt}, {"12,50 € €", std::nullopt}, {"１２", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlAusBetragsText(f.text), f.zahl) << f.text.toStdString();
    // The comparison is exact, with no tolerance, so writing and reading an amount may not shift
    // it by even one bit.
    for (double wert : {0.0, 12.5, -3.0, 1234567.89, 0.05})
        EXPECT_EQ(ZahlAusBetragsText(BetragAlsText(wert)), wert) << wert;
}

TEST(Zahlen, ZahlTexteMitFesterBreite)
{
    // Zeros are put in front of the finished text, the minus sign included, which gives "00-5". A
    // text longer than the width is kept whole.
    EXPECT_EQ(ZahlMitFuehrendenNullen(-5, 4), "00-5");
    EXPECT_EQ(ZahlMitFuehrendenNullen(7, 2), "07");
    EXPECT_EQ(ZahlMitFuehrendenNullen(123, 2), "123");

    struct Fall {
        double wert;
        int breite;
        QString text;
    };
    // Whole numbers get three blanks where ",50" would stand, so the units line up in a column: "
    // 5   " above "    5,50". 0.004 is rounded to 0 first and then shown as whole. Too small a
    // width cuts nothing.
    const Fall faelle[] = {
        {5, 8, "    5   "}, {5.5, 8, "    5,50"}, {1.005, 0, "1,01"}, {-2, 0, "-2   "}, {1234.5, 3, "1234,50"},
        {0.004, 6, "  0   "},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlTextRechtsbuendig(f.wert, f.breite), f.text) << f.wert;
}

TEST(Zahlen, RundungsRegeln)
{
    struct Fall {
        double wert, erwartet;
    };
    // Exact halves go to the even digit, as with 0.125 and 0.375. 2.675 and 0.135 are no exact
    // halves in binary: the first is stored slightly below and goes down, the second slightly
    // above and goes up.
    const Fall hundertstel[] = {
        {0.125, 0.12}, {0.375, 0.38}, {0.135, 0.14}, {-0.125, -0.12}, {2.675, 2.67},
        {1.005, 1.0},  {0.5, 0.5},    {10, 10},      {19.99 * 3, 59.97},
    };
    for (const auto& f : hundertstel)
        EXPECT_DOUBLE_EQ(AufHundertstelRunden(f.wert), f.erwartet) << f.wert;
    EXPECT_DOUBLE_EQ(AufZehnStellenRunden(1.0 / 3), 0.3333333333);
    EXPECT_DOUBLE_EQ(GeradeRunden(2.5, 0), 2);
    // Halves go away from zero here, for negative values too, whereas GeradeRunden takes 2.5 to
    // the even 2.
    EXPECT_DOUBLE_EQ(KaufmaennischRunden(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(KaufmaennischRunden(-2.5, 0), -3);
    // Halves go up in this text form, so 0.025 gives "0,03". The next lines check that a tiny
    // negative value shows no minus sign and that a carry runs through to the whole number.
    EXPECT_EQ(FestkommaText(0.025, 2), "0,03");
    EXPECT_EQ(FestkommaText(-0.001, 2), "0,00");
    EXPECT_EQ(FestkommaText(9.995, 2), "10,00");
}

TEST(Zahlen, ProzessFormatAllgemeineForm)
{
    struct Fall {
        double wert;
        QString text;
    };
    // At most 15 significant digits are written, which hides the binary residue of 0.1 + 0.2. The
    // exponent form starts below 0.0001 and at 1e15, without a plus sign or filling zeros.
    const Fall faelle[] = {
        {1.5, "1,5"},   {-2.25, "-2,25"},   {0.1 + 0.2, "0,3"},  {1.0 / 3, "0,333333333333333"},
        {0.0001, "0,0001"}, {0.00001, "1E-5"}, {1e15, "1E15"},   {999999999999999.0, "999999999999999"},
        {1.5e-7, "1,5E-7"}, {0, "0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ProzessFloatZuText(f.wert), f.text) << f.wert;

    EXPECT_DOUBLE_EQ(ProzessTextZuFloat(" 1,5 "), 1.5);
    EXPECT_DOUBLE_EQ(ProzessTextZuFloat(",5"), 0.5);
    EXPECT_DOUBLE_EQ(ProzessTextZuFloat("1,5E3"), 1500);
    // This reading is strict: "." is refused under the German format, and an empty text or a lone
    // "-" is an error, where TextZuFloat returns 0.
    for (const QString& text : {QStringLiteral("1.5"), QStringLiteral(""), QStringLiteral("-"), QStringLiteral("1,5,"),
                               QStringLiteral("1e")})
        EXPECT_THROW(ProzessTextZuFloat(text), KonvertierungsFehler) << text.toStdString();
}

TEST(Zahlen, ProzessFormatLaesstSichUmschalten)
{
    // The process format is global, so the old one is kept here and put back below; otherwise
    // later tests would write numbers in the wrong form.
    const TFormatEinstellungen vorher = Programm().Formate.ProzessFormat;
    ProzessFormatSetzen(FormatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(ProzessFloatZuText(2.5), "2.5");
    EXPECT_EQ(VariantText(QVariant(2.5)), "2.5");
    EXPECT_DOUBLE_EQ(TextZuFloat("2,5"), 2.5); // typed amounts still take "," and "."
    // The day names start with Sunday at index 1, while Qt counts from Monday as 1 to Sunday as 7,
    // hence dayName(7).
    EXPECT_EQ(Programm().Formate.ProzessFormat.KurzeTagNamen[1], QLocale(QLocale::English).dayName(7, QLocale::ShortFormat));
    ProzessFormatSetzen(DeutschesFormat());
    EXPECT_EQ(ProzessFloatZuText(2.5), "2,5");
    EXPECT_EQ(Programm().Formate.ProzessFormat.KurzeTagNamen[1], "So");
    ProzessFormatSetzen(vorher);

    DeutscheFormateSetzen();
    EXPECT_EQ(Programm().Formate.FormatDE.Dezimaltrenner, QLatin1Char(','));
    EXPECT_EQ(Programm().Formate.FremderDezimaltrenner, QLatin1Char('.'));
    EXPECT_EQ(Programm().Formate.FormatDE.Waehrung, "€");
}

TEST(Zahlen, VariantWerteLesen)
{
    // The start values differ from the results expected first, so the checks notice a reader that
    // leaves its output untouched.
    double f = -1;
    int i = -5;
    QString t = "alt";
    EXPECT_FALSE(VarFloatHolen(QVariant(), f));
    EXPECT_EQ(f, 0);
    EXPECT_TRUE(VarFloatHolen(QVariant(QStringLiteral("2,5")), f));
    EXPECT_EQ(f, 2.5);
    EXPECT_TRUE(VarIntegerHolen(QVariant(QStringLiteral("12")), i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(VarIDHolen(QVariant(), i));
    // An empty variant sets an ID to -1 and not to 0, because 0 is an ID that can really occur, as
    // the next call shows.
    EXPECT_EQ(i, -1);
    EXPECT_TRUE(VarIDHolen(QVariant(0), i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(VarTextHolen(QVariant(2.5), t));
    EXPECT_EQ(t, "2,5");
    EXPECT_FALSE(VarTextHolen(QVariant(QString()), t));
    EXPECT_EQ(t, "");
    EXPECT_EQ(VarAlsInteger(QVariant(2.5)), 2);
    EXPECT_EQ(VarAlsInteger(QVariant(3.5)), 4);
    EXPECT_EQ(VarAlsInteger(QVariant()), 0);
    // VariantZuFloat quietly turns an unreadable text into 0, whereas VarAlsInteger raises an
    // error for the same text below.
    EXPECT_EQ(VariantZuFloat(QVariant(QStringLiteral("abc"))), 0);
    EXPECT_EQ(VariantZuFloat(QVariant(7)), 7);
    EXPECT_THROW(VarAlsInteger(QVariant(QStringLiteral("abc"))), KonvertierungsFehler);

    // SQL needs a point as decimal separator, whatever the process format shows, so the text "1,5"
    // is rewritten too.
    EXPECT_EQ(VariantAlsSQLZahl(QVariant(2.5)), "2.5");
    EXPECT_EQ(VariantAlsSQLZahl(QVariant(QStringLiteral("1,5"))), "1.5");
    EXPECT_EQ(VariantAlsSQLZahl(QVariant(3)), "3");

    EXPECT_EQ(WertBegrenzen(QVariant(), 1, 10).toInt(), 1);
    EXPECT_EQ(WertBegrenzen(15, 1, 10).toInt(), 10);
    EXPECT_EQ(WertBegrenzen(5, 1, 10).toInt(), 5);
    // An empty value counts as 0 before the limits apply: between -1 and 10 it stays 0, while a
    // lower limit of 1 lifts it to 1 above.
    EXPECT_EQ(WertBegrenzen(QVariant(), -1, 10).toInt(), 0);
}

TEST(Zahlen, GroesseAlsText)
{
    // The unit is chosen from the byte count before rounding. 1048575 is one byte short of a
    // megabyte, so it stays in KB and rounds to "1024,00 KB". A negative size is reported as
    // unknown, with its number.
    const std::pair<qint64, const char*> Faelle[] = {
        {-1, "Unbekannt (-1)"},          {0, "0 Byte"},
        {1023, "1023 Byte"},             {1024, "1,00 KB"},
        {1536, "1,50 KB"},               {1048575, "1024,00 KB"},
        {1048576, "1,00 MB"},            {1073741824, "1,00 GB"},
        {1099511627775, "1024,00 GB"},   {1099511627776, "1,00 TB"},
    };
    for (const auto& [Groesse, Erwartet] : Faelle) {
        QString Text;
        GroesseAlsText(Groesse, Text);
        EXPECT_EQ(Text.toStdString(), std::string(Erwartet)) << Groesse;
    }
}
