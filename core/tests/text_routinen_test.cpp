// Plain text routines, the repair of imported texts and the letter-shift scrambler.
#include "core/TextReparatur.h"
#include "core/TextRoutinen.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace korv;

TEST(TextRoutinen, ErsetzenZaehlenUndEntfernen)
{
    // With nummer set, each replacement is preceded by its running number in brackets and two
    // blanks. Without exakt the search ignores case, umlauts included.
    struct Fall {
        QString text, such, ersatz;
        bool nummer, exakt;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"aXa", "a", "aa", false, false, "aaXaa"}, // no endless growth
        {"abAB", "ab", "-", false, false, "--"},
        {"abAB", "ab", "-", false, true, "-AB"},
        {"a-a", "a", "x", true, false, "(1)  x-(2)  x"},
        {"abc", "", "x", false, false, "abc"},
        {"Köln KÖLN", "ö", "oe", false, false, "Koeln KoeLN"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TextErsetzen(f.text, f.such, f.ersatz, f.nummer, f.exakt), f.erwartet) << f.text.toStdString();

    EXPECT_EQ(AnzahlVorkommen("aabb", "ab"), 2); // the removal brings a second one together
    EXPECT_EQ(AnzahlVorkommen("xxx", "x"), 3);
    // An empty search text occurs zero times; the removal below likewise leaves the text alone for
    // it.
    EXPECT_EQ(AnzahlVorkommen("abc", ""), 0);
    QString t = "aabb";
    // Removal repeats until no match is left: "aabb" becomes "ab" and then the empty text.
    TeiltextEntfernen(t, "ab");
    EXPECT_EQ(t, "");
    t = "abc";
    TeiltextEntfernen(t, "");
    EXPECT_EQ(t, "abc");
    // Only blanks go, inside the text as well as at its ends; the tab stays.
    t = " a\tb c ";
    LeerzeichenEntfernen(t);
    EXPECT_EQ(t, "a\tbc");
}

TEST(TextRoutinen, ErsterBuchstabeGross)
{
    // With praefix set, a leading "von" or "zur" keeps its small letter, but only as a word of its
    // own: "vonhinten" still becomes "Vonhinten". "ß" stays, as its full upper case would be two
    // letters.
    struct Fall {
        QString text;
        bool praefix;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"von hinten", true, "von hinten"}, {"von hinten", false, "Von hinten"},
        {"Vom Ufer", true, "Vom Ufer"},     {"vonhinten", true, "Vonhinten"},
        {"äpfel", false, "Äpfel"},          {"", false, ""},
        {"ßx", false, "ßx"},                {"zur Post", true, "zur Post"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ErsterBuchstabeGross(f.text, f.praefix), f.erwartet) << f.text.toStdString();

}

TEST(TextRoutinen, TeilenAnTrennern)
{
    QString vor, nach;
    EXPECT_TRUE(TextTeilen("a=b=c", "=", vor, nach));
    EXPECT_EQ(vor, "a");
    EXPECT_EQ(nach, "b=c");
    // Without a separator the whole text goes to the first part with its blanks, and the second
    // part is cleared, so no "b=c" is left over from the call before.
    EXPECT_FALSE(TextTeilen(" abc ", "=", vor, nach));
    EXPECT_EQ(vor, " abc ");
    EXPECT_EQ(nach, "");
    EXPECT_FALSE(TextTeilen("", "=", vor, nach));
    EXPECT_EQ(vor, "");
    // A text cut into itself, piece by piece, as a list of fields is read.
    QString rest = "a;b;c", stueck;
    // The source is also one of the targets, so the function must not lose the source by writing a
    // part too early. The next call does the same with the first part.
    EXPECT_TRUE(TextTeilen(rest, ";", stueck, rest));
    EXPECT_EQ(stueck, "a");
    EXPECT_EQ(rest, "b;c");
    EXPECT_FALSE(TextTeilen(rest = "c", ";", rest, stueck));
    EXPECT_EQ(rest, "c");

    QString a, b, c;
    // Only the first two separators cut, and the third part keeps any further ones. One separator
    // is enough for true; with none the text is trimmed, unlike in TextTeilen.
    EXPECT_TRUE(TextDreiteilen("x - y - z - w", " - ", a, b, c));
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"x", "y", "z - w"}));
    EXPECT_TRUE(TextDreiteilen("x - y", " - ", a, b, c));
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"x", "y", ""}));
    EXPECT_FALSE(TextDreiteilen(" x ", "-", a, b, c));
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"x", "", ""}));
    EXPECT_FALSE(TextDreiteilen("", "-", a, b, c));
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"", "", ""}));
    c = "x - y - z";
    EXPECT_TRUE(TextDreiteilen(c, " - ", a, b, c));
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"x", "y", "z"}));

    // The separator is the first argument here, and the result begins with the separator's last
    // character. Without a match the whole text comes back.
    EXPECT_EQ(TextNachTrenner("ab", "xxabyy"), "byy");
    EXPECT_EQ(TextNachTrenner(":", "ab:cd"), ":cd");
    EXPECT_EQ(TextNachTrenner("q", "abc"), "abc");

    EXPECT_EQ(TextNachLetztemTrenner("a/b/c", "/"), "c");
    EXPECT_EQ(TextNachLetztemTrenner("abc", "/"), "abc");
    // The result is "a", although the rightmost "aa" starts at index 1 and has nothing behind it.
    EXPECT_EQ(TextNachLetztemTrenner("aaa", "aa"), "a");
}

TEST(TextRoutinen, TokensAbschneiden)
{
    QString text = "a;b;c", token;
    TokenAbschneiden(text, ";", token);
    EXPECT_EQ(token, "a");
    EXPECT_EQ(text, "b;c");
    text = "  abc ";
    TokenAbschneiden(text, ";", token);
    EXPECT_EQ(token, "abc");
    EXPECT_EQ(text, "");
    // A text of blanks gives an empty token and keeps its blanks, so a caller cutting piece by
    // piece cannot rely on the text becoming empty.
    text = "   ";
    TokenAbschneiden(text, ";", token);
    EXPECT_EQ(token, "");
    EXPECT_EQ(text, "   ");

    QString ende;
    text = "a/b/c";
    LetztesTokenAbschneiden(text, "/", ende);
    EXPECT_EQ(text, "a/b");
    EXPECT_EQ(ende, "c");
    // Without a separator the text stays and the token is empty, the reverse of TokenAbschneiden,
    // which moves everything into the token.
    text = "abc";
    LetztesTokenAbschneiden(text, "/", ende);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(ende, "");
}

TEST(TextRoutinen, EndzeichenAuffuellenUndPositionen)
{
    EXPECT_EQ(EndzeichenEntfernen(" a, ", ","), "a");
    EXPECT_EQ(EndzeichenEntfernen(" a ", ","), "a");
    // An end mark of two characters returns the text untouched, not even trimmed.
    EXPECT_EQ(EndzeichenEntfernen(" a, ", ",,"), " a, ");

    // The text is trimmed before it is filled, so "ab" gets three blanks to reach five. Longer
    // texts are not cut, and filling stops at 200 characters.
    EXPECT_EQ(TextAufLaengeAuffuellen(" ab ", 5, true), "   ab");
    EXPECT_EQ(TextAufLaengeAuffuellen(" ab ", 5, false), "ab   ");
    EXPECT_EQ(TextAufLaengeAuffuellen("abcdef", 3, false), "abcdef");
    EXPECT_EQ(TextAufLaengeAuffuellen("x", 300, false).size(), 200);

    // Positions count from 1, with -1 for no match; "ä" does not count as a letter here.
    EXPECT_EQ(ErsterBuchstabePosition("12ab"), 3);
    EXPECT_EQ(ErsterBuchstabePosition("12ä"), -1);
    EXPECT_EQ(ErsteZifferPosition("ab1"), 3);
    EXPECT_EQ(ErsteZifferPosition(""), -1);

    // Font metrics need a QGuiApplication, so the test program has to create one. Widths depend on
    // the font, hence the checks of beginning, end and least width instead of exact texts.
    const QFontMetrics metrik{QFont()};
    EXPECT_EQ(TextAufBreiteAuffuellen("ab", "abcdefgh", "", metrik, false, false), "ab");
    if (metrik.horizontalAdvance("abcdefgh") > metrik.horizontalAdvance("ab")) {
        const QString hinten = TextAufBreiteAuffuellen(" ab ", "abcdefghijk", ".", metrik, false, false);
        EXPECT_TRUE(hinten.startsWith("ab."));
        EXPECT_GE(metrik.horizontalAdvance(hinten), metrik.horizontalAdvance("abcdefghijk"));
        // With both flags set the filler stands in front and the text gets a blank on either side.
        const QString vorne = TextAufBreiteAuffuellen("ab", "abcdefghijk", ".", metrik, true, true);
        EXPECT_TRUE(vorne.endsWith(". ab "));
    }
}

TEST(TextRoutinen, ErlaubteZeichenUndUmlautReparatur)
{
    // The flag lets umlauts through; blanks are dropped either way.
    EXPECT_EQ(ErlaubteZeichenFiltern("Jörg Müller-1/x\\y.z", false), "JrgMller-1/x\\yz");
    EXPECT_EQ(ErlaubteZeichenFiltern("Jörg Müller", true), "JörgMüller");

    struct Fall {
        QString ein, aus;
    };
    // "ö" is the bytes C3 B6 in UTF-8, which Windows-1252 shows as "Ã¶"; turning the text back
    // into bytes and reading them as UTF-8 restores it. A correct "ö" beside it is the single byte
    // F6, which makes the whole invalid, so there only the pair is replaced.
    const Fall faelle[] = {
        {"K\\u00f6ln &amp; Bonn", "Köln & Bonn"},   // the whole entity becomes "&"
        {"KÃ¶ln", "Köln"},                          // UTF-8 read as Windows-1252 is decoded again
        {"StraÃŸe", "Straße"},
        {"Köln und KÃ¶ln", "Köln und Köln"},         // not valid UTF-8 as a whole: pair replaced
        {"ł und Ã¼", "ł und ü"},                     // a character outside the code page
        {"\\U00FC \\u00DF", "ü ß"},                   // case-free
        {"&AMP; &amp;amp;", "& &amp;"},              // replaced once, not twice
        {"Müller & Söhne", "Müller & Söhne"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(UmlauteKorrigieren(f.ein), f.aus) << f.ein.toStdString();
}

TEST(TextRoutinen, BuchstabenVerschiebenHinUndZurueck)
{
    EXPECT_EQ(BuchstabenVerschieben("Abc", false, 1), "Def");
    EXPECT_EQ(BuchstabenVerschieben("xyz", false, 1), "{|}"); // no wrap-around
    EXPECT_EQ(BuchstabenVerschieben("", false, 1), "");
    // None of these texts holds a character that is itself the target of a shifted letter, which
    // the way back needs. "Zz Yy" checks that the targets beyond "Z" and "z" return too.
    for (const QString& text : {QStringLiteral("Passwort123"), QStringLiteral("Jörg ÄÖÜ ß!"),
                               QStringLiteral("Zz Yy")}) {
        const QString verschoben = BuchstabenVerschieben(text, false, 1);
        EXPECT_NE(verschoben, text);
        EXPECT_EQ(BuchstabenVerschieben(verschoben, true, 1), text);
        // Here the last argument switches the shift off: 0 leaves the text alone going forward, 2
        // going back.
        EXPECT_EQ(BuchstabenVerschieben(text, false, 0), text);
        EXPECT_EQ(BuchstabenVerschieben(text, true, 2), text);
    }
    // The targets of the last letters come back as letters.
    EXPECT_EQ(BuchstabenVerschieben(BuchstabenVerschieben("a{", false, 1), true, 1), "ax");
}
