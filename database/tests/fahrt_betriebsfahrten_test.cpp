// Business trips: distances from the stored distances in either direction, totals of the list and
// the reports with the km allowance, the booking rules by date, the origin record, and bulk
// assignments that never touch a booked trip, on a real database.
#include "database/business/Betriebsfahrten.h"
#include "database/queries/FahrtAbfragen.h"
#include "database/business/Auftragsbetraege.h"
#include "database/tests/query_rows.h"
#include "database/tests/umwandlung_fixture.h"

#include "core/Zahlformat.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Checks the trip functions against a database that SetUp fills with four places, with distances
// and trips added where a test needs them. Entfernung and Fahrt write rows, the functions under
// test are called directly, and Spalte reads a column back, so a bulk write is judged by what is
// stored and not only by its counts. The tests of sums, texts and booking rules pass plain values
// in and need no trip rows. Stored trips are dated from Heute, so the date rules give the same
// result on whichever day the tests run.
class Betriebsfahrten : public UmwandlungTest {
protected:
    QStringList Tabellen() const override { return {u"FAHRT"_s, u"EINSATZSTELLEN"_s, u"ENTFERNUNG"_s}; }
    void SetUp() override
    {
        // The base class goes first, because the inserts below need the tables to exist.
        UmwandlungTest::SetUp();
        // The expected texts use the German decimal comma, such as "12,5" and "200,00".
        ProzessFormatSetzen(DeutschesFormat());
        int id = 0;
        // The places get the IDs 1 to 4 in this order, which the calls of Entfernung rely on. A
        // braced list is evaluated from left to right, so position and home flag already see the
        // raised id, and only Laden, with ID 1, becomes the home site.
        for (const char* n : {"Laden", "Hafen", "See", "Wald"})
            Einfuegen(u"EINSATZSTELLEN"_s, {{u"ES_ID"_s, ++id}, {u"ES_Name"_s, QString::fromLatin1(n)},
                                            {u"ES_Position"_s, id}, {u"ES_Betriebssitz"_s, id == 1}});
    }
    // Writes one direction only, from Von to Bis. The values are QVariants so that a test can
    // leave one of them NULL.
    void Entfernung(int Von, int Bis, const QVariant& km, const QVariant& Minuten)
    {
        Einfuegen(u"ENTFERNUNG"_s, {{u"EFG_Einsatzstelle_IDvon"_s, Von}, {u"EFG_Einsatzstelle_IDbis"_s, Bis},
                                    {u"EFG_Einsatzstelle_km"_s, km}, {u"EFG_Einsatzstelle_Minuten"_s, Minuten}});
    }
    // Tag is an offset in days from Heute. Mehr is appended to the default columns, and the
    // callers here pass only columns that the defaults do not set.
    void Fahrt(qint64 ID, const QString& Zustand, const TFelder& Mehr = {}, int Tag = 0)
    {
        TFelder f{{u"FRT_ID"_s, ID},
                  {u"FRT_Typ"_s, u"Geschäftlich"_s},
                  {u"FRT_Zustand"_s, Zustand},
                  {u"FRT_StartDatum_Zahl"_s, Heute + Tag},
                  {u"FRT_Startort"_s, u"Laden"_s},
                  {u"FRT_ZielOrt"_s, u"See"_s}};
        Einfuegen(u"FAHRT"_s, f + Mehr);
    }
    // Gives "ID|value" for each trip, a NULL as the word NULL. Sorting by ID keeps the expected
    // lists independent of the order of writing.
    QStringList Spalte(const QString& Feld)
    {
        return queryRows(db_->connection(), u"SELECT \"FRT_ID\", \"%1\" FROM FAHRT ORDER BY 1"_s.arg(Feld));
    }
};

TEST_F(Betriebsfahrten, DieDistanzKommtAusBeidenRichtungen)
{
    Entfernung(1, 2, 12.5, 20);          // shop -> harbour, both values
    Entfernung(3, 1, 30.0, 45);          // lake -> shop only
    Entfernung(2, 3, QVariant(), 15);    // harbour -> lake: minutes only ...
    // The 99 minutes must not appear in a result: Hafen to See has its own 15, so only the missing
    // km come from this row.
    Entfernung(3, 2, 8.0, 99);           // ... the km from the way back
    // Wald is a stored place without a distance and Mond is no stored place; both end in empty
    // texts, not in "0".
    const struct {
        const char* Start;
        const char* Ziel;
        const char* Distanz;
        const char* Dauer;
    } Faelle[] = {
        {"Laden", "Hafen", "12,5", "20"}, {"Hafen", "Laden", "12,5", "20"}, {"Laden", "See", "30", "45"},
        {"Hafen", "See", "8", "15"},      {"Laden", "Wald", "", ""},        {"Laden", "Mond", "", ""},
    };
    for (const auto& f : Faelle) {
        const TDistanz d = DistanzBerechnen(QString::fromLatin1(f.Start), QString::fromLatin1(f.Ziel));
        EXPECT_EQ(DistanzText(d), QString::fromLatin1(f.Distanz)) << f.Start << "-" << f.Ziel;
        EXPECT_EQ(DauerText(d), QString::fromLatin1(f.Dauer)) << f.Start << "-" << f.Ziel;
        // In these cases km and minutes are either both found or both missing, so a non-empty
        // minutes text is enough to expect a hit.
        EXPECT_EQ(d.Gefunden(), f.Dauer[0] != 0);
    }
}

// The list's columns of one trip: distance and minutes doubled there and back, the target day only
// where it differs from the start day, no day for none.
TEST_F(Betriebsfahrten, SpaltenDerGanzenFahrtUndZieldatum)
{
    // A fixed day instead of Heute, since weekday and date are spelled out in the expected texts.
    const int Tag = 46374; // Fr 18.12.2026
    // Missing distance and minutes count as 0 in the totals. In the fourth case the target day 0
    // differs from the start day and still gives an empty text, so 0 means no date and not another
    // day.
    const struct {
        std::optional<double> Distanz;
        std::optional<int> Dauer;
        bool RoundTrip;
        int StartTag, ZielTag;
        double km;
        int Minuten;
        const char* Start;
        const char* Ziel;
    } Faelle[] = {
        {12.5, 20, true, Tag, Tag, 25.0, 40, "Fr 18.12.2026", ""},
        {12.5, 20, false, Tag, Tag, 12.5, 20, "Fr 18.12.2026", ""},
        {7.25, 15, true, Tag, Tag + 1, 14.5, 30, "Fr 18.12.2026", "Sa 19.12.2026"},
        {std::nullopt, std::nullopt, true, Tag, 0, 0.0, 0, "Fr 18.12.2026", ""},
        {0.0, 0, true, 0, 0, 0.0, 0, "", ""},
    };
    for (const auto& c : Faelle) {
        TFahrtWerte f;
        f.Distanz = c.Distanz;
        f.Dauer = c.Dauer;
        f.RoundTrip = c.RoundTrip;
        f.StartTag = c.StartTag;
        f.ZielTag = c.ZielTag;
        SCOPED_TRACE(c.Start);
        EXPECT_DOUBLE_EQ(DistanzGesamt(f), c.km);
        EXPECT_EQ(DauerGesamt(f), c.Minuten);
        EXPECT_EQ(FahrtStartDatumText(f), QString::fromUtf8(c.Start));
        EXPECT_EQ(FahrtZielDatumText(f), QString::fromUtf8(c.Ziel));
    }
}

TEST_F(Betriebsfahrten, SummenZeigenGanzeTageUndDieKmPauschale)
{
    TFahrtWerte HinUndZurueck;
    HinUndZurueck.Distanz = 12.5;
    HinUndZurueck.Dauer = 20;
    HinUndZurueck.RoundTrip = true;
    EXPECT_DOUBLE_EQ(DistanzGesamt(HinUndZurueck), 25.0);
    EXPECT_EQ(DauerGesamt(HinUndZurueck), 40);
    TFahrtWerte Einfach;
    Einfach.Distanz = 175.0;
    Einfach.Dauer = 1460;
    // 2 * 12.5 + 175 = 200 km and 2 * 20 + 1460 = 1500 minutes: the round trip is summed doubled,
    // the single trip once.
    EXPECT_EQ(FahrtenSummieren({HinUndZurueck, Einfach}).km, 200.0);
    EXPECT_EQ(FahrtenSummieren({HinUndZurueck, Einfach}).Minuten, 1500);

    // The list splits off whole days while the report lets the hours run past 24. 4385 minutes are
    // 3 * 1440 + 65, so "3 (Tg)  01:05" in the list and 73:05:00 in the report; 1439 and 1440 sit
    // on both sides of the day limit.
    const struct {
        int Minuten;
        const char* Dauer;
        const char* Bericht;
    } Faelle[] = {
        {40, "00:40 (h:min)", "00:40:00"},
        {1439, "23:59 (h:min)", "23:59:00"},
        {1440, "1 (Tg)  00:00 (h:min)", "24:00:00"},
        {1500, "1 (Tg)  01:00 (h:min)", "25:00:00"},
        {4385, "3 (Tg)  01:05 (h:min)", "73:05:00"},
        {0, "00:00 (h:min)", "00:00:00"},
    };
    for (const auto& f : Faelle) {
        EXPECT_EQ(SummenInEditsEintragen({12.345, f.Minuten}).Dauer, QString::fromLatin1(f.Dauer)) << f.Minuten;
        TFahrtWerte t;
        t.Dauer = f.Minuten;
        EXPECT_EQ(FahrtReportErstellen({t}, std::nullopt).SummeZeit, QString::fromLatin1(f.Bericht)) << f.Minuten;
    }
    EXPECT_EQ(SummenInEditsEintragen({12.345, 0}).Distanz, u"12,35"_s);

    // 30 cents per km over 200 km.
    const TFahrtReport r = FahrtReportErstellen({HinUndZurueck, Einfach}, u"30"_s);
    EXPECT_EQ(r.SummeKm, u"200,00"_s);
    EXPECT_EQ(r.kmPauschale, u"0,30 €"_s);
    EXPECT_EQ(r.kmKosten, u"60,00 €"_s);
    EXPECT_EQ(FahrtReportErstellen({Einfach}, std::nullopt).kmKosten, std::nullopt) << "the memo keeps its text";
    // A rate that is not a number gives no cost at all, like a missing rate, and not a cost of
    // zero.
    EXPECT_EQ(FahrtReportErstellen({Einfach}, u"viel"_s).kmKosten, std::nullopt);
}

TEST_F(Betriebsfahrten, GebuchtIstEndgueltigUndNurBisHeuteMoeglich)
{
    const QString ZuFrueh = u"Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung (%1) noch nicht erreicht "
                            "ist.\r\nBitte ändern Sie den Zustand."_s.arg(TagNummerZuDatum(Heute + 1).toString(u"dd.MM.yyyy"_s));
    using W = TBuchenWahl::Art;
    // The day of the trip itself may already be booked; tomorrow is the first day that is refused.
    const struct {
        bool Recht;
        int Tag;
        W Ergebnis;
    } Wahl[] = {{false, Heute - 1, W::OhneRecht}, {true, Heute - 1, W::Bestaetigen}, {true, Heute, W::Bestaetigen},
                {true, Heute + 1, W::ZuFrueh}};
    for (const auto& f : Wahl) {
        const TBuchenWahl w = FahrtBuchenWaehlen(f.Recht, f.Tag, Heute);
        EXPECT_EQ(w.Ergebnis, f.Ergebnis) << f.Tag - Heute;
        if (f.Ergebnis == W::ZuFrueh) {
            EXPECT_EQ(w.Meldung, ZuFrueh);
        }
        if (f.Ergebnis == W::Bestaetigen) {
            EXPECT_EQ(w.Meldung, FrageFahrtBuchen);
        }
    }
    // Saving applies the same date rule and message as the booking choice, but only to a trip in
    // the booked state: "angelegt" passes with tomorrow's date.
    EXPECT_EQ(FahrtSpeichernPruefen(u"GEBUCHT"_s, Heute + 1, Heute), ZuFrueh);
    EXPECT_EQ(FahrtSpeichernPruefen(u"GEBUCHT"_s, Heute, Heute), std::nullopt);
    EXPECT_EQ(FahrtSpeichernPruefen(u"angelegt"_s, Heute + 1, Heute), std::nullopt);
    // The state is compared without regard to case and outer blanks, so " gebucht " locks the trip
    // just as "GEBUCHT" would.
    EXPECT_EQ(FahrtAendernPruefen(u" gebucht "_s),
              u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s);
    EXPECT_EQ(FahrtAendernPruefen(u"ERLEDIGT"_s), std::nullopt);
}

TEST_F(Betriebsfahrten, ZeitenOrteUndHerkunft)
{
    // The times are compared only when both days are equal and both times are filled in. 10:00 to
    // 09:45 is refused on one day but accepted into the next, and equal times pass.
    EXPECT_EQ(ZeitenPruefen(Heute, Heute, u"10:00"_s, u"09:45"_s), u"Die Startzeit muss vor der Zielzeit liegen"_s);
    EXPECT_EQ(ZeitenPruefen(Heute, Heute, u"10:00"_s, u"10:00"_s), std::nullopt);
    EXPECT_EQ(ZeitenPruefen(Heute, Heute + 1, u"10:00"_s, u"09:45"_s), std::nullopt);
    EXPECT_EQ(ZeitenPruefen(Heute, Heute, u"10:00"_s, u""_s), std::nullopt);

    EXPECT_EQ(BstartMitZielTauschen({u"Laden"_s, u"See"_s}, true), (TFahrtOrte{u"See"_s, u"Laden"_s}));
    EXPECT_EQ(BstartMitZielTauschen({u"Laden"_s, u"See"_s}, false), (TFahrtOrte{u"Laden"_s, u"See"_s}));

    // Runs over the whole type list, so a newly added type is expected to take an origin ID unless
    // it is added to the two exceptions here.
    for (const QString& t : FahrtTypen())
        EXPECT_EQ(HerkunftIDErlaubt(t), t != u"Geschäftlich"_s && t != u"Privat"_s) << t.toStdString();
    EXPECT_FALSE(HerkunftIDErlaubt(u"mietauftrag"_s)) << "exact comparison";
    EXPECT_EQ(HerkunftIDMeldung(), u"Hier dürfen Sie nur etwas eintragen wenn der Wert von Typ/Herkunft einen der Werte "
                                   "\"Angebot,Auftrag,Rechnung,Mietauftrag,Kontakt\" enthält."_s);

    TFahrtWerte f;
    f.StartTag = Heute;
    f.ZielTag = Heute;
    EXPECT_EQ(FahrtZielDatumText(f), QString());
    f.ZielTag = Heute + 1;
    EXPECT_EQ(FahrtZielDatumText(f), TerminText(Heute + 1));
}

TEST_F(Betriebsfahrten, EineSammelzuweisungLaesstGebuchteFahrtenUnveraendert)
{
    Fahrt(1, u"angelegt"_s, {{u"FRT_Fahrer"_s, u"Kai"_s}});
    Fahrt(2, u"GEBUCHT"_s);
    Fahrt(3, u"ERLEDIGT"_s);
    Fahrt(4, u"angelegt"_s);
    // The second booked trip is spelled with a leading blank and in lower case, so the bulk write
    // has to recognise the state by more than an exact match.
    Fahrt(5, u" gebucht"_s, {{u"FRT_Fahrer"_s, u"Ole"_s}});
    const QList<qint64> Alle{1, 2, 3, 4, 5};

    // A state change over a booked trip: the others change, the booked ones stay and are counted.
    TFahrtZuweisungsErgebnis e = WertAnAlleFahrtenZuweisen(u"FRT_Zustand"_s, u"ERLEDIGT"_s, Alle, false);
    // Trips 1, 3 and 4. Trip 3 already had the state ERLEDIGT and is counted too: the number tells
    // of writes, not of values that differ.
    EXPECT_EQ(e.Geschrieben, 3);
    EXPECT_EQ(e.Belassen, 2);
    EXPECT_EQ(Spalte(u"FRT_Zustand"_s),
              (QStringList{u"1|ERLEDIGT"_s, u"2|GEBUCHT"_s, u"3|ERLEDIGT"_s, u"4|ERLEDIGT"_s, u"5| gebucht"_s}));
    EXPECT_EQ(ZuweisungsErgebnisText(e),
              u"3 Datensätze geändert.\r\n2 gebuchte Datensätze blieben unverändert (gebucht wird nur einzeln)."_s);

    // No trip is booked by a bulk write.
    e = WertAnAlleFahrtenZuweisen(u"FRT_Zustand"_s, u"GEBUCHT"_s, Alle, false);
    // All five count as left alone, even the unbooked ones, because here the value itself is
    // refused. The count of 1 below is trip 2; trip 5 is stored as " gebucht" and does not match.
    EXPECT_EQ(e.Geschrieben, 0);
    EXPECT_EQ(e.Belassen, 5);
    EXPECT_EQ(Anzahl(u"FAHRT"_s, u"\"FRT_Zustand\" = 'GEBUCHT'"_s), 1);

    // Only into empty fields, or into all; never into a booked trip.
    e = WertAnAlleFahrtenZuweisen(u"FRT_Fahrer"_s, u"Jan"_s, Alle, true);
    // Trips 3 and 4 were empty, and trip 1 keeps Kai and counts as skipped. Trip 5 has a driver
    // too but counts as left alone, so the booked state takes precedence over the filled field.
    EXPECT_EQ(e.Geschrieben, 2);
    EXPECT_EQ(e.Uebersprungen, 1);
    EXPECT_EQ(e.Belassen, 2);
    EXPECT_EQ(Spalte(u"FRT_Fahrer"_s),
              (QStringList{u"1|Kai"_s, u"2|NULL"_s, u"3|Jan"_s, u"4|Jan"_s, u"5|Ole"_s}));
    e = WertAnAlleFahrtenZuweisen(u"FRT_Fahrer"_s, u"Tom"_s, Alle, false);
    EXPECT_EQ(e.Geschrieben, 3);
    EXPECT_EQ(Spalte(u"FRT_Fahrer"_s),
              (QStringList{u"1|Tom"_s, u"2|NULL"_s, u"3|Tom"_s, u"4|Tom"_s, u"5|Ole"_s}));
    // The change stamp goes with the write: trip 1 carries the user, while booked trip 2 still has
    // NULL there.
    EXPECT_EQ(Wert(u"FAHRT"_s, u"FRT_LastChange_User"_s, u"\"FRT_ID\" = 1"_s).toString(), u"werkstatt"_s);
    EXPECT_TRUE(Wert(u"FAHRT"_s, u"FRT_LastChange_User"_s, u"\"FRT_ID\" = 2"_s).isNull());

    // A field that is not one of the four is not written.
    e = WertAnAlleFahrtenZuweisen(u"FRT_Grund"_s, u"x"_s, Alle, false);
    // Booked trips are not counted as left alone either, so an unsupported field ends the call
    // without judging single trips.
    EXPECT_EQ(e.Geschrieben + e.Belassen + e.Uebersprungen, 0);
}

TEST_F(Betriebsfahrten, EineGescheiterteSammelzuweisungAendertNichts)
{
    for (qint64 id = 1; id <= 4; ++id)
        Fahrt(id, u"angelegt"_s);
    // The trigger makes the update of trip 3 fail. It lies in the middle of the list, so there are
    // other trips before and after it.
    db_->exec({u"CREATE EXCEPTION FAHRT_GESPERRT 'Fahrt gesperrt'"_s,
               u"CREATE TRIGGER SPERRE FOR FAHRT BEFORE UPDATE AS BEGIN IF (NEW.\"FRT_ID\" = 3) THEN "
               "EXCEPTION FAHRT_GESPERRT; END"_s});
    EXPECT_THROW(WertAnAlleFahrtenZuweisen(u"FRT_Fahrer"_s, u"Jan"_s, {1, 2, 3, 4}, false), std::exception);
    // No driver may remain on trips 1 and 2 either; the writes have to succeed or be undone
    // together.
    EXPECT_EQ(Anzahl(u"FAHRT"_s, u"\"FRT_Fahrer\" IS NOT NULL"_s), 0);
}

TEST_F(Betriebsfahrten, FahrtenLesenFuerDieBerichte)
{
    Fahrt(2, u"angelegt"_s, {{u"FRT_Distanz"_s, 12.5}, {u"FRT_Dauer"_s, 20}, {u"FRT_RoundTrip"_s, true}}, 1);
    Fahrt(1, u"angelegt"_s, {{u"FRT_Distanz"_s, 175.0}, {u"FRT_Dauer"_s, 1460}, {u"FRT_Herkunft_ID"_s, 9}});
    // Trip 2 is written first and asked for first, yet trip 1 is expected in front. That order
    // fits the start day as well as the ID, since trip 1 is today and trip 2 tomorrow.
    const QList<TFahrtWerte> f = FahrtenLesen({2, 1});
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].ID, 1);
    EXPECT_EQ(f[0].HerkunftID, 9);
    EXPECT_EQ(f[1].Dauer, 20);
    EXPECT_TRUE(f[1].RoundTrip);
    // The stored values give the same totals as the hand-made ones: 25 + 175 km and 40 + 1460
    // minutes.
    const TSummenTexte s = SummenInEditsEintragen(FahrtenSummieren(f));
    EXPECT_EQ(s.Distanz, u"200,00"_s);
    EXPECT_EQ(s.Dauer, u"1 (Tg)  01:00 (h:min)"_s);
}

} // namespace
} // namespace korv::test
