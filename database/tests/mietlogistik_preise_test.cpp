// Loads and logistics prices of stored rental orders on a real database: space and space per load,
// the shop's own site, agreed loads, the higher site price, multi-day prices, validity by the
// order day, unknown sites by the setting, and cancelled orders; standard tours and the trailer
// licence as rules of values.
#include "database/queries/MietlogistikAbfragen.h"
#include "database/tests/mietlogistik_fixture.h"

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// Stores two objects, six sites and their dated prices once, then checks the loads and logistics
// prices computed from them. The main test writes an order's head and lines for each case and
// reads the result through LogistikBerechnenLesen, while the plain TEST cases hand values straight
// to the rules. Orders are not deleted between tests, so an order number may be used only once in
// the suite: 1 to 20 and 30 are taken. Two tests change the shared site or tour rows and undo this
// before they end, since the other tests count on the stored state.
class MietlogistikPreise : public test::MietFixture {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the one of the base class, so the base must be called by hand, and
        // first: it creates the database and tables that the inserts below need.
        MietFixture::SetUpTestSuite();
        // The seventh value is the space one piece takes: 7 bikes need 7, while 3 tandems need 6.
        Objekte({{1, 0, false, "Tourenrad", "Rad", 20, 1, "Rad"},
                 {2, 0, false, "Tandem", "Tand", 10, 2, "Tandem"}});
        auto Stelle = [](int ID, const char* Bereich, const char* Name, bool Sitz) {
            Schreiben(u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Bereich\", \"ES_Name\", \"ES_Betriebssitz\") "
                      "VALUES (?, ?, ?, ?)"_s,
                      {ID, QString::fromUtf8(Bereich), QString::fromUtf8(Name), Sitz});
        };
        // A multi-day price left out is stored as an empty value; only the first row of site 3 has
        // one.
        auto Preis = [](int Stelle, int Ab, double Standard, QVariant Mehrtaegig = {}) {
            Schreiben(u"INSERT INTO EINSATZLOGISTIK (\"ESL_Einsatzstelle_ID\", \"ESL_abDatum\", \"ESL_Preis\", "
                      "\"ESL_Preis_EinAusDatumDiff\") VALUES (?, ?, ?, ?)"_s,
                      {Stelle, Ab, Standard, Mehrtaegig});
        };
        // The only site marked as the shop's own, and it gets no price row.
        Stelle(1, "Nord", "Laden", true);
        Stelle(2, "Nord", "See", false);
        Stelle(3, "Nord", "Berg", false);
        Stelle(4, "Süd", "Alm", false);
        Stelle(5, "Süd", "Tal", false);
        Stelle(6, "Süd", "Hof", false);
        // In table order 40, 55, 5, 0, 7: the smallest positive price is 5.
        Preis(2, 45000, 40);
        // Two prices for one site: 55 for a return on the same day, 70 when start and end day
        // differ.
        Preis(3, 45000, 55, 70);
        Preis(3, 45100, 99); // valid only for orders made from day 45100 on
        Preis(4, 45000, 5);
        // The zero between 5 and 7 tests the search for the smallest positive price: one that
        // takes zero as a price ends at 0, and one that treats zero as "nothing found yet" starts
        // again and ends at 7.
        Preis(5, 45000, 0);
        Preis(6, 45000, 7);
        // Only object 1 is marked as free of logistics on this tour. Object 2 has no such row, so
        // an order holding both still has to be charged.
        Schreiben(u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\", "
                  "\"MZP_KeinLogisikBetrag\") VALUES (1, 'Seetour', 'Rad', TRUE)"_s,
                  {});
    }
};

// Runs the whole path from stored rows to price: a head and its lines are written for each case,
// then the result is read by order number.
TEST_F(MietlogistikPreise, LoadsAndLogisticsPriceOfStoredOrders)
{
    // An empty value stands for a setting that does not exist. It is a different input from an
    // empty text, and the table has a case for each; both give price 0 for unknown sites.
    const QVariant Fehlt;
    struct Fall {
        const char* Name;
        // The creation day defaults to the start day. Cases that need the agreed loads or the tour
        // behind it write 0 in its place to keep that default.
        Kopf K;
        std::vector<std::pair<int, int>> Zeilen; // object, quantity
        QVariant Einstellung;
        // The loads the space calls for, not those charged: the order with 1 agreed load still
        // expects 3 here and only its total falls to 55.
        int Fuhren;
        // Expected even when nothing is driven: the order without lines has 0 loads and still
        // reports 55 per load.
        double ProFuhre;
        double Logistik;
    };
    // Prices are looked up by creation day. Orders created on day 45050 therefore never see the 99
    // valid from 45100, which is why "the highest price" is 55. In the case with an object not
    // marked, 3 bikes and 1 tandem need 3 + 2 = 5 space, at 3 per load 2 loads, each at the
    // smallest positive price 5, so 10. The places " laden" and "LADEN " must match the stored
    // "Laden", so blanks at the ends and upper or lower case do not count.
    const Fall Faelle[] = {
        {"space 7 at 3 per load: 3 loads; 40 against 55 gives 55",
         {1, 45050, 45050, "offen", "Nord", "See", "Berg"}, {{1, 7}}, Fehlt, 3, 55, 165},
        {"space 6: 2 loads", {2, 45050, 45050, "offen", "Nord", "See", "Berg"}, {{2, 3}}, Fehlt, 2, 55, 110},
        {"space 0: no load", {3, 45050, 45050, "offen", "Nord", "See", "Berg"}, {}, Fehlt, 0, 55, 0},
        {"both places the shop's own: no load", {4, 45050, 45050, "offen", "Nord", " laden", "LADEN "}, {{1, 7}},
         0, 0, 55, 0},
        {"agreed 1 of 3 loads", {5, 45050, 45050, "offen", "Nord", "See", "Berg", 0, 1}, {{1, 7}}, Fehlt, 3, 55, 55},
        {"multi-day: the multi-day price 70", {6, 45050, 45052, "offen", "Nord", "See", "Berg"}, {{1, 3}}, Fehlt, 1,
         70, 70},
        {"a row valid after the creation day is not used, even for later rental days",
         {7, 45200, 45200, "offen", "Nord", "See", "Berg", 45050}, {{1, 3}}, Fehlt, 1, 55, 55},
        {"created on its validity day the later row counts",
         {8, 45200, 45200, "offen", "Nord", "See", "Berg", 45100.5}, {{1, 3}}, Fehlt, 1, 99, 99},
        {"unknown sites, setting 0: the highest price", {9, 45050, 45050, "offen", "West", "A", "B"}, {{1, 3}}, 0, 1,
         55, 55},
        {"unknown sites, setting 1: the smallest positive price (5, 0, 7 give 5)",
         {10, 45050, 45050, "offen", "West", "A", "B"}, {{1, 3}}, 1, 1, 5, 5},
        {"unknown sites, setting 2 with all objects free of logistics on the tour",
         {11, 45050, 45050, "offen", "West", "A", "B", 0, {}, "Seetour"}, {{1, 3}}, 2, 1, 0, 0},
        {"unknown sites, setting 2 with an object not marked",
         {12, 45050, 45050, "offen", "West", "A", "B", 0, {}, "Seetour"}, {{1, 3}, {2, 1}}, 2, 2, 5, 10},
        {"unknown sites, setting 2 without a tour", {13, 45050, 45050, "offen", "West", "A", "B"}, {{1, 3}}, 2, 1, 5,
         5},
        {"unknown sites, setting missing", {14, 45050, 45050, "offen", "West", "A", "B"}, {{1, 3}}, Fehlt, 1, 0, 0},
        {"unknown sites, setting empty", {15, 45050, 45050, "offen", "West", "A", "B"}, {{1, 3}}, u""_s, 1, 0, 0},
        {"one known site: its price, the setting is not asked", {16, 45050, 45050, "offen", "Süd", "Alm", "X"},
         {{1, 3}}, 0, 1, 5, 5},
        {"two areas ticked: each place is the site of its own area, 40 against 5",
         {18, 45050, 45050, "offen", "Nord, Süd", "Alm", "See"}, {{1, 3}}, Fehlt, 1, 40, 40},
        {"the areas in the quoted form", {19, 45050, 45050, "offen", "\"Süd\"\"Nord\"", "Alm", "Berg"}, {{1, 3}},
         Fehlt, 1, 55, 55},
        {"a place outside the ticked areas is no site of the order", {20, 45050, 45050, "offen", "Süd", "Alm", "See"},
         {{1, 3}}, Fehlt, 1, 5, 5},
        {"cancelled: loads still computed, price 0", {17, 45050, 45050, "STORNIERT", "Nord", "See", "Berg"},
         {{1, 7}}, Fehlt, 3, 0, 0},
    };
    for (const Fall& f : Faelle) {
        // Adds the case's name to a failure message, as the expectations below are shared by all
        // cases.
        SCOPED_TRACE(f.Name);
        Auftrag(f.K);
        // Line numbers start again at 1 for each order, since a line is identified by order and
        // number together.
        int z = 0;
        for (const auto& [Objekt, Anzahl] : f.Zeilen)
            Zeile(f.K.ID, ++z, Objekt, Anzahl, Objekt == 1 ? "Rad" : "Tandem");
        // The 3 goes through the same conversion as a stored setting, so this also covers how a
        // plain number is read.
        const TLogistikErgebnis e = LogistikBerechnenLesen(f.K.ID, PlatzProFuhreAusEinstellung(3), f.Einstellung);
        // Expected for all cases, also for the order without lines and the cancelled one: a price
        // of 0 there is a result, not a failed lookup.
        EXPECT_TRUE(e.Gefunden);
        EXPECT_EQ(e.Fuhren.Fuhren, f.Fuhren);
        EXPECT_DOUBLE_EQ(e.PreisProFuhre, f.ProFuhre);
        EXPECT_DOUBLE_EQ(e.PreisLogistik, f.Logistik);
    }
}

TEST_F(MietlogistikPreise, WithoutOwnSiteTwoEmptyPlacesAreTheShop)
{
    // Takes the mark from all sites, so that no stored name can identify the shop and only the
    // empty places are left to do so.
    db()->exec(u"UPDATE EINSATZSTELLEN SET \"ES_Betriebssitz\" = FALSE"_s);
    Auftrag({30, 45050, 45050, "offen", "Nord", "", ""});
    Zeile(30, 1, 1, 7);
    // The 7 bikes would make 3 loads if the two empty places were not taken as the shop.
    EXPECT_EQ(LogistikBerechnenLesen(30, 3, {}).Fuhren.Fuhren, 0);
    // Restores the mark that the suite setup gave site 1. An EXPECT that fails does not leave the
    // test, so this line is still reached.
    db()->exec(u"UPDATE EINSATZSTELLEN SET \"ES_Betriebssitz\" = TRUE WHERE \"ES_ID\" = 1"_s);
}

// The rule by itself, without a database: the setting is first turned into the space per load,
// then the space is divided by it and rounded up.
TEST(MietlogistikRegeln, LoadsFromSpaceAndSpacePerLoad)
{
    struct Fall {
        QVariant Einstellung;
        int Platz;
        int Fuhren;
    };
    // With 3 per load, space 7 gives 3 loads and 6 gives exactly 2. A setting of 0, a negative
    // one, a missing one and a text that is no number count as 1 per load, so space 5 gives 5
    // loads and there is no division by zero.
    const Fall Faelle[] = {{3, 7, 3}, {3, 6, 2}, {3, 0, 0}, {3, 1, 1}, {0, 5, 5}, {-2, 5, 5}, {{}, 4, 4}, {u"x"_s, 2, 2}};
    for (const Fall& f : Faelle)
        EXPECT_EQ(AnzahlFuhrenEingabe(f.Platz, PlatzProFuhreAusEinstellung(f.Einstellung)), f.Fuhren)
            << f.Einstellung.toString().toStdString() << " / " << f.Platz;
}

TEST(MietlogistikRegeln, LogisticsPriceForGivenOrStoredLoads)
{
    // Not cancelled, 3 stored loads, 55.5 per load. A given count replaces the stored one, 2 *
    // 55.5 = 111; with -1 the stored loads count, 3 * 55.5 = 166.5.
    const TLogistikAuftrag Offen{false, 3, 55.5};
    EXPECT_DOUBLE_EQ(LogistikPreisBerechnen_FDQ(Offen, 2), 111.0);
    EXPECT_DOUBLE_EQ(LogistikPreisBerechnen_FDQ(Offen, -1), 166.5);
    // A cancelled order costs nothing, even when a number of loads is given.
    EXPECT_DOUBLE_EQ(LogistikPreisBerechnen_FDQ({true, 3, 55.5}, 2), 0.0);
}

// Checks that a standard tour proposes places and times only where the window shows none.
TEST_F(MietlogistikPreise, StandardTourFillsOnlyEmptyCombos)
{
    // One start row, See at 9:00, and two end rows, Berg at 17:00 and Alm at 18:00. The expected
    // end is Alm at 18:00, so the first end row found must not win.
    db()->exec(QStringList{
        u"INSERT INTO EINSATZSTELLENSTANDARD (\"ESS_ID\", \"ESS_Zeile\", \"ESS_Standardtour\", \"ESS_StartZiel\", "
        "\"ESS_Zeit\") VALUES (2, 1, 'Seetour', TRUE, '9:00')"_s,
        u"INSERT INTO EINSATZSTELLENSTANDARD (\"ESS_ID\", \"ESS_Zeile\", \"ESS_Standardtour\", \"ESS_StartZiel\", "
        "\"ESS_Zeit\") VALUES (3, 1, 'Seetour', FALSE, '17:00')"_s,
        u"INSERT INTO EINSATZSTELLENSTANDARD (\"ESS_ID\", \"ESS_Zeile\", \"ESS_Standardtour\", \"ESS_StartZiel\", "
        "\"ESS_Zeit\") VALUES (4, 1, 'Seetour', FALSE, '18:00')"_s,
    });
    // Read into memory and then deleted at once: the cases work on the list alone, and the table
    // is empty again for other tests.
    const QList<TStandardtourZeile> Zeilen = StandardtourZeilenLesen();
    db()->exec(u"DELETE FROM EINSATZSTELLENSTANDARD"_s);
    struct Fall {
        const char* Tour;
        // What the window already shows. Erwartet holds only what is to be set, so an empty member
        // there means "leave it as it is".
        TTourAnzeige Angezeigt;
        TTourAnzeige Erwartet;
        QStringList Bereiche;
    };
    // In the second case Laden and 20:00 are already shown, so only the start time 9:00 and the
    // end place Alm are proposed. Both areas are still to be ticked, although the start place See
    // is not used. An empty or unknown tour changes nothing.
    const Fall Faelle[] = {
        {" SEETOUR ", {}, {u"See"_s, u"9:00"_s, u"Alm"_s, u"18:00"_s}, {u"Nord"_s, u"Süd"_s}},
        {"Seetour", {u"Laden"_s, {}, {}, u"20:00"_s}, {{}, u"9:00"_s, u"Alm"_s, {}}, {u"Nord"_s, u"Süd"_s}},
        {"", {}, {}, {}},
        {"Bergtour", {}, {}, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Tour);
        const TTourErgebnis e = OrtUndZeit_NachStandardTour(QString::fromUtf8(f.Tour), Zeilen, f.Angezeigt);
        EXPECT_EQ(e.Setzen.StartOrt, f.Erwartet.StartOrt);
        EXPECT_EQ(e.Setzen.StartZeit, f.Erwartet.StartZeit);
        EXPECT_EQ(e.Setzen.ZielOrt, f.Erwartet.ZielOrt);
        EXPECT_EQ(e.Setzen.ZielZeit, f.Erwartet.ZielZeit);
        // Compared as a list, so the order counts as well: the area of the start place comes
        // before that of the end place.
        EXPECT_EQ(e.BereicheAnhaken, f.Bereiche);
    }
}

TEST(MietlogistikRegeln, CrewChoiceAndTrailerLicence)
{
    // With a false first argument the choice is cleared. The trailer check is asked for when both
    // arguments are true, and not when the second is false.
    EXPECT_TRUE(FahrerGewaehlt(false, true).AuswahlLeeren);
    EXPECT_FALSE(FahrerGewaehlt(true, false).TrailerPruefen);
    EXPECT_TRUE(FahrerGewaehlt(true, true).TrailerPruefen);
    EXPECT_TRUE(GuideGewaehlt(false).AuswahlLeeren);
    EXPECT_FALSE(GuideGewaehlt(true).AuswahlLeeren);
    struct Fall {
        const char* Eigenschaften;
        const char* Noetig;
        bool Erlaubt;
    };
    // The licence is looked for among the comma-separated properties of the driver; a trailer that
    // needs none is allowed for any of them.
    const Fall Faelle[] = {{"Fahrer, BE", "BE", true}, {"Fahrer", "BE", false}, {"Fahrer", "", true}};
    for (const Fall& f : Faelle) {
        const TRegelAntwort a =
            TrailerFuehrerschein(u"Max"_s, QString::fromUtf8(f.Eigenschaften), u"Hänger 1"_s, QString::fromUtf8(f.Noetig));
        EXPECT_EQ(a.Erlaubt, f.Erlaubt) << f.Eigenschaften;
        // An allowed answer must carry no text. The conversion to std::string lets a failure print
        // both messages in readable form.
        EXPECT_EQ(a.Meldung.toStdString(), (f.Erlaubt ? QString()
                                       : u"Achtung: Der Fahrer Max besitzt nicht den für den Trailer Hänger 1 "
                                         "erforderlichen Anhänger-Führerschein."_s).toStdString());
    }
}

} // namespace
