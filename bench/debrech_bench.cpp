// What the invoice window's search "Offener Betrag vorhanden" costs the user, on 10,000 and on
// 100,000 debtor invoices (two material lines, one labour line and up to two payments each; about
// half of them with an open amount):
// - the window: search entry, the check box ticked, the search; the list read to its end with the
//   amounts every row shows (net, VAT, gross, payments, open amount; one key range per table for
//   each block of rows), the rows without an open amount left out, the count in the hit label;
// - the raw side: one grouped statement written by hand that selects the same invoices with their
//   gross, payment and open amounts, prepared once, opened and read through the client library
//   alone.
// The ratio is printed with the milliseconds the window adds.
#include "bench/FensterBenchmarks.h"
#include "bench/RawFirebird.h"
#include "bench/Rechnungsdaten.h"
#include "bench/Rechnungsdatenbank.h"
#include "bench/Schemadatenbank.h"
#include "database/settings/EinstellLib.h"
#include "documents/DebRechFenster.h"
#include "platform/data/Dataset.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

using namespace korv;

namespace {

constexpr int kKlein = 10000;
constexpr int kGross = 100000;

const std::string RohSQL = std::string(R"(
SELECT H.*, IIF(UPPER(TRIM(H."DRH_Zustand")) = 'STORNIERT', 0, COALESCE(A.B, 0) + COALESCE(M.B, 0)) AS BRUTTO,
       COALESCE(Z.B, 0) AS GEZAHLT,
       IIF(UPPER(TRIM(H."DRH_Zustand")) = 'STORNIERT', 0, COALESCE(A.B, 0) + COALESCE(M.B, 0)) - COALESCE(Z.B, 0) AS OFFEN
FROM (SELECT * FROM DEBRECHHEAD WHERE UPPER("DRH_Zustand") NOT IN ('ERLEDIGT', 'GEBUCHT', 'STORNIERT', 'INAKTIV')) H
)") + bench::RechnungSummenJoins
                           + R"(WHERE ABS(IIF(UPPER(TRIM(H."DRH_Zustand")) = 'STORNIERT', 0, COALESCE(A.B, 0) + COALESCE(M.B, 0)) - COALESCE(Z.B, 0)) >= 0.005e0
ORDER BY H."DRH_ID")";

test::TestDatabase& Datenbank(int Anzahl)
{
    return bench::RechnungsDatenbank(Anzahl);
}

int Groesse(const benchmark::State& state)
{
    return int(state.range(0));
}

void BM_Fenster(benchmark::State& state)
{
    Datenbank(Groesse(state));
    GlobConfRecordsErzeugen();
    // The window opens on an empty list (no period set: invoices after today only).
    std::unique_ptr<TFDebRech> f(new TFDebRech);
    f->Zeigen(false);
    QApplication::processEvents();
    int Zeilen = 0;
    for (auto _ : state) {
        f->ui.A_Suchen->trigger();
        f->ui.CB_BetragOffenVorhanden->setChecked(true);
        f->ui.A_Suchen->trigger();
        data::Dataset* q = f->Kopftabelle().FDQ;
        Zeilen = q->recordCount();
    }
    state.counters["Treffer"] = Zeilen;
}

void BM_Roh(benchmark::State& state)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    bench::RawStatement s(c, c.readTransaction(), RohSQL);
    const unsigned offen = s.outOffset(s.outCount() - 1);
    int Zeilen = 0;
    double Summe = 0;
    for (auto _ : state) {
        s.open(c.readTransaction());
        Zeilen = 0;
        Summe = 0;
        while (s.fetch()) {
            ++Zeilen;
            Summe += s.doubleAt(offen);
        }
        s.close();
    }
    state.counters["Treffer"] = Zeilen;
    state.counters["Offen"] = Summe;
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Roh)->Apply(Groessen);
BENCHMARK(BM_Fenster)->Apply(Groessen);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv, {{"BM_Fenster", "BM_Roh"}});
}
