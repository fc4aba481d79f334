// The amounts of stored quotes and orders, on a real database: a document's labour total uses its
// head's rate and labour VAT, material lines keep their own VAT, and the totals of a whole block
// of heads read at once are those of every head read alone — lines never cross to another head,
// heads without lines get empty totals, quotes and orders do not mix.
#include "database/queries/AuftragAbfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

QString Zahl(double Wert)
{
    return QString::number(Wert, 'g', 17);
}

class AuftragAbfragen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        TabellenAnlegen(*db_, {u"AUFTRAG"_s, u"AUFTRAGARBEITEN"_s, u"AUFTRAGMATERIAL"_s, u"ANGEBOT"_s,
                               u"ANGEBOTARBEITEN"_s, u"ANGEBOTMATERIAL"_s});
        QStringList Zeilen;
        // Order 1: two catalogue labour lines at 60,00 and 19 %, an article line with a surcharge
        // per piece. Quote 1 has the same key and other lines: the families must not mix.
        Zeilen << u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_BasisStundenlohnBrutto\", \"WSA_Arbeiten_UStProzent\") "
                  u"VALUES (1, 60, 19)"_s
               << u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", \"WSAA_Sekunden\") "
                  u"VALUES (1, 1, 'Schlauch wechseln', 90)"_s
               << u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", \"WSAA_Sekunden\", "
                  u"\"WSAA_Hebesatz\") VALUES (1, 2, 'Bremse einstellen', 600, 150)"_s
               << u"INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\", \"WSAM_Text1\", \"WSAM_Menge\", "
                  u"\"WSAM_Brutto_1Einheit\", \"WSAM_Brutto_Aufpreis\", \"WSAM_AufpreisTyp\", "
                  u"\"WSAM_USt_Bezeichnung\", \"WSAM_USt_USt_ProzentZahl\") "
                  u"VALUES (1, 1, 'Schlauch', 3, 11.90, 2.38, 'Stück', 'voll', 19)"_s
               << u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_BasisStundenlohnBrutto\") VALUES (1, 30)"_s
               << u"INSERT INTO ANGEBOTARBEITEN (\"ANGA_AuftragID\", \"ANGA_Zeile\", \"ANGA_Text\", \"ANGA_Sekunden\") "
                  u"VALUES (1, 1, 'Durchsicht', 3600)"_s;
        // Orders 2 to 40: lines of every kind, some heads without any.
        for (int id = 2; id <= 40; ++id) {
            Zeilen << u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_BasisStundenlohnBrutto\", \"WSA_Arbeiten_UStProzent\") "
                      u"VALUES (%1, %2, %3)"_s.arg(id).arg(id % 5 == 0 ? u"NULL"_s : Zahl(40 + id * 1.25))
                          .arg(id % 3 == 0 ? u"NULL"_s : u"19"_s);
            if (id % 7 == 0)
                continue;
            for (int z = 1; z <= id % 4; ++z)
                Zeilen << u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", "
                          u"\"WSAA_Sekunden\", \"WSAA_Hebesatz\", \"WSAA_Festpreis\") VALUES (%1, %2, 'A', %3, %4, %5)"_s
                              .arg(id).arg(z).arg(id * 37 + z * 11)
                              .arg(z == 2 ? u"125"_s : u"NULL"_s)
                              .arg(z == 3 ? Zahl(id * 0.35) : u"NULL"_s);
            for (int z = 1; z <= (id + 1) % 3; ++z)
                Zeilen << u"INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\", \"WSAM_Text1\", "
                          u"\"WSAM_Menge\", \"WSAM_Brutto_1Einheit\", \"WSAM_Brutto_Aufpreis\", \"WSAM_AufpreisTyp\", "
                          u"\"WSAM_USt_Bezeichnung\", \"WSAM_USt_USt_ProzentZahl\") "
                          u"VALUES (%1, %2, 'M', %3, %4, %5, %6, 'voll', %7)"_s
                              .arg(id).arg(z).arg(Zahl(z * 1.5)).arg(Zahl(id * 0.99))
                              .arg(id % 2 ? Zahl(0.5 * z) : u"NULL"_s)
                              .arg(z == 2 ? u"'Gesamtmenge'"_s : u"NULL"_s)
                              .arg(id % 4 ? u"19"_s : u"7"_s);
        }
        db_->exec(Zeilen);
    }
    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override { SQLDatenbankSetzen(&db_->connection()); }
    void TearDown() override { SQLDatenbankSetzen(nullptr); }

    static TestDatabase* db_;
};

TestDatabase* AuftragAbfragen::db_ = nullptr;

TEST_F(AuftragAbfragen, EinBelegMitKopfwerten)
{
    const TArbeitenSummen A = ArbeitenBerechnen_AusDB(TBelegArt::Auftrag, 1);
    // 90 s at 60,00 and 600 s at 60,00 with 150 %.
    EXPECT_NEAR(A.Brutto, 1.5 + 15.0, 1e-9);
    EXPECT_NEAR(A.Netto, (1.5 + 15.0) / 1.19, 1e-9);
    EXPECT_EQ(A.Sekunden, 690);
    const TMaterialSummen M = MaterialBerechnen_AusDB(TBelegArt::Auftrag, 1);
    EXPECT_NEAR(M.Netto, 36.00, 1e-9);
    EXPECT_NEAR(M.Brutto, 42.84, 1e-9);
    EXPECT_TRUE(M.EsGibtAufpreise);

    // The quote of the same key has its own lines and rate, and no material.
    const TArbeitenSummen Q = ArbeitenBerechnen_AusDB(TBelegArt::Angebot, 1);
    EXPECT_NEAR(Q.Brutto, 30.0, 1e-9);
    EXPECT_NEAR(Q.Netto, 30.0, 1e-9);
    EXPECT_FALSE(MaterialBerechnen_AusDB(TBelegArt::Angebot, 1).EsGibtAufpreise);
    EXPECT_EQ(MaterialBerechnen_AusDB(TBelegArt::Angebot, 1).Brutto, 0.0);
}

TEST_F(AuftragAbfragen, BlockGleichEinzeln)
{
    QList<qint64> ids;
    for (qint64 id = 1; id <= 41; ++id)
        ids << id;
    const QHash<qint64, TKopfBetraege> Block = KopfBetraegeLesen(TBelegArt::Auftrag, ids);
    ASSERT_EQ(Block.size(), ids.size());
    int MitBetrag = 0;
    for (qint64 id : ids) {
        const TKopfBetraege Einzeln = KopfBetraegeBerechnen(ArbeitenBerechnen_AusDB(TBelegArt::Auftrag, id),
                                                            MaterialBerechnen_AusDB(TBelegArt::Auftrag, id));
        const TKopfBetraege& b = Block[id];
        SCOPED_TRACE(id);
        EXPECT_EQ(b.ArbeitenNetto, Einzeln.ArbeitenNetto);
        EXPECT_EQ(b.ArbeitenBrutto, Einzeln.ArbeitenBrutto);
        EXPECT_EQ(b.Minuten, Einzeln.Minuten);
        EXPECT_EQ(b.MaterialNetto, Einzeln.MaterialNetto);
        EXPECT_EQ(b.MaterialBrutto, Einzeln.MaterialBrutto);
        EXPECT_EQ(b.Netto, Einzeln.Netto);
        EXPECT_EQ(b.Brutto, Einzeln.Brutto);
        EXPECT_EQ(b.USt, Einzeln.USt);
        EXPECT_EQ(b.MaterialEsGibtAufpreise, Einzeln.MaterialEsGibtAufpreise);
        MitBetrag += b.Brutto.has_value();
    }
    // Heads without lines (7, 14, ... and the key 41 that has no row) have empty totals; most
    // have amounts.
    EXPECT_FALSE(Block[7].Brutto.has_value());
    EXPECT_FALSE(Block[41].Brutto.has_value());
    EXPECT_GT(MitBetrag, 25);
    EXPECT_TRUE(KopfBetraegeLesen(TBelegArt::Auftrag, {}).isEmpty());
}

} // namespace
} // namespace korv::test
