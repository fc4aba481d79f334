// The availability calendar's data on a real database: rows per unit under their groups, a 3-day
// order of two units, three bookings on two units, units under repair from today on, cancelled
// orders, bookings of objects without rows, and ">>"/"<<" by day and week.
#include "core/Datum.h"
#include "database/queries/MietkalenderAbfragen.h"
#include "database/tests/mietlogistik_fixture.h"

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

const int Heute = 46000; // a Tuesday; 46005 is a Sunday

class MietkalenderTage : public test::MietFixture {
protected:
    static void SetUpTestSuite()
    {
        MietFixture::SetUpTestSuite();
        Objekte({{1, 0, true, "Räder", "R", 0},
                 {2, 1, false, "Tourenrad", "Tour", 2},
                 {3, 1, false, "E-Bike", "EB", 3},
                 {4, 0, false, "Kanu", "K", 1},
                 {5, 1, false, "Altrad", "Alt", 2, 0, "", true},
                 {6, 1, false, "Leerrad", "Leer", 0},
                 {7, 0, true, "Boote", "", 0}});
        Schreiben(u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\") VALUES (3, 1, TRUE)"_s,
                  {});
        Schreiben(u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\", \"MOS_inaktiv\") "
                  "VALUES (3, 2, TRUE, TRUE)"_s,
                  {});
        Auftrag({100, 46003, 46005});
        Zeile(100, 1, 2, 2);
        for (int ID : {101, 102, 103}) {
            Auftrag({ID, 46010, 46010});
            Zeile(ID, 1, 2, 1);
        }
        Auftrag({104, 46003, 46005, "STORNIERT"});
        Zeile(104, 1, 4, 1);
        // Objects without rows: one hidden as inactive, one without units.
        Auftrag({105, 46003, 46003});
        Zeile(105, 1, 5, 1);
        Zeile(105, 2, 6, 1);
    }

    static TMietkalender Kalender(int Von, int Bis, int KrankeTage = -1, bool FreieUnten = false)
    {
        TMietkalender K;
        K.KrankeZeigen_TageAbHeute = KrankeTage;
        K.FreieUnten = FreieUnten;
        MietkalenderVorbereiten(K, Von, Bis, Heute);
        return K;
    }
    // The texts of one column over the rows of an object, top to bottom.
    static QStringList Spalte(const TMietkalender& K, int Tag, const QString& Objekt, bool Gruppe = false)
    {
        QStringList l;
        int t = 0;
        while (K.Tage[static_cast<size_t>(t)].Tag != Tag)
            ++t;
        for (int z = 0; z < K.Zeilen.size(); ++z)
            if (K.Zeilen[z].Bezeichnung == Objekt && !K.Zeilen[z].IstGruppenzeile())
                l << ZellenDarstellung(K, z, t, Gruppe).Text;
        return l;
    }
};

TEST_F(MietkalenderTage, RowsPerUnitUnderTheirGroups)
{
    const TMietkalender K = Kalender(46003, 46003);
    QStringList Spalte0, Spalte2;
    for (const TKalenderZeile& z : K.Zeilen) {
        Spalte0 << z.Bezeichnung;
        Spalte2 << z.Kurz;
    }
    // Groups by short name ("" before "R"), the pseudo group last; no rows for an object without
    // units or an inactive one.
    EXPECT_EQ(Spalte0, (QStringList{u"Boote"_s, u"Räder"_s, u"E-Bike"_s, u"E-Bike"_s, u"E-Bike"_s, u"Tourenrad"_s,
                                    u"Tourenrad"_s, u"-- ohne Gruppe --"_s, u"Kanu"_s}));
    EXPECT_EQ(Spalte2, (QStringList{u"x"_s, u"R"_s, {}, {}, {}, {}, {}, u"_"_s, {}}));
    EXPECT_EQ(K.Gruppenknoepfe, (QStringList{u"R"_s, u"_"_s}));
    const TAlleObjekteRec& Raeder = K.AlleObjekte[1];
    EXPECT_EQ(Raeder.SG_Anfangszeile, 2);
    EXPECT_EQ(Raeder.SG_Endzeile, 6);
    EXPECT_EQ(Raeder.MengeNichtVermietbar, 1);
}

TEST_F(MietkalenderTage, ThreeDayOrderOfTwoUnits)
{
    const TMietkalender K = Kalender(46002, 46006);
    struct Fall {
        int Tag;
        QStringList Einheiten;
    };
    const Fall Faelle[] = {{46002, {{}, {}}},
                           {46003, {u"100"_s, u"100"_s}},
                           {46004, {u"100"_s, u"100"_s}},
                           {46005, {u"100"_s, u"100"_s}},
                           {46006, {{}, {}}}};
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Tag);
        EXPECT_EQ(Spalte(K, f.Tag, u"Tourenrad"_s), f.Einheiten);
        // The group column shows the group's bookings on its member rows.
        const QStringList Gruppe = Spalte(K, f.Tag, u"Tourenrad"_s, true) + Spalte(K, f.Tag, u"E-Bike"_s, true);
        EXPECT_EQ(Gruppe.count(u"100"_s), f.Einheiten.count(u"100"_s));
    }
    int t = 1; // 46003
    int z = 5; // first Tourenrad row
    const TZellenDarstellung d = ZellenDarstellung(K, z, t, false);
    EXPECT_EQ(d.Hintergrund, TKalenderFarbe::Hellblau);
    EXPECT_EQ(ZellenDarstellung(K, 1, t, true).Anzeige, u"R"_s);
    EXPECT_EQ(ZellenDarstellung(K, 1, t, true).Hintergrund, TKalenderFarbe::Fest);
    EXPECT_EQ(ZellenDarstellung(K, 8, t, false).Hintergrund, TKalenderFarbe::Blassgruen); // free, no group
    EXPECT_EQ(ZellenDarstellung(K, 8, t, true).Hintergrund, TKalenderFarbe::Fest);
    EXPECT_EQ(ZellenDarstellung(K, 5, 0, false).Hintergrund, TKalenderFarbe::Fenster); // free, in a group
    EXPECT_EQ(ZellenDarstellung(K, 5, 0, true).Hintergrund, TKalenderFarbe::Blassgruen);
    // The group column marks its members' unit under repair in its last row.
    EXPECT_EQ(ZellenDarstellung(K, 6, 0, true).Hintergrund, TKalenderFarbe::Gold);
    const TKalenderTag& Tag = K.Tage[1];
    EXPECT_EQ(Tag.Wochentag, u"Fr"_s);
    EXPECT_EQ(Tag.Jahr, TagNummerZuDatum(46003).toString(u"yyyy"_s));
    EXPECT_EQ(Tag.TagMonat, TagNummerZuDatum(46003).toString(u"dd.MM."_s));
}

TEST_F(MietkalenderTage, ThreeBookingsOnTwoUnits)
{
    struct Fall {
        bool FreieUnten;
        QStringList Einheiten;
    };
    const Fall Faelle[] = {{false, {u"103!"_s, u"101"_s}}, {true, {u"101"_s, u"103!"_s}}};
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.FreieUnten);
        const TMietkalender K = Kalender(46010, 46010, -1, f.FreieUnten);
        EXPECT_EQ(Spalte(K, 46010, u"Tourenrad"_s), f.Einheiten);
        const int Rot = f.FreieUnten ? 6 : 5;
        const TZellenDarstellung d = ZellenDarstellung(K, Rot, 0, false);
        EXPECT_EQ(d.Hintergrund, TKalenderFarbe::Rot);
        EXPECT_TRUE(d.SchriftWeiss);
        EXPECT_EQ(d.Anzeige, u"1"_s);
    }
}

TEST_F(MietkalenderTage, RepairMarkFromTodayOn)
{
    struct Fall {
        const char* Name;
        int KrankeTage;
        bool MitKranken;
        std::vector<std::pair<int, QStringList>> Tage;
    };
    const QStringList Frei{{}, {}, {}};
    const QStringList Markiert{{}, {}, u"x"_s};
    const Fall Faelle[] = {
        {"no limit", -1, true, {{Heute - 1, Frei}, {Heute, Markiert}, {Heute + 9, Markiert}}},
        {"three days from today", 3, true, {{Heute, Markiert}, {Heute + 3, Markiert}, {Heute + 4, Frei}}},
        {"without units not rentable", -1, false, {{Heute, Frei}, {Heute + 2, Frei}}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TMietkalender K = Kalender(Heute - 1, Heute + 9, f.KrankeTage);
        if (!f.MitKranken)
            MietkalenderAktualisieren(K, false, Heute);
        for (const auto& [Tag, Erwartet] : f.Tage)
            EXPECT_EQ(Spalte(K, Tag, u"E-Bike"_s), Erwartet) << Tag;
    }
    const TMietkalender K = Kalender(Heute, Heute);
    EXPECT_EQ(ZellenDarstellung(K, 4, 0, false).Hintergrund, TKalenderFarbe::Gold);
}

TEST_F(MietkalenderTage, CancelledOrderAndObjectsWithoutRowsOccupyNothing)
{
    const TMietkalender K = Kalender(46003, 46005);
    for (int Tag = 46003; Tag <= 46005; ++Tag)
        EXPECT_EQ(Spalte(K, Tag, u"Kanu"_s), QStringList{QString()}) << Tag;
    // Order 105 booked an inactive object and one without units: logged and skipped.
    EXPECT_EQ(K.Uebersprungen, 2);
    const QStringList Gruppe = Spalte(K, 46003, u"Tourenrad"_s, true) + Spalte(K, 46003, u"E-Bike"_s, true);
    EXPECT_FALSE(Gruppe.join(u"").contains(u"105"_s));
}

// The orders read for a range are those that share a day with it, however long before it they
// started: the longest rental on record bounds how far back the start days are read, and an order
// longer than every one before widens that bound as soon as it is written.
TEST_F(MietkalenderTage, OrdersReachingIntoTheRangeFromFarBack)
{
    const int Von = 47000, Bis = 47006;
    auto Gelesen = [&] {
        QList<int> IDs;
        for (const TKalenderBuchung& b : KalenderBuchungenLesen(Von, Bis))
            if (IDs.isEmpty() || IDs.last() != b.AuftragID)
                IDs << b.AuftragID;
        return IDs;
    };
    const MietFixture::Kopf Koepfe[] = {
        {200, Von - 1, Von - 1}, // ends the day before
        {201, Von - 3, Von},     // ends on the first day
        {202, Bis, Bis + 5},     // starts on the last day
        {203, Bis + 1, Bis + 2}, // starts the day after
        {204, Von + 2, Von},     // target before its start: a rental of its start day
        {206, Von - 40, Von - 30},
    };
    for (const MietFixture::Kopf& k : Koepfe) {
        Auftrag(k);
        Zeile(k.ID, 1, 2, 1);
    }
    Schreiben(u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Datum_Zahl\", \"MIH_Zustand\") VALUES (?, ?, ?)"_s,
              {205, Von + 3, u"offen"_s}); // without a target day
    Zeile(205, 1, 2, 1);
    // Without a start day: no length, and it must not hide the longest one.
    Schreiben(u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Ziel_Datum_Zahl\", \"MIH_Zustand\") VALUES (?, ?, ?)"_s,
              {209, Bis, u"offen"_s});
    Zeile(209, 1, 2, 1);
    EXPECT_EQ(Gelesen(), (QList<int>{201, 202, 204, 205}));

    // Longer than every order before, from long before the range to after it.
    Auftrag({207, Von - 400, Bis + 30});
    Zeile(207, 1, 2, 1);
    EXPECT_EQ(Gelesen(), (QList<int>{201, 202, 204, 205, 207}));
    // Longer still, but over before the range.
    Auftrag({208, Von - 900, Von - 1});
    Zeile(208, 1, 2, 1);
    EXPECT_EQ(Gelesen(), (QList<int>{201, 202, 204, 205, 207}));
}

// A sub-group passes its members' orders on to its parent only when it comes before the parent,
// also when a day touches only the entries with orders; a day and a second day over the same rows
// keep their cells apart.
TEST_F(MietkalenderTage, SubGroupPassesOrdersOnOnlyBeforeItsParent)
{
    const TKalenderObjekt A{10, 0, u"Alle"_s, u"A"_s, 0, 0};
    const TKalenderObjekt S{11, 10, u"Sub"_s, u"S"_s, 0, 0};
    const QList<TKalenderObjekt> Objekte{{20, 10, u"Rad"_s, u"R"_s, 2, 0}, {21, 11, u"Boot"_s, u"B"_s, 2, 0}};
    struct Fall {
        const char* Name;
        QList<TKalenderObjekt> Gruppen;
        QStringList Gruppenspalte; // texts of the group column over all rows on the first day
    };
    // Rows: parent first: A, Rad, Rad, S, Boot, Boot; sub-group first: S, Boot, Boot, A, Rad, Rad;
    // the pseudo group last.
    const Fall Faelle[] = {
        {"parent first", {A, S}, {u"A"_s, {}, {}, u"S"_s, {}, u"500"_s, u"_"_s}},
        {"sub-group first", {S, A}, {u"S"_s, {}, u"500"_s, u"A"_s, {}, u"500"_s, u"_"_s}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TMietkalender K;
        K.AlleObjekte = ObjektlisteAufbauen(f.Gruppen, Objekte);
        ObjektZeilenAnlegen(K);
        GruppenbereicheSetzen(K.AlleObjekte);
        VerfuegbarkeitBerechnen(K, 46003, 46004, false, Heute, {{500, 46003, 46003, 21, 1}, {501, 46004, 46004, 20, 1}});
        QStringList Gruppenspalte, Zweiter;
        for (int z = 0; z < K.Zeilen.size(); ++z) {
            Gruppenspalte << ZellenDarstellung(K, z, 0, true).Text;
            Zweiter << ZellenDarstellung(K, z, 1, true).Text;
        }
        EXPECT_EQ(Gruppenspalte, f.Gruppenspalte);
        // The second day: order 501 on Rad, a direct member of A, in A's last row on both orders.
        EXPECT_EQ(Zweiter.count(u"501"_s), 1);
        EXPECT_EQ(Zweiter.count(u"500"_s), 0);
        EXPECT_EQ(K.Uebersprungen, 0);
    }
}

TEST_F(MietkalenderTage, StepsByDayAndWeek)
{
    TMietkalender K = Kalender(46003, 46005); // Friday to Sunday
    struct Schritt {
        bool NachRechts;
        bool Woche;
        int Start, Ziel;
    };
    const Schritt Schritte[] = {
        {true, true, 46003, 46012},  // Monday to Sunday of the next week
        {false, true, 45996, 46012}, // the week before the first day
        {true, false, 45996, 46013},
        {false, false, 45995, 46013},
    };
    for (const Schritt& s : Schritte) {
        MietkalenderErweitern(K, s.NachRechts, s.Woche, Heute);
        EXPECT_EQ(K.LetztesStartdatum, s.Start);
        EXPECT_EQ(K.LetztesZieldatum, s.Ziel);
        EXPECT_EQ(static_cast<int>(K.Tage.size()), s.Ziel - s.Start + 1);
    }
    EXPECT_EQ(K.Tage[static_cast<size_t>(46006 - 45995)].Wochentag, u"Mo"_s);
    EXPECT_EQ(K.Tage[static_cast<size_t>(46012 - 45995)].Wochentag, u"So"_s);
    // Days added on either side carry their bookings.
    EXPECT_EQ(Spalte(K, 46010, u"Tourenrad"_s), (QStringList{u"103!"_s, u"101"_s}));
    EXPECT_EQ(Spalte(K, 46004, u"Tourenrad"_s), (QStringList{u"100"_s, u"100"_s}));
}

TEST_F(MietkalenderTage, ClickedCellsTellWhatTheyHold)
{
    Schreiben(u"UPDATE MIETHEAD SET \"MIH_Tour_Typ\" = 'Tour', \"MIH_Kunde_Anrede\" = 'Frau', \"MIH_Kunde_Vorname\" = "
              "'Eva', \"MIH_Kunde_Name\" = 'Berg', \"MIH_Start_Zeit\" = '9:00', \"MIH_Start_Ort\" = 'Laden', "
              "\"MIH_Aufgabe\" = 'Helme' WHERE \"MIH_ID\" = 103"_s,
              {});
    const TMietkalender K = Kalender(46010, 46010);
    const QString Kopf = u"Frei  "_s + K.Tage[0].Wochentag + u" "_s + K.Tage[0].TagMonat + u" "_s + K.Tage[0].Jahr;
    const QString Nr103 = u"Nr. 103  Tour  Frau Eva Berg  Start: "_s + TagNummerZuDatum(46010).toString(u"dd.MM.yyyy"_s)
        + u" 9:00 Laden  Aufgabe: Helme  ||| Objekte: 1x Tourenrad"_s;
    struct Fall {
        const char* Name;
        int Zeile;
        bool Gruppe;
        QString Verfuegbar1, Menge, Bezeichnung, Memo;
        bool Fett, GruppeZeigen;
    };
    const Fall Faelle[] = {
        {"overbooked unit", 5, false, u"Überbucht!"_s, u" um  1"_s, {},
         u"Tourenrad------ ÜBERBUCHT !!! (Menge 1) ------\r\n"_s + Nr103 + u"  Menge:1"_s, true, false},
        {"booked unit", 6, false, Kopf, u"   0"_s, u"Tourenrad"_s,
         u"Nr. 101  Start: "_s + TagNummerZuDatum(46010).toString(u"dd.MM.yyyy"_s)
             + u"     ||| Objekte: 1x Tourenrad  Menge:1"_s,
         false, false},
        // A unit's free count is the smaller of its object's and its group's.
        {"unit under repair", 4, false, Kopf, u"   1"_s, u"E-Bike"_s, u"E-Bike aktuell nicht vermietbar  Menge:1"_s,
         false, false},
        {"free unit", 2, false, Kopf, u"   1"_s, u"E-Bike"_s, {}, false, false},
        {"free group cell", 2, true, Kopf, u"   1"_s, u"Räder"_s, {}, false, true},
        {"free canoe without group", 8, true, Kopf, u"   1"_s, u"Kanu"_s, {}, false, false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TZellenInfo i = ZelleAngeklickt(K, f.Zeile, 0, f.Gruppe);
        EXPECT_FALSE(i.Gruppenzeile);
        EXPECT_EQ(i.Verfuegbar1, f.Verfuegbar1);
        EXPECT_EQ(i.Fett, f.Fett);
        EXPECT_EQ(i.Menge, f.Menge);
        EXPECT_EQ(i.Bezeichnung, f.Bezeichnung);
        EXPECT_EQ(i.GruppeZeigen, f.GruppeZeigen);
        EXPECT_EQ(ZellenMemoLesen(i), f.Memo);
    }
    EXPECT_TRUE(ZelleAngeklickt(K, 1, 0, true).Gruppenzeile);
}

TEST(MietkalenderRegeln, MonthButtonsAndSettings)
{
    QString Meldung;
    const TTagesbereich Mai = MonatsBereich(u"B_Monat05"_s, 2026, Meldung);
    EXPECT_EQ(TagNummerZuDatum(Mai.Von), QDate(2026, 5, 1));
    EXPECT_EQ(TagNummerZuDatum(Mai.Bis), QDate(2026, 5, 31));
    const TTagesbereich Juni = MonatsBereich(u"B_Monat06"_s, 2026, Meldung);
    EXPECT_EQ(TagNummerZuDatum(Juni.Bis), QDate(2026, 6, 30));
    MonatsBereich(u"B_MonatXX"_s, 2026, Meldung);
    EXPECT_EQ(Meldung, u"Konnte den Monat nicht ermitteln"_s);
    EXPECT_EQ(KrankeZeigenTageAusEinstellung({}), -1);
    EXPECT_EQ(KrankeZeigenTageAusEinstellung(5), 5);
}

// A save in the rental order window refreshes the calendar only for an order inside its days.
TEST(MietkalenderRegeln, RefreshAfterAnOrderChange)
{
    TMietkalender K;
    K.LetztesStartdatum = 100;
    K.LetztesZieldatum = 110;
    const struct {
        bool AutoUpdate;
        int Start, Ziel;
        bool Aktualisieren;
    } Faelle[] = {
        {true, 100, 110, true}, {true, 103, 104, true}, {true, 99, 104, false},
        {true, 105, 111, false}, {false, 103, 104, false},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(testing::Message() << f.AutoUpdate << " " << f.Start << ".." << f.Ziel);
        EXPECT_EQ(KalenderNachAuftragsaenderungAktualisieren(f.AutoUpdate, f.Start, f.Ziel, K), f.Aktualisieren);
    }
}

} // namespace
