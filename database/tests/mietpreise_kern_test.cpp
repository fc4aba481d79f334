// The rental pricing on price lines held in memory: one table of rentals and price lines with the
// unit price and the deduction per object not used that each must cost, the pieces of a period,
// the line edits, the order summary and the amount edits.
#include "database/business/Mietpreise.h"

#include "core/Datum.h"
#include "database/tests/mietpreise_linien.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const int D0 = DatumZuTagNummer(QDate(2026, 3, 2)); // a Monday
// Ten days before the first rental day, so order day and rental days can fall on different sides
// of a validity date. A rule valid from Angelegt + 1 covers every rental day from D0 on and still
// must not apply.
const int Angelegt = D0 - 10;                       // the order's creation day

// The defaults give a rule that simply applies: valid from 90 days before Angelegt, a BisDatum of
// 0 for no end, no weekday limit and no deduction. A case names only the values it is about.
TPreislinienDetail Regel(int Zeile, const QString& Einheit, int Ab, double Preis, double Abzug = 0,
                         const QString& Wochentage = {}, bool AbMietbeginn = false, int AbDatum = D0 - 100,
                         int BisDatum = 0)
{
    return Preisregel(Zeile, Einheit, Ab, Preis, Abzug, Wochentage, AbMietbeginn, AbDatum, BisDatum);
}

// Vorhanden is set even when Details is empty, so Linie({}) is a price line that exists without
// detail rows. A missing line is tested by asking for a name that was not inserted.
TPreislinie Linie(QList<TPreislinienDetail> Details, bool Festpreis = false, QList<TAufpreisOrtZeile> Aufpreise = {})
{
    TPreislinie l;
    l.Vorhanden = true;
    l.Festpreis = Festpreis;
    l.Details = std::move(Details);
    l.Aufpreise = std::move(Aufpreise);
    return l;
}

// Sites: 1 the shop, 2 the lake, both in the area "See".
TMietpreisSpeicherQuelle Quelle(const TPreislinie& l)
{
    TMietpreisSpeicherQuelle q;
    // The price line is stored under the fixed name "PL", so a rental line must carry that name in
    // Preislinie to find it.
    q.Preislinien.insert(u"PL"_s, l);
    // The key is area and site name joined by a bar. A site is therefore found only through an
    // area that the order names, and the ID behind it is what the surcharge rows refer to.
    q.Einsatzstellen.insert(u"See|Laden"_s, 1);
    q.Einsatzstellen.insert(u"See|Ufer"_s, 2);
    return q;
}

// An empty time stands for the whole day: the start counts from 00:00 and the end to 23:59, so one
// day without times lasts 1439 minutes. Zustand stays unset, so the order is not cancelled unless
// the test says so.
TMietKopf Kopf(int StartTag, const QString& StartZeit, int ZielTag, const QString& ZielZeit,
               const QString& StartOrt = {}, const QString& ZielOrt = {})
{
    TMietKopf k;
    k.ID = 1;
    k.StartDatum = StartTag;
    k.StartZeit = StartZeit;
    k.ZielDatum = ZielTag;
    k.ZielZeit = ZielZeit;
    // The creation time has a fraction of a day, but validity goes by whole days: a rule whose
    // BisDatum equals Angelegt still applies to this order.
    k.Erstellt = Angelegt + 0.4;
    k.Bereich = u"See"_s;
    k.StartOrt = StartOrt;
    k.ZielOrt = ZielOrt;
    return k;
}

// The rental is cut at each midnight, and each piece takes the cheapest rule that fits its weekday
// and its position in the rental and is valid on the order day. Prices and deductions of the
// pieces add up. With the rules 15 (deduction 2) and 12 (deduction 3), two days cost 24 and deduct
// 6. Started hours count in full, so 61 minutes at 5 an hour cost 10.
TEST(MietpreiseKern, EinzelpreisUndAbzugJeMietobjekt)
{
    // The unit is recognised in singular or plural and in any case; the table also uses "STUNDE"
    // beside these spellings.
    const QString Tg = u"Tag"_s, Std = u"Stunden"_s, Min = u"minute"_s;
    const int Fr = D0 + 4, Sa = D0 + 5;
    // Thresholds are tested against the start of a piece. For the rule from minute 66001, day 46
    // starts at minute 64800 and still costs 15, day 47 starts at 66240 and costs 1440 * 0.001 =
    // 1.44; the last day has 1439 minutes. With "ab Mietbeginn" the length of the whole rental
    // decides instead: four days reach the three and all cost 10, two days do not and stay at 15.
    // Days are calendar days, so 18:00 to 08:00 two days later counts as three.
    struct Fall {
        const char* Name;
        TPreislinie Linie;
        TMietKopf Kopf;
        // 0 means no special price. Any other value here replaces the computed unit price and
        // drops deduction and surcharge.
        double Preis1Variabel;
        double Preis;
        // The deduction for the one unused object over the whole rental, for example 3 pieces at 2
        // make 6.
        double Abzug;
        int Meldungen;
    } Faelle[] = {
        {"D 10:00 bis D+2 12:00, Tage ab 1 zu 15: drei Stücke", Linie({Regel(1, Tg, 1, 15, 2)}),
         Kopf(D0, u"10:00"_s, D0 + 2, u"12:00"_s), 0, 45, 6, 0},
        {"10:00 bis 18:00 nach Stunden zu 5: 8 angefangene Stunden", Linie({Regel(1, Std, 1, 5)}),
         Kopf(D0, u"10:00"_s, D0, u"18:00"_s), 0, 40, 0, 0},
        {"60 Minuten sind eine Stunde", Linie({Regel(1, Std, 1, 5)}), Kopf(D0, u"10:00"_s, D0, u"11:00"_s), 0, 5, 0, 0},
        {"61 Minuten sind zwei Stunden", Linie({Regel(1, Std, 1, 5)}), Kopf(D0, u"10:00"_s, D0, u"11:01"_s), 0, 10, 0, 0},
        {"ein Tag ohne Zeiten: 1439 Minuten, 24 Stunden", Linie({Regel(1, u"STUNDE"_s, 1, 5)}), Kopf(D0, {}, D0, {}),
         0, 120, 0, 0},
        {"ein Tag ohne Zeiten nach Minuten", Linie({Regel(1, Min, 1, 0.5)}), Kopf(D0, {}, D0, {}), 0, 719.5, 0, 0},
        {"zwei Regeln zu 15 und 12: die niedrigere, mit ihrem Abzug",
         Linie({Regel(1, Tg, 1, 15, 2), Regel(2, Tg, 1, 12, 3)}), Kopf(D0, u"10:00"_s, D0 + 1, u"12:00"_s), 0, 24, 6, 0},
        {"dieselben Regeln in anderer Lesefolge", Linie({Regel(2, Tg, 1, 12, 3), Regel(1, Tg, 1, 15, 2)}),
         Kopf(D0, u"10:00"_s, D0 + 1, u"12:00"_s), 0, 24, 6, 0},
        {"gleiche Beträge: die kleinere Zeile gibt den Abzug", Linie({Regel(2, Tg, 1, 15, 4), Regel(1, Tg, 1, 15, 2)}),
         Kopf(D0, {}, D0, {}), 0, 15, 2, 0},
        {"Regel erst nach dem Anlagetag gültig, auch wenn die Miettage danach liegen",
         Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 1, 5, 0, {}, false, Angelegt + 1)}),
         Kopf(D0, u"10:00"_s, D0 + 1, u"12:00"_s), 0, 30, 0, 0},
        {"Regel am Anlagetag abgelaufen", Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 1, 5, 0, {}, false, D0 - 100, Angelegt - 1)}),
         Kopf(D0, {}, D0, {}), 0, 15, 0, 0},
        {"Regel bis zum Anlagetag gültig", Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 1, 5, 0, {}, false, D0 - 100, Angelegt)}),
         Kopf(D0, {}, D0, {}), 0, 5, 0, 0},
        {"Wochentage \"Sa\" nur samstags, leer an allen Tagen",
         Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 1, 10, 0, u"Sa"_s)}), Kopf(Fr, u"09:00"_s, Sa + 1, u"18:00"_s), 0,
         40, 0, 0},
        {"Wochentage \"Sa, So\"", Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 1, 10, 0, u"Sa, So"_s)}),
         Kopf(Fr, u"09:00"_s, Sa + 1, u"18:00"_s), 0, 35, 0, 0},
        {"Sonderpreis 20: kein Abzug, kein Aufpreis",
         Linie({Regel(1, Tg, 1, 15, 2)}, false, {{1, 1, D0 - 100, 0, 10, false}}),
         Kopf(D0, u"10:00"_s, D0 + 2, u"12:00"_s, u"Laden"_s), 20, 20, 0, 0},
        {"50 Tage: Minuten-Versätze über 65535", Linie({Regel(1, Tg, 1, 15), Regel(2, Min, 66001, 0.001)}),
         Kopf(D0, {}, D0 + 49, {}), 0, 46 * 15 + 3 * 1.44 + 1.439, 0, 0},
        {"50 Tage, ab dem 46. Tag billiger", Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 46, 10)}), Kopf(D0, {}, D0 + 49, {}),
         0, 45 * 15 + 5 * 10, 0, 0},
        {"400 Tage, ab dem 366. Tag billiger", Linie({Regel(1, Tg, 1, 15), Regel(2, Tg, 366, 10)}),
         Kopf(D0, {}, D0 + 399, {}), 0, 365 * 15 + 35 * 10, 0, 0},
        {"ab 3 Tagen, ohne \"ab Mietbeginn\": erst ab dem dritten Tag",
         Linie({Regel(1, Tg, 1, 15, 1), Regel(2, Tg, 3, 10, 2)}), Kopf(D0, {}, D0 + 3, {}), 0, 15 + 15 + 10 + 10, 6, 0},
        {"ab 3 Tagen \"ab Mietbeginn\": vier Tage ganz zum Preis ab 3",
         Linie({Regel(1, Tg, 1, 15, 1), Regel(2, Tg, 3, 10, 2, {}, true)}), Kopf(D0, {}, D0 + 3, {}), 0, 40, 8, 0},
        {"ab 3 Tagen \"ab Mietbeginn\": zwei Tage erreichen die Zahl nicht",
         Linie({Regel(1, Tg, 1, 15, 1), Regel(2, Tg, 3, 10, 2, {}, true)}), Kopf(D0, {}, D0 + 1, {}), 0, 30, 2, 0},
        {"ab 3 Tagen \"ab Mietbeginn\": genau drei Tage",
         Linie({Regel(1, Tg, 1, 15, 1), Regel(2, Tg, 3, 10, 2, {}, true)}), Kopf(D0, u"18:00"_s, D0 + 2, u"08:00"_s), 0,
         30, 6, 0},
        {"Aufpreis Startort 10, Zielort nur beim Einsetzen 5",
         Linie({Regel(1, Tg, 1, 15)}, false, {{1, 1, D0 - 100, 0, 10, false}, {2, 2, D0 - 100, 0, 5, true}}),
         Kopf(D0, {}, D0, {}, u"Laden"_s, u"Ufer"_s), 0, 25, 0, 0},
        {"Aufpreis Zielort ohne Einschränkung",
         Linie({Regel(1, Tg, 1, 15)}, false, {{1, 1, D0 - 100, 0, 10, false}, {2, 2, D0 - 100, 0, 5, false}}),
         Kopf(D0, {}, D0, {}, u"Laden"_s, u"Ufer"_s), 0, 30, 0, 0},
        {"Aufpreis mit zwei angehakten Bereichen: die Stellen des einen werden gefunden",
         Linie({Regel(1, Tg, 1, 15)}, false, {{1, 1, D0 - 100, 0, 10, false}, {2, 2, D0 - 100, 0, 5, false}}),
         [] {
             TMietKopf k = Kopf(D0, {}, D0, {}, u"Laden"_s, u"Ufer"_s);
             // The area field may hold several areas separated by commas. "Fluss" has neither site
             // in this source, "See" has both, so the price is 15 + 10 + 5 = 30.
             k.Bereich = u"Fluss, See"_s;
             return k;
         }(),
         0, 30, 0, 0},
        {"Aufpreis: eine Stelle außerhalb der angehakten Bereiche zählt nicht",
         Linie({Regel(1, Tg, 1, 15)}, false, {{1, 1, D0 - 100, 0, 10, false}}),
         [] {
             TMietKopf k = Kopf(D0, {}, D0, {}, u"Laden"_s, u"Laden"_s);
             // Only "See|Laden" exists, so with the area "Fluss" the site has no ID and its
             // surcharge of 10 is left out.
             k.Bereich = u"Fluss"_s;
             return k;
         }(),
         0, 15, 0, 0},
        {"Aufpreis: Start und Ziel dieselbe Stelle zählt einmal",
         Linie({Regel(1, Tg, 1, 15)}, false, {{1, 1, D0 - 100, 0, 10, false}}), Kopf(D0, {}, D0, {}, u"Laden"_s, u"Laden"_s),
         0, 25, 0, 0},
        {"Aufpreis am Anlagetag noch nicht gültig",
         Linie({Regel(1, Tg, 1, 15)}, false, {{1, 1, Angelegt + 1, 0, 10, false}}),
         Kopf(D0, {}, D0, {}, u"Laden"_s, u"Ufer"_s), 0, 15, 0, 0},
        {"Festpreislinie: die jüngste gültige Zeile", Linie({Regel(1, u"-"_s, 1, 30, 1, {}, false, DatumZuTagNummer(QDate(2025, 3, 1))),
                                                              Regel(2, u"-"_s, 1, 35, 2, {}, false, DatumZuTagNummer(QDate(2025, 6, 1)))},
                                                             true, {{1, 1, D0 - 100, 0, 10, false}}),
         [] {
             TMietKopf k = Kopf(D0, {}, D0 + 30, {}, u"Laden"_s);
             // Both rows, from 1 March and from 1 June 2025, are in force on 10 July 2025. On a
             // fixed price line the later one wins although 30 would be cheaper, and its 35 is
             // charged once for all 31 days.
             k.Erstellt = DatumZuTagNummer(QDate(2025, 7, 10)) + 0.5;
             return k;
         }(),
         0, 35, 2, 0},
        {"Preislinie ohne Detailzeilen: 0 mit Meldung", Linie({}), Kopf(D0, {}, D0, {}), 0, 0, 0, 1},
        {"Stück ohne gültige Regel: nichts, mit Meldung", Linie({Regel(1, Tg, 1, 15, 0, u"Sa"_s)}),
         Kopf(Fr, u"09:00"_s, Sa, u"18:00"_s), 0, 15, 0, 1},
        {"Enddatum vor Startdatum: kein Zeitraum", Linie({Regel(1, Tg, 1, 15)}), Kopf(D0, {}, D0 - 1, {}), 0, 0, 0, 1},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // A new source for each case, because all cases use the same name "PL" for different price
        // lines.
        TMietpreisSpeicherQuelle q = Quelle(f.Linie);
        TMietZeile z;
        z.ObjektID = 1;
        // Three objects with one unused make the total differ from the unit price: the first case
        // gives 3 * 45 - 6 = 129.
        z.Anzahl = 3;
        z.AnzahlNichtVerwendet = 1;
        z.Preislinie = u"PL"_s;
        z.Preis1Variabel = f.Preis1Variabel;
        // Each run gives the same price and deduction.
        for (int Lauf = 0; Lauf < 2; ++Lauf) {
            // The last argument is today. These orders all have a creation day, so the rules are
            // chosen by that day and not by D0.
            const TMietZeilenBetrag b = MietZeileBerechnen(q, f.Kopf, z, D0);
            // Compared with a tolerance, since sums such as 3 * 1.44 + 1.439 are not exact in
            // binary.
            EXPECT_NEAR(b.Einzelpreis, f.Preis, 1e-9);
            EXPECT_NEAR(b.Abzug, f.Abzug, 1e-9);
            // Abzug already covers the unused objects of the line, so it is taken off once and not
            // per object.
            EXPECT_NEAR(b.Gesamtpreis, 3 * f.Preis - f.Abzug, 1e-9);
            EXPECT_EQ(b.Meldungen.size(), f.Meldungen) << b.Meldungen.join(u"|"_s).toStdString();
        }
    }
}

// From 10:00 to 12:00 two days later the pieces last 840, 1440 and 720 minutes and start at
// minutes 0, 840 and 2280. Start minutes run from the beginning of the rental, not from midnight.
TEST(MietpreiseKern, StueckeDesMietzeitraums)
{
    struct Fall {
        const char* Name;
        // Day numbers with the time as a fraction of the day. 10 / 24.0 has no exact binary value,
        // yet the pieces must come out in whole minutes, as they are compared for equality.
        double Start, Ende;
        // per piece: start day offset, start minute, minutes, weekday
        QList<std::tuple<qint64, qint64, qint64, QString>> Stuecke;
    } Faelle[] = {
        {"über zwei Mitternächte", D0 + 10 / 24.0, D0 + 2 + 12 / 24.0,
         {{0, 0, 840, u"Mo"_s}, {1, 840, 1440, u"Di"_s}, {2, 2280, 720, u"Mi"_s}}},
        {"Ende genau um Mitternacht: kein leeres Stück", D0 + 10 / 24.0, D0 + 1.0, {{0, 0, 840, u"Mo"_s}}},
        {"ein Tag ohne Zeiten", D0 + 0.0, D0 + 1439 / 1440.0, {{0, 0, 1439, u"Mo"_s}}},
        {"Beginn nach dem Ende", D0 + 1.0, D0 + 0.0, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const QList<TMietdauer_rec> s = MietdauerAufteilen(f.Start, f.Ende, Angelegt);
        // Stops here on a wrong count, because the loop below indexes both lists with the same i.
        ASSERT_EQ(s.size(), f.Stuecke.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            // Counts midnights passed, not spans of 24 hours: the second piece has day 1 although
            // it starts only 840 minutes into the rental.
            EXPECT_EQ(s[i].StartTag_ImMietzeitraum, std::get<0>(f.Stuecke[i]));
            EXPECT_EQ(s[i].StartMinute_ImMietzeitraum, std::get<1>(f.Stuecke[i]));
            // Whole hours, rounded down: minute 840 is hour 14 and minute 2280 is hour 38, so the
            // hour goes on past 24.
            EXPECT_EQ(s[i].StartStunde_ImMietzeitraum, std::get<1>(f.Stuecke[i]) / 60);
            EXPECT_EQ(s[i].DauerMinuten, std::get<2>(f.Stuecke[i]));
            EXPECT_EQ(s[i].Wochentag, std::get<3>(f.Stuecke[i]));
            EXPECT_EQ(s[i].AuftragErstellt, Angelegt);
        }
    }
}

TEST(MietpreiseKern, MeldungenNennenPreislinieUndStueck)
{
    // The only rule is for Saturdays and the rental below lies on a Monday, so the price line has
    // rows but none fits the piece.
    TMietpreisSpeicherQuelle q = Quelle(Linie({Regel(1, u"Tag"_s, 1, 15, 0, u"Sa"_s)}));
    q.Preislinien.insert(u"Leer"_s, Linie({}));
    const TMietKopf k = Kopf(D0, u"09:00"_s, D0, u"18:00"_s);
    // 0.375 and 0.75 of a day are 09:00 and 18:00, the times that the message must show. The order
    // day is passed separately from the head, which lets the test below leave it out.
    const TMietpreis p = PreisProMietobjekt_FuerMietZeitraum(q, u"PL"_s, D0 + 0.375, D0 + 0.75, k.Erstellt, k, 0);
    ASSERT_EQ(p.Meldungen.size(), 1);
    // The text is compared in full, with its \r\n line breaks. 20.02.2026 is Angelegt, the day by
    // which the rules were searched, not the rental day.
    EXPECT_EQ(p.Meldungen[0],
              u"Basierend auf dem Tag der Auftragsannahme 20.02.2026 konnte für den (Teil-) Zeitraum \r\nVon      : "
              u"02.03.2026 09:00\r\nBis      : 02.03.2026 18:00\r\nWochentag: Mo\r\n\r\n in der Preislinie PL keine "
              u"gültige Detailzeile gefunden werden."_s);
    // Without an order day (below 2) the piece adds nothing, silently.
    EXPECT_TRUE(PreisProMietobjekt_FuerMietZeitraum(q, u"PL"_s, D0 + 0.375, D0 + 0.75, 0, k, 0).Meldungen.isEmpty());
    // A price line without rows and one that does not exist give the same message, with just the
    // name differing.
    EXPECT_EQ(PreisProMietobjekt_FuerMietZeitraum(q, u"Leer"_s, D0, D0 + 0.5, k.Erstellt, k, 0).Meldungen,
              QStringList{u"Es konnten keine Preislinien-Detailzeilen der Bezeichnung Leer gefunden werden."_s});
    EXPECT_EQ(PreisProMietobjekt_FuerMietZeitraum(q, u"Fehlt"_s, D0, D0 + 0.5, k.Erstellt, k, 0).Meldungen,
              QStringList{u"Es konnten keine Preislinien-Detailzeilen der Bezeichnung Fehlt gefunden werden."_s});
}

TEST(MietpreiseKern, ZeilenEditsAuchImStorniertenAuftrag)
{
    TMietpreisSpeicherQuelle q = Quelle(Linie({Regel(1, u"Tag"_s, 1, 15.5, 2.25)}));
    TMietKopf k = Kopf(D0, u"10:00"_s, D0 + 2, u"12:00"_s);
    // Spaces and lower case are deliberate input: the state must still be recognised as cancelled,
    // which the zero prices further down show.
    k.Zustand = u" storniert "_s;
    TMietZeile z{1, 7, 4, 1, {}, u"PL"_s, 0};
    // The edits are computed in spite of the cancellation. Three pieces at 15,50 make 46,50, three
    // deductions of 2,25 make 6,75 for the one unused object, and 4 * 46,50 - 6,75 = 179,25.
    const TZeilenEdits e = ObjektZeile_EditsBerechnen(q, k, z, D0);
    EXPECT_TRUE(e.Berechnet);
    EXPECT_EQ(e.Einzelpreis, u"46,50"_s);
    EXPECT_EQ(e.Preiskorrektur, u"-6,75 €"_s);
    EXPECT_EQ(e.Total, u"179,25 €"_s);
    // The computed line of the cancelled order costs nothing.
    const TMietZeilenBetrag b = MietZeileBerechnen(q, k, z, D0);
    EXPECT_EQ(b.Einzelpreis, 0);
    EXPECT_EQ(b.Gesamtpreis, 0);

    // Object ID 0 means that no object is chosen yet, so nothing is computed. ID 7 is enough for a
    // price although this source holds no object with that ID.
    z.ObjektID = 0;
    EXPECT_FALSE(ObjektZeile_EditsBerechnen(q, k, z, D0).Berechnet);
    z.ObjektID = 7;
    k.ZielDatum = D0 - 1;
    // An end before the start gives a plain "0" without decimals and just this one message, none
    // about missing detail rows.
    const TZeilenEdits Falsch = ObjektZeile_EditsBerechnen(q, k, z, D0);
    EXPECT_EQ(Falsch.Einzelpreis, u"0"_s);
    EXPECT_EQ(Falsch.Meldungen, QStringList{MeldungEnddatumVorStart});
}

TEST(MietpreiseKern, NeuerAuftragRechnetMitHeute)
{
    // A rule valid only from the order's creation day on: an unsaved order takes today.
    TMietpreisSpeicherQuelle q = Quelle(Linie({Regel(1, u"Tag"_s, 1, 15, 0, {}, false, D0)}));
    TMietKopf k = Kopf(D0, {}, D0, {});
    const TMietZeile z{1, 7, 1, 0, {}, u"PL"_s, 0};
    // The rental day lies within the rule's validity, but the order was created ten days before it
    // begins, so no rule applies and the price is 0.
    EXPECT_EQ(MietZeileBerechnen(q, k, z, D0).Einzelpreis, 0);
    // A creation time of 0 marks the unsaved order. Today, D0 + 0.5, then takes its place, and the
    // rule valid from D0 applies.
    k.Erstellt = 0;
    EXPECT_EQ(MietZeileBerechnen(q, k, z, D0 + 0.5).Einzelpreis, 15);
}

TEST(MietpreiseKern, ObjektSummary)
{
    TMietpreisSpeicherQuelle q = Quelle(Linie({Regel(1, u"Tag"_s, 1, 15, 2.5)}));
    q.Mietobjekte.insert(1, {u"E-Bike"_s, u"EB"_s, 2});
    q.Mietobjekte.insert(2, {u"Kanadier"_s, u"K1"_s, 5});
    q.Mietobjekte.insert(3, {u"Anhänger"_s, u"an"_s, 1});
    q.Auftragszeilen.insert(1, {
                                   {1, 1, 2, 0, {}, u"PL"_s, 0},
                                   {2, 2, 1, 1, u"mit Paddel"_s, u"PL"_s, 0},
                                   {3, 1, 3, 0, u"  "_s, u"PL"_s, 0},
                                   {4, 3, 0, 0, {}, u"PL"_s, 0},
                               });
    TMietKopf k = Kopf(D0, u"10:00"_s, D0 + 1, u"12:00"_s);
    TObjektSummary s = Objekte_TextPlatzbedarfPreis(q, k, D0);
    // The short text adds up the lines of an object, 2 + 3 = 5, and leaves out the one with amount
    // 0.
    EXPECT_EQ(s.Kurztext, u"5x EB   1x K1   "_s);
    // The long text keeps each line on its own, even the one with amount 0. A blank remark gets no
    // parentheses, and the deduction, two days at 2,5, stands in brackets only where there is one.
    EXPECT_EQ(s.Langtext, u"2x E-Bike,  1x Kanadier(mit Paddel)[5],  3x E-Bike,  0x Anhänger,  "_s);
    // The unused object still takes its space of 5.
    EXPECT_EQ(s.Platzbedarf, 2 * 2 + 5 + 3 * 2);
    // Six objects at two days of 15 each, less the one deduction of 5, make 175.
    EXPECT_DOUBLE_EQ(s.Preis, 6 * 30 - 5);

    k.Zustand = u"STORNIERT"_s;
    s = Objekte_TextPlatzbedarfPreis(q, k, D0);
    EXPECT_EQ(s.Preis, 0);
    // Without a price there is no deduction either, so the [5] disappears while the rest of the
    // text stays.
    EXPECT_EQ(s.Langtext, u"2x E-Bike,  1x Kanadier(mit Paddel),  3x E-Bike,  0x Anhänger,  "_s);

    TMietKopf Leer = k;
    Leer.ID = 2;
    // An order without lines gives an empty string in its place, so the texts keep the positions
    // of the orders passed in.
    EXPECT_EQ(Langtext_inFDQ_eintragen(q, {k, Leer}, D0),
              (QStringList{u"2x E-Bike,  1x Kanadier(mit Paddel),  3x E-Bike,  0x Anhänger,  "_s, QString()}));
}

TEST(MietpreiseKern, SummenFelder)
{
    TMietKopf k;
    // With no amounts set the total is 0 and the surcharge stays empty.
    TSummenFelder f = Edits_SummenFelderFuellen(k);
    EXPECT_EQ(f.Total, 0);
    EXPECT_FALSE(f.Aufpreis);
    k.PreisObjekte = 120.5;
    k.PreisLogistik = 30;
    k.PreisAufpreis = 7.25;
    f = Edits_SummenFelderFuellen(k);
    EXPECT_EQ(f.Objekte, 120.5);
    EXPECT_EQ(f.Logistik, 30);
    // All three amounts count: 120.5 + 30 + 7.25.
    EXPECT_EQ(f.Total, 157.75);
    EXPECT_EQ(f.Aufpreis, 7.25);

    k.StartDatum = D0;
    k.ZielDatum = D0;
    TMietKopfAnzeige a = MietKopfAnzeige(k);
    EXPECT_EQ(a.StartDatumText, u"Mo 02.03.2026"_s);
    // The end date is shown only when it differs from the start; six days later it appears with
    // its own weekday.
    EXPECT_EQ(a.ZielDatumText, QString());
    EXPECT_EQ(a.PreisTotal, 157.75);
    k.ZielDatum = D0 + 6;
    EXPECT_EQ(MietKopfAnzeige(k).ZielDatumText, u"So 08.03.2026"_s);
}

} // namespace
} // namespace korv::test
