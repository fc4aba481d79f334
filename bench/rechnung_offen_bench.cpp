// What the invoice window's search "Offener Betrag vorhanden" costs over what the database takes,
// on 10,000 and on 100,000 debtor invoices (two material lines, one labour line and up to two
// payments each; about half of them with an open amount, some canceled with payments):
// - the program: the search over all invoices reduced to those with an open amount through the
//   named query (OffeneRechnungenSuchen, its statement built by the SQL layer around the search),
//   every row read through the window's kind of dataset;
// - the raw side: the same reduction as one grouped statement written by hand (lines and payments
//   summed per invoice in derived tables, joined to the heads), prepared once, opened and read
//   through the client library alone; beside it the same with the sums as subqueries of each
//   head, and the program's own statement read raw. The ratio is taken against the fastest of the
//   three; where that is the program's own statement, the line names it, and the hand-written
//   forms stand beside it in the table above.
// Both for a search of all invoices and for a search of one day (one invoice in 700). The ratio
// is printed with the milliseconds the program adds.
#include "bench/RawFirebird.h"
#include "bench/Rechnungsdaten.h"
#include "bench/Rechnungsdatenbank.h"
#include "bench/Schemadatenbank.h"
#include "database/queries/RechnungAbfragen.h"
#include "database/sql/RechnungSQL.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace korv;

namespace {

constexpr int kKlein = 10000;
constexpr int kGross = 100000;

// The searches the check box reduces, in number order: every invoice, or the invoices of one day
// (one in 700, found through the date's index).
const char* const Alle = "";
const char* const EinTag = R"( WHERE "DRH_Rechnungsdatum" = 45123)";

QString SucheSQL(const char* Bedingung)
{
    return QStringLiteral("SELECT * FROM DEBRECHHEAD%1 ORDER BY \"DRH_ID\";").arg(QLatin1String(Bedingung));
}

// Both raw statements take the search's condition on the heads (H) at %1.
const std::string RohSQLText = std::string("\nSELECT H.* FROM (SELECT * FROM DEBRECHHEAD%1) H\n") + bench::RechnungSummenJoins
                               + R"(WHERE IIF(UPPER(TRIM(H."DRH_Zustand")) = 'STORNIERT', 0, COALESCE(A.B, 0) + COALESCE(M.B, 0)) - COALESCE(Z.B, 0) <> 0
ORDER BY H."DRH_ID")";
const char* const RohSQL = RohSQLText.c_str();

// The same reduction with the sums as subqueries of each head: index look-ups per head instead of
// grouping whole tables.
const char* const RohSQLKorreliert = R"(
SELECT H.* FROM (SELECT * FROM DEBRECHHEAD%1) H
WHERE IIF(UPPER(TRIM(H."DRH_Zustand")) = 'STORNIERT', 0,
          COALESCE((SELECT SUM(COALESCE("DRA_Brutto", 0)) FROM DEBRECHARBEITEN WHERE "DRA_Head_Nr" = H."DRH_ID"), 0)
          + COALESCE((SELECT SUM(CASE WHEN UPPER(TRIM("DRL_AufpreisTyp")) = 'GESAMTMENGE'
                           THEN COALESCE("DRL_Menge", 0) * COALESCE("DRL_Brutto_1Einheit", 0) + COALESCE("DRL_Brutto_Aufpreis", 0)
                           ELSE COALESCE("DRL_Menge", 0) * (COALESCE("DRL_Brutto_1Einheit", 0) + COALESCE("DRL_Brutto_Aufpreis", 0))
                      END) FROM DEBRECHLINE WHERE "DRL_Head_Nr" = H."DRH_ID"), 0))
      - COALESCE((SELECT SUM(COALESCE("DRZ_Betrag", 0)) FROM DEBRECHZAHLUNG WHERE "DRZ_HeadID" = H."DRH_ID"), 0) <> 0
ORDER BY H."DRH_ID")";

// One database per size, filled once and kept for the run.
test::TestDatabase& Datenbank(int Anzahl)
{
    return bench::RechnungsDatenbank(Anzahl);
}

int Groesse(const benchmark::State& state)
{
    return int(state.range(0));
}

void BM_OffeneRechnungen(benchmark::State& state, const char* Bedingung)
{
    test::TestDatabase& db = Datenbank(Groesse(state));
    data::Dataset q(&db.connection());
    qint64 Summe = 0;
    int Zeilen = 0;
    for (auto _ : state) {
        q.close();
        OffeneRechnungenSuchen(q, {SucheSQL(Bedingung), {}});
        data::Field* ID = q.fieldByName(QStringLiteral("DRH_ID"));
        Zeilen = 0;
        Summe = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++Zeilen;
            Summe += ID->value().toLongLong();
        }
    }
    state.counters["Treffer"] = Zeilen;
    state.counters["IDSumme"] = double(Summe);
}

// The statement prepared once, then opened and every row read per iteration.
void RohLesen(benchmark::State& state, const std::string& SQL)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    bench::RawStatement s(c, c.readTransaction(), SQL);
    const unsigned id = s.outOffset(0);
    qint64 Summe = 0;
    int Zeilen = 0;
    for (auto _ : state) {
        s.open(c.readTransaction());
        Zeilen = 0;
        Summe = 0;
        while (s.fetch()) {
            ++Zeilen;
            Summe += s.intAt(id);
        }
        s.close();
    }
    state.counters["Treffer"] = Zeilen;
    state.counters["IDSumme"] = double(Summe);
}

// A raw statement written by hand, the search's condition put in.
void BM_Roh(benchmark::State& state, const char* SQL, const char* Bedingung)
{
    RohLesen(state, QString::fromLatin1(SQL).arg(QLatin1String(Bedingung)).toStdString());
}

// The program's own statement read through the client library alone: what of the difference is
// the statement, what the dataset.
void BM_ProgrammtextRoh(benchmark::State& state, const char* Bedingung)
{
    RohLesen(state, RechnungSQL::NurMitOffenemBetrag({SucheSQL(Bedingung), {}}).SQL.toStdString());
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(BM_Roh, Gruppiert_Alle, RohSQL, Alle)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_Roh, Korreliert_Alle, RohSQLKorreliert, Alle)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_ProgrammtextRoh, Alle, Alle)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_OffeneRechnungen, Alle, Alle)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_Roh, Gruppiert_EinTag, RohSQL, EinTag)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_Roh, Korreliert_EinTag, RohSQLKorreliert, EinTag)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_ProgrammtextRoh, EinTag, EinTag)->Apply(Groessen);
BENCHMARK_CAPTURE(BM_OffeneRechnungen, EinTag, EinTag)->Apply(Groessen);

} // namespace

int main(int argc, char** argv)
{
    return test::runBenchmarks(argc, argv,
                               {{"BM_OffeneRechnungen/Alle", "BM_Roh/Gruppiert_Alle",
                                 {"BM_Roh/Korreliert_Alle", "BM_ProgrammtextRoh/Alle"}},
                                {"BM_OffeneRechnungen/EinTag", "BM_Roh/Gruppiert_EinTag",
                                 {"BM_Roh/Korreliert_EinTag", "BM_ProgrammtextRoh/EinTag"}}});
}
