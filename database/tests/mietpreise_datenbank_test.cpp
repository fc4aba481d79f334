// The rental pricing on a real database: the database source gives the prices and summaries that
// the same rows give in memory, reading each price line, site and object once per source and the
// lines once per order; the stored state that the change and delete rules see; the objects price
// written after a saved line, with the logistics recomputed.
#include "database/queries/MietpreisAbfragen.h"

#include "core/Datum.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/mietpreise_linien.h"
#include "database/tests/suite_datenbank.h"
#include "platform/data/Dataset.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const int D = DatumZuTagNummer(QDate(2026, 3, 2)); // a Monday

// Two price lines: "Rad" by days (15 from the first day, 12 from the third, 4 on Saturdays with a
// deduction of 1,5; no weekdays and no end day stored as Null) with surcharges at the shop (10) and,
// only as start, at the lake (5); "Boot" a fixed price of 80. Three orders: 1 from Friday to
// Sunday from the shop to the lake, 2 cancelled, 3 booked with a booked invoice.
QStringList MietZeilen()
{
    const QString d = QString::number(D);
    const QString alt = QString::number(D - 100);
    return {
        uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung", "MPL_Festpreis") VALUES ('Rad', 'voll', FALSE))"_s,
        uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung", "MPL_Festpreis") VALUES ('Boot', 'voll', TRUE))"_s,
        uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis") VALUES ('Rad', 1, %1, 'Tag', 1, 15))"_s.arg(alt),
        uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_BisDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis", "MPLdetails_AbMietbeginn", "MPLdetails_Wochentage", "MPLdetails_Abzug_Ungenutzt") VALUES ('Rad', 2, %1, 0, 'tage', 3, 12, FALSE, '', 2))"_s.arg(alt),
        uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis", "MPLdetails_Wochentage", "MPLdetails_Abzug_Ungenutzt") VALUES ('Rad', 3, %1, 'Tag', 1, 4, 'Sa', 1.5))"_s.arg(alt),
        uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis", "MPLdetails_Abzug_Ungenutzt") VALUES ('Boot', 1, %1, '-', 1, 80, 20))"_s.arg(alt),
        uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (1, 'See', 'Laden'))"_s,
        uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (2, 'See', 'Ufer'))"_s,
        uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (3, 'Fluss', 'Ufer'))"_s,
        uR"(INSERT INTO MIETPREISLINIENAUFPREISORT ("MPLaufpreis_Text", "MPLaufpreis_Zeile", "MPLaufpreis_OrtID", "MPLaufpreis_AbDatum", "MPLaufpreis_Preis") VALUES ('Rad', 1, 1, %1, 10))"_s.arg(alt),
        uR"(INSERT INTO MIETPREISLINIENAUFPREISORT ("MPLaufpreis_Text", "MPLaufpreis_Zeile", "MPLaufpreis_OrtID", "MPLaufpreis_AbDatum", "MPLaufpreis_Preis", "MPLaufpreis_NurStartOrt") VALUES ('Rad', 2, 2, %1, 5, TRUE))"_s.arg(alt),
        uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (1, 'Trekkingrad', 'TR', 2))"_s,
        uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (2, 'Kanadier', 'K1', 6))"_s,
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Start_Zeit", "MIH_Ziel_Datum_Zahl", "MIH_Ziel_Zeit", "MIH_Start_Ort", "MIH_Ziel_Ort", "MIH_created_DT", "MIH_Preis_Logistik") VALUES (1, 'See', 'bestätigt', %1, '09:00', %2, '18:00', 'Laden', 'Ufer', %3, 30))"_s.arg(D + 4).arg(D + 6).arg(D - 5),
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_created_DT", "MIH_Kunde_ID") VALUES (2, 'See', 'STORNIERT', %1, %1, %2, 17))"_s.arg(d).arg(D - 5),
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_created_DT", "MIH_RECHNUNGSID") VALUES (3, 'See', 'GEBUCHT', %1, %1, %2, 812))"_s.arg(D - 20).arg(D - 30),
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand") VALUES (812, 'GEBUCHT'))"_s,
        uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Helm', ''))"_s,
        uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', %1, 1900, FALSE))"_s.arg(D - 1000),
        uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', %1, 2100, FALSE))"_s.arg(D + 5),
        uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('ermäßigt', %1, 700, TRUE))"_s.arg(D - 1000),
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Anzahl_nicht_verwendet") VALUES (1, 1, 'Rad', 1, 4, 1))"_s,
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Bemerkung") VALUES (1, 2, 'Boot', 2, 1, 'mit Paddel'))"_s,
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Preis1Variabel") VALUES (1, 3, 'Rad', 1, 2, 9.5))"_s,
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl") VALUES (2, 1, 'Rad', 1, 3))"_s,
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl") VALUES (3, 1, 'Boot', 2, 2))"_s,
    };
}

// The same rows in memory.
TMietpreisSpeicherQuelle ImSpeicher()
{
    auto Detail = [](int Zeile, const QString& Einheit, int Ab, double Preis, const QString& Tage, double Abzug) {
        return Preisregel(Zeile, Einheit, Ab, Preis, Abzug, Tage, false, D - 100);
    };
    TMietpreisSpeicherQuelle q;
    q.Preislinien.insert(u"Rad"_s, {true, false, u"voll"_s,
                                    {Detail(1, u"Tag"_s, 1, 15, {}, 0), Detail(2, u"tage"_s, 3, 12, {}, 2),
                                     Detail(3, u"Tag"_s, 1, 4, u"Sa"_s, 1.5)},
                                    {{1, 1, D - 100, 0, 10, false}, {2, 2, D - 100, 0, 5, true}}});
    q.Preislinien.insert(u"Boot"_s, {true, true, u"voll"_s, {Detail(1, u"-"_s, 1, 80, {}, 20)}, {}});
    q.Einsatzstellen = {{u"See|Laden"_s, 1}, {u"See|Ufer"_s, 2}, {u"Fluss|Ufer"_s, 3}};
    q.Mietobjekte = {{1, {u"Trekkingrad"_s, u"TR"_s, 2}}, {2, {u"Kanadier"_s, u"K1"_s, 6}}};
    q.Auftragszeilen = {{1, {{1, 1, 4, 1, {}, u"Rad"_s, 0}, {2, 2, 1, 0, u"mit Paddel"_s, u"Boot"_s, 0}, {3, 1, 2, 0, {}, u"Rad"_s, 9.5}}},
                        {2, {{1, 1, 3, 0, {}, u"Rad"_s, 0}}},
                        {3, {{1, 2, 2, 0, {}, u"Boot"_s, 0}}}};
    return q;
}

class MietpreiseDatenbank : public SuiteDatenbankTest<MietpreiseDatenbank> {
public:
    static QStringList Tabellen()
    {
        return {u"MIETPREISLINIEN"_s, u"MIETPREISLINIENDETAILS"_s, u"MIETPREISLINIENAUFPREISORT"_s,
                u"EINSATZSTELLEN"_s,  u"MIETOBJEKT"_s,             u"MIETHEAD"_s,
                u"MIETLINE"_s,        u"DEBRECHHEAD"_s,                u"UMSATZSTEUER"_s};
    }
    static QStringList Zeilen() { return test::MietZeilen(); }
};

TEST_F(MietpreiseDatenbank, GleicheAntwortWieImSpeicherJedeZeileEinmalGelesen)
{
    const QList<TMietKopf> Koepfe = MietKoepfeLesen(D - 30, D + 30);
    ASSERT_EQ(Koepfe.size(), 3);
    EXPECT_EQ(Koepfe[0].ID, 3);
    EXPECT_EQ(Koepfe[2].ID, 1);
    EXPECT_EQ(Koepfe[2].StartZeit, u"09:00"_s);
    EXPECT_EQ(Koepfe[2].PreisLogistik, 30);
    EXPECT_FALSE(Koepfe[2].PreisObjekte);

    TMietpreisSpeicherQuelle Speicher = ImSpeicher();
    TMietpreisDatenbankQuelle Datenbank;
    for (const TMietKopf& k : Koepfe) {
        SCOPED_TRACE(k.ID);
        const TObjektSummary m = Objekte_TextPlatzbedarfPreis(Speicher, k, D);
        const TObjektSummary d = Objekte_TextPlatzbedarfPreis(Datenbank, k, D);
        EXPECT_EQ(d.Kurztext, m.Kurztext);
        EXPECT_EQ(d.Langtext, m.Langtext);
        EXPECT_EQ(d.Platzbedarf, m.Platzbedarf);
        EXPECT_EQ(d.Preis, m.Preis);
        EXPECT_EQ(d.Meldungen, m.Meldungen);
    }
    // Order 1, Friday 09:00 to Sunday 18:00: a bike costs 15 + 4 (Saturday) + 12 (third day) and
    // the shop's surcharge 10 (the lake is only the destination), one unused 1,5 + 2 less; the
    // boat its fixed 80; two bikes at the special price 9,5.
    const TObjektSummary s = Objekte_TextPlatzbedarfPreis(Datenbank, Koepfe[2], D);
    EXPECT_DOUBLE_EQ(s.Preis, 4 * 41 - 3.5 + 80 + 2 * 9.5);
    EXPECT_EQ(s.Kurztext, u"1x K1   6x TR   "_s);
    EXPECT_EQ(s.Platzbedarf, 4 * 2 + 6 + 2 * 2);

    // Two price lines of three statements each, two sites, two objects, the lines once per order
    // asked alone; a list run reads only the lines again, of all its orders together.
    const int Erster = Datenbank.Anweisungen();
    EXPECT_EQ(Erster, 2 * 3 + 2 + 2 + 4);
    const QStringList Texte = Langtext_inFDQ_eintragen(Datenbank, Koepfe, D);
    EXPECT_EQ(Datenbank.Anweisungen(), Erster + 1);
    EXPECT_EQ(Texte, Langtext_inFDQ_eintragen(Speicher, Koepfe, D));
    EXPECT_EQ(Texte[2], u"4x Trekkingrad[3,5],  1x Kanadier(mit Paddel),  2x Trekkingrad,  "_s);
}

TEST_F(MietpreiseDatenbank, ZeilenVielerAuftraegeInBloecken)
{
    // Over two blocks: the stored orders, one twice, among keys without order.
    QList<int> IDs = {3, 1, 4, 2, 1};
    for (int ID = 100; ID < 300; ++ID)
        IDs << ID;
    IDs << 2;
    TMietpreisSpeicherQuelle Speicher = ImSpeicher();
    TMietpreisDatenbankQuelle q;
    q.ZeilenVorladen(IDs);
    EXPECT_EQ(q.Anweisungen(), 3); // 204 different keys
    for (int ID : {1, 2, 3, 4, 150, 299}) {
        const QList<TMietZeile> d = q.Zeilen(ID), m = Speicher.Zeilen(ID);
        ASSERT_EQ(d.size(), m.size()) << ID;
        for (qsizetype i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].Zeile, m[i].Zeile);
            EXPECT_EQ(d[i].ObjektID, m[i].ObjektID);
            EXPECT_EQ(d[i].Anzahl, m[i].Anzahl);
            EXPECT_EQ(d[i].AnzahlNichtVerwendet, m[i].AnzahlNichtVerwendet);
            EXPECT_EQ(d[i].Bemerkung, m[i].Bemerkung);
            EXPECT_EQ(d[i].Preislinie, m[i].Preislinie);
            EXPECT_EQ(d[i].Preis1Variabel, m[i].Preis1Variabel);
        }
    }
    EXPECT_EQ(q.Anweisungen(), 3);
    // Taken once: asked again, the order is read on its own.
    EXPECT_EQ(q.Zeilen(1).size(), 3);
    EXPECT_EQ(q.Anweisungen(), 4);
}

TEST_F(MietpreiseDatenbank, GespeicherterStandFuerAendernUndLoeschen)
{
    struct Fall {
        int ID;
        bool Vorhanden;
        QString Zustand;
        bool Kunde;
        std::optional<qint64> Rechnung;
        QString RechnungZustand;
        bool Loeschbar;
    } Faelle[] = {
        {1, true, u"bestätigt"_s, false, std::nullopt, {}, true},
        {2, true, u"STORNIERT"_s, true, std::nullopt, {}, true},
        {3, true, u"GEBUCHT"_s, false, 812, u"GEBUCHT"_s, false},
        {4, false, {}, false, std::nullopt, {}, false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.ID);
        const TMietauftragStand s = MietauftragStandLesen(f.ID);
        EXPECT_EQ(s.Vorhanden, f.Vorhanden);
        EXPECT_EQ(s.Zustand, f.Zustand);
        EXPECT_EQ(s.KundeGesetzt, f.Kunde);
        EXPECT_EQ(s.RechnungsID, f.Rechnung);
        EXPECT_EQ(s.RechnungZustand, f.RechnungZustand);
        EXPECT_EQ(MietauftragLoeschenPruefen(s.Vorhanden, s.Zustand, s.RechnungsID, s.RechnungZustand).Erlaubt,
                  f.Loeschbar);
    }
    EXPECT_TRUE(MietobjekteVorhanden());
    EXPECT_FALSE(MietKopfLesen(4));
}

TEST_F(MietpreiseDatenbank, ObjektpreisNachGespeicherterZeile)
{
    std::optional<TMietKopf> k = MietKopfLesen(1);
    ASSERT_TRUE(k);
    QList<std::pair<int, bool>> Logistik;
    TMietpreisDatenbankQuelle q;
    const TObjektSummary s =
        MietzeileGespeichert(q, *k, D, [&](int ID, bool Neu) { Logistik << std::pair{ID, Neu}; });
    EXPECT_EQ(Logistik, (QList<std::pair<int, bool>>{{1, true}}));
    k = MietKopfLesen(1);
    EXPECT_EQ(k->PreisObjekte, s.Preis);
    auto t = SQLAbfrageOeffnen(uR"(SELECT "MIH_Objekt_Kurztext" FROM MIETHEAD WHERE "MIH_ID" = 1)"_s);
    EXPECT_EQ(t->field(0)->asString(), u"1x K1   6x TR   "_s);

    // A short text longer than the field is cut to its 300 characters.
    AktuellerDS_ObjektTextUndPreise_InMietheadEintragen(2, QString(320, u'x'), 0);
    t = SQLAbfrageOeffnen(uR"(SELECT "MIH_Objekt_Kurztext", "MIH_Preis_Objekte" FROM MIETHEAD WHERE "MIH_ID" = 2)"_s);
    EXPECT_EQ(t->field(0)->asString(), QString(300, u'x'));
    EXPECT_EQ(t->field(1)->asFloat(), 0);
    // The cancelled order costs nothing, its text still lists the objects.
    const TObjektSummary Storniert = MietzeileGespeichert(q, *MietKopfLesen(2), D, {});
    EXPECT_EQ(Storniert.Preis, 0);
    EXPECT_EQ(Storniert.Kurztext, u"3x TR   "_s);
}

TEST_F(MietpreiseDatenbank, UStDerZeileZumMietbeginn)
{
    struct Fall {
        const char* Preislinie;
        double Mietbeginn;
        double Prozent;
    } Faelle[] = {
        {"Rad", D + 0.4, 19},
        {"Rad", D + 6.4, 21},
        {"Helm", D + 6.4, 7},  // no VAT name: the standard rate
        {"Fehlt", D + 0.4, 7}, // no price line: the standard rate
    };
    TMietpreisDatenbankQuelle q;
    for (const Fall& f : Faelle)
        EXPECT_EQ(MietZeileUStProzent(q, QString::fromUtf8(f.Preislinie), f.Mietbeginn), f.Prozent) << f.Preislinie;
    // Before any rate was in force the line has none.
    EXPECT_EQ(MietZeileUStProzent(q, u"Rad"_s, D - 2000), 0);
}

} // namespace
} // namespace korv::test
