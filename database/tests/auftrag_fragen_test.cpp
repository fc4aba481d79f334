// The checklist of a job's questions: which questions of the catalogue items apply to the
// bicycle's construction types, the other works and the material, each text listed once; and on
// a real database what the checklist of a document is collected from.
#include "database/business/Auftragsfragen.h"
#include "database/queries/AuftragsmaterialAbfragen.h"
#include "database/tests/suite_datenbank.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Checks the choice of questions first on plain values and then on rows read from a database. A
// catalogue question carries up to five conditions, and the tests show how they combine:
// construction types look at both fields, whereas works and material are judged by the last entry.
// The database part reads works, material, construction types and catalogue of a document into one
// input and hands it to the same function, so the order in which lines are read decides the
// result.
TEST(AuftragFragen, WelcheFragenGelten)
{
    // The texts after the question are, in order: must be in the other work, must not be in it,
    // must be in the construction type, must not be in it, must not be in the material. An empty
    // one sets no condition, so "Ventil?" always applies to its work.
    const TKatalogFrage Schlauch{u"Ventil?"_s};
    const TKatalogFrage NurEBike{u"Akku geladen?"_s, {}, {}, u"E-Bike"_s};
    const TKatalogFrage NichtKinder{u"Rahmenhöhe?"_s, {}, {}, {}, u"kinder"_s};
    const TKatalogFrage MitBremse{u"Beläge mitbestellen?"_s, u"Bremse"_s};
    const TKatalogFrage OhneInspektion{u"Licht prüfen?"_s, {}, u"Inspektion"_s};
    const TKatalogFrage OhneKette{u"Kette bestellen?"_s, {}, {}, {}, {}, u"kette"_s};
    const QHash<QString, QList<TKatalogFrage>> Katalog{
        {u"Schlauch wechseln"_s, {Schlauch, NurEBike, NichtKinder, MitBremse, OhneInspektion, OhneKette}},
        // A second work with a question of the same text.
        {u"Reifen wechseln"_s, {Schlauch}},
    };
    struct Fall {
        const char* Was;
        QStringList Arbeiten, Material;
        QString Bauart1, Bauart2;
        QStringList Erwartet;
    };
    // With a single work there is no other one to compare, so both "Bremse" and "Inspektion"
    // conditions are passed over. With "Inspektion groß" as the last other work, "Beläge
    // mitbestellen?" lacks its text and "Licht prüfen?" meets its forbidden one, so both drop out;
    // "Bremse hinten" behind it brings both back. The same holds for material: "Kette 9-fach"
    // suppresses its question as the last line, but not when "Ventilkappe" follows.
    const Fall Faelle[] = {
        {"eine Arbeit: die Werke-Texte zählen nicht", {u"Schlauch wechseln"_s}, {}, u"Trekking"_s, {},
         {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Beläge mitbestellen?"_s, u"Licht prüfen?"_s, u"Kette bestellen?"_s}},
        {"Bauart im zweiten Feld, ohne Rücksicht auf Groß und klein", {u"Schlauch wechseln"_s}, {}, u"Trekking"_s,
         u"e-bike Kinder"_s, {u"Ventil?"_s, u"Akku geladen?"_s, u"Beläge mitbestellen?"_s, u"Licht prüfen?"_s,
                              u"Kette bestellen?"_s}},
        {"die andere Arbeit entscheidet", {u"Schlauch wechseln"_s, u"Inspektion groß"_s}, {}, {}, {},
         {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Kette bestellen?"_s}},
        {"die letzte andere Arbeit entscheidet", {u"Schlauch wechseln"_s, u"Inspektion groß"_s, u"Bremse hinten"_s},
         {}, {}, {}, {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Beläge mitbestellen?"_s, u"Licht prüfen?"_s, u"Kette bestellen?"_s}},
        {"die Arbeit selbst zählt nicht als andere", {u"Schlauch wechseln"_s, u" schlauch WECHSELN"_s}, {}, {}, {},
         {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Beläge mitbestellen?"_s, u"Licht prüfen?"_s, u"Kette bestellen?"_s}},
        {"das letzte Material entscheidet", {u"Schlauch wechseln"_s}, {u"KETTE 9-fach"_s, u"Ventilkappe"_s}, {}, {},
         {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Beläge mitbestellen?"_s, u"Licht prüfen?"_s, u"Kette bestellen?"_s}},
        {"Material mit dem Text", {u"Schlauch wechseln"_s}, {u"Ventilkappe"_s, u"Kette 9-fach"_s}, {}, {},
         {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Beläge mitbestellen?"_s, u"Licht prüfen?"_s}},
        {"ein Text zweier Arbeiten einmal", {u"Reifen wechseln"_s, u"Schlauch wechseln"_s}, {}, {}, {},
         {u"Ventil?"_s, u"Rahmenhöhe?"_s, u"Licht prüfen?"_s, u"Kette bestellen?"_s}},
        {"Arbeit ohne Katalog", {u"Freitext"_s}, {}, {}, {}, {}},
        {"ohne Arbeiten keine Liste, auch bei passendem Material", {}, {u"Schlauch"_s}, {}, {}, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Was);
        EXPECT_EQ(FragenUndHinweiseSammeln({f.Arbeiten, f.Material, f.Bauart1, f.Bauart2, Katalog}), f.Erwartet);
    }
}

class AuftragFragenDB : public SuiteDatenbankTest<AuftragFragenDB> {
public:
    static QStringList Tabellen()
    {
        return {u"AUFTRAG"_s, u"AUFTRAGARBEITEN"_s, u"AUFTRAGMATERIAL"_s, u"ANGEBOT"_s, u"ANGEBOTARBEITEN"_s,
                u"ANGEBOTMATERIAL"_s, u"WSAW"_s, u"WSAWFRAGE"_s};
    }
    static QStringList Zeilen()
    {
        return {
            uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Objekt_Bauart1", "WSA_Objekt_Bauart2") VALUES (7, 'Trekking', 'E-Bike'))"_s,
            uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text") VALUES (7, 1, 'Bremse'))"_s,
            uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text") VALUES (7, 2, 'Kette'))"_s,
            uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text") VALUES (7, 3, 'Bremse'))"_s,
            uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1") VALUES (7, 2, 'Belag'))"_s,
            uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1") VALUES (7, 1, 'Kette'))"_s,
            uR"(INSERT INTO ANGEBOT ("ANG_ID") VALUES (7))"_s,
            uR"(INSERT INTO ANGEBOTMATERIAL ("ANGM_AuftragID", "ANGM_Zeile", "ANGM_Text1") VALUES (7, 1, 'Schlauch'))"_s,
            // Two items of the text "Bremse": the first one's questions count.
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text") VALUES (1, 'Bremse'))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text") VALUES (2, 'Bremse'))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text") VALUES (3, 'Kette'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text", "WSAWFR_TextInBauart") VALUES (1, 2, 'Scheibe?', 'E-Bike'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text", "WSAWFR_TextNichtInMaterial") VALUES (1, 1, 'Beläge?', 'Belag'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text") VALUES (2, 1, 'Zweites?'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text", "WSAWFR_TextInArbeiten", "WSAWFR_TextNichtInArbeiten") VALUES (3, 1, 'Ritzel?', 'Brem', 'Rad'))"_s,
        };
    }
};

TEST_F(AuftragFragenDB, DasGelesene)
{
    const TFragenEingabe E = FragenEingabeLesen(TBelegArt::Auftrag, 7);
    EXPECT_EQ(E.Arbeiten, (QStringList{u"Bremse"_s, u"Kette"_s, u"Bremse"_s}));
    EXPECT_EQ(E.Material, (QStringList{u"Kette"_s, u"Belag"_s}));
    EXPECT_EQ(E.Bauart1, u"Trekking"_s);
    EXPECT_EQ(E.Bauart2, u"E-Bike"_s);
    // Two entries for three catalogue items: the two named "Bremse" share one key, and "Zweites?"
    // of the second must not show up in the list below.
    ASSERT_EQ(E.Fragen.size(), 2);
    QStringList Bremse;
    for (const TKatalogFrage& q : E.Fragen.value(u"Bremse"_s))
        Bremse << q.Text + u"|"_s + q.TextInBauart + u"|"_s + q.TextNichtInMaterial;
    EXPECT_EQ(Bremse, (QStringList{u"Beläge?||Belag"_s, u"Scheibe?|E-Bike|"_s}));
    // Stops the test before first() is called on a list that may be empty.
    ASSERT_EQ(E.Fragen.value(u"Kette"_s).size(), 1);
    const TKatalogFrage k = E.Fragen.value(u"Kette"_s).first();
    EXPECT_EQ(k.TextInArbeiten, u"Brem"_s);
    EXPECT_EQ(k.TextNichtInArbeiten, u"Rad"_s);
    // "Beläge?" is left out: the last material line holds its text.
    EXPECT_EQ(FragenUndHinweiseSammeln(E), (QStringList{u"Scheibe?"_s, u"Ritzel?"_s}));

    // A quote without labour lines reads nothing further.
    const TFragenEingabe A = FragenEingabeLesen(TBelegArt::Angebot, 7);
    // Quote 7 does have a material line, "Schlauch", yet the list stays empty: without works there
    // are no questions, so the material is not read.
    EXPECT_TRUE(A.Arbeiten.isEmpty());
    EXPECT_TRUE(A.Material.isEmpty());
    EXPECT_TRUE(FragenUndHinweiseSammeln(A).isEmpty());
}

} // namespace
} // namespace korv::test
