// The amounts of stored debtor invoices on a real database: the totals of a block of invoice
// heads read at once are those of every invoice read alone through the per-invoice functions, bit
// for bit (lines and payments stored in reverse order, canceled invoices, surcharge types with
// odd blanks, heads without lines or without a row); the "Offener Betrag vorhanden" search finds
// exactly the invoices whose open amount the rules show, negative ones included, keeps the order
// of the search and its bound search text, and takes 3,000 invoices where an IN list could not.
#include "database/queries/RechnungAbfragen.h"

#include "core/Datenfelder.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/RechnungSQL.h"
#include "database/tests/engine_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/data/Statement.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using Betrag = std::optional<double>;

struct TRechnung {
    qint64 ID;
    QString Zustand;
    Betrag ArbeitUStProzent;
    QList<TMaterialzeile> Material;
    QList<Betrag> Arbeiten;
    QList<Betrag> Zahlungen;
    QString Name = u"Kunde"_s;
};

QVariant WertRechnungAbfragen(const Betrag& w)
{
    return w ? QVariant(*w) : QVariant();
}

class RechnungAbfragenTest : public EngineDatenbankTest {
protected:
    void SetUp() override
    {
        if (!DatenbankAnlegen({u"DEBRECHHEAD"_s, u"DEBRECHLINE"_s, u"DEBRECHARBEITEN"_s, u"DEBRECHZAHLUNG"_s}, {}))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
    void TearDown() override { DatenbankSchliessen(); }

    void Ausfuehren(const QString& SQL, const QVariantList& Werte)
    {
        data::Statement s(db_->connection(), SQL);
        for (int i = 0; i < Werte.size(); ++i)
            s.setValue(i, Werte.at(i));
        s.execute();
    }

    // Values bound as they are, a double with all its bits; lines and payments last first, so that
    // the order on disk is not the order of the lines.
    void Speichern(const TRechnung& r)
    {
        Ausfuehren(u"INSERT INTO DEBRECHHEAD (\"DRH_ID\", \"DRH_Zustand\", \"DRH_Rechnungsdatum\", "
                   u"\"DRH_Rechnung_ArbeitUSTprozent\", \"DRH_Kunde_Name2\") VALUES (?, ?, 46000, ?, ?)"_s,
                   {r.ID, r.Zustand, WertRechnungAbfragen(r.ArbeitUStProzent), r.Name});
        for (qsizetype z = r.Material.size(); z >= 1; --z) {
            const TMaterialzeile& m = r.Material.at(z - 1);
            Ausfuehren(u"INSERT INTO DEBRECHLINE (\"DRL_Head_Nr\", \"DRL_Zeile\", \"DRL_Text1\", \"DRL_Menge\", "
                       u"\"DRL_Brutto_1Einheit\", \"DRL_Brutto_Aufpreis\", \"DRL_AufpreisTyp\", \"DRL_USt_Bezeichnung\", "
                       u"\"DRL_USt_ProzentZahl\") VALUES (?, ?, 'M', ?, ?, ?, ?, 'Voll', ?)"_s,
                       {r.ID, z, m.Menge == 0 ? QVariant() : QVariant(m.Menge), WertRechnungAbfragen(m.Brutto1Einheit),
                        WertRechnungAbfragen(m.BruttoAufpreis), m.AufpreisTyp.isEmpty() ? QVariant() : QVariant(m.AufpreisTyp),
                        WertRechnungAbfragen(m.UStProzent)});
        }
        for (qsizetype z = r.Arbeiten.size(); z >= 1; --z)
            Ausfuehren(u"INSERT INTO DEBRECHARBEITEN (\"DRA_Head_Nr\", \"DRA_Zeile\", \"DRA_Text\", \"DRA_Brutto\") "
                       u"VALUES (?, ?, 'A', ?)"_s,
                       {r.ID, z, WertRechnungAbfragen(r.Arbeiten.at(z - 1))});
        for (qsizetype z = r.Zahlungen.size(); z >= 1; --z)
            Ausfuehren(u"INSERT INTO DEBRECHZAHLUNG (\"DRZ_HeadID\", \"DRZ_Zeile\", \"DRZ_Datum\", \"DRZ_EingangsKonto\", "
                       u"\"DRZ_Betrag\") VALUES (?, ?, 46000, 'Kasse', ?)"_s,
                       {r.ID, z, WertRechnungAbfragen(r.Zahlungen.at(z - 1))});
    }

    // The invoices of every kind: the cases of the amount rules, then generated ones.
    QList<qint64> Fixture()
    {
        const QString G = u"Gesamtmenge"_s;
        const QList<TRechnung> Faelle = {
            {1, u"angelegt"_s, 19, {{2, 11.90, {}, {}, 19}}, {}, {}},
            {2, u"angelegt"_s, 19, {{2, 11.90, 1.19, u"Stück"_s, 19}, {2, 11.90, 1.19, G, 19}}, {}, {}},
            {3, u"angelegt"_s, 19, {}, {50.00, 50.00}, {}},
            {4, u"angelegt"_s, 19, {{1, 119.00, {}, {}, 19}}, {}, {50.00, 69.00}},
            {5, u"angelegt"_s, 19, {{1, 119.00, {}, {}, 19}}, {}, {119.50}},
            {6, u"storniert"_s, 19, {{2, 11.90, 1.19, G, 19}}, {50.00}, {50.00}},
            {7, u" STORNIERT\t"_s, 19, {{2, 11.90, {}, {}, 19}}, {}, {}},
            {8, u"angelegt"_s, 19, {}, {}, {}},
            {9, u"angelegt"_s, {}, {{0, {}, {}, {}, {}}}, {Betrag{}}, {Betrag{}}},
            {10, u"angelegt"_s, 0, {{1, 0.125, {}, {}, 0}}, {0.125}, {}},
            {11, u"angelegt"_s, 0, {{1, 0.375, {}, {}, 0}}, {0.375}, {}},
            // 0,1 + 0,2 paid on 0,30: a rest far below a cent, and sums in line order.
            {12, u"angelegt"_s, 0, {{1, 0.1, {}, {}, 0}, {1, 0.2, {}, {}, 0}}, {0.1, 0.2, 0.3}, {0.3, 0.2, 0.1, 0.3}},
            {13, u"angelegt"_s, 19,
             {{2, 10, 1, u"\u0001 gesamtMENGE\r\n"_s, 7}, {2, 10, 1, u"Gesamtmenge x"_s, 7}, {2, 10, 1, u"je Gesamtmenge"_s, 7}},
             {}, {}},
            {14, u"GEBUCHT"_s, 19, {{3, 4.99, {}, {}, 19}}, {25.0}, {39.97}},
            {15, u"\u0002storniert "_s, 19, {{1, 10, {}, {}, 19}}, {}, {5.0}},
        };
        QList<qint64> IDs;
        for (const TRechnung& r : Faelle) {
            Speichern(r);
            IDs << r.ID;
        }
        for (qint64 id = 20; id < 60; ++id) {
            TRechnung r{id, id % 9 == 0 ? u"Storniert"_s : u"angelegt"_s, id % 5 == 0 ? Betrag{} : Betrag{19}, {}, {}, {}};
            for (int z = 1; z <= id % 4; ++z)
                r.Material.append({z * 1.5, id * 0.99, id % 2 ? Betrag{0.5 * z} : Betrag{}, z == 2 ? G : QString(),
                                   id % 4 ? 19.0 : 7.0});
            for (int z = 1; z <= id % 3; ++z)
                r.Arbeiten << id * 1.37 + z;
            for (int z = 1; z <= id % 5; ++z)
                r.Zahlungen << id * 0.7 * z;
            Speichern(r);
            IDs << id;
        }
        return IDs;
    }

    // The open amount as the window's payment state shows it, from the per-invoice functions.
    bool OffenNachRegeln(qint64 id)
    {
        const TRechnungKopfBetraege k = RechnungKopfBetraege_AusDB(id);
        data::Statement s(db_->connection(), u"SELECT \"DRH_Zustand\" FROM DEBRECHHEAD WHERE \"DRH_ID\" = ?"_s);
        s.setValue(0, id);
        s.openCursor();
        EXPECT_TRUE(s.fetch());
        const TZahlungsZustand z = ZahlungsZustand(s.value(0).toString(), k.Brutto, ZahlungsBetraegeSummieren_AusDB(id));
        return OffenerBetragVorhanden(z.Offen);
    }

    static QList<qint64> IDs(data::Dataset& q)
    {
        QList<qint64> Liste;
        for (q.first(); !q.eof(); q.next())
            Liste << q.fieldByName(u"DRH_ID"_s)->value().toLongLong();
        return Liste;
    }
};

TEST_P(RechnungAbfragenTest, BlockGleichEinzelnAufJederZeile)
{
    QList<qint64> Alle = Fixture();
    Alle << 999; // no such invoice
    TRechnungBetraegeLeser Leser;
    const QHash<qint64, TRechnungKopfBetraege> Block = Leser.Lesen(Alle);
    ASSERT_EQ(Block.size(), Alle.size());
    int MitBetrag = 0;
    for (qint64 id : Alle) {
        SCOPED_TRACE(id);
        const TRechnungKopfBetraege e = RechnungKopfBetraege_AusDB(id);
        const TRechnungKopfBetraege& b = Block[id];
        EXPECT_EQ(b.Netto, e.Netto);
        EXPECT_EQ(b.USt, e.USt);
        EXPECT_EQ(b.Brutto, e.Brutto);
        EXPECT_EQ(b.Zahlungen, e.Zahlungen);
        EXPECT_EQ(b.BetragOffen, e.BetragOffen);
        EXPECT_EQ(b.MaterialAufpreiseVorhanden, e.MaterialAufpreiseVorhanden);
        EXPECT_EQ(b.Arbeiten.Brutto, e.Arbeiten.Brutto);
        EXPECT_EQ(b.Arbeiten.Netto, e.Arbeiten.Netto);
        EXPECT_EQ(b.Material.Netto, e.Material.Netto);
        EXPECT_EQ(b.Material.Brutto, e.Material.Brutto);
        MitBetrag += b.Brutto.has_value();
    }
    // The cases of the rules, read back from the database.
    EXPECT_NEAR(*Block[3].Netto, 84.03, 1e-9);
    EXPECT_NEAR(*Block[5].BetragOffen, -0.50, 1e-9);
    EXPECT_FALSE(Block[4].BetragOffen.has_value());
    EXPECT_FALSE(Block[6].Brutto.has_value());
    EXPECT_NEAR(*Block[6].BetragOffen, -50.00, 1e-9);
    EXPECT_FALSE(Block[7].Brutto.has_value());
    EXPECT_FALSE(Block[15].Brutto.has_value());
    EXPECT_TRUE(Block[2].MaterialAufpreiseVorhanden);
    EXPECT_FALSE(Block[8].Brutto.has_value() || Block[8].Zahlungen.has_value() || Block[8].BetragOffen.has_value());
    EXPECT_NEAR(*Block[10].Netto, 0.24, 1e-9);
    EXPECT_NEAR(*Block[11].Netto, 0.76, 1e-9);
    // "Gesamtmenge" among control characters counts once; with other words beside it, per unit.
    EXPECT_NEAR(*Block[13].Brutto, (2 * 10 + 1) + 2 * (2 * (10 + 1)), 1e-9);
    EXPECT_FALSE(Block[999].Brutto.has_value());
    EXPECT_GT(MitBetrag, 30);
    // A long selection is split into several statements with the same result.
    QList<qint64> Lang;
    for (int i = 0; i < 4; ++i)
        Lang << Alle;
    const QHash<qint64, TRechnungKopfBetraege> Teile = Leser.Lesen(Lang);
    for (qint64 id : Alle)
        EXPECT_EQ(Teile[id].BetragOffen, Block[id].BetragOffen) << id;
    EXPECT_TRUE(Leser.Lesen({}).isEmpty());
}

TEST_P(RechnungAbfragenTest, OffenerBetragWieDieRegeln)
{
    const QList<qint64> Alle = Fixture();
    data::Dataset q(&db_->connection());
    OffeneRechnungenSuchen(q, {u"SELECT * FROM DEBRECHHEAD ORDER BY \"DRH_ID\" DESC;"_s, {}});
    const QList<qint64> Gefunden = IDs(q);
    QList<qint64> Erwartet;
    for (qint64 id : Alle)
        if (OffenNachRegeln(id))
            Erwartet.prepend(id);
    EXPECT_EQ(Gefunden, Erwartet);
    // Overpaid and canceled with payments stay; paid to the cent, a rest below a cent, an empty
    // invoice and a canceled one without payments do not.
    for (qint64 id : {5, 6, 15, 1})
        EXPECT_TRUE(Gefunden.contains(id)) << id;
    for (qint64 id : {4, 7, 8, 9, 12, 14})
        EXPECT_FALSE(Gefunden.contains(id)) << id;
}

TEST_P(RechnungAbfragenTest, OffenerBetragUeberDreitausendRechnungenMitGebundenemSuchtext)
{
    // 3,000 invoices of "O'Brien 50%" with an open amount, 500 of him paid in full, 500 of "O'Brien
    // 500" whom a "%" taken as a wildcard would find; the search typed into the quick search,
    // apostrophe and percent sign as they stand.
    db_->exec(QStringList{
        u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 4000) DO BEGIN "
        u"INSERT INTO DEBRECHHEAD (\"DRH_ID\", \"DRH_Zustand\", \"DRH_Rechnungsdatum\", \"DRH_Kunde_Name2\", "
        u"\"DRH_Rechnung_ArbeitUSTprozent\") VALUES (:I, IIF(MOD(:I, 7) = 0, 'storniert', 'angelegt'), 46000, "
        u"IIF(:I <= 3500, 'O''Brien 50%', 'O''Brien 500'), 19); "
        u"INSERT INTO DEBRECHARBEITEN (\"DRA_Head_Nr\", \"DRA_Zeile\", \"DRA_Text\", \"DRA_Brutto\") "
        u"VALUES (:I, 1, 'A', 59.50); "
        u"INSERT INTO DEBRECHZAHLUNG (\"DRZ_HeadID\", \"DRZ_Zeile\", \"DRZ_Datum\", \"DRZ_EingangsKonto\", \"DRZ_Betrag\") "
        u"VALUES (:I, 1, 46000, 'Kasse', IIF(:I > 3000, 59.50, 9.50)); "
        u"I = I + 1; END END"_s});
    TDatContRecArray Recs{TDatControlRec{}};
    int Anzahl = 0;
    for (const char* f : {"DRH_ID", "DRH_Zustand", "DRH_Kunde_Name1", "DRH_Kunde_Name2"})
        FeldBindungHinzufuegen(Anzahl, Recs, nullptr, QString::fromLatin1(f));
    struct Fall {
        bool MitShift;
        int Treffer;
    };
    // Without Shift the canceled invoices (every seventh) are left out; with it they stay, each
    // with its payment as a negative open amount, as do those paid in full among them.
    const int Storniert3000 = 3000 / 7;
    const int StorniertBezahlt = 3500 / 7 - Storniert3000;
    for (const Fall& f : {Fall{false, 3000 - Storniert3000}, Fall{true, 3000 + StorniertBezahlt}}) {
        SCOPED_TRACE(f.MitShift);
        const SQLAnweisung Suche = RechnungSchnellsucheAnweisung(Recs, u"o'brien 50%"_s, f.MitShift);
        ASSERT_FALSE(Suche.Parameter.isEmpty());
        const SQLAnweisung Offen = RechnungSQL::NurMitOffenemBetrag(Suche);
        EXPECT_FALSE(Offen.SQL.contains(u"brien"_s, Qt::CaseInsensitive)) << Offen.SQL.toStdString();
        EXPECT_FALSE(Offen.SQL.contains(u" IN ("_s)) << Offen.SQL.toStdString();
        data::Dataset q(&db_->connection());
        OffeneRechnungenSuchen(q, Suche);
        const QList<qint64> Gefunden = IDs(q);
        EXPECT_EQ(Gefunden.size(), f.Treffer) << Offen.SQL.toStdString();
        EXPECT_TRUE(std::is_sorted(Gefunden.begin(), Gefunden.end()));
        EXPECT_EQ(std::set<qint64>(Gefunden.begin(), Gefunden.end()).size(), size_t(Gefunden.size()));
        EXPECT_FALSE(Gefunden.contains(3001));
        EXPECT_FALSE(Gefunden.contains(3501));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RechnungAbfragenTest, ::testing::ValuesIn(allModes()), ModusName);

} // namespace
} // namespace korv::test
