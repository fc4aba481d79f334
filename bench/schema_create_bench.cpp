// Time to give an empty database the whole schema (68 tables): creation of every table and the
// field check that follows, with every log line written (log level 0) or only the important ones
// (log level 3). Also the rebuild of one table with many rows, which copies every row twice.
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "database/DBupdate.h"
#include "database/SQLAbfragen.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>


#include <memory>

namespace {

void SchemaInLeererDatenbank(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    korv::GlobalLogLevel = static_cast<quint16>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<korv::test::TestDatabase>();
        korv::SQLDatenbankSetzen(&db->connection());
        korv::DatenOrdnerLokal = db->folder();
        state.ResumeTiming();

        const bool ok = korv::SchemaAngleichen();

        state.PauseTiming();
        if (!ok)
            state.SkipWithError("Das Schema konnte nicht angelegt werden.");
        korv::SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    korv::DatenOrdnerLokal.clear();
    korv::GlobalLogLevel = 0;
}
BENCHMARK(SchemaInLeererDatenbank)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// A table with rows and one column the dictionary does not know, rebuilt from its definition.
void TabelleMitZeilenUmbauen(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    korv::GlobalLogLevel = 3;
    const int zeilen = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<korv::test::TestDatabase>();
        korv::SQLDatenbankSetzen(&db->connection());
        korv::DatenOrdnerLokal = db->folder();
        db->exec(korv::TabelleErzeugenSQL(QStringLiteral("FELGEN"), QStringLiteral("FELGEN")));
        db->exec(QStringLiteral("ALTER TABLE FELGEN ADD \"FLG_Alt\" VARCHAR(20)"));
        db->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN "
                                "INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Nennmass\", \"FLG_Hersteller\", \"FLG_Modell\", "
                                "\"FLG_Durchmesser\", \"FLG_Alt\") VALUES (:i, 622, 'Hersteller', 'Modell ' || :i, 622.5, 'alt'); "
                                "i = i + 1; END END")
                     .arg(zeilen));
        state.ResumeTiming();

        const bool ok = korv::TabelleNeuErzeugenUndDatenUebernehmen(QStringLiteral("FELGEN"), {});

        state.PauseTiming();
        if (!ok)
            state.SkipWithError("Die Tabelle konnte nicht umgebaut werden.");
        korv::SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
    korv::DatenOrdnerLokal.clear();
    korv::GlobalLogLevel = 0;
}
BENCHMARK(TabelleMitZeilenUmbauen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv);
}
