// The bicycle calculators against the workshop's known figures: speedometer figures from the
// ETRTO sizes, chain links made even, spoke lengths of two wheels, radial lacing and the cases
// in which nothing is computed.
#include "core/Fahrradrechner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

TEST(Fahrradrechner, TachoMasszahl)
{
    struct Fall {
        QString Breite;
        QString Durchmessereintrag;
        TTachoErgebnis Art;
        std::optional<int> Ergebnis;
    };
    const Fall Faelle[] = {
        {u"47"_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Umfang, 2249},
        {u"47"_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Radius, 358},
        {u"47"_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Durchmesser, 716},
        {u"23"_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Umfang, 2099}, // 2098.58
        {u" 23 "_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Umfang, 2099},
        {u"50"_s, u"559 ( 26\" )"_s, TTachoErgebnis::Umfang, 2070},       // 2070.31
        {u"40"_s, u"288 ( 12\" )"_s, TTachoErgebnis::Radius, 184},
        // 507/2 + 25 = 278.5: the half goes to the even neighbour.
        {u"25"_s, u"507 ( 24\" )"_s, TTachoErgebnis::Radius, 278},
        {u"22"_s, u"571 ( 26\" Renn )"_s, TTachoErgebnis::Radius, 308},   // 307.5 -> 308
        {u"2,3"_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Umfang, std::nullopt},
        {u""_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Umfang, std::nullopt},
        {u"abc"_s, u"622 ( 28\"/29\" )"_s, TTachoErgebnis::Radius, std::nullopt},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE((f.Breite + u" / "_s + f.Durchmessereintrag).toStdString());
        const std::optional<int> d = FelgenDurchmesserAusEintrag(f.Durchmessereintrag);
        ASSERT_TRUE(d);
        EXPECT_EQ(TachoMasszahl(f.Breite, *d, f.Art), f.Ergebnis);
    }
    EXPECT_EQ(FelgenDurchmesserAusEintrag(u"12"_s), 12);
    EXPECT_EQ(FelgenDurchmesserAusEintrag(u"x22 (1)"_s), std::nullopt);
}

TEST(Fahrradrechner, KettenGliederUndLaenge)
{
    struct Fall {
        int Strebe, Blatt, Ritzel;
        int Glieder, Mm;
    };
    const Fall Faelle[] = {
        {450, 52, 28, 112, 1422}, // 112.65
        {440, 52, 28, 112, 1422}, // 111.08: odd, one link more
        {420, 42, 11, 94, 1194},  // 94.44
        {0, 0, 0, 2, 25},         // empty edits count as 0
        // 500 mm: 78.5 + 26.5 + 14 + 2 = 121 exactly; the binary fraction of 0.157 must not cut
        // it to 120.
        {500, 53, 28, 122, 1549},
        {1000, 0, 0, 160, 2032},  // 159
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(testing::Message() << f.Strebe << "/" << f.Blatt << "/" << f.Ritzel);
        const int n = KettenGlieder(f.Strebe, f.Blatt, f.Ritzel);
        EXPECT_EQ(n, f.Glieder);
        EXPECT_EQ(n % 2, 0);
        EXPECT_EQ(KettenLaengeMm(n), f.Mm);
    }
}

TEST(Fahrradrechner, Speichenlaengen)
{
    struct Fall {
        double D;
        TNabenMasse Nabe;
        int Speichen, Kreuzungen;
        QString Links, Rechts;
    };
    const Fall Faelle[] = {
        {602, {24, 52, 24, 44, 44, 2.6}, 36, 3, u"290,49"_s, u"290,49"_s},
        {602, {30, 55, 45, 58, 58, 2.6}, 32, 3, u"291,93"_s, u"290,52"_s},
        // Radial: sqrt((301 - 22)² + 26²) - 1.3.
        {602, {24, 52, 24, 44, 44, 2.6}, 36, 0, u"278,91"_s, u"278,91"_s},
        // Only the right flange changed: only the right length moves.
        {602, {30, 55, 45, 58, 45, 2.6}, 32, 3, u"291,93"_s, u"292,51"_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE((f.Links + u" "_s + f.Rechts).toStdString());
        const auto l = Speichenlaengen(f.D, f.Nabe, f.Speichen, f.Kreuzungen);
        ASSERT_TRUE(l);
        EXPECT_EQ(LaengeAlsText(l->Links), f.Links);
        EXPECT_EQ(LaengeAlsText(l->Rechts), f.Rechts);
    }
    const auto radial = Speichenlaengen(602, {24, 52, 24, 44, 44, 2.6}, 36, 0);
    EXPECT_NEAR(radial->Links, std::sqrt(279.0 * 279.0 + 26.0 * 26.0) - 1.3, 1e-9);

    // Any value missing or not above 0: nothing is computed.
    const TNabenMasse gut{24, 52, 24, 44, 44, 2.6};
    EXPECT_FALSE(Speichenlaengen(0, gut, 36, 3));
    EXPECT_FALSE(Speichenlaengen(602, gut, 0, 3));
    for (int i = 0; i < 6; ++i) {
        TNabenMasse n = gut;
        double* Werte[] = {&n.L, &n.FF, &n.R, &n.FL, &n.FR, &n.S};
        *Werte[i] = i % 2 ? 0.0 : -1.0;
        EXPECT_FALSE(Speichenlaengen(602, n, 36, 3)) << i;
        *Werte[i] = std::nan("");
        EXPECT_FALSE(Speichenlaengen(602, n, 36, 3)) << i;
    }
    EXPECT_DOUBLE_EQ(Einbaubreite(gut), 100.0);
}

TEST(Fahrradrechner, NabenEigenschaftenWiderspruch)
{
    using Paar = QPair<QString, QString>;
    struct Fall {
        QStringList Angehakt;
        std::optional<Paar> Widerspruch;
    };
    const Fall Faelle[] = {
        {{u"Vorderrad"_s}, std::nullopt},
        {{u"Vorderrad"_s, u"Dynamonabe"_s, u"Scheibenbremse"_s}, std::nullopt},
        {{u"Hinterrad"_s, u"Kassettennabe"_s, u"RBN"_s}, std::nullopt},
        {{u"Hinterrad"_s, u"Vorderrad"_s}, Paar{u"Vorderrad"_s, u"Hinterrad"_s}},
        {{u"Vorderrad"_s, u"Schraubkranz"_s, u"Kassettennabe"_s}, Paar{u"Vorderrad"_s, u"Kassettennabe"_s}},
        {{u"Vorderrad"_s, u"RBN"_s}, Paar{u"Vorderrad"_s, u"RBN"_s}},
        {{u"Vorderrad"_s, u"Schraubkranz"_s}, Paar{u"Vorderrad"_s, u"Schraubkranz"_s}},
        {{u"vorderrad"_s, u"Hinterrad"_s}, std::nullopt}, // the item texts, as listed
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(NabenEigenschaftenWiderspruch(f.Angehakt), f.Widerspruch) << f.Angehakt.join(u',').toStdString();
}

// Each block lists its values from the last line to the first; an empty block is an empty line.
TEST(Fahrradrechner, KompatibilitaetsText)
{
    EXPECT_EQ(KompatibilitaetsText({u"A"_s, u"B"_s, u"C"_s}, {}, {u"68"_s, u"73"_s}, {u"Zähne 50/34  X"_s}),
              u"Kompatible Ketten\r\nC , B , A\r\n\r\n"
              u"Kompatible Kassetten\r\n\r\n\r\n"
              u"Kompatible Innenlager-Längen\r\n73 , 68\r\n\r\n"
              u"Kompatible Kettenblätter von Kurbelsätzen\r\nZähne 50/34  X\r\n"_s);
}

TEST(Fahrradrechner, LaengeAlsTextRundet)
{
    // A plain cut would show 290,48 for 290.4859.
    EXPECT_EQ(LaengeAlsText(290.48588), u"290,49"_s);
    EXPECT_EQ(LaengeAlsText(290.5), u"290,50"_s);
    EXPECT_EQ(LaengeAlsText(7), u"7,00"_s);
    EXPECT_EQ(LaengeAlsText(0.004), u"0,00"_s);
}

} // namespace
} // namespace korv
