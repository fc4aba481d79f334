// The invoice made from a rental order: head, lines and link in one transaction, the lines of
// objects, unused objects, logistics and surcharge, the own number for every format choice, and a
// failure at any write leaving nothing behind; the VAT split of rental orders.
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "database/business/Auftragsbetraege.h"
#include "database/tests/query_rows.h"
#include "database/tests/umwandlung_fixture.h"

#include "database/datenfenster/Datensatzschreiben.h"
#include "platform/data/DbError.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using Art = TUmwandlungErgebnis::Art;

// Builds rental orders in a test database, turns them into invoices and compares the written rows
// with expected text. SetUp supplies the VAT rates, price lines and objects; Auftrag and Zeile add
// an order and its lines, RechnungAusMietauftragErzeugen converts it, and Rechnungszeilen reads
// the result back. Orders have fixed IDs and the readers look at whole invoice tables, so the
// tests that convert an order once per case in a loop tear the fixture down and set it up again
// between cases. The VAT split is checked on orders built the same way, with the fixed pricing in
// Preise or with real price lines.
class Mietrechnung : public UmwandlungTest {
protected:
    QStringList Tabellen() const override
    {
        // MIETPREISLINIENAUFPREISORT and EINSATZSTELLEN get no rows in these tests; the other
        // tables are filled by SetUp, by a test or by the conversion.
        return {u"MIETHEAD"_s, u"MIETLINE"_s, u"MIETOBJEKT"_s, u"MIETPREISLINIEN"_s, u"UMSATZSTEUER"_s,
                u"DEBRECHHEAD"_s, u"DEBRECHLINE"_s, u"MIETPREISLINIENDETAILS"_s, u"MIETPREISLINIENAUFPREISORT"_s,
                u"EINSATZSTELLEN"_s};
    }
    void SetUp() override
    {
        UmwandlungTest::SetUp();
        // UST_Prozent holds hundredths of a percent: 1900 comes back as 19 on an invoice line, 700
        // as 7. The rate voll is the standard one, which applies when a price line names no rate.
        for (const auto& [Name, Prozent, Standard] : {std::tuple{"voll", 1900, true}, std::tuple{"halb", 700, false}})
            Einfuegen(u"UMSATZSTEUER"_s, {{u"UST_Bezeichnung"_s, QString::fromLatin1(Name)}, {u"UST_Datum_Ab"_s, 40000},
                                          {u"UST_Prozent"_s, Prozent}, {u"UST_Standard"_s, Standard}});
        Einfuegen(u"MIETPREISLINIEN"_s, {{u"MPL_Text"_s, u"Rad"_s}, {u"MPL_UStBezeichnung"_s, u"voll"_s}});
        Einfuegen(u"MIETPREISLINIEN"_s, {{u"MPL_Text"_s, u"Boot"_s}, {u"MPL_UStBezeichnung"_s, u"halb"_s}});
        // The VAT name stays NULL here, which is what drives the cases that fall back to the
        // standard rate.
        Einfuegen(u"MIETPREISLINIEN"_s, {{u"MPL_Text"_s, u"Ohne"_s}});
        for (const auto& [ID, Name, Platz] : {std::tuple{1, "Trekkingrad", 1}, std::tuple{2, "Kanadier", 4},
                                              std::tuple{3, "Anhänger", 2}})
            Einfuegen(u"MIETOBJEKT"_s, {{u"MIO_ID"_s, ID}, {u"MIO_Bezeichnung"_s, QString::fromUtf8(Name)},
                                        {u"MIO_Kurztext"_s, u"K%1"_s.arg(ID)}, {u"MIO_Platzverbrauch"_s, Platz}});
        // Without this setting the conversion stops with EinstellungFehlt, so every test starts
        // with it and the one about its absence removes it again.
        Format(SchluesselMietUStTransport, u"voll"_s);
    }
    // Order ID from the harbour to the lake, with the invoice address's second name only.
    void Auftrag(qint64 ID, const TFelder& Mehr = {})
    {
        TFelder f{{u"MIH_ID"_s, ID},
                  {u"MIH_Kunde_ID"_s, 4711},
                  {u"MIH_Kunde_Anrede"_s, u"Frau"_s},
                  {u"MIH_Kunde_Vorname"_s, u"Eva"_s},
                  {u"MIH_Kunde_Name"_s, u"Berg"_s},
                  {u"MIH_Kunde_Ort"_s, u"Bonn"_s},
                  {u"MIH_Kunde_RgName2"_s, u"Ruderclub Bonn"_s},
                  {u"MIH_Kunde_RgOrt"_s, u"Köln"_s},
                  {u"MIH_Bereich"_s, u"Rhein"_s},
                  {u"MIH_Zustand"_s, u"angelegt"_s},
                  {u"MIH_Start_Datum_Zahl"_s, Heute + 3},
                  {u"MIH_Start_Ort"_s, u"Hafen"_s},
                  {u"MIH_Ziel_Datum_Zahl"_s, Heute + 4},
                  {u"MIH_Ziel_Ort"_s, u"See"_s}};
        // A field in Mehr replaces the default of the same name, so that no column appears twice
        // in the INSERT: MIH_Zustand overwrites "angelegt" in place, while MIH_Preis_Logistik has
        // no default and is appended. An empty QVariant clears a default to NULL.
        for (const auto& m : Mehr) {
            bool ersetzt = false;
            for (auto& g : f)
                if (g.first == m.first) {
                    g.second = m.second;
                    ersetzt = true;
                }
            // Appending waits until the inner loop is over, because growing f while iterating over
            // it would invalidate the iterators.
            if (!ersetzt)
                f << m;
        }
        Einfuegen(u"MIETHEAD"_s, f);
    }
    void Zeile(qint64 Kopf, int Nr, int Objekt, const char* Preislinie, int Anzahl, double Preis, int Ungenutzt = 0)
    {
        // Preis goes into the special price of the line, and the remark "Zeile n" comes back as
        // DRL_Text2, which shows which order line an invoice line was made from.
        Einfuegen(u"MIETLINE"_s, {{u"MIL_Head_ID"_s, Kopf}, {u"MIL_Zeile"_s, Nr}, {u"MIL_Objekt_ID"_s, Objekt},
                                  {u"MIL_Preislinie_Text"_s, QString::fromLatin1(Preislinie)}, {u"MIL_Anzahl"_s, Anzahl},
                                  {u"MIL_Preis1Variabel"_s, Preis}, {u"MIL_Anzahl_nicht_verwendet"_s, Ungenutzt},
                                  {u"MIL_Bemerkung"_s, u"Zeile %1"_s.arg(Nr)}});
    }
    // Pricing as the rental window computes it: the special price, 15,00 off per unused object.
    static TMietzeilenPreis Preise(const TQuellZeile&, const TQuellZeile& z)
    {
        // The deduction is a positive amount per unused object; the invoice line made from it
        // carries -15 as its unit price.
        return {z.value(u"MIL_Preis1Variabel"_s).toDouble(), 15.0};
    }
    QStringList Rechnungszeilen()
    {
        // Each row becomes one string with its columns joined by "|" and NULL written out. There
        // is no filter on the invoice, so the result is only meaningful while a single invoice is
        // in the table.
        return queryRows(db_->connection(),
                         u"SELECT \"DRL_Zeile\", \"DRL_Menge\", \"DRL_Text1\", \"DRL_Text2\", \"DRL_ArtNr_Eigen\", "
                         "\"DRL_Brutto_1Einheit\", \"DRL_Brutto_Aufpreis\", \"DRL_USt_Bezeichnung\", "
                         "\"DRL_USt_ProzentZahl\" FROM DEBRECHLINE ORDER BY \"DRL_Head_Nr\", \"DRL_Zeile\""_s);
    }
    // Nothing of an invoice is in the database, and the order is unlinked.
    void NichtsGeschrieben(qint64 MietID)
    {
        // Both counts cover the whole table, so this check holds only in a test where no earlier
        // conversion has succeeded.
        EXPECT_EQ(Anzahl(u"DEBRECHHEAD"_s), 0);
        EXPECT_EQ(Anzahl(u"DEBRECHLINE"_s), 0);
        EXPECT_TRUE(Wert(u"MIETHEAD"_s, u"MIH_RECHNUNGSID"_s, u"\"MIH_ID\" = %1"_s.arg(MietID)).isNull());
    }
};

TEST_F(Mietrechnung, EinAuftragOhneObjektzeilenErhaeltKopfInhaltUndVerknuepfung)
{
    Format(SchluesselMietRgTextAllgemein, u"Wir berechnen:"_s);
    Auftrag(7);
    const TUmwandlungErgebnis r = RechnungAusMietauftragErzeugen(7);
    ASSERT_EQ(r.Ergebnis, Art::Erzeugt) << r.Meldung.toStdString();
    EXPECT_EQ(Wert(u"MIETHEAD"_s, u"MIH_RECHNUNGSID"_s, u"\"MIH_ID\" = 7"_s).toLongLong(), r.NeueID);
    // The order has only a second name and a city for the invoice address. That is enough to use
    // it, and its empty fields stay NULL instead of being filled with the customer's "Frau" and
    // "Eva Berg". The own number is NULL because no number format is set.
    EXPECT_EQ(queryRows(db_->connection(),
                        u"SELECT \"DRH_Kunde_ID\", \"DRH_Kunde_Anrede\", \"DRH_Kunde_Name1\", \"DRH_Kunde_Name2\", "
                        "\"DRH_Kunde_Ort\", \"DRH_Zustand\", \"DRH_Bereich\", \"DRH_Herkunft_Bereich\", "
                        "\"DRH_Herkunft_ID\", \"DRH_created_User\", \"DRH_EigeneRgNr\" FROM DEBRECHHEAD"_s),
              QStringList{u"4711|NULL|NULL|Ruderclub Bonn|Köln|angelegt|Vermietung|Mietauftrag|7|werkstatt|NULL"_s});
    EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_RechnungsInhalt"_s, u"1 = 1"_s).toString(),
              u"Wir berechnen:\r\nBereich:Rhein   Start:"_s + TerminText(Heute + 3) + u"   Hafen   Ziel:"_s
                  + TerminText(Heute + 4) + u"   See"_s);
    // With neither object lines nor amounts there is no logistics line either; an order with an
    // object line gets one even when its logistics price is NULL.
    EXPECT_EQ(Anzahl(u"DEBRECHLINE"_s), 0);

    // A second conversion is refused with the invoice's number.
    const TUmwandlungErgebnis z = RechnungAusMietauftragErzeugen(7);
    EXPECT_EQ(z.Ergebnis, Art::BereitsErzeugt);
    EXPECT_EQ(z.Meldung, u"Aus diesem Auftrag wurde bereits eine Rechnung mit der ID (Rechnungsnummer)  %1  erzeugt."_s
                             .arg(r.NeueID));
    EXPECT_EQ(Anzahl(u"DEBRECHHEAD"_s), 1);
}

TEST_F(Mietrechnung, ObjekteUngenutzteLogistikUndAufpreisWerdenZeilen)
{
    // The agreed 3 loads take precedence over the counted 5, so 90 becomes 3 units at 30. Clearing
    // the second invoice name leaves only the invoice city, Köln.
    Auftrag(8, {{u"MIH_Preis_Logistik"_s, 90.0}, {u"MIH_Anzahl_Fuhren_vereinbart"_s, 3}, {u"MIH_Anzahl_Fuhren"_s, 5},
                {u"MIH_Preis_Aufpreis"_s, 12.5}, {u"MIH_Kunde_RgName2"_s, QVariant()}});
    Zeile(8, 1, 1, "Rad", 3, 25.0, 2);
    Zeile(8, 2, 2, "Boot", 1, 100.0);
    Zeile(8, 3, 3, "Ohne", 1, 10.0);
    const TUmwandlungErgebnis r = RechnungAusMietauftragErzeugen(8, Preise);
    ASSERT_EQ(r.Ergebnis, Art::Erzeugt) << r.Meldung.toStdString();
    EXPECT_EQ(Rechnungszeilen(), (QStringList{
                                     u"1|3|Trekkingrad|Zeile 1|NULL|25|NULL|voll|19"_s,
                                     u"2|2|nicht verwendet: Trekkingrad|NULL|1|-15|NULL|voll|19"_s,
                                     u"3|1|Kanadier|Zeile 2|NULL|100|NULL|halb|7"_s,
                                     // A price line without VAT name: the line names none, at the standard rate.
                                     u"4|1|Anhänger|Zeile 3|NULL|10|NULL|NULL|19"_s,
                                     u"5|3|Logistik|NULL|NULL|30|0|voll|19"_s,
                                     u"6|1|vereinbarte Preiskorrektur |NULL|NULL|12.5|NULL|voll|19"_s,
                                 }));
    // Without an invoice address the customer's first name and name are the two names.
    EXPECT_EQ(queryRows(db_->connection(), u"SELECT \"DRH_Kunde_Anrede\", \"DRH_Kunde_Name1\", \"DRH_Kunde_Name2\", "
                                           "\"DRH_Kunde_Ort\" FROM DEBRECHHEAD"_s),
              QStringList{u"Frau|Eva|Berg|Bonn"_s});
}

TEST_F(Mietrechnung, EinStornierterAuftragWirdOhneBetraegeBerechnet)
{
    // The amounts are set on purpose, to show that cancelling suppresses them: the object, unused
    // and logistics lines keep their quantities but cost 0, and the surcharge of 12.5 gets no line
    // at all.
    Auftrag(10, {{u"MIH_Zustand"_s, u"STORNIERT"_s}, {u"MIH_Preis_Logistik"_s, 90.0}, {u"MIH_Preis_Aufpreis"_s, 12.5}});
    Zeile(10, 1, 1, "Rad", 3, 25.0, 2);
    const TUmwandlungErgebnis r = RechnungAusMietauftragErzeugen(10, Preise);
    ASSERT_EQ(r.Ergebnis, Art::Erzeugt) << r.Meldung.toStdString();
    EXPECT_EQ(Rechnungszeilen(), (QStringList{
                                     u"1|3|Trekkingrad|Zeile 1|NULL|0|NULL|voll|19"_s,
                                     u"2|2|nicht verwendet: Trekkingrad|NULL|1|0|NULL|voll|19"_s,
                                     u"3|1|Logistik|NULL|NULL|0|0|voll|19"_s,
                                 }));
    // The conversion links the order but leaves its state alone.
    EXPECT_EQ(Wert(u"MIETHEAD"_s, u"MIH_Zustand"_s, u"\"MIH_ID\" = 10"_s).toString(), u"STORNIERT"_s);
}

TEST_F(Mietrechnung, DieLogistikzeileTeiltNieDurchNull)
{
    // An agreed number of NULL falls back to the counted one, so 80 over 4 loads gives 4 units at
    // 20. An agreed 0 is a value and wins over the counted 4, which leaves no loads to divide by.
    const struct {
        QVariant Preis, Vereinbart, Gezaehlt;
        const char* Zeile;
    } Faelle[] = {
        {0.0, QVariant(), QVariant(), "2|1|Fracht|NULL|NULL|0|0|voll|19"},
        {QVariant(), QVariant(), QVariant(), "2|1|Fracht|NULL|NULL|0|0|voll|19"},
        {80.0, QVariant(), 4, "2|4|Fracht|NULL|NULL|20|0|voll|19"},
        // No loads: one unit at the whole price.
        {80.0, 0, 4, "2|1|Fracht|NULL|NULL|80|0|voll|19"},
        {80.0, QVariant(), 0, "2|1|Fracht|NULL|NULL|80|0|voll|19"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Zeile);
        // Order 9 can only be inserted again after a reset, and Rechnungszeilen would otherwise
        // still return the first case's invoice at the front. Starting with TearDown keeps the
        // calls paired with those the test framework makes around the test body.
        TearDown();
        SetUp();
        // Replaces the text of the logistics line, which is "Logistik" when this setting is
        // absent.
        Format(SchluesselMietRgTextLogistik, u"Fracht"_s);
        Auftrag(9, {{u"MIH_Preis_Logistik"_s, f.Preis}, {u"MIH_Anzahl_Fuhren_vereinbart"_s, f.Vereinbart},
                    {u"MIH_Anzahl_Fuhren"_s, f.Gezaehlt}});
        // The object line makes sure that a logistics line is written at all, and puts it at
        // position 2.
        Zeile(9, 1, 1, "Rad", 1, 20.0);
        ASSERT_EQ(RechnungAusMietauftragErzeugen(9).Ergebnis, Art::Erzeugt);
        // value(1) yields an empty string when there is no second line, so the comparison fails
        // instead of reading out of range.
        EXPECT_EQ(Rechnungszeilen().value(1), QString::fromLatin1(f.Zeile));
    }
}

TEST_F(Mietrechnung, DieEigeneNummerFolgtJederAngebotenenFormatwahl)
{
    // The year comes from the fixture's Heute, not from the clock, so the expected numbers do not
    // depend on the day of the run.
    const int Jahr = TagNummerZuDatum(Heute).year();
    // The order ID 57 differs from the running number 1, so each expected text shows which of the
    // two a format uses. "Keine" writes an empty string, which is distinct from the NULL left when
    // nothing is configured.
    const struct {
        const char* Format; // nullptr: no setting
        QString Nr;          // "NULL": not written
    } Faelle[] = {
        {nullptr, u"NULL"_s},
        {"Keine", u""_s},
        {"Jahrl + Nr (1. im Jahr=1)", u"%1-1"_s.arg(Jahr)},
        {"Jahrl + Nr (1. im Jahr=1) + Herkunft + Herkunfts-Nr", u"%1-1 / MI-57"_s.arg(Jahr)},
        {"Herkunft + Herkunfts-Nr", u"MI-57"_s},
        {"Jahreszahl, 1. Buchstabe, -Nr", u"%1  M  57"_s.arg(Jahr)},
        {"nur -Nr", u"57"_s},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Format ? f.Format : "ohne");
        TearDown();
        // The reset also empties the invoice table, which is why the running number is 1 in each
        // case.
        SetUp();
        if (f.Format)
            Format(SchluesselRGnrFormat, QString::fromUtf8(f.Format));
        Auftrag(57);
        ASSERT_EQ(RechnungAusMietauftragErzeugen(57).Ergebnis, Art::Erzeugt);
        EXPECT_EQ(queryRows(db_->connection(), u"SELECT \"DRH_EigeneRgNr\" FROM DEBRECHHEAD"_s), QStringList{f.Nr});
    }
}

TEST_F(Mietrechnung, EinFehlerBeiIrgendeinemSchreibenHinterlaesstNichts)
{
    // The n-th row written fails (head first, then the lines), or the order cannot be linked.
    const struct {
        int Nr;
        // Makes a database trigger reject the update that links the order, the step after all rows
        // are written.
        bool Gesperrt;
        const char* Schritt;
        const char* Anweisung;
    } Faelle[] = {
        {4, false, "Rechnungszeile 3", "INSERT INTO DEBRECHLINE ("},
        {1, false, "Rechnungskopf", "INSERT INTO DEBRECHHEAD ("},
        {6, false, "Rechnungszeile 5", "INSERT INTO DEBRECHLINE ("},
        {0, true, "Mietauftrag mit der Rechnung verknüpfen", "UPDATE MIETHEAD SET"},
    };
    const char* Sperre = "lock conflict on no wait transaction";
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Schritt);
        TearDown();
        SetUp();
        // This order yields five invoice lines: bikes, unused bikes, canoe, bike and logistics.
        // Write 6 is therefore the last row.
        Auftrag(11, {{u"MIH_Preis_Logistik"_s, 50.0}});
        Zeile(11, 1, 1, "Rad", 3, 25.0, 2);
        Zeile(11, 2, 2, "Boot", 1, 100.0);
        Zeile(11, 3, 3, "Rad", 1, 10.0);
        if (f.Gesperrt)
            db_->exec({u"CREATE EXCEPTION AUFTRAG_GESPERRT 'Auftrag gesperrt'"_s,
                       u"CREATE TRIGGER SPERRE FOR MIETHEAD BEFORE UPDATE AS BEGIN EXCEPTION AUFTRAG_GESPERRT; END"_s});
        int Zeilen = 0;
        // Installed only after the order is in place, so that the count covers the conversion
        // alone. It captures locals of this loop pass by reference and must be cleared before they
        // go out of scope.
        NachSchluesselVergabeHook = [&] {
            if (++Zeilen == f.Nr)
                throw data::DbError(u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s, QString::fromLatin1(Sperre),
                                    u"40001"_s);
        };
        const TUmwandlungErgebnis r = RechnungAusMietauftragErzeugen(11, Preise);
        ASSERT_EQ(r.Ergebnis, Art::Fehlgeschlagen);
        EXPECT_EQ(r.Fehlschritt, QString::fromUtf8(f.Schritt));
        // The message has to open with the failed statement and also carry the database's own
        // reason, which the next check looks for.
        EXPECT_TRUE(r.Meldung.startsWith(u"Die SQL Anweisung:\r\n "_s + QString::fromLatin1(f.Anweisung)))
            << r.Meldung.toStdString();
        EXPECT_TRUE(r.Meldung.contains(f.Gesperrt ? u"Auftrag gesperrt"_s : QString::fromLatin1(Sperre)))
            << r.Meldung.toStdString();
        NichtsGeschrieben(11);

        NachSchluesselVergabeHook = nullptr;
        if (f.Gesperrt)
            db_->exec({u"DROP TRIGGER SPERRE"_s});
        // With the cause removed the same order converts normally. A link left over from the
        // failed attempt would give BereitsErzeugt here.
        const TUmwandlungErgebnis z = RechnungAusMietauftragErzeugen(11, Preise);
        ASSERT_EQ(z.Ergebnis, Art::Erzeugt) << z.Meldung.toStdString();
        EXPECT_EQ(Rechnungszeilen().size(), 5);
        EXPECT_EQ(Wert(u"MIETHEAD"_s, u"MIH_RECHNUNGSID"_s, u"\"MIH_ID\" = 11"_s).toLongLong(), z.NeueID);
    }
}

TEST_F(Mietrechnung, OhneTransportsatzEntstehtNichts)
{
    Auftrag(12);
    Zeile(12, 1, 1, "Rad", 1, 20.0);
    // A null pointer stands for a removed setting, the two spaces for one that is present but
    // blank; both count as not set.
    for (const char* Wert : {static_cast<const char*>(nullptr), "  "}) {
        if (Wert)
            Format(SchluesselMietUStTransport, QString::fromLatin1(Wert));
        else
            einstellungen_.Entfernen(BereichBasis, SchluesselMietUStTransport);
        const TUmwandlungErgebnis r = RechnungAusMietauftragErzeugen(12);
        EXPECT_EQ(r.Ergebnis, Art::EinstellungFehlt);
        EXPECT_EQ(r.Meldung, u"Umsatzsteuer für Transport und Aufpreis"_s);
        NichtsGeschrieben(12);
        // The list starts with an entry of its own, so a call that cleared or extended it before
        // noticing the absent setting would be caught.
        TUStRecArr Liste{{5, 1}};
        EXPECT_FALSE(MietauftragUStBetraegeErmitteln(12, Liste));
        EXPECT_EQ(Liste.size(), 1) << "the list is left as it was";
    }
    // A rate with no valid value is refused before anything is written.
    Format(SchluesselMietUStTransport, u"unbekannt"_s);
    // A name that is set but matches no rate gives Fehlgeschlagen, not EinstellungFehlt, and the
    // message names it.
    const TUmwandlungErgebnis r = RechnungAusMietauftragErzeugen(12);
    EXPECT_EQ(r.Ergebnis, Art::Fehlgeschlagen);
    EXPECT_TRUE(r.Meldung.contains(u"unbekannt"_s)) << r.Meldung.toStdString();
    NichtsGeschrieben(12);
}

TEST_F(Mietrechnung, DieUmsatzsteuerAufteilungSammeltJeSatz)
{
    // 19 %, 7 %, 19 % and logistics at 19 %: two rates.
    Auftrag(20, {{u"MIH_Preis_Logistik"_s, 40.0}, {u"MIH_Preis_Aufpreis"_s, 5.0}});
    Zeile(20, 1, 1, "Rad", 3, 25.0, 2);
    Zeile(20, 2, 2, "Boot", 2, 100.0);
    Zeile(20, 3, 3, "Rad", 1, 10.0);
    // Canceled: each rate with 0, no logistics or surcharge.
    Auftrag(21, {{u"MIH_Preis_Logistik"_s, 40.0}, {u"MIH_Zustand"_s, u" storniert "_s}});
    Zeile(21, 1, 2, "Boot", 2, 100.0);
    // The rate follows the price line of the order line, not the object, so the bike under "Ohne"
    // falls under the standard rate.
    Zeile(21, 2, 1, "Ohne", 1, 10.0);
    // Only a price line without VAT name: the standard rate.
    Auftrag(22, {{u"MIH_Preis_Logistik"_s, 0.0}});
    Zeile(22, 1, 3, "Ohne", 2, 10.0);
    // Writes each entry as rate:amount in list order, so the comparisons also fix the order of the
    // rates, which is that of their first appearance.
    auto Text = [](const TUStRecArr& l) {
        QStringList t;
        for (const TUStRec& r : l)
            t << u"%1:%2"_s.arg(r.UStSatz).arg(r.BetragBrutto);
        return t.join(u' ');
    };
    const QHash<qint64, TUStRecArr> Alle = MietauftraegeUStBetraegeErmitteln({20, 21, 22, 99}, Preise);
    // 75 for the bikes less 30 for the unused ones, plus 10, 40 and 5, gives 100 at 19 %; the two
    // canoes give 200 at 7 %.
    EXPECT_EQ(Text(Alle.value(20)), u"19:%1 7:200"_s.arg(3 * 25.0 - 2 * 15.0 + 10 + 40 + 5));
    // The state " storniert " is recognised in spite of its case and the spaces around it.
    EXPECT_EQ(Text(Alle.value(21)), u"7:0 19:0"_s);
    EXPECT_EQ(Text(Alle.value(22)), u"19:20"_s);
    // An ID without an order has no entry, rather than an empty one.
    EXPECT_FALSE(Alle.contains(99));
    // Orders read by ranges of keys: an order between two listed ones is not in the answer, one far
    // away is.
    Auftrag(500, {{u"MIH_Preis_Logistik"_s, 7.0}});
    // The keys are unsorted and 20 is listed twice; the answer still has one entry per order, with
    // 20 not added up twice.
    const QHash<qint64, TUStRecArr> Auswahl = MietauftraegeUStBetraegeErmitteln({22, 500, 20, 20}, Preise);
    EXPECT_EQ(Auswahl.keys().size(), 3);
    EXPECT_FALSE(Auswahl.contains(21));
    EXPECT_EQ(Text(Auswahl.value(500)), u"19:7"_s);
    EXPECT_EQ(Text(Auswahl.value(20)), Text(Alle.value(20)));
    TUStRecArr Einzeln;
    ASSERT_TRUE(MietauftragUStBetraegeErmitteln(20, Einzeln, Preise));
    EXPECT_EQ(Text(Einzeln), Text(Alle.value(20)));
}

// Priced by the price lines: the bike line costs 12 for each of the order's two calendar days,
// and an unused bike takes 2 off for each of them; a line's special price replaces the price line; the canoe's line
// without detail rows costs nothing, with its message kept to the pricing.
TEST_F(Mietrechnung, DiePreislinienPreisenDieZeilenDerRechnung)
{
    // The row becomes valid well before both the order's creation and its start. It is the only
    // detail row in this test, so the canoe's price line has none.
    Einfuegen(u"MIETPREISLINIENDETAILS"_s, {{u"MPLdetails_Text"_s, u"Rad"_s}, {u"MPLdetails_Zeile"_s, 1},
                                            {u"MPLdetails_AbDatum"_s, Heute - 100}, {u"MPLdetails_Einheit"_s, u"Tag"_s},
                                            {u"MPLdetails_ab_Einheit"_s, 1}, {u"MPLdetails_Preis"_s, 12.0},
                                            {u"MPLdetails_Abzug_Ungenutzt"_s, 2.0}});
    Auftrag(30, {{u"MIH_Preis_Logistik"_s, 0.0}, {u"MIH_created_DT"_s, Heute - 1}});
    // A special price of 0 counts as not given, so this line is priced by the price line, while
    // the 9.5 below is used as it stands.
    Zeile(30, 1, 1, "Rad", 3, 0.0, 1);
    Zeile(30, 2, 1, "Rad", 1, 9.5);
    Zeile(30, 3, 2, "Boot", 1, 0.0);
    const TMietzeilenPreisung Preise = MietzeilenPreisungNachPreislinien(Heute);
    const QHash<qint64, TUStRecArr> Liste = MietauftraegeUStBetraegeErmitteln({30}, Preise);
    ASSERT_EQ(Liste.value(30).size(), 2);
    // 3 bikes at 24 for two days make 72, one unused bike takes off 2 for each day, so 4, and the
    // special price adds 9.5: 77.5 in total.
    EXPECT_DOUBLE_EQ(Liste.value(30)[0].BetragBrutto, 3 * 24.0 - 2 * 2.0 + 9.5);
    EXPECT_DOUBLE_EQ(Liste.value(30)[1].BetragBrutto, 0.0);
}

} // namespace
} // namespace korv::test
