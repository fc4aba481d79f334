// Time to the first page of a list: a builder's SELECT over the contact table, opened and its
// first 60 rows read, at 10,000 and 1,000,000 rows. The rest of the rows is never read.
#include "core/Datenfelder.h"
#include "database/SQLAbfragen.h"
#include "database/SQLeditor.h"
#include "database/Schnellsuche.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace korv;

namespace {

test::TestDatabase& Datenbank(int Zeilen)
{
    static std::map<int, std::unique_ptr<test::TestDatabase>> Vorrat;
    auto& db = Vorrat[Zeilen];
    if (!db) {
        FeldRecordsErzeugen();
        db = std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded,
                                                  QStringLiteral("paging_%1.fdb").arg(Zeilen));
        test::TabellenAnlegen(*db, {QStringLiteral("KONTAKTE")});
        // Filled inside the engine: the benchmark is about reading, not about loading.
        db->exec(QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO BEGIN "
                     "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Ort\", \"KT_created_DT\") "
                     "VALUES (:i, 'Kunde ' || :i, 'Ort ' || MOD(:i, 1000), 46000 + :i / 1000.0); "
                     "i = i + 1; END END")
                     .arg(Zeilen));
    }
    return *db;
}

int ErsteSeiteLesen(data::Dataset& q)
{
    q.open();
    int n = 0;
    for (q.first(); !q.eof() && n < 60; q.next())
        ++n;
    return n;
}

void BM_ErsteSeiteNachSchluessel(benchmark::State& state)
{
    test::TestDatabase& db = Datenbank(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TSQL_Select s;
        s.AddTable(QStringLiteral("KONTAKTE"));
        s.AddSort(QStringLiteral("KT_ID"));
        data::Dataset q(&db.connection());
        s.SQLausgeben(&q);
        benchmark::DoNotOptimize(ErsteSeiteLesen(q));
        if (q.allFetched())
            state.SkipWithError("the whole table was read");
    }
}

void BM_ErsteSeiteSchnellsuche(benchmark::State& state)
{
    test::TestDatabase& db = Datenbank(static_cast<int>(state.range(0)));
    const TDatContRecArray Felder = test::Bindungen({QStringLiteral("KT_Name"), QStringLiteral("KT_Ort")});
    for (auto _ : state) {
        QString SQL;
        SchnellsucheSQL_ControlRecs(Felder, QStringLiteral("KONTAKTE"), QStringLiteral("kunde 1"), {},
                                    {}, {}, false, SQL);
        data::Dataset q(&db.connection());
        q.setSql(SQL);
        benchmark::DoNotOptimize(ErsteSeiteLesen(q));
    }
}

} // namespace

BENCHMARK(BM_ErsteSeiteNachSchluessel)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErsteSeiteSchnellsuche)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv);
}
