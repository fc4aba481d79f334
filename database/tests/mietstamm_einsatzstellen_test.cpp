// Deployment sites and distances: coordinate texts in either order give one route request, a
// hostile coordinate text cannot change the address, a page text gives kilometres and minutes
// only when both are plain numbers, the checks of a site and of a new distance, the
// missing-distance report as data, and on a real database: a measured distance stored for the
// pair that was measured, the pair looked up both ways, and the name lock of a site that orders or
// trips name.
#include "database/queries/MietstammdatenEinsatzstellenAbfragen.h"

#include "database/settings/EinstellLib.h"
#include "database/tests/mietstamm_fixture.h"
#include "database/tests/query_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// An order's ticked areas as the area list keeps them, against the area of a site: an order
// with several areas finds the sites of each.
TEST(Einsatzstellen, BereichImAuftrag)
{
    // A plain substring search or a plain split at commas would fail this table. "Nordost"
    // contains "Nord" without ticking it, while "Nord, Süd, See" has to match the area "Nord,
    // Süd", which a split would tear into two names.
    struct {
        const char* Auftrag;
        const char* Stelle;
        bool Gehoert;
    } Faelle[] = {
        {"See", "See", true},
        {"Fluss, See", "See", true},
        {"Fluss, See", "Fluss", true},
        {"Fluss, See", "Berg", false},
        {"Nordost, See", "Nord", false}, // a part of another area's name is no tick
        {"See, Nordost", "Ost", false},
        {"Nord, Süd, See", "Nord, Süd", true}, // an area whose name holds ", " counts whole
        {"Nord, Süd,", "Süd", true},          // a trailing comma
        {" see ,FLUSS ", "Fluss", true},       // trimmed and case-free, as the list ticks
        {"\"Fluss\"\"See\"", "See", true},     // the quoted form
        {"\"Fluss\"\"See\"", "Berg", false},
        {"\"Nordost\"", "Nord", false},
        {"", "", true}, // no tick: only a site without an area
        {"", "See", false},
        {"See", "", false},
    };
    for (const auto& f : Faelle) {
        // The rows share one expectation, so the trace is what tells which tick list and area
        // failed.
        SCOPED_TRACE(std::string(f.Auftrag) + " / " + f.Stelle);
        EXPECT_EQ(BereichImAuftrag(QString::fromUtf8(f.Auftrag), QString::fromUtf8(f.Stelle)), f.Gehoert);
    }
    // Of the sites of one name, the first (by key) in a ticked area.
    const QList<TGleichnamigeStelle> Ufer{{3, u"Fluss"_s}, {5, u"See"_s}, {7, u"See"_s}};
    // Key 3 lies in Fluss, which is not ticked, so it is passed over. Keys 5 and 7 both lie in See
    // and the lower one wins.
    EXPECT_EQ(EinsatzstelleDesAuftrags(u"See"_s, Ufer), 5);
    // With both areas ticked all three sites qualify, and the first of them is key 3.
    EXPECT_EQ(EinsatzstelleDesAuftrags(u"Fluss, See"_s, Ufer), 3);
    // 0 stands for "no site found", both when no area matches and when the list of sites is empty.
    // A caller must not take it for a key.
    EXPECT_EQ(EinsatzstelleDesAuftrags(u"Berg"_s, Ufer), 0);
    EXPECT_EQ(EinsatzstelleDesAuftrags(u"See"_s, {}), 0);
}

TEST(Einsatzstellen, KoordinatenInBeiderleiReihenfolge)
{
    // Comparing the whole-number parts makes the order typed irrelevant: 13 is less than 52, so
    // "13.40, 52.52" is swapped and ends up equal to "52.52,13.40". The comparison keeps the sign,
    // so -33 is less than 18 and 18.42 comes first, although 33 would be the larger amount.
    struct {
        const char* Text;
        const char* Erster;
        const char* Zweiter;
    } Faelle[] = {
        {"13.40, 52.52", "52.52", "13.40"},
        {"52.52,13.40", "52.52", "13.40"},
        {" 52.52 , 13.40 ", "52.52", "13.40"},
        {"-33.92, 18.42", "18.42", "-33.92"}, // the larger whole-number part first, sign included
        {"52,13", "52", "13"},                // no "." anywhere: both count 0, the order stays
        {"5252", "", ""},                     // numbers without ",": no parts
        {"", "", ""},
        {"Berlin Mitte", "", "BerlinMitte"}, // other characters: the whole text, blanks removed
        {"52.52;13.40", "", "52.52;13.40"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Text);
        const TKoordinatenTeile t = KoordinatenAufteilen(QString::fromUtf8(f.Text));
        EXPECT_EQ(S(t.Erster), f.Erster);
        EXPECT_EQ(S(t.Zweiter), f.Zweiter);
    }
}

TEST(Einsatzstellen, RoutenAdresse)
{
    // The separators inside the route value are percent-encoded: %2C is the comma within a point
    // and %3B the semicolon between the two points. The rows that use this tail differ in the
    // order and blanks of the coordinates or in the page, yet must end in the same text.
    const QString Route = u"directions?engine=osrm_car&route=52.52%2C13.40%3B48.14%2C11.58"_s;
    // An empty Seite falls back to the OpenStreetMap address. A given one is trimmed and gets a
    // closing slash if it lacks one, but never a second. In the last row the text is no coordinate
    // pair, so its first part is empty and the route starts with %2C; the signs &, =, #, @ and /
    // arrive encoded and stay inside the route value.
    struct {
        const char* Seite;
        const char* Von;
        const char* Bis;
        QString Erwartet;
    } Faelle[] = {
        {"", "13.40, 52.52", "48.14,11.58", u"https://www.openstreetmap.org/"_s + Route},
        {"", "52.52,13.40", "11.58 , 48.14", u"https://www.openstreetmap.org/"_s + Route},
        {" http://127.0.0.1:8081/karte ", "52.52,13.40", "48.14,11.58", u"http://127.0.0.1:8081/karte/"_s + Route},
        {"http://127.0.0.1:8081/", "52.52,13.40", "48.14,11.58", u"http://127.0.0.1:8081/"_s + Route},
        // A typed text cannot add parameters, a fragment or another host.
        {"http://h/", "x&engine=y#@evil.example/", "48.14,11.58",
         u"http://h/directions?engine=osrm_car&route=%2Cx%26engine%3Dy%23%40evil.example%2F%3B48.14%2C11.58"_s},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Von);
        EXPECT_EQ(S(RoutenAdresse(QString::fromUtf8(f.Seite), QString::fromUtf8(f.Von), QString::fromUtf8(f.Bis))),
                  S(f.Erwartet));
    }
}

TEST(Einsatzstellen, RoutenAdresseAusDerGlobalenEinstellung)
{
    // The first expectation needs the setting at its default, so the records are built anew before
    // it. The points are swapped here too: 1.5,2.5 becomes 2.5,1.5 because 2 is greater than 1.
    GlobConfRecordsErzeugen();
    EXPECT_EQ(S(RoutenAdresseAusEinstellung(u"1.5,2.5"_s, u"3.5,4.5"_s)),
              "https://www.openstreetmap.org/directions?engine=osrm_car&route=2.5%2C1.5%3B4.5%2C3.5");
    // The same call with the same points must now start with the configured page, which shows that
    // the setting is read at the time of the call.
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, u"http://127.0.0.1:9/"_s);
    EXPECT_EQ(S(RoutenAdresseAusEinstellung(u"1.5,2.5"_s, u"3.5,4.5"_s)),
              "http://127.0.0.1:9/directions?engine=osrm_car&route=2.5%2C1.5%3B4.5%2C3.5");
    // Building the records again drops the page set above, so that it does not carry over to tests
    // that run later in the same process.
    GlobConfRecordsErzeugen();
}

TEST(Einsatzstellen, EntfernungAusSeitentext)
{
    // The heading contains the word "Routenanweisungen", without which a text is not read at all:
    // the row that leaves the heading out has a valid distance and time and still gives nothing.
    const QString Kopf = u"Karte Suche Routenanweisungen:\n"_s;
    // A time with a colon is hours and minutes, so 1:05 gives 60 + 5 = 65 and 10:00 gives 600;
    // without a colon, 45 is minutes already. Minutes above 59 are refused rather than carried
    // over. 1e308 would be a valid double, but only digits with a point or comma count as a
    // distance.
    struct {
        const char* Name;
        QString Text;
        // No value means that the text must be refused as a whole. The minutes of such a row are
        // then not compared.
        std::optional<double> Km;
        int Minuten;
    } Faelle[] = {
        {"Stunden und Minuten", Kopf + u"Distanz: 12.3km. Zeit: 1:05.\n1. Links"_s, 12.3, 65},
        {"nur Minuten", Kopf + u"Distanz: 4km. Zeit: 45.\n"_s, 4, 45},
        {"Dezimalkomma", Kopf + u"Distanz: 12,5km. Zeit: 0:09."_s, 12.5, 9},
        {"lange Fahrt", Kopf + u"Distanz: 812km. Zeit: 10:00."_s, 812, 600},
        {"ohne Routenanweisungen", u"Distanz: 12.3km. Zeit: 1:05."_s, std::nullopt, 0},
        {"ohne km.", Kopf + u"Distanz: 12.3 Meilen. Zeit: 1:05."_s, std::nullopt, 0},
        {"ohne Zeit", Kopf + u"Distanz: 12.3km. Dauer: 1:05."_s, std::nullopt, 0},
        {"leer", {}, std::nullopt, 0},
        {"Text statt Zahl", Kopf + u"Distanz: weit km. Zeit: 1:05."_s, std::nullopt, 0},
        {"Exponent", Kopf + u"Distanz: 1e308km. Zeit: 1:05."_s, std::nullopt, 0},
        {"negativ", Kopf + u"Distanz: -5km. Zeit: 1:05."_s, std::nullopt, 0},
        {"Minuten über 59", Kopf + u"Distanz: 5km. Zeit: 1:75."_s, std::nullopt, 0},
        {"Anweisung im Text", Kopf + u"Distanz: 5'); DELETE FROM ENTFERNUNG; --km. Zeit: 1:05."_s, std::nullopt, 0},
        {"Zeit als Text", Kopf + u"Distanz: 5km. Zeit: bald."_s, std::nullopt, 0},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const std::optional<TEntfernungswerte> w = EntfernungAusSeitentext(f.Text);
        // This has to be an ASSERT: the lines below dereference both values, and going on after a
        // mismatch would read an empty optional.
        ASSERT_EQ(w.has_value(), f.Km.has_value());
        if (!w)
            continue;
        EXPECT_DOUBLE_EQ(w->Km, *f.Km);
        EXPECT_EQ(w->Minuten, f.Minuten);
    }
}

TEST(Einsatzstellen, MessungVerhindert)
{
    // A text of blanks counts as no coordinates, so one such side is enough to stop the
    // measurement.
    EXPECT_EQ(S(MessungVerhindert({1, 2, u" "_s, u"1,2"_s})), "Für Start und Ziel müssen Koordinaten existieren.");
    // The blanks stand at different ends of the two texts, so they only count as identical if both
    // are trimmed before the comparison.
    EXPECT_EQ(S(MessungVerhindert({1, 2, u" 1.5,2.5"_s, u"1.5,2.5 "_s})),
              "Die Koordinaten der beiden Einsatzstellen sind identisch.");
    EXPECT_TRUE(MessungVerhindert({1, 2, u"1.5,2.5"_s, u"2.5,1.5"_s}).isEmpty());
}

TEST(Einsatzstellen, NameUndEinmaligeMerkmale)
{
    // The three flags at the end are Betriebssitz, Standard-Einsatzstelle and
    // Standard-Aussatzstelle. Laden holds the first and Steg Nord the second; nobody holds the
    // third, which is why the first site to claim it is accepted below.
    const QList<TEinsatzstelle> Bestehende = {
        {1, u"Laden"_s, u"Stadt"_s, {}, true, false, false},
        {2, u"Steg Nord"_s, u"See"_s, {}, false, true, false},
        {3, u"Steg Süd"_s, u"See"_s, {}, false, false, false},
    };
    const QString Einmal = u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist @@.\r\nBitte entfernen Sie "
                           u"diesen Wert also zunächst aus den anderen Datensätzen.\r\n"_s;
    const QString Name = u"Der Datensatz kann nicht angelegt werden.\r\nEs darf maximal EINEN Datensatz geben mit der "
                         u"Eigenschaft Name = "_s;
    // Every input has the ID 0, so it cannot be matched to its stored record by key. The record
    // being edited is recognised by the name shown before the change, passed as Angezeigt.
    auto Stelle = [](const char* n, bool Sitz = false, bool Ein = false, bool Aus = false) {
        return TEinsatzstelle{0, QString::fromUtf8(n), {}, {}, Sitz, Ein, Aus};
    };
    // For a changed site the message also names the present holder of the flag; for a new one it
    // ends after the general text. Saving "Laden" with its own flag is allowed because the holder
    // is the edited record itself. Names are compared trimmed and case-free, but the message
    // repeats the name as typed, only trimmed: " steg nord " appears as "steg nord".
    struct {
        const char* Fall;
        TEinsatzstelle Eingabe;
        bool Neu;
        const char* Angezeigt;
        QString Meldung;
    } Faelle[] = {
        {"neu, frei", Stelle("Steg West"), true, "", {}},
        {"zweiter Betriebssitz neu", Stelle("Lager", true), true, "", QString(Einmal).replace(u"@@"_s, u"Betriebssitz"_s)},
        {"zweiter Betriebssitz geändert", Stelle("Steg Süd", true), false, "Steg Süd",
         QString(Einmal).replace(u"@@"_s, u"Betriebssitz"_s) + u"Bisheriger Betriebssitz ist: Laden"_s},
        {"Betriebssitz bleibt beim eigenen", Stelle("Laden", true), false, "Laden", {}},
        {"zweite Standard-Einsatzstelle", Stelle("Steg Süd", false, true), false, "Steg Süd",
         QString(Einmal).replace(u"@@"_s, u"Standard Einsatzstelle"_s)
             + u"Bisherige Standard-Einsatzstelle ist: Steg Nord"_s},
        {"erste Standard-Aussatzstelle", Stelle("Steg Süd", false, false, true), false, "Steg Süd", {}},
        {"Name doppelt neu, andere Schreibung", Stelle(" steg nord "), true, "", Name + u"steg nord. "_s},
        {"Name unverändert", Stelle("Steg Nord"), false, "Steg Nord", {}},
        {"Name eines anderen", Stelle("Laden"), false, "Steg Süd", Name + u"Laden. "_s},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        const TRegelAntwort a =
            EinsatzstelleSpeichernPruefen(f.Eingabe, f.Neu, QString::fromUtf8(f.Angezeigt), Bestehende);
        // An empty message in the table means that saving is allowed, so one column checks both
        // the permission and the text.
        EXPECT_EQ(a.Erlaubt, f.Meldung.isEmpty());
        EXPECT_EQ(S(a.Meldung), S(f.Meldung));
    }
}

TEST(Einsatzstellen, FehlendeEntfernungenAlsDaten)
{
    const QList<TEinsatzstelle> Alle = {
        {1, u"A"_s, {}, u"52.5,13.4"_s, false, false, false},
        {2, u"B"_s, {}, u"52.4,13.1"_s, false, false, false},
        {3, u"C"_s, {}, u"  "_s, false, false, false},
        {4, u"D"_s, {}, u"52.3,13.0"_s, false, false, false},
        {5, u"E"_s, {}, u"52.4,13.1"_s, false, false, false}, // the same place as B
    };
    // B has a distance to A stored (as A to B): A counts as present; C is never measured.
    QList<TMessauftrag> Gemessen;
    const TFehlendeEntfernungen z = FehlendeEntfernungenZeigen(Alle[1], Alle, {1}, nullptr, nullptr);
    EXPECT_EQ(z.OhneKoordinaten, QStringList{u"C"_s});
    // The two are A, whose distance is stored, and B itself: a site with coordinates counts as
    // present to itself. C is in neither count, which leaves D and E missing, and 2 + 2 + 1 makes
    // up the five sites.
    EXPECT_EQ(z.Vorhanden, 2);
    // Without a measuring callback E is listed as missing like D, although it has the coordinates
    // of B.
    EXPECT_EQ(z.Fehlend, 2);
    EXPECT_EQ(S(z.FehlendText), "- D\r\n- E\r\n");
    EXPECT_EQ(S(FehlendeEntfernungenBericht(u"B"_s, z, false)),
              "Fehlende Koordinaten in allen Einsatzstellen: 1\r\n- C\r\n\r\nZu B\r\n- Eingetragene Entfernungen "
              "(gesamt): 2\r\n- Fehlende Entfernungen (Einsatzstellen mit Koordinaten): 2\r\n\r\nFehlende "
              "Entfernungen im Einzelnen:\r\n- D\r\n- E\r\n");

    // Filling in measures D only (E lies at B's coordinates); each measurement names its pair.
    const TFehlendeEntfernungen e = FehlendeEntfernungenZeigen(
        Alle[1], Alle, {1},
        [&](const TMessauftrag& a) {
            // Returning true reports the distance as stored, and this moves the site from missing
            // to present and raises Neu by one.
            Gemessen << a;
            return true;
        },
        nullptr);
    // An ASSERT, because the next lines index the list.
    ASSERT_EQ(Gemessen.size(), 1);
    // The site being completed is the start and the partner the target, so a stored result belongs
    // to the pair 2 to 4 and not to the reverse.
    EXPECT_EQ(Gemessen[0].VonID, 2);
    EXPECT_EQ(Gemessen[0].BisID, 4);
    EXPECT_EQ(e.Neu, 1);
    // The two from before plus D. E stays as the one missing distance, since no measurement is
    // asked for it.
    EXPECT_EQ(e.Vorhanden, 3);
    EXPECT_EQ(e.Fehlend, 1);

    // A site without coordinates has nothing missing.
    const TFehlendeEntfernungen c = FehlendeEntfernungenZeigen(Alle[2], Alle, {}, nullptr, nullptr);
    EXPECT_EQ(c.Fehlend, 0);
    EXPECT_EQ(c.Vorhanden, 0);

    // No sites at all.
    EXPECT_EQ(S(FehlendeEntfernungenZeigen({}, {}, {}, nullptr, nullptr).FehlendText),
              "Bitte geben Sie zunächst Einsatzstellen ein.");

    // Cancelled after two sites.
    int Gefragt = 0;
    // The callback answers false twice and true at the third question. A is counted as present to
    // itself and B as missing, then the run stops before C and D are looked at.
    const TFehlendeEntfernungen a = FehlendeEntfernungenZeigen(Alle[0], Alle, {}, nullptr, [&] { return ++Gefragt > 2; });
    EXPECT_TRUE(a.Abgebrochen);
    // The totals add up both results: 1 + 2 present and 1 + 2 missing. The list then gives a count
    // for each site instead of the partners' names. C appears once in the list of sites without
    // coordinates.
    const QString Bericht = FehlendeEntfernungenBerichtAlle({{u"A"_s, a}, {u"B"_s, z}}, true, true);
    EXPECT_EQ(S(Bericht), "(Abgebrochen) Fehlende Koordinaten in allen Einsatzstellen: 1\r\n- C\r\n\r\nEingetragene "
                          "Entfernungen (gesamt): 3\r\nNeu eingetragene Entfernungen: 0\r\nFehlende Entfernungen "
                          "(Einsatzstellen mit Koordinaten): 3\r\n\r\nFehlende Entfernungen im Einzelnen:\r\n- A: 1\r\n- "
                          "B: 2\r\n");
}

TEST(Einsatzstellen, NeueEntfernungInGegenrichtung)
{
    // The new distance would run from B to A. The message has to name the stored record, so
    // BisNachVon turns the names round to "von A nach B" and VonNachBis leaves them as they are.
    EXPECT_TRUE(NeueEntfernungPruefen(TEntfernungsrichtung::Keine, u"B"_s, u"A"_s).Erlaubt);
    const QString Kopf = u"Der Datensatz kann nicht angelegt werden.\r\nEs gibt bereits einen Datensatz mit der "
                         u"Eigenschaft "_s;
    EXPECT_EQ(S(NeueEntfernungPruefen(TEntfernungsrichtung::BisNachVon, u"B"_s, u"A"_s).Meldung),
              S(Kopf + u"von A nach B. "_s));
    EXPECT_EQ(S(NeueEntfernungPruefen(TEntfernungsrichtung::VonNachBis, u"B"_s, u"A"_s).Meldung),
              S(Kopf + u"von B nach A. "_s));
}

// Puts a small, fixed set of sites, distances, orders and trips into the database of the base
// class. The expectations below rely on these exact keys, names and coordinates, so a changed row
// has to be followed through each test.
class EinsatzstellenDatenbank : public MietstammDatenbank {
protected:
    void Anlegen()
    {
        FeldRecordsErzeugen();
        QStringList Felder;
        FeldnamenDerTabelle(u"ES_Name"_s, Felder);
        // Steg has its coordinates in the other order than Laden and Wehr, and Bucht and Stegende
        // have none. Stegende begins with Steg, so a name lock that compared only beginnings would
        // show. The one stored distance runs from 1 to 2, so looking it up from Steg means going
        // against its direction.
        const QStringList Zeilen = {
            u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Name\", \"ES_Position\", \"ES_Koordinaten\", "
            u"\"ES_Betriebssitz\") VALUES (1, 'Laden', 1, '52.52,13.40', TRUE)"_s,
            u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Name\", \"ES_Position\", \"ES_Koordinaten\") "
            u"VALUES (2, 'Steg', 2, '13.10, 52.40')"_s,
            u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Name\", \"ES_Position\", \"ES_Koordinaten\") "
            u"VALUES (3, 'Wehr', 3, '52.30,13.00')"_s,
            u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Name\", \"ES_Position\") VALUES (4, 'Bucht', 4)"_s,
            u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Name\", \"ES_Position\") VALUES (5, 'Stegende', 5)"_s,
            u"INSERT INTO ENTFERNUNG (\"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\", "
            u"\"EFG_Einsatzstelle_km\", \"EFG_Einsatzstelle_Minuten\") VALUES (1, 2, 20.5, 31)"_s,
            u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Ort\") VALUES (1, 'Stegende')"_s,
            u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_ZielOrt\") VALUES (1, 'Wehr')"_s,
        };
        // GTEST_SKIP returns from this function only, not from the test that called it. That is
        // why each test checks db_ right after Anlegen and returns by itself.
        if (!MietstammDatenbank::Anlegen({u"EINSATZSTELLEN"_s, u"ENTFERNUNG"_s}, Felder, Zeilen))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
    // Gives each stored distance as one text such as "1|2|20.5|31". Sorting by both keys makes the
    // result independent of the order in which the rows were inserted.
    QStringList Entfernungen()
    {
        return queryRows(db_->connection(),
                         u"SELECT \"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\", \"EFG_Einsatzstelle_km\", "
                         u"\"EFG_Einsatzstelle_Minuten\" FROM ENTFERNUNG ORDER BY 1, 2"_s);
    }
};

TEST_P(EinsatzstellenDatenbank, GemesseneEntfernungFuerDasGemessenePaar)
{
    Anlegen();
    if (!db_)
        return;
    const QString Seite = u"Routenanweisungen: Distanz: 7.5km. Zeit: 0:12."_s;
    QString Fehler;
    // A page of other text or hostile values stores nothing.
    EXPECT_FALSE(MessungEintragen({2, 3, {}, {}}, u"Routenanweisungen: Distanz: 7'); --km. Zeit: 0:12."_s, Fehler));
    EXPECT_FALSE(MessungEintragen({2, 3, {}, {}}, u"Seite nicht gefunden"_s, Fehler));
    // False without an error text means that the page held no usable distance. A refusal by the
    // database also returns false but fills Fehler, as the repeated pair below shows, so callers
    // need both to tell the cases apart.
    EXPECT_TRUE(Fehler.isEmpty());
    EXPECT_EQ(Entfernungen(), QStringList{u"1|2|20.5|31"_s});
    // Stored for the pair measured, as numbers.
    EXPECT_TRUE(MessungEintragen({2, 3, {}, {}}, Seite, Fehler)) << S(Fehler);
    EXPECT_EQ(Entfernungen(), (QStringList{u"1|2|20.5|31"_s, u"2|3|7.5|12"_s}));
    // The same pair again meets the key and says so.
    EXPECT_FALSE(MessungEintragen({2, 3, {}, {}}, Seite, Fehler));
    EXPECT_FALSE(Fehler.isEmpty());

    // The stored row is 1 to 2. Asked as 2 to 1 it is found as the opposite direction, so a lookup
    // in one direction only would miss it and allow a second record for the same pair.
    EXPECT_EQ(EntfernungsrichtungLesen(2, 1), TEntfernungsrichtung::BisNachVon);
    EXPECT_EQ(EntfernungsrichtungLesen(1, 2), TEntfernungsrichtung::VonNachBis);
    EXPECT_EQ(EntfernungsrichtungLesen(1, 3), TEntfernungsrichtung::Keine);
    EXPECT_EQ(S(NeueEntfernungPruefen(EntfernungsrichtungLesen(2, 1), u"Steg"_s, u"Laden"_s).Meldung),
              "Der Datensatz kann nicht angelegt werden.\r\nEs gibt bereits einen Datensatz mit der Eigenschaft von "
              "Laden nach Steg. ");
}

TEST_P(EinsatzstellenDatenbank, FehlendeEntfernungenErgaenzen)
{
    Anlegen();
    if (!db_)
        return;
    const QList<TEinsatzstelle> Alle = EinsatzstellenLesen();
    // The tests below use Alle[0] as Laden and Alle[1] as Steg, so they depend on the sites being
    // read in this order as well as on their number.
    ASSERT_EQ(Alle.size(), 5);
    EXPECT_TRUE(Alle[0].Betriebssitz);
    // Steg: Laden present (stored as Laden to Steg), Wehr missing, the two without coordinates
    // neither measured nor missing.
    const TFehlendeEntfernungen z = FehlendeEntfernungenErmitteln(Alle[1], nullptr, nullptr);
    // Laden and Steg itself, counted in the same way as in the test without a database.
    EXPECT_EQ(z.Vorhanden, 2);
    EXPECT_EQ(S(z.FehlendText), "- Wehr\r\n");
    EXPECT_EQ(z.OhneKoordinaten, (QStringList{u"Bucht"_s, u"Stegende"_s}));

    QStringList Adressen;
    const TFehlendeEntfernungen e = FehlendeEntfernungenErmitteln(
        Alle[1],
        [&](const TMessauftrag& a) {
            // Collecting the address of each measurement shows which pairs were asked for and with
            // which coordinates. The stored "13.10, 52.40" must appear turned round as
            // 52.40,13.10.
            Adressen << RoutenAdresse({}, a.KoordinatenVon, a.KoordinatenBis);
            QString Fehler;
            // The measurement is really stored here, and the result of storing it is what the
            // count of new distances rests on. "Zeit: 9" has no colon and so means 9 minutes.
            return MessungEintragen(a, u"Routenanweisungen: Distanz: 3km. Zeit: 9."_s, Fehler);
        },
        nullptr);
    EXPECT_EQ(e.Neu, 1);
    EXPECT_EQ(e.Fehlend, 0);
    // A single address proves that Laden, whose distance is stored, and the two sites without
    // coordinates were not measured.
    EXPECT_EQ(Adressen, QStringList{u"https://www.openstreetmap.org/directions?engine=osrm_car&route=52.40%2C13.10%3B52.30%2C13.00"_s});
    EXPECT_EQ(Entfernungen(), (QStringList{u"1|2|20.5|31"_s, u"2|3|3|9"_s}));
    // Site 2 is the target in the row 1 to 2 and the start in the row 2 to 3, so both columns have
    // to be searched to find the partners 1 and 3. They are sorted because their order does not
    // matter here.
    QList<int> Partner = EntfernungsPartnerLesen(2);
    std::sort(Partner.begin(), Partner.end());
    EXPECT_EQ(Partner, (QList<int>{1, 3}));
}

TEST_P(EinsatzstellenDatenbank, NamensperreUndPruefungGegenGespeicherte)
{
    Anlegen();
    if (!db_)
        return;
    // A name is compared whole and as a value: "%" and "Steg%" must not act as patterns that would
    // match Stegende, and the text with quotes must not become part of the condition. An empty
    // name is not in use.
    struct {
        const char* Name;
        bool Gesperrt;
    } Faelle[] = {
        {"Stegende", true}, // start of an order
        {"Wehr", true},     // target of a trip
        {"Steg", false},    // only the beginning of a name in use
        {"Laden", false},
        {"%", false},
        {"Steg%", false},
        {"x' OR '1'='1", false},
        {"", false},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(EinsatzstellenNameVerwendet(QString::fromUtf8(f.Name)), f.Gesperrt);
    }
    // The stored name is "Wehr", so this also shows that the check against the database ignores
    // case.
    EXPECT_FALSE(EinsatzstelleSpeichernErlaubt({0, u"WEHR"_s, {}, {}, false, false, false}, true, {}).Erlaubt);
    // The name is unchanged and causes no objection; what stops the saving is the Betriebssitz
    // flag, which Laden holds in the stored rows.
    const TRegelAntwort a = EinsatzstelleSpeichernErlaubt({2, u"Steg"_s, {}, {}, true, false, false}, false, u"Steg"_s);
    EXPECT_FALSE(a.Erlaubt);
    EXPECT_TRUE(a.Meldung.endsWith(u"Bisheriger Betriebssitz ist: Laden"_s));
}

// Runs every database test once in each mode, so key errors, number formats and name comparison
// have to come out the same in both.
INSTANTIATE_TEST_SUITE_P(Modes, EinsatzstellenDatenbank,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

} // namespace
} // namespace korv::test
