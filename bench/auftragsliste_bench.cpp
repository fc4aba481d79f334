// What the order list with its totals costs over what the database takes, on 1,000 and on 10,000
// workshop orders of five labour and five material lines each:
// - the program: the list's statement opened and its first block of heads read, as the order
//   list shows them, then their totals through the list's TKopfBetraegeLeser (one statement over
//   the block that totals each head's lines in the database, by the amount rules);
// - the raw side: one statement over the same heads and lines (the block of heads, the labour
//   and the material sums per head computed by the database), prepared once, opened and read
//   through the client library alone; in two forms, sums per head in the select list and lines
//   grouped by head in derived tables.
// - the order window's list: the window opened once per size, then its head query opened again
//   per iteration, which reads the first block of heads with their totals through the window's
//   calculated fields (one statement for the block's totals).
// The ratio is printed with the milliseconds the program adds, and how both grow from 1,000 to
// 10,000 orders (growth at most 12).
#include "bench/FensterBenchmarks.h"
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Programm.h"
#include "core/Versionen.h"
#include "controls/FensterRegister.h"
#include "database/queries/AuftragAbfragen.h"
#include "documents/AuftragFenster.h"
#include "platform/ui/DialogService.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace korv;

namespace {

constexpr int kKlein = 1000;
constexpr int kGross = 10000;
// The order list fetches its heads ten at a time.
constexpr int kBlock = 10;

// The order list as it opens: every head column, by number (the key's index gives the first block
// without reading the rest).
const QString KopfSQL = QStringLiteral(R"(SELECT * FROM AUFTRAG ORDER BY "WSA_ID")");

// The raw statement in two forms over the list's first heads ("%1": as many as the side compared
// reads), each head with its labour sums
// (price from the head's rate, fixed price or surcharge percentage; net by the labour VAT; seconds)
// and its material sums (unit and surcharge net rounded to cents; a surcharge once for
// "Gesamtmenge", per unit otherwise): summed per head in the select list, or the lines grouped by
// head in derived tables. Both are measured; the quicker one is the baseline that counts.
const char* const RohSQLSummen = R"(
SELECT FIRST %1 K.*,
  (SELECT SUM(COALESCE(a."WSAA_Festpreis", a."WSAA_Sekunden" / 3600e0 * COALESCE(K."WSA_BasisStundenlohnBrutto", 0)
                * CASE WHEN COALESCE(a."WSAA_Hebesatz", 0) = 0 THEN 1 ELSE a."WSAA_Hebesatz" / 100e0 END)
              / (1 + COALESCE(K."WSA_Arbeiten_UStProzent", 0) / 100e0))
   FROM AUFTRAGARBEITEN a WHERE a."WSAA_AuftragID" = K."WSA_ID"),
  (SELECT SUM(a."WSAA_Sekunden") FROM AUFTRAGARBEITEN a WHERE a."WSAA_AuftragID" = K."WSA_ID"),
  (SELECT SUM(COALESCE(a."WSAA_Festpreis", a."WSAA_Sekunden" / 3600e0 * COALESCE(K."WSA_BasisStundenlohnBrutto", 0)
                * CASE WHEN COALESCE(a."WSAA_Hebesatz", 0) = 0 THEN 1 ELSE a."WSAA_Hebesatz" / 100e0 END))
   FROM AUFTRAGARBEITEN a WHERE a."WSAA_AuftragID" = K."WSA_ID"),
  (SELECT SUM(CASE WHEN UPPER(TRIM(m."WSAM_AufpreisTyp")) = 'GESAMTMENGE'
                   THEN m."WSAM_Menge" * ROUND(COALESCE(m."WSAM_Brutto_1Einheit", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2)
                        + ROUND(COALESCE(m."WSAM_Brutto_Aufpreis", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2)
                   ELSE m."WSAM_Menge" * (ROUND(COALESCE(m."WSAM_Brutto_1Einheit", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2)
                        + ROUND(COALESCE(m."WSAM_Brutto_Aufpreis", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2))
              END)
   FROM AUFTRAGMATERIAL m WHERE m."WSAM_AuftragID" = K."WSA_ID"),
  (SELECT SUM(CASE WHEN UPPER(TRIM(m."WSAM_AufpreisTyp")) = 'GESAMTMENGE'
                   THEN m."WSAM_Menge" * COALESCE(m."WSAM_Brutto_1Einheit", 0) + COALESCE(m."WSAM_Brutto_Aufpreis", 0)
                   ELSE m."WSAM_Menge" * (COALESCE(m."WSAM_Brutto_1Einheit", 0) + COALESCE(m."WSAM_Brutto_Aufpreis", 0))
              END)
   FROM AUFTRAGMATERIAL m WHERE m."WSAM_AuftragID" = K."WSA_ID")
FROM AUFTRAG K ORDER BY K."WSA_ID")";

const char* const RohSQLGruppiert = R"(
WITH K AS (SELECT FIRST %1 * FROM AUFTRAG ORDER BY "WSA_ID")
SELECT K.*, A.BRUTTO, A.NETTO, A.SEKUNDEN, M.BRUTTO, M.NETTO
FROM K
LEFT JOIN (
  SELECT P.ID, SUM(P.PREIS) AS BRUTTO, SUM(P.PREIS / (1 + P.UST / 100e0)) AS NETTO,
         SUM(P.SEKUNDEN) AS SEKUNDEN
  FROM (SELECT a."WSAA_AuftragID" AS ID, a."WSAA_Sekunden" AS SEKUNDEN,
               COALESCE(K2."WSA_Arbeiten_UStProzent", 0) AS UST,
               COALESCE(a."WSAA_Festpreis",
                        a."WSAA_Sekunden" / 3600e0 * COALESCE(K2."WSA_BasisStundenlohnBrutto", 0)
                        * CASE WHEN COALESCE(a."WSAA_Hebesatz", 0) = 0 THEN 1
                               ELSE a."WSAA_Hebesatz" / 100e0 END) AS PREIS
        FROM K K2 JOIN AUFTRAGARBEITEN a ON a."WSAA_AuftragID" = K2."WSA_ID") P
  GROUP BY P.ID) A ON A.ID = K."WSA_ID"
LEFT JOIN (
  SELECT m."WSAM_AuftragID" AS ID,
         SUM(CASE WHEN UPPER(TRIM(m."WSAM_AufpreisTyp")) = 'GESAMTMENGE'
                  THEN m."WSAM_Menge" * COALESCE(m."WSAM_Brutto_1Einheit", 0) + COALESCE(m."WSAM_Brutto_Aufpreis", 0)
                  ELSE m."WSAM_Menge" * (COALESCE(m."WSAM_Brutto_1Einheit", 0) + COALESCE(m."WSAM_Brutto_Aufpreis", 0))
             END) AS BRUTTO,
         SUM(CASE WHEN UPPER(TRIM(m."WSAM_AufpreisTyp")) = 'GESAMTMENGE'
                  THEN m."WSAM_Menge" * ROUND(COALESCE(m."WSAM_Brutto_1Einheit", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2)
                       + ROUND(COALESCE(m."WSAM_Brutto_Aufpreis", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2)
                  ELSE m."WSAM_Menge" * (ROUND(COALESCE(m."WSAM_Brutto_1Einheit", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2)
                       + ROUND(COALESCE(m."WSAM_Brutto_Aufpreis", 0) / (1 + COALESCE(m."WSAM_USt_USt_ProzentZahl", 0) / 100e0), 2))
             END) AS NETTO
  FROM K K3 JOIN AUFTRAGMATERIAL m ON m."WSAM_AuftragID" = K3."WSA_ID"
  GROUP BY m."WSAM_AuftragID") M ON M.ID = K."WSA_ID"
ORDER BY K."WSA_ID")";

// One database per size, filled once and kept for the run: the heads with an hourly rate and
// labour VAT, five labour lines (one with a fixed price, one with a surcharge percentage) and five
// material lines (one with a surcharge per unit, one once for the quantity).
test::TestDatabase& Datenbank(int Anzahl)
{
    static std::map<int, test::TestDatabase*> dbs;
    test::TestDatabase*& db = dbs[Anzahl];
    if (!db) {
        delete FensterRegister::Offen<TF_Auftrag>();
        db = &bench::SchemaDatenbank(QStringLiteral("auftraege-%1.fdb").arg(Anzahl));
        db->exec(QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE Z INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
                     R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_BasisStundenlohnBrutto", "WSA_Arbeiten_UStProzent") )"
                     "VALUES (:I, 'angelegt', 60 + MOD(:I, 7), 19); "
                     "Z = 1; WHILE (Z <= 5) DO BEGIN "
                     R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden", "WSAA_Hebesatz", "WSAA_Festpreis") )"
                     "VALUES (:I, :Z, 'Arbeit ' || :Z, 600 + 37 * :Z, IIF(:Z = 2, 150, NULL), IIF(:Z = 3, 12.5, NULL)); "
                     R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1", "WSAM_Menge", "WSAM_Einheit", )"
                     R"("WSAM_USt_Bezeichnung", "WSAM_USt_USt_ProzentZahl", "WSAM_Brutto_1Einheit", "WSAM_AufpreisTyp", "WSAM_Brutto_Aufpreis") )"
                     "VALUES (:I, :Z, 'Teil ' || :Z, :Z, 'Stück', 'Voll', 19, 11.9 * :Z, "
                     "IIF(:Z = 4, 'Gesamtmenge', 'Stück'), IIF(:Z >= 4, 2.38, NULL)); "
                     "Z = Z + 1; END I = I + 1; END END")
                     .arg(Anzahl));
        db->exec(QStringLiteral(R"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") )"
                                "VALUES ('Voll', 40000, 1900, TRUE)"));
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

int Groesse(const benchmark::State& state)
{
    return int(state.range(0));
}

// --- The program ---------------------------------------------------------------------------

void BM_AuftragslisteMitBetraegen(benchmark::State& state)
{
    test::TestDatabase& db = Datenbank(Groesse(state));
    data::Dataset Kopf(&db.connection());
    Kopf.setSql(KopfSQL);
    Kopf.setFetchBlockSize(kBlock);
    // The list keeps its reader of totals while it shows its heads.
    TKopfBetraegeLeser Leser(TBelegArt::Auftrag);
    double Summe = 0;
    for (auto _ : state) {
        Kopf.close();
        Kopf.open();
        QList<qint64> IDs;
        data::Field* ID = Kopf.fieldByName(QStringLiteral("WSA_ID"));
        for (Kopf.first(); !Kopf.eof() && IDs.size() < kBlock; Kopf.next())
            IDs << ID->value().toLongLong();
        const QHash<qint64, TKopfBetraege> Betraege = Leser.Lesen(IDs);
        Summe = 0;
        for (const TKopfBetraege& b : Betraege)
            Summe += b.Brutto.value_or(0);
        if (IDs.size() != kBlock)
            state.SkipWithError("unerwartete Zeilenzahl");
    }
    state.counters["Brutto"] = Summe;
}

// The heads the window's list read as it opened (its blocks, as many as its grid shows).
int FensterZeilen = 0;

// The order window's list as it opens again: its first block of heads with their totals.
void BM_AuftragslisteFenster(benchmark::State& state)
{
    Datenbank(Groesse(state));
    auto* f = FensterRegister::Offen<TF_Auftrag>();
    if (!f) {
        f = TF_Auftrag::Fensterzeigen(false);
        QCoreApplication::processEvents();
    }
    data::Dataset* Kopf = f->ui.DBG_Auftrag->FDQ();
    double Summe = 0;
    for (auto _ : state) {
        Kopf->close();
        Kopf->open();
        Summe = 0;
        data::Field* Brutto = Kopf->fieldByName(QStringLiteral("WSA_AuftragBrutto"));
        for (int r = 0; r < Kopf->recordCount(); ++r)
            Summe += Kopf->value(r, Brutto->index()).toDouble();
        FensterZeilen = Kopf->recordCount();
        if (FensterZeilen < kBlock)
            state.SkipWithError("unerwartete Zeilenzahl");
    }
    state.counters["Brutto"] = Summe;
    state.counters["Zeilen"] = FensterZeilen;
}

// --- The raw side --------------------------------------------------------------------------

// The statement prepared once, then opened and its rows read per iteration; the two gross totals
// of each row are added up as the list would show them (columns counted from the end).
void RohLesen(benchmark::State& state, const char* Vorlage, int Koepfe, unsigned ArbeitBruttoVonHinten,
              unsigned MaterialBruttoVonHinten)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    if (Koepfe < 1) {
        state.SkipWithError("Fenster nicht gemessen");
        return;
    }
    const QByteArray SQL = QString::fromUtf8(Vorlage).arg(Koepfe).toUtf8();
    bench::RawStatement s(c, c.readTransaction(), SQL.constData());
    const unsigned n = s.outCount();
    const unsigned ab = s.outOffset(n - ArbeitBruttoVonHinten);
    const unsigned abN = s.outNullOffset(n - ArbeitBruttoVonHinten);
    const unsigned mb = s.outOffset(n - MaterialBruttoVonHinten);
    const unsigned mbN = s.outNullOffset(n - MaterialBruttoVonHinten);
    double Summe = 0;
    for (auto _ : state) {
        s.open(c.readTransaction());
        int Zeilen = 0;
        Summe = 0;
        while (s.fetch()) {
            ++Zeilen;
            Summe += (s.nullAt(abN) ? 0 : s.doubleAt(ab)) + (s.nullAt(mbN) ? 0 : s.doubleAt(mb));
        }
        s.close();
        if (Zeilen != Koepfe)
            state.SkipWithError("unerwartete Zeilenzahl");
    }
    state.counters["Brutto"] = Summe;
}

void BM_AuftragslisteRoh(benchmark::State& state)
{
    RohLesen(state, RohSQLSummen, kBlock, 3, 1);
}

void BM_AuftragslisteRohGruppiert(benchmark::State& state)
{
    RohLesen(state, RohSQLGruppiert, kBlock, 5, 2);
}

// The same over as many heads as the window's list read.
void BM_AuftragslisteRohWieFenster(benchmark::State& state)
{
    RohLesen(state, RohSQLSummen, FensterZeilen, 3, 1);
}

void BM_AuftragslisteRohGruppiertWieFenster(benchmark::State& state)
{
    RohLesen(state, RohSQLGruppiert, FensterZeilen, 5, 2);
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_AuftragslisteRoh)->Apply(Groessen);
BENCHMARK(BM_AuftragslisteRohGruppiert)->Apply(Groessen);
BENCHMARK(BM_AuftragslisteMitBetraegen)->Apply(Groessen);
BENCHMARK(BM_AuftragslisteFenster)->Apply(Groessen);
// After the window: they read as many heads as it did.
BENCHMARK(BM_AuftragslisteRohWieFenster)->Apply(Groessen);
BENCHMARK(BM_AuftragslisteRohGruppiertWieFenster)->Apply(Groessen);

void Wachstum()
{
    test::printGrowth("Wachstum " + std::to_string(kGross) + " / " + std::to_string(kKlein)
                          + " Aufträge (Wanduhr; Ziel höchstens 12,00):",
                      {"BM_AuftragslisteMitBetraegen", "BM_AuftragslisteFenster", "BM_AuftragslisteRoh",
                       "BM_AuftragslisteRohGruppiert", "BM_AuftragslisteRohWieFenster",
                       "BM_AuftragslisteRohGruppiertWieFenster"},
                      kKlein,
                      kGross);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_AuftragslisteMitBetraegen", "BM_AuftragslisteRoh"},
                                       {"BM_AuftragslisteMitBetraegen", "BM_AuftragslisteRohGruppiert"},
                                       {"BM_AuftragslisteFenster", "BM_AuftragslisteRohWieFenster"},
                                       {"BM_AuftragslisteFenster", "BM_AuftragslisteRohGruppiertWieFenster"}},
                                      Wachstum);
}
