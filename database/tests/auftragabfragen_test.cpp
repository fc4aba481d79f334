// The amounts of stored quotes and orders, on a real database: a document's labour total uses its
// head's rate and labour VAT, material lines keep their own VAT, and the totals of a whole block
// of heads read at once are those of every head read alone — lines never cross to another head,
// heads without lines get empty totals, quotes and orders do not mix.
#include "database/queries/AuftragAbfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Statement.h"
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

TEST_F(AuftragAbfragen, TeileEinerLangenAuswahlGleichEinemBlock)
{
    // A selection longer than one statement takes is split; keys may repeat and be missing.
    QList<qint64> Kurz, Lang;
    for (qint64 id = 1; id <= 41; ++id)
        Kurz << id;
    for (int i = 0; i < 5; ++i)
        Lang << Kurz;
    Lang << 500 << 7;
    const QHash<qint64, TKopfBetraege> Block = KopfBetraegeLesen(TBelegArt::Auftrag, Kurz);
    const QHash<qint64, TKopfBetraege> Teile = KopfBetraegeLesen(TBelegArt::Auftrag, Lang);
    ASSERT_EQ(Teile.size(), Block.size() + 1);
    for (qint64 id : Kurz) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Teile[id].Brutto, Block[id].Brutto);
        EXPECT_EQ(Teile[id].Netto, Block[id].Netto);
        EXPECT_EQ(Teile[id].Minuten, Block[id].Minuten);
    }
    EXPECT_FALSE(Teile[500].Brutto.has_value());
}

// Quotes whose lines test what the database must compute as the rules do: sums added in line
// order (the lines are stored in reverse), net amounts rounded to cents with halves to the even
// neighbour on the exact product, the surcharge type trimmed and compared without case, empty
// values counted as the rules count them.
struct TSummenFall {
    const char* Name;
    std::optional<double> Stundenlohn, UStProzent;
    QList<TArbeitszeile> Arbeiten;
    QList<TMaterialzeile> Material;
    // The material net of the head, where a case is about one amount.
    std::optional<double> MaterialNetto = {};
};

QVariant Wert(const std::optional<double>& w)
{
    return w ? QVariant(*w) : QVariant();
}

QVariant Wert(const std::optional<qint64>& w)
{
    return w ? QVariant(*w) : QVariant();
}

TEST_F(AuftragAbfragen, BlockRechnetWieDieRegeln)
{
    using A = TArbeitszeile;
    using M = TMaterialzeile;
    const QString Gesamt = u"Gesamtmenge"_s;
    const TSummenFall Faelle[] = {
        // (0.1 + 0.2) + 0.3 is not 0.1 + (0.2 + 0.3) in binary.
        {"Festpreise in Zeilenfolge", 60, 19, {A{{}, {}, 0.1}, A{{}, {}, 0.2}, A{{}, {}, 0.3}}, {}},
        {"Material in Zeilenfolge", {}, {}, {},
         {M{1, 0.1, {}, {}, 0}, M{1, 0.2, {}, {}, 0}, M{1, 0.3, {}, {}, 0}}},
        {"Hebesatz leer, 0, 100, 150", 50, 19, {A{100, {}}, A{100, 0}, A{100, 100}, A{100, 150}}, {}},
        {"Festpreis 0 zählt, leere Sekunden", 60, 7, {A{3600, {}, 0.0}, A{{}, 150}, A{59, {}}}, {}},
        {"Kopf ohne Satz und USt", {}, {}, {A{3600, 150}, A{{}, {}, 12.5}}, {}},
        {"Genaue Hälfte gerade abwärts", {}, {}, {}, {M{1, 0.125, {}, {}, 0}}, 0.12},
        {"Genaue Hälfte gerade aufwärts", {}, {}, {}, {M{1, 0.375, {}, {}, 0}}, 0.38},
        {"Negative Hälfte", {}, {}, {}, {M{1, -0.125, {}, {}, 0}}, -0.12},
        // 0.03 / 1.2 times 100 is 2.5 as a double, a little more exactly: up.
        {"Doppelt genau halb, genau darüber", {}, {}, {}, {M{1, 0.03, {}, {}, 20}}, 0.03},
        // 0.018 / 1.2 times 100 is 1.5 as a double, a little less exactly: down.
        {"Doppelt genau halb, genau darunter", {}, {}, {}, {M{1, 0.018, {}, {}, 20}}, 0.01},
        {"Aufpreis je Stück und einmal", {}, {}, {},
         {M{3, 11.9, 2.38, u"Stück"_s, 19}, M{3, 11.9, 2.38, Gesamt, 19}, M{2, 0.05, 0.03, {}, 19}}},
        {"Aufpreistyp getrimmt ohne Groß/klein", {}, {}, {},
         {M{2, 10, 1, u"  gesamtMENGE "_s, 7}, M{2, 10, 1, u"\tGesamtmenge\r\n"_s, 7},
          M{2, 10, 1, u"\u0001GESAMTMENGE\u001f"_s, 7}}},
        {"Aufpreistyp mit anderem Text", {}, {}, {},
         {M{2, 10, 1, u"Gesamtmenge x"_s, 7}, M{2, 10, 1, u"je Gesamtmenge"_s, 7}, M{2, 10, 1, u"Gesamt menge"_s, 7}}},
        {"Leere Menge, Preise und USt", {}, {}, {}, {M{0, {}, 1.19, Gesamt, {}}, M{0, 5, {}, {}, 19}}},
        {"Ohne Zeilen", 60, 19, {}, {}},
    };
    // Values bound as they are: a double goes in with all its bits.
    const auto Einfuegen = [this](const QString& SQL, const QVariantList& Werte) {
        data::Statement s(db_->connection(), SQL);
        for (int i = 0; i < Werte.size(); ++i)
            s.setValue(i, Werte.at(i));
        s.execute();
    };
    QList<qint64> IDs;
    qint64 ID = 100;
    for (const TSummenFall& f : Faelle) {
        ++ID;
        IDs << ID;
        Einfuegen(u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_BasisStundenlohnBrutto\", \"ANG_Arbeiten_UStProzent\") "
                  u"VALUES (?, ?, ?)"_s,
                  {ID, Wert(f.Stundenlohn), Wert(f.UStProzent)});
        // Last line first: the order of the rows on disk is not the order of the lines.
        for (qsizetype z = f.Arbeiten.size(); z >= 1; --z) {
            const TArbeitszeile& a = f.Arbeiten.at(z - 1);
            Einfuegen(u"INSERT INTO ANGEBOTARBEITEN (\"ANGA_AuftragID\", \"ANGA_Zeile\", \"ANGA_Text\", "
                      u"\"ANGA_Sekunden\", \"ANGA_Hebesatz\", \"ANGA_Festpreis\") VALUES (?, ?, 'A', ?, ?, ?)"_s,
                      {ID, z, Wert(a.Sekunden), Wert(a.Hebesatz), Wert(a.Festpreis)});
        }
        for (qsizetype z = f.Material.size(); z >= 1; --z) {
            const TMaterialzeile& m = f.Material.at(z - 1);
            Einfuegen(u"INSERT INTO ANGEBOTMATERIAL (\"ANGM_AuftragID\", \"ANGM_Zeile\", \"ANGM_Text1\", "
                      u"\"ANGM_Menge\", \"ANGM_Brutto_1Einheit\", \"ANGM_Brutto_Aufpreis\", \"ANGM_AufpreisTyp\", "
                      u"\"ANGM_USt_Bezeichnung\", \"ANGM_USt_USt_ProzentZahl\") VALUES (?, ?, 'M', ?, ?, ?, ?, 'voll', ?)"_s,
                      {ID, z, m.Menge == 0 ? QVariant() : QVariant(m.Menge), Wert(m.Brutto1Einheit),
                       Wert(m.BruttoAufpreis), m.AufpreisTyp.isEmpty() ? QVariant() : QVariant(m.AufpreisTyp),
                       Wert(m.UStProzent)});
        }
    }

    const QHash<qint64, TKopfBetraege> Block = KopfBetraegeLesen(TBelegArt::Angebot, IDs);
    ID = 100;
    for (const TSummenFall& f : Faelle) {
        ++ID;
        SCOPED_TRACE(f.Name);
        const TArbeitenSummen Arbeiten = ArbeitenBerechnen(f.Arbeiten, f.Stundenlohn, f.UStProzent);
        const TMaterialSummen Material = MaterialBerechnen(f.Material);
        const TKopfBetraege Regel = KopfBetraegeBerechnen(Arbeiten, Material);
        const TKopfBetraege& b = Block[ID];
        EXPECT_EQ(b.ArbeitenNetto, Regel.ArbeitenNetto);
        EXPECT_EQ(b.ArbeitenBrutto, Regel.ArbeitenBrutto);
        EXPECT_EQ(b.Minuten, Regel.Minuten);
        EXPECT_EQ(b.MaterialNetto, Regel.MaterialNetto);
        EXPECT_EQ(b.MaterialBrutto, Regel.MaterialBrutto);
        EXPECT_EQ(b.Netto, Regel.Netto);
        EXPECT_EQ(b.Brutto, Regel.Brutto);
        EXPECT_EQ(b.USt, Regel.USt);
        EXPECT_EQ(b.MaterialEsGibtAufpreise, Regel.MaterialEsGibtAufpreise);
        if (f.MaterialNetto) {
            EXPECT_EQ(b.MaterialNetto, f.MaterialNetto);
        }
        // A document read alone gives the same sums.
        EXPECT_EQ(ArbeitenBerechnen_AusDB(TBelegArt::Angebot, ID).Brutto, Arbeiten.Brutto);
        EXPECT_EQ(ArbeitenBerechnen_AusDB(TBelegArt::Angebot, ID).Netto, Arbeiten.Netto);
        EXPECT_EQ(MaterialBerechnen_AusDB(TBelegArt::Angebot, ID).Netto, Material.Netto);
        EXPECT_EQ(MaterialBerechnen_AusDB(TBelegArt::Angebot, ID).Brutto, Material.Brutto);
    }
    // The order matters in binary: the sum in line order is not the sum the other way round.
    EXPECT_NE(Block[101].ArbeitenBrutto, std::optional<double>(0.3 + 0.2 + 0.1));
}

} // namespace
} // namespace korv::test
