// Texts of string lists: items, joining, splitting and common items.
#include "core/TextListen.h"

#include <gtest/gtest.h>

using namespace korv;

TEST(TextListen, TextInListeZerlegen)
{
    struct Fall {
        QString text, trenner;
        bool ergebnis;
        QStringList liste;
    };
    const Fall faelle[] = {
        // only four parts are kept, the first untrimmed, two separators in a row add an empty item
        {"a , b,,c, d, e", ",", true, {"a ", "b", "", "c"}},
        {"a,b,", ",", true, {"a", "b"}},           // a trailing separator adds no empty item
        {"Name - Ort", " - ", true, {"Name ", "Ort"}}, // the separator is trimmed
        {"einzeln", ";", true, {"einzeln"}},
        {"  ", ",", false, {}},
        {"a,b", "  ", false, {}},
    };
    for (const auto& f : faelle) {
        QStringList liste{"alt"};
        EXPECT_EQ(TextInListeZerlegen(f.text, f.trenner, liste), f.ergebnis) << f.text.toStdString();
        EXPECT_EQ(liste, f.liste) << f.text.toStdString();
    }
}

TEST(TextListen, ListenVergleicheFolgenDerGrossschreibungsregelDerListe)
{
    EXPECT_TRUE(StringListenGleich({"a", "B"}, {"A", "b"}));
    EXPECT_FALSE(StringListenGleich({"a", "b"}, {"b", "a"}));
    EXPECT_FALSE(StringListenGleich({"a", "a"}, {"a", "a"})); // the second "a" is found at index 0
    EXPECT_FALSE(StringListenGleich({"a"}, {"a", "b"}));
    EXPECT_TRUE(StringListenGleich({}, {}));

    EXPECT_TRUE(GemeinsamerEintragVorhanden({"a", "b"}, {"a"})); // the match at index 0 counts
    EXPECT_TRUE(GemeinsamerEintragVorhanden({"x", "B"}, {"b"}));
    EXPECT_FALSE(GemeinsamerEintragVorhanden({"x"}, {}));
    EXPECT_FALSE(GemeinsamerEintragVorhanden({"x"}, {"y"}));

    EXPECT_EQ(LetzterIndexAuchInListe({"a", "b", "c"}, {"C", "a"}, true), 2);
    EXPECT_EQ(LetzterIndexAuchInListe({"a", " b "}, {"B"}, false), 1); // TextGleich trims
    EXPECT_EQ(LetzterIndexAuchInListe({"a", " b "}, {"B"}, true), -1);
    EXPECT_EQ(LetzterIndexAuchInListe({}, {"a"}, true), -1);
    EXPECT_EQ(LetzterIndexAuchInListe({"a"}, {}, false), -1);
}

TEST(TextListen, EintraegeUndVerbundeneTexte)
{
    const QStringList liste{"Name", "Ort"};
    EXPECT_EQ(StringListEintrag(liste, -1), "Name|Ort|");
    EXPECT_EQ(StringListEintrag(liste, 1), "Ort");
    EXPECT_EQ(StringListEintrag(liste, 2), "");
    EXPECT_EQ(StringListEintrag({}, 0), "");
    EXPECT_EQ(StringListZuKommaText(liste, "\""), "\"Name\",\"Ort\"");
    EXPECT_EQ(StringListZuKommaText({}, "\""), "");
    EXPECT_EQ(StringListVerbinden(liste, "; "), "Name; Ort");
    EXPECT_EQ(TexteVerbinden({"a"}, ","), "a");
    EXPECT_TRUE(TextInListe("Ort", liste));
    EXPECT_FALSE(TextInListe("ort", liste));
    EXPECT_TRUE(IntegerInListe(3, {1, 3}));
    EXPECT_FALSE(IntegerInListe(2, {1, 3}));
}
