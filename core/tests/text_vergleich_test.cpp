// Comparisons and empty tests of texts and variants.
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/WertFehler.h"

#include <gtest/gtest.h>

using namespace korv;

// Trimming takes blanks and control characters off both ends and then compares without regard to
// case, umlauts included: "  Räder " equals "RÄDER". Blanks inside the text still count, so "ab"
// and "a b" differ.
TEST(TextVergleich, TextGleichTrimmtNurBisLeerzeichenUndVergleichtOhneGrossschreibung)
{
    struct Fall {
        QString a, b;
        bool gleich;
    };
    const Fall faelle[] = {
        {"  Räder ", "RÄDER", true},
        {"", "   ", true},
        {"\t Kunde\r\n", "kunde", true},
        {"Äpfel", "äpfel", true},
        {"ab", "a b", false},
        {QStringLiteral("\u00a0x"), "x", false}, // a non-breaking blank lies above U+0020
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TextGleich(f.a, f.b), f.gleich) << f.a.toStdString() << " / " << f.b.toStdString();
        // TextUngleich is held to the exact negation of TextGleich for each row, so a change to
        // one needs the same change in the other.
        EXPECT_EQ(TextUngleich(f.a, f.b), !f.gleich);
    }
    // Two blank texts are equal for TextGleich, as the second row shows, but here they must not
    // match, since neither has content.
    EXPECT_FALSE(TextGleichUndNichtLeer(" ", ""));
    EXPECT_TRUE(TextGleichUndNichtLeer(" a", "A "));
    EXPECT_TRUE(TextLeer(" \t\r\n"));
    EXPECT_FALSE(TextLeer(QStringLiteral("\u00a0")));
    EXPECT_TRUE(TextNichtLeer("x"));
    // Control characters such as U+0001 and U+001F go the same way as blanks at both ends, while
    // the blank between a and b stays.
    EXPECT_EQ(TextTrimmen(QStringLiteral("\x01 a b\x1f")), "a b");
}

TEST(TextVergleich, TextEnthaeltUndBezeichner)
{
    // The first argument is the text looked for, the second the text searched. A third argument of
    // true makes the search respect case, so "räd" is then no longer found.
    EXPECT_TRUE(TextEnthaelt("räd", "FAHRRÄDER"));
    EXPECT_FALSE(TextEnthaelt("räd", "FAHRRÄDER", true));
    EXPECT_TRUE(TextEnthaelt("RÄD", "FAHRRÄDER", true));
    // An empty search text is never found, unlike with QString::contains, which reports true for
    // it.
    EXPECT_FALSE(TextEnthaelt("", "abc"));
    // The empty text passes as an identifier, so a caller that needs a name has to test for
    // emptiness as well.
    EXPECT_TRUE(IstBezeichner(""));
    EXPECT_TRUE(IstBezeichner("Feld_1"));
    EXPECT_FALSE(IstBezeichner("Feld-1"));
    EXPECT_FALSE(IstBezeichner("Größe"));
    EXPECT_FALSE(IstBezeichner("a b"));
}

// The list is matched as text at its head, inside and at its tail and is not split into entries.
// That is why "E" matches "B, CE", whereas "C1" finds no place in "B, C1E".
TEST(TextVergleich, EigenschaftenPassen)
{
    struct Fall {
        QString eigenschaft, liste;
        bool passt;
    };
    // Case is ignored for "b" against the list "B", but not for an entry in the middle. An empty
    // property and a blank list match nothing.
    const Fall faelle[] = {
        {"B", "B, C", true},    // head followed by a comma
        {"B", "BE, C", false},
        {"E", "B, CE", true},   // the tail test does not look in front of the tail
        {"C1", "B, C1E", false},
        {"C", "B, C, D", true}, // ", C," inside
        {"c", "B, C, D", false}, // the inner search keeps case
        {"b", "B", true},
        {"", "B", false},
        {"B", "  ", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EigenschaftenPassen(f.eigenschaft, f.liste), f.passt)
            << f.eigenschaft.toStdString() << " in " << f.liste.toStdString();
}

TEST(TextVergleich, VariantLeerUndVariantGleich)
{
    EXPECT_TRUE(VariantLeer(QVariant()));
    EXPECT_TRUE(VariantLeer(QVariant::fromValue(nullptr)));
    EXPECT_TRUE(VariantLeer(QVariant(QString())));
    EXPECT_FALSE(VariantLeer(QVariant(QStringLiteral("  ")))); // a text of blanks is a value
    // Zero is a value for VariantLeer; VariantLeerOderNull, tested below, is the one that treats
    // it as empty.
    EXPECT_FALSE(VariantLeer(QVariant(0)));
    EXPECT_FALSE(VariantLeer(QVariant(0.0)));

    struct Fall {
        QVariant a, b;
        bool gleich;
    };
    // An empty variant equals an empty text, but 0 does not. A number matches a text that stands
    // for it, with "," as decimal separator (2.5 and "2,5"), and two texts compare trimmed and
    // without case.
    const Fall faelle[] = {
        {QVariant(), QVariant(QString()), true},
        {QVariant(0), QVariant(QString()), false},
        {QVariant(5), QVariant(QStringLiteral("5")), true},
        {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("ABC ")), true},
        {QVariant(2.5), QVariant(QStringLiteral("2,5")), true},
        {QVariant(1), QVariant(2), false},
        {QVariant(), QVariant(), true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(VariantGleich(f.a, f.b), f.gleich) << f.a.toString().toStdString() << " / "
                                                      << f.b.toString().toStdString();
        EXPECT_EQ(VariantUngleich(f.a, f.b), !f.gleich);
    }
}

TEST(TextVergleich, VariantLeerOderNullMeldetTexteDieKeineZahlSind)
{
    // Zero counts in either form, as a number or as the text "0,0". There is no tolerance: 0.01 is
    // already a value.
    EXPECT_TRUE(VariantLeerOderNull(QVariant()));
    EXPECT_TRUE(VariantLeerOderNull(QVariant(0)));
    EXPECT_TRUE(VariantLeerOderNull(QVariant(QStringLiteral("0,0"))));
    EXPECT_FALSE(VariantLeerOderNull(QVariant(0.01)));
    // The catch block is needed to look into the message, which EXPECT_THROW would not hand over.
    // FAIL() ends the test if nothing is thrown.
    try {
        VariantLeerOderNull(QVariant(QStringLiteral("abc")));
        FAIL() << "no error for a text that is no number";
    } catch (const KonvertierungsFehler& f) {
        EXPECT_TRUE(f.meldung().contains("abc"));
        EXPECT_TRUE(f.meldung().contains("keine gültige Zahl"));
    }
}
