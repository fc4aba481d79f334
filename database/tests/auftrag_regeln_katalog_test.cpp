// The catalogue's values behind the labour page: the construction-type test of additional works,
// the tree cut to the bicycle's construction types, and the tree search with its comparison
// limit; and the rules' decisions on lines that name no catalogue item or carry several.
#include "database/business/Arbeitsregeln.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(AuftragRegelnKatalog, ZusatzArbeitPasstZuBauart)
{
    struct Fall {
        const char *In, *NichtIn, *B1, *B2;
        bool Passt;
    };
    const Fall Faelle[] = {
        {"", "", "", "", true},
        {"rennrad", "", "Rennrad Carbon", "", true},   // without case, contained
        {"Rennrad", "", "City", "RENNRAD", true},      // in the second type
        {"Rennrad", "", "City", "Trekking", false},
        {"Rennrad", "", "", "", false},               // a required word needs a type
        {"", "Tandem", "City", "", true},
        {"", "Tandem", "City", "tandem", false},      // excluded by either type
        {"", "Tandem", "Tandem-Rennrad", "", false},
        {"Rennrad", "Tandem", "Rennrad", "Tandem", false},
        {"Rennrad", "Tandem", "Rennrad", "E-Bike", true},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(ZusatzArbeitPasstZuBauart(QString::fromUtf8(f.In), QString::fromUtf8(f.NichtIn),
                                            QString::fromUtf8(f.B1), QString::fromUtf8(f.B2)),
                  f.Passt)
            << f.In << "/" << f.NichtIn << " in " << f.B1 << "/" << f.B2;
}

// The tree's captions in order, each indented by its level.
QStringList Knoten(const TTextBaum& Baum)
{
    QStringList l;
    for (const TBaumKnoten* k : Baum.AlleKnoten()) {
        int Ebene = 0;
        for (const TBaumKnoten* p = k->Eltern(); p && p->Eltern(); p = p->Eltern())
            ++Ebene;
        l << QString(Ebene, u'.') + k->Text();
    }
    return l;
}

void BaumAufbauen(TTextBaum& Baum)
{
    TBaumKnoten* Schaltung = Baum.Hinzufuegen(u"Schaltung"_s);
    Schaltung->Hinzufuegen(u"Nabenschaltung einstellen"_s);
    TBaumKnoten* Kette = Schaltung->Hinzufuegen(u"Kettenschaltung"_s);
    Kette->Hinzufuegen(u"Schaltwerk einstellen"_s);
    Kette->Hinzufuegen(u"Kette wechseln"_s);
    Baum.Hinzufuegen(u"Motor prüfen"_s);
    Baum.Hinzufuegen(u"Reifen wechseln"_s);
}

TEST(AuftragRegelnKatalog, ArbeitenAnBauartAnpassen)
{
    TArbeitsKatalog K;
    // Shown only for bicycles with a derailleur; hidden for e-bikes; no list: always there.
    K.Hinzufuegen({1, u"Kettenschaltung"_s, {}, {}, {}, {}, {}, u"Kettenschaltung, Rennrad"_s, true});
    K.Hinzufuegen({2, u"Nabenschaltung einstellen"_s, {}, {}, {}, {}, {}, u"Kettenschaltung"_s, false});
    K.Hinzufuegen({3, u"Motor prüfen"_s, {}, {}, {}, {}, {}, u"E-Bike"_s, true});
    K.Hinzufuegen({4, u"Reifen wechseln"_s, 900, {}, {}, {}, {}, {}, true});
    struct Fall {
        const char *B1, *B2, *B3;
        int Entfernt;
        QStringList Bleibt;
    };
    const Fall Faelle[] = {
        // A city bike with hub gears: the derailleur branch goes with its works.
        {"City", "Nabenschaltung", "", 4,
         {u"Schaltung"_s, u".Nabenschaltung einstellen"_s, u"Reifen wechseln"_s}},
        // The hub gears hide only for a derailleur.
        {"Rennrad", "", "", 1,
         {u"Schaltung"_s, u".Nabenschaltung einstellen"_s, u".Kettenschaltung"_s, u"..Schaltwerk einstellen"_s, u"..Kette wechseln"_s,
          u"Reifen wechseln"_s}},
        // The third type counts as well; hiding wins for the hub gears.
        {"", "", "Kettenschaltung", 2,
         {u"Schaltung"_s, u".Kettenschaltung"_s, u"..Schaltwerk einstellen"_s, u"..Kette wechseln"_s,
          u"Reifen wechseln"_s}},
        {"E-Bike", "", "", 3, {u"Schaltung"_s, u".Nabenschaltung einstellen"_s, u"Motor prüfen"_s, u"Reifen wechseln"_s}},
    };
    for (const Fall& f : Faelle) {
        TTextBaum Baum;
        BaumAufbauen(Baum);
        EXPECT_EQ(ArbeitenAnBauartAnpassen(Baum, K, QString::fromUtf8(f.B1), QString::fromUtf8(f.B2),
                                           QString::fromUtf8(f.B3)),
                  f.Entfernt)
            << f.B1;
        EXPECT_EQ(Knoten(Baum), f.Bleibt) << f.B1;
    }
    // One tree cut to each bicycle in turn, twice round: each cut starts from the whole tree,
    // whatever the one before took away.
    TTextBaum Einer;
    BaumAufbauen(Einer);
    for (int Runde = 0; Runde < 2; ++Runde)
        for (const Fall& f : Faelle) {
            EXPECT_EQ(ArbeitenAnBauartAnpassen(Einer, K, QString::fromUtf8(f.B1), QString::fromUtf8(f.B2),
                                               QString::fromUtf8(f.B3)),
                      f.Entfernt)
                << f.B1 << " Runde " << Runde;
            EXPECT_EQ(Knoten(Einer), f.Bleibt) << f.B1 << " Runde " << Runde;
        }
    // What is cut away is not found by a search.
    QStringList Gefunden;
    for (const TBaumKnoten* k : TreeSuchen(Einer, u"e"_s, false, {}))
        Gefunden << k->Text();
    EXPECT_EQ(Gefunden, (QStringList{u"Nabenschaltung einstellen"_s, u"Motor prüfen"_s, u"Reifen wechseln"_s}));

    // A catalogue without any construction-type list leaves the tree whole.
    TArbeitsKatalog Ohne;
    Ohne.Hinzufuegen({4, u"Reifen wechseln"_s, 900, {}, {}, {}, {}, {}, true});
    TTextBaum Baum;
    BaumAufbauen(Baum);
    EXPECT_EQ(ArbeitenAnBauartAnpassen(Baum, Ohne, u"City"_s, {}, {}), 0);
    EXPECT_EQ(Baum.AlleKnoten().size(), 7);
    // Nor one cut before to a bicycle.
    EXPECT_EQ(ArbeitenAnBauartAnpassen(Einer, Ohne, u"City"_s, {}, {}), 0);
    EXPECT_EQ(Einer.AlleKnoten().size(), 7);

    // The tree keeps which item each node names only for the catalogue it was cut with: another
    // catalogue of the same texts, the same one grown, or a node's new text are looked up again.
    TTextBaum Wieder;
    BaumAufbauen(Wieder);
    EXPECT_EQ(ArbeitenAnBauartAnpassen(Wieder, K, u"City"_s, u"Nabenschaltung"_s, {}), 4);
    TArbeitsKatalog Anders;
    Anders.Hinzufuegen({1, u"Reifen wechseln"_s, {}, {}, {}, {}, {}, u"City"_s, false});
    Anders.Hinzufuegen({2, u"Kettenschaltung"_s, {}, {}, {}, {}, {}, {}, true});
    EXPECT_EQ(ArbeitenAnBauartAnpassen(Wieder, Anders, u"City"_s, u"Nabenschaltung"_s, {}), 1);
    EXPECT_EQ(Knoten(Wieder), (QStringList{u"Schaltung"_s, u".Nabenschaltung einstellen"_s, u".Kettenschaltung"_s,
                                           u"..Schaltwerk einstellen"_s, u"..Kette wechseln"_s, u"Motor prüfen"_s}));
    Anders.Hinzufuegen({3, u"Motor prüfen"_s, {}, {}, {}, {}, {}, u"E-Bike"_s, true});
    EXPECT_EQ(ArbeitenAnBauartAnpassen(Wieder, Anders, u"City"_s, u"Nabenschaltung"_s, {}), 2);
    Wieder.AlleEinblenden();
    Wieder.Knoten(1)->TextSetzen(u"Motorcheck"_s); // was "Motor prüfen", now of no item
    EXPECT_EQ(ArbeitenAnBauartAnpassen(Wieder, Anders, u"City"_s, u"Nabenschaltung"_s, {}), 1);
    EXPECT_EQ(Knoten(Wieder), (QStringList{u"Schaltung"_s, u".Nabenschaltung einstellen"_s, u".Kettenschaltung"_s,
                                           u"..Schaltwerk einstellen"_s, u"..Kette wechseln"_s, u"Motorcheck"_s}));
}

TEST(AuftragRegelnKatalog, TreeSuchen)
{
    TTextBaum Baum;
    BaumAufbauen(Baum);
    struct Fall {
        const char* Suche;
        bool Ganz;
        const char* Praefix;
        QStringList Treffer;
    };
    const Fall Faelle[] = {
        {"wechseln", false, "", {u"Kette wechseln"_s, u"Reifen wechseln"_s}},
        {"  KETTE ", false, "", {u"Kettenschaltung"_s, u"Kette wechseln"_s}},
        {"kette", true, "", {}},                                  // the whole caption must match
        {"kette wechseln", true, "", {u"Kette wechseln"_s}},
        {"kette", false, "x", {u"Kettenschaltung"_s, u"Kette wechseln"_s}}, // beginning with it
        {"schaltung", false, "x", {u"Schaltung"_s}},
        {"Motor VergleichenBis prüfen", false, "", {u"Motor prüfen"_s}},  // the rest is left out
        {"VergleichenBis Motor", false, "", {}},
        {"", false, "", {}},
        {"Bremse", false, "", {}},
        {"PRÜFEN", false, "", {u"Motor prüfen"_s}},                // folded alike, umlauts too
        {"SCHALTUNG", true, "", {u"Schaltung"_s}},
        {"Kettenschaltung ", false, "x", {u"Kettenschaltung"_s}},
    };
    for (const Fall& f : Faelle) {
        QStringList t;
        for (const TBaumKnoten* k : TreeSuchen(Baum, QString::fromUtf8(f.Suche), f.Ganz, QString::fromUtf8(f.Praefix)))
            t << k->Text();
        EXPECT_EQ(t, f.Treffer) << f.Suche;
    }
}

TEST(AuftragRegelnKatalog, RegelnOhneKatalogUndMitDoppeltemText)
{
    TArbeitsKatalog K;
    K.Hinzufuegen({1, u"Schlauch wechseln"_s, 600, {}, {}, {u"Laufrad zentrieren"_s}, {}, {}, true});
    // A second item of the same text: the first one counts.
    K.Hinzufuegen({7, u"Schlauch wechseln "_s, 60, {}, 1.0, {}, {}, {}, true});
    K.Hinzufuegen({2, u"Laufrad zentrieren"_s, 1200, {}, {}, {}, {{u"Schlauch wechseln"_s, {}, {}}}, {}, true});
    EXPECT_EQ(K.Anzahl(u"Schlauch wechseln"_s), 2);
    EXPECT_EQ(K.Finden(u"Schlauch wechseln"_s)->ID, 1);

    // The saved line is not where the caller says: the work cannot be set free, and says so.
    const QList<TAuftragsArbeit> Zeilen = {{1, u"Laufrad zentrieren"_s, 1200}, {2, u"Schlauch wechseln"_s, 600}};
    TArbeitsregelErgebnis e =
        ArbeitsregelnAnwenden(5, Zeilen, K, TArbeitsAnlass::Gespeichert, u"Schlauch wechseln"_s, 1, {}, {}, nullptr);
    ASSERT_EQ(e.Fehler.size(), 1);
    EXPECT_TRUE(e.Fehler.first().startsWith(u"Die Arbeit: Schlauch wechseln sollte"_s));
    // Rule 4 still frees it: seconds 0, the empty fixed price stays empty.
    EXPECT_EQ(e.Aenderungen, (QList<TArbeitAenderung>{{2, 0, std::nullopt}}));
    EXPECT_TRUE(e.NeueZeilen.isEmpty());
    EXPECT_TRUE(e.KostenAngepasst);

    // Deleting a line runs no rule but the restoring one: a free text stays as it is.
    const QList<TAuftragsArbeit> Frei = {{1, u"Sattel tauschen"_s, 0, {}, 0.0}};
    e = ArbeitsregelnAnwenden(5, Frei, K, TArbeitsAnlass::Geloescht, {}, 0, {}, {}, nullptr);
    EXPECT_TRUE(e.Aenderungen.isEmpty());
    EXPECT_FALSE(e.KostenAngepasst);
}

} // namespace
} // namespace korv::test
