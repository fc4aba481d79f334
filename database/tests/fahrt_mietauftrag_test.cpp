// The trips made from rental orders: one round trip or three trips by the places, times derived
// from the driving time with times on and none with times off, the driver without his number, the
// refusal and report of a repeat, and the staff check over the whole rental period.
#include "database/queries/FahrtMietauftragAbfragen.h"
#include "database/business/Auftragsbetraege.h"
#include "database/tests/query_rows.h"
#include "database/tests/umwandlung_fixture.h"

#include "core/Datenfelder.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "platform/data/DbError.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Checks how a rental order is turned into trips and how the outcome is reported. Auftrag stores
// an order and reads it back as the source record, Exportieren hands that to DS_Export_Fahrt, and
// Fahrten shows the stored trips as text lines. The two counters are passed by reference and keep
// adding up over several exports, so a test that exports twice expects totals. The tests of time
// arithmetic, driver names and switches call their functions directly with values. The staff check
// reads employees and their planned absences instead of trips.
class MietauftragFahrten : public UmwandlungTest {
protected:
    QStringList Tabellen() const override
    {
        return {u"FAHRT"_s, u"EINSATZSTELLEN"_s, u"ENTFERNUNG"_s, u"MIETHEAD"_s, u"MITARBEITER"_s, u"ZEITPLANUNG"_s};
    }
    void SetUp() override
    {
        // Settings and places are written after the base setup, because they need the tables to
        // exist.
        UmwandlungTest::SetUp();
        int id = 0;
        for (const char* n : {"Laden", "Hafen", "See"})
            Einfuegen(u"EINSATZSTELLEN"_s, {{u"ES_ID"_s, ++id}, {u"ES_Name"_s, QString::fromLatin1(n)},
                                            {u"ES_Position"_s, id}, {u"ES_Betriebssitz"_s, id == 1}});
        // Each pair is stored in one direction only. The return from See to Laden therefore gets
        // its 40 km and 55 minutes from the row that leads from Laden to See.
        for (const auto& [Von, Bis, km, Min] : {std::tuple{1, 2, 20.0, 30}, std::tuple{2, 3, 35.0, 50},
                                                std::tuple{1, 3, 40.0, 55}})
            Einfuegen(u"ENTFERNUNG"_s, {{u"EFG_Einsatzstelle_IDvon"_s, Von}, {u"EFG_Einsatzstelle_IDbis"_s, Bis},
                                        {u"EFG_Einsatzstelle_km"_s, km}, {u"EFG_Einsatzstelle_Minuten"_s, Min}});
        // New trips take this state, and the 15 minutes separate the rental start from the
        // departure of the transfer: 10:00 becomes 10:15.
        Format(SchluesselFahrtZustandStandard, u"angelegt"_s);
        Format(SchluesselFahrtMinutenAmZiel, u"15"_s);
    }
    TMietauftragFahrtQuelle Auftrag(qint64 ID, const QString& Start, const QString& Ziel)
    {
        // The rental runs from today 10:00 to the day after tomorrow 17:00. The driver carries a
        // leading blank and a number, so that a trip showing plain "Kai" proves the clean-up.
        TMietauftragFahrtQuelle a{ID, u"Berg"_s, Heute, u"10:00"_s, Start, Heute + 2, u"17:00"_s, Ziel, u"Rhein"_s,
                                  u" Kai 2"_s, u"Bus"_s, u"Hänger"_s};
        Einfuegen(u"MIETHEAD"_s, {{u"MIH_ID"_s, ID}, {u"MIH_Kunde_Name"_s, a.KundeName},
                                  {u"MIH_Start_Datum_Zahl"_s, a.StartTag}, {u"MIH_Start_Zeit"_s, a.StartZeit},
                                  {u"MIH_Start_Ort"_s, Start}, {u"MIH_Ziel_Datum_Zahl"_s, a.ZielTag},
                                  {u"MIH_Ziel_Zeit"_s, a.ZielZeit}, {u"MIH_Ziel_Ort"_s, Ziel}, {u"MIH_Bereich"_s, a.Bereich},
                                  {u"MIH_Fahrer"_s, a.Fahrer}, {u"MIH_Fahrzeug_Zug"_s, a.FahrzeugZug},
                                  {u"MIH_Fahrzeug_Trailer"_s, a.FahrzeugTrailer},
                                  {u"MIH_Zustand"_s, u"angelegt"_s}});
        // Returns the record as read from the database and not the local one, so the exports work
        // on what was really stored. The dereference relies on the insert just above.
        return *MietauftragFahrtQuelleLesen(ID);
    }
    // Each trip as "start day+offset start time start place > target day+offset time place
    // sequence round trip km minutes".
    QStringList Fahrten()
    {
        QStringList r;
        // The days are given relative to Heute, which keeps the expected lines valid on any date.
        // The single arg call fills both places marked %1.
        for (const QString& z : queryRows(db_->connection(),
                                          u"SELECT \"FRT_StartDatum_Zahl\" - %1, \"FRT_StartZeit\", \"FRT_Startort\", "
                                          "\"FRT_ZielDatum_Zahl\" - %1, \"FRT_ZielZeit\", \"FRT_ZielOrt\", "
                                          "\"FRT_Reihenfolge\", \"FRT_RoundTrip\", \"FRT_Distanz\", \"FRT_Dauer\" "
                                          "FROM FAHRT ORDER BY \"FRT_ID\""_s.arg(Heute)))
            r << z;
        return r;
    }
    // The message starts empty on each call, but the counters are not reset: the export adds to
    // what the caller passes in.
    QString Exportieren(const TMietauftragFahrtQuelle& a, int& Erzeugt, int& Fehlgeschlagen)
    {
        QString Meldung;
        DS_Export_Fahrt(a, Meldung, Erzeugt, Fehlgeschlagen);
        return Meldung;
    }
};

TEST_F(MietauftragFahrten, GleicherStartUndZielErgibtEineHinUndRueckfahrt)
{
    int Erzeugt = 0, Fehler = 0;
    const QString Meldung = Exportieren(Auftrag(1, u"Hafen"_s, u"Hafen"_s), Erzeugt, Fehler);
    EXPECT_EQ(Erzeugt, 1);
    EXPECT_EQ(Fehler, 0);
    EXPECT_EQ(Meldung, u"Quelle Mietauftrag 1 Berg am "_s + TerminText(Heute) + u"\r\n\r\n"_s);
    // The trip starts at the home site, not at the rental's start place, and lies wholly on the
    // first day. Distance and minutes are stored for one way, with the round trip flag beside
    // them. Without the switch for times both times stay NULL.
    EXPECT_EQ(Fahrten(), QStringList{u"0|NULL|Laden|0|NULL|Hafen|NULL|true|20|30"_s});
    EXPECT_EQ(queryRows(db_->connection(),
                        u"SELECT \"FRT_Typ\", \"FRT_Herkunft_ID\", \"FRT_Grund\", \"FRT_Bereich\", \"FRT_Zustand\", "
                        "\"FRT_Fahrer\", \"FRT_FahrzeugSelbstFahrend\", \"FRT_FahrzeugTrailer\", \"FRT_created_User\" "
                        "FROM FAHRT"_s),
              QStringList{u"Mietauftrag|1|Berg|Rhein|angelegt|Kai|Bus|Hänger|werkstatt"_s});
}

TEST_F(MietauftragFahrten, VomHafenZumSeeSindEsDreiFahrten)
{
    const struct {
        bool Uhrzeit;
        QStringList Fahrten;
    } Faelle[] = {
        // Times off: days and distances only, nothing derived.
        {false,
         {u"0|NULL|Laden|0|NULL|Hafen|1|false|20|30"_s, u"0|NULL|Hafen|2|NULL|See|2|false|35|50"_s,
          u"2|NULL|See|2|NULL|Laden|3|false|40|55"_s}},
        // Times on: the delivery arrives at the rental start and leaves 30 minutes before; the transfer
        // leaves 15 minutes after the start; the return has no time.
        {true,
         {u"0|09:30|Laden|0|10:00|Hafen|1|false|20|30"_s, u"0|10:15|Hafen|2|17:00|See|2|false|35|50"_s,
          u"2|NULL|See|2|NULL|Laden|3|false|40|55"_s}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Uhrzeit);
        // Each case needs an empty database, because a second export of order 2 would be refused
        // as a repeat. The framework's own TearDown then closes the last one.
        TearDown();
        SetUp();
        // Has to follow SetUp, which builds the database anew and with it the settings.
        Format(SchluesselFahrtUhrzeitEintragen, f.Uhrzeit ? u"1"_s : u"0"_s);
        int Erzeugt = 0, Fehler = 0;
        Exportieren(Auftrag(2, u"Hafen"_s, u"See"_s), Erzeugt, Fehler);
        EXPECT_EQ(Erzeugt, 3);
        EXPECT_EQ(Fehler, 0);
        EXPECT_EQ(Fahrten(), f.Fahrten);
    }
}

TEST_F(MietauftragFahrten, EineNichtGespeicherteFahrtZaehltAlsFehlgeschlagen)
{
    // The order is stored before the hook is set, so the counter below starts with the first
    // trip's save.
    const TMietauftragFahrtQuelle a = Auftrag(2, u"Hafen"_s, u"See"_s);
    int Fahrten = 0;
    // Lets the save of the second trip fail with a database error while the first and third go
    // through.
    NachSchluesselVergabeHook = [&] {
        if (++Fahrten == 2)
            throw data::DbError(u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s, u"lock conflict"_s, u"40001"_s);
    };
    int Erzeugt = 0, Fehler = 0;
    const QString Meldung = Exportieren(a, Erzeugt, Fehler);
    // The error does not leave the export: it is counted, and the third trip is still written.
    EXPECT_EQ(Erzeugt, 2);
    EXPECT_EQ(Fehler, 1);
    EXPECT_EQ(Meldung, FahrtQuelleText(a)) << "a failed save has no message";
    // The trips saved before and after the failed one stay; a rerun adds the missing one only.
    EXPECT_EQ(queryRows(db_->connection(), u"SELECT \"FRT_Reihenfolge\" FROM FAHRT ORDER BY 1"_s),
              (QStringList{u"1"_s, u"3"_s}));
    // The hook refers to a local variable of this test, so it must be gone before the test ends;
    // the rerun also needs it off.
    NachSchluesselVergabeHook = nullptr;
    Exportieren(a, Erzeugt, Fehler);
    // Totals of both runs: 2 + 1 trips created, and 1 failed save plus the 2 trips refused as
    // repeats.
    EXPECT_EQ(Erzeugt, 3);
    EXPECT_EQ(Fehler, 3);
    EXPECT_EQ(queryRows(db_->connection(), u"SELECT \"FRT_Reihenfolge\" FROM FAHRT ORDER BY 1"_s),
              (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

TEST_F(MietauftragFahrten, AbgeleiteteZeitenUndFahrer)
{
    // Fixed day numbers and a record that is never stored, as the calculation works on the values
    // alone.
    TMietauftragFahrtQuelle a{3, u"Berg"_s, 45000, u"00:15"_s, u"Hafen"_s, 45001, u"23:50"_s, u"See"_s, {}, {}, {}, {}};
    const TFahrtErzeugung E{true, 15, {}};
    // Stands in for the search in the stored distances and looks only at the target. Places other
    // than Hafen have minutes but no km, which must not stop the trips from being made.
    auto Suche = [](const QString&, const QString& Ziel) {
        return Ziel == u"Hafen"_s ? TDistanz{5.0, 30} : TDistanz{std::nullopt, 20};
    };
    const QList<TNeueFahrt> f = FahrtenAusMietauftrag(a, u"Laden"_s, E, Suche);
    ASSERT_EQ(f.size(), 3);
    // 30 minutes before 0:15 is the day before.
    EXPECT_EQ(f[0].StartTag, 44999);
    EXPECT_EQ(f[0].StartZeit, u"23:45"_s);
    // 15 minutes after the rental start at 00:15; the 20 minutes of driving play no part in this
    // departure.
    EXPECT_EQ(f[1].StartZeit, u"00:30"_s);
    EXPECT_EQ(f[2].StartZeit, QString());

    // Digits are removed only from the end, along with outer blanks: "R2 D2" keeps its first 2,
    // and a name of digits alone becomes empty.
    const struct {
        const char* Fahrer;
        const char* Name;
    } Fahrer[] = {{" Kai 2", "Kai"}, {"Kai12 ", "Kai"}, {"123", ""}, {"Jan", "Jan"}, {"", ""}, {"R2 D2", "R2 D"}};
    for (const auto& n : Fahrer)
        EXPECT_EQ(FahrerOhneNummer(QString::fromLatin1(n.Fahrer)), QString::fromLatin1(n.Name)) << n.Fahrer;

    // A time without a colon or without a readable hour gives no moment. Unreadable minutes give
    // the bare day, so in "10:y" the hour is dropped as well. 10:30 is 630 of 1440 minutes, or
    // 0.4375 of a day.
    const struct {
        const char* Zeit;
        std::optional<double> Moment;
    } Momente[] = {{"10:30", 45000 + 630 / 1440.0}, {"10", std::nullopt}, {"x:30", std::nullopt}, {"10:y", 45000.0}};
    for (const auto& m : Momente)
        EXPECT_EQ(FahrtZeitpunkt(45000, QString::fromLatin1(m.Zeit)), m.Moment) << m.Zeit;
}

TEST_F(MietauftragFahrten, EineWiederholungWirdAbgelehntUndGemeldet)
{
    // With times on, the messages about repeated trips can name the departure.
    Format(SchluesselFahrtUhrzeitEintragen, u"1"_s);
    const TMietauftragFahrtQuelle a = Auftrag(4, u"Hafen"_s, u"See"_s);
    EXPECT_EQ(FahrtenErzeugenPruefen(4), std::nullopt);
    int Erzeugt = 0, Fehler = 0;
    Exportieren(a, Erzeugt, Fehler);
    ASSERT_EQ(Erzeugt, 3);

    // The single-order command refuses with the first trip's key.
    const qint64 ID = db_->connection().selectValue(u"SELECT MIN(\"FRT_ID\") FROM FAHRT"_s).toLongLong();
    EXPECT_EQ(FahrtenErzeugenPruefen(4),
              u"Aus diesem Mietauftrag können keine weiteren Betriebsfahrten erzeugt werden,\r\nes existieren bereits "
              "Fahrten aus dieser Herkunft,\r\nz.B. die Betriebsfahrt mit der ID %1."_s.arg(ID));

    // The list command names each repeated trip and writes none of them again.
    QString Meldung = u"vorher"_s;
    // Called without the helper, because the text already in Meldung has to survive and be
    // extended.
    DS_Export_Fahrt(a, Meldung, Erzeugt, Fehler);
    // Still the 3 of the first export; the repeat adds only to the failures.
    EXPECT_EQ(Erzeugt, 3);
    EXPECT_EQ(Fehler, 3);
    EXPECT_EQ(Anzahl(u"FAHRT"_s), 3);
    // Earlier text is set off by a blank line. The return trip has no start time, so its line
    // leaves out the "um" part.
    EXPECT_EQ(Meldung, u"vorher\r\n\r\nQuelle Mietauftrag 4 Berg am "_s + TerminText(Heute) + u"\r\n\r\n"_s
                           + u"Fahrt ab Laden am "_s + TerminText(Heute) + u" um 09:30 aus Mietauftrag 4 war bereits "
                             "vorhanden.\r\n"_s
                           + u"Fahrt ab Hafen am "_s + TerminText(Heute) + u" um 10:15 aus Mietauftrag 4 war bereits "
                             "vorhanden.\r\n"_s
                           + u"Fahrt ab See am "_s + TerminText(Heute + 2) + u" aus Mietauftrag 4 war bereits "
                             "vorhanden.\r\n"_s);
    const QString Ergebnis = FahrtenErgebnisText(Erzeugt, Fehler);
    EXPECT_EQ(Ergebnis, TabellenAnzeigeName(u"FAHRT"_s)
                            + u"\r\n3 Datensätze erzeugt.\r\n3 Datensätze konnten nicht erzeugt werden.\r\n"_s);
}

TEST_F(MietauftragFahrten, FehlendeAngabenUndErgebnis)
{
    int Erzeugt = 0, Fehler = 0;
    TMietauftragFahrtQuelle a = Auftrag(5, QString(), u"See"_s);
    EXPECT_TRUE(Exportieren(a, Erzeugt, Fehler).endsWith(u"Startort fehlt.\r\n"_s));
    // Only the record in memory changes, and the export goes by that record. A place made of a
    // blank counts as missing.
    a.StartOrt = u"Hafen"_s;
    a.ZielOrt = u" "_s;
    EXPECT_TRUE(Exportieren(a, Erzeugt, Fehler).endsWith(u"Zielort fehlt.\r\n"_s));
    EXPECT_EQ(Erzeugt, 0);
    // An order with a missing place counts as one failure for the whole order, not one for each
    // trip it would have given.
    EXPECT_EQ(Fehler, 2);
    EXPECT_EQ(Anzahl(u"FAHRT"_s), 0);

    // The wish for no result window counts only when trips were created and none failed; a failure
    // or an empty result is shown regardless.
    const struct {
        bool Keine;
        int Erzeugt, Fehler;
        bool Zeigen;
    } Zeigen[] = {{false, 3, 0, true}, {true, 3, 0, false}, {true, 2, 1, true}, {true, 0, 0, true}};
    for (const auto& z : Zeigen)
        EXPECT_EQ(FahrtenErgebnisZeigen(z.Keine, z.Erzeugt, z.Fehler), z.Zeigen);

    // The switches as the settings give them back: flags as "true"/"false", older values as numbers.
    const struct {
        // A setting that is not stored is off, and so is a word like "ja". Case and outer blanks
        // do not matter for "true", and of the numbers here only 0 is off.
        std::optional<QString> Wert;
        bool An;
    } Schalter[] = {{std::nullopt, false}, {u""_s, false},   {u"true"_s, true}, {u" TRUE "_s, true},
                    {u"false"_s, false},   {u"1"_s, true},   {u"-1"_s, true},   {u"2"_s, true},
                    {u"0"_s, false},       {u"ja"_s, false}};
    for (const auto& s : Schalter)
        EXPECT_EQ(FahrtSchalterAn(s.Wert), s.An) << s.Wert.value_or(u"(fehlt)"_s).toStdString();

    EXPECT_EQ(FehlendeAngabenFrage(true, true, u""_s, u"Bus"_s),
              u"Soll die Betriebsfahrt trotz fehlender Angaben ( kein Fahrer eingetragen. ) erzeugt werden?"_s);
    EXPECT_EQ(FehlendeAngabenFrage(true, true, u""_s, u""_s),
              u"Soll die Betriebsfahrt trotz fehlender Angaben ( kein Fahrer eingetragen.  kein Fahrzeug eingetragen. ) "
              "erzeugt werden?"_s);
    // With the first switch off nothing is asked, although the driver is missing.
    EXPECT_EQ(FehlendeAngabenFrage(false, true, u""_s, u"Bus"_s), std::nullopt);

    db_->exec({u"UPDATE EINSATZSTELLEN SET \"ES_Betriebssitz\" = FALSE"_s});
    // Order 5 has no trips yet, so the refusal can only come from the missing home site.
    EXPECT_EQ(FahrtenErzeugenPruefen(5), BetriebssitzFehltText());
    EXPECT_TRUE(BetriebssitzFehltText().startsWith(u"Bitte wählen Sie im Fenster "_s + TabellenAnzeigeName(u"EINSATZSTELLEN"_s)
                                                   + u" zunächst einen Betriebssitz aus.\r\n"_s));
}

TEST_F(MietauftragFahrten, DieMitarbeiterpruefungDecktDenGanzenMietzeitraum)
{
    // The absence entered below belongs to this employee through the 5 in ZPL_MABID, while the
    // order names him by his short name.
    Einfuegen(u"MITARBEITER"_s, {{u"MAB_Kontakt_ID"_s, 5}, {u"MAB_Kurzname"_s, u"Kai"_s}});
    TMietauftragFahrtQuelle a = Auftrag(6, u"Hafen"_s, u"See"_s);
    a.Fahrer = u"Kai"_s;
    // The second argument decides whether the absence of conflicts is put into words; with false,
    // as further down, the text stays empty.
    EXPECT_EQ(Mitarbeiterverfuegbarkeit({a}, true), u"Keine Konflikte"_s);
    // A day off on the rental's second day: not at its first moment, but within it.
    Einfuegen(u"ZEITPLANUNG"_s, {{u"ZPL_MABID"_s, 5}, {u"ZPL_Zeile"_s, 1}, {u"ZPL_VonDatum_Zahl"_s, Heute + 1},
                                 {u"ZPL_Typ"_s, u"Urlaub"_s}, {u"ZPL_Zustand"_s, u"ok"_s}});
    // The rental spans today to the day after tomorrow, so tomorrow's leave is found only if the
    // whole period is compared.
    const QString t = Mitarbeiterverfuegbarkeit({a}, true);
    EXPECT_TRUE(t.startsWith(u"Es gibt folgende Konflikte:\r\nBerg: Kai "_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Urlaub"_s));
    // After the rental's end: no conflict.
    a.ZielTag = Heute;
    // The rental now ends today at 18:00, before the leave begins.
    a.ZielZeit = u"18:00"_s;
    EXPECT_EQ(Mitarbeiterverfuegbarkeit({a}, false), QString());
    // A driver who is no employee, or none.
    a.ZielTag = Heute + 2;
    // The period covers the leave again, but Gast matches no employee, so there is nothing to
    // compare it with.
    a.Fahrer = u"Gast"_s;
    EXPECT_EQ(Mitarbeiterverfuegbarkeit({a}, true), u"Keine Konflikte"_s);

    // An end time of 0:00 counts as the end of that day: 45002 becomes 45003, and the last day is
    // covered in full. The start keeps its time, 10:00 being 10/24 of a day.
    const TMietZeitraum z = MietZeitraum(45000, u"10:00"_s, 45002, u"0:00"_s);
    EXPECT_DOUBLE_EQ(z.Start, 45000 + 10 / 24.0);
    EXPECT_DOUBLE_EQ(z.Ende, 45003);
}

} // namespace
} // namespace korv::test
