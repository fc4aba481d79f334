// Speed and memory of the data layer against the client library's own interface, embedded, on
// the same tables in the same run: reading 100,000 rows, inserting 100,000 rows with bound
// parameters in one transaction, the first 60 rows of a 100-row and a 1,000,000-row table, and
// the memory a dataset of 1,000,000 rows holds (bytes per row against the bytes of the raw rows)
// with the time to free it.
#include "bench/RawFirebird.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>

using namespace korv::data;
using korv::bench::rawFirstRows;
using korv::bench::RawStatement;
using korv::bench::RawTransaction;

namespace {

constexpr int kReadRows = 100000;
constexpr int kInsertRows = 100000;
constexpr int kManyRows = 1000000;

// Every table has its primary key, as every table of the program has.
const char* const kShape = "(ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), PREIS DOUBLE PRECISION)";
const char* const kWideShape = "(ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), ORT VARCHAR(40), "
                               "PREIS DOUBLE PRECISION, DATUM TIMESTAMP, AKTIV BOOLEAN)";

void fillWide(korv::test::TestDatabase& d, const char* table, int rows)
{
    d.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                          "INSERT INTO %2 VALUES (:I, 'Kunde Nummer ' || :I, 'Ort ' || MOD(:I, 1000), :I * 1.25, "
                          "DATEADD(MOD(:I, 3650) DAY TO TIMESTAMP '2015-01-01 08:30:00'), MOD(:I, 2) = 0); "
                          "I = I + 1; END END")
               .arg(rows)
               .arg(QLatin1String(table)));
}

// One database for all benchmarks, filled once, released before the client library goes.
korv::test::TestDatabase& database()
{
    static korv::test::TestDatabase* db = [] {
        auto& d = korv::test::keepUntilEnd(std::make_unique<korv::test::TestDatabase>());
        for (const char* t : {"LESEN", "SCHREIBEN_ROH", "SCHREIBEN"})
            d.exec(QStringLiteral("CREATE TABLE %1 %2").arg(QLatin1String(t), QLatin1String(kShape)));
        for (const char* t : {"KLEIN", "MENGE"})
            d.exec(QStringLiteral("CREATE TABLE %1 %2").arg(QLatin1String(t), QLatin1String(kWideShape)));
        d.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                              "INSERT INTO LESEN VALUES (:I, 'Artikel Nummer ' || :I, :I * 1.25); I = I + 1; END END")
                   .arg(kReadRows));
        fillWide(d, "KLEIN", 100);
        fillWide(d, "MENGE", kManyRows);
        return &d;
    }();
    return *db;
}

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

const char* const kReadSql = "SELECT ID, NAME, PREIS FROM LESEN";

void BM_ReadRaw(benchmark::State& state)
{
    Connection& c = database().connection();
    // Prepared once, as the dataset's statement is kept prepared by the connection. Each name
    // becomes the QString the dataset's field hands out: the same work for a Qt program.
    RawStatement s(c, c.readTransaction(), kReadSql);
    const unsigned oId = s.outOffset(0), oName = s.outOffset(1), oPreis = s.outOffset(2);
    for (auto _ : state) {
        s.open(c.readTransaction());
        long long sum = 0;
        qsizetype chars = 0;
        double total = 0;
        while (s.fetch()) {
            unsigned short len = 0;
            const char* name = s.varcharAt(oName, len);
            sum += s.intAt(oId);
            chars += QString::fromUtf8(name, len).size();
            total += s.doubleAt(oPreis);
        }
        s.close();
        benchmark::DoNotOptimize(sum + static_cast<long long>(chars) + static_cast<long long>(total));
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

void BM_ReadDataset(benchmark::State& state)
{
    Connection& c = database().connection();
    double fetchMs = 0, walkMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Dataset q(&c);
        q.setSql(QString::fromLatin1(kReadSql));
        q.open();
        q.fetchAll();
        const auto t1 = std::chrono::steady_clock::now();
        Field* id = q.fieldByName("ID");
        Field* name = q.fieldByName("NAME");
        Field* preis = q.fieldByName("PREIS");
        long long sum = 0;
        qsizetype chars = 0;
        double total = 0;
        for (q.first(); !q.eof(); q.next()) {
            sum += id->asInteger();
            chars += name->asString().size();
            total += preis->asFloat();
        }
        benchmark::DoNotOptimize(sum + chars + static_cast<long long>(total));
        fetchMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        walkMs += msSince(t1);
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
    // Where the time goes: fetching into the dataset, and walking its rows through the fields.
    state.counters["Abruf_ms"] = fetchMs / static_cast<double>(state.iterations());
    state.counters["Durchlauf_ms"] = walkMs / static_cast<double>(state.iterations());
}

// Each iteration writes the next range of keys into its own table, so no set-up runs inside the
// timed loop and both sides write the same rows into a table of the same size; the ranges go on
// from one repetition to the next.
void BM_InsertRaw(benchmark::State& state)
{
    Connection& c = database().connection();
    static int first = 0;
    for (auto _ : state) {
        RawTransaction tx(c);
        RawStatement s(c, tx.get(), "INSERT INTO SCHREIBEN_ROH (ID, NAME, PREIS) VALUES (?, ?, ?)");
        for (int i = first + 1; i <= first + kInsertRows; ++i) {
            s.setInt(0, i);
            s.setVarchar(1, "Artikel Nummer " + std::to_string(i));
            s.setDouble(2, i * 1.25);
            s.execute(tx.get());
        }
        tx.commit();
        first += kInsertRows;
    }
    state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void BM_InsertStatement(benchmark::State& state)
{
    Connection& c = database().connection();
    static int first = 0;
    for (auto _ : state) {
        Transaction tx(c);
        Statement ins(c, QStringLiteral("INSERT INTO SCHREIBEN (ID, NAME, PREIS) VALUES (?, ?, ?)"));
        for (int i = first + 1; i <= first + kInsertRows; ++i) {
            ins.setInt(0, i);
            ins.setString(1, QStringLiteral("Artikel Nummer %1").arg(i));
            ins.setDouble(2, i * 1.25);
            ins.run();
        }
        tx.commit();
        first += kInsertRows;
    }
    state.SetItemsProcessed(state.iterations() * kInsertRows);
}

const char* tableFor(int64_t rows)
{
    return rows >= kManyRows ? "MENGE" : "KLEIN";
}

void BM_FirstRowsRaw(benchmark::State& state)
{
    Connection& c = database().connection();
    const std::string sql = std::string("SELECT ID, NAME FROM ") + tableFor(state.range(0)) + " ORDER BY ID";
    RawStatement s(c, c.readTransaction(), sql);
    for (auto _ : state) {
        if (rawFirstRows(c, s, 60) != 60)
            state.SkipWithError("erster Block hat nicht 60 Zeilen");
    }
}

void BM_FirstRows(benchmark::State& state)
{
    Connection& c = database().connection();
    const QString sql = QStringLiteral("SELECT ID, NAME FROM %1 ORDER BY ID").arg(QLatin1String(tableFor(state.range(0))));
    for (auto _ : state) {
        Dataset q(&c);
        q.setSql(sql);
        q.open();
        if (q.recordCount() != 60)
            state.SkipWithError("erster Block hat nicht 60 Zeilen");
        benchmark::DoNotOptimize(q.fieldByName("NAME")->asString());
    }
}

// Bytes the heap hands out now (small blocks and those mapped one by one).
std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Freeing, and the first allocation after it (where a heap that was left many small free
// blocks pays for sorting them).
void timeFree(benchmark::State& state, const std::function<void()>& release)
{
    auto t0 = std::chrono::steady_clock::now();
    release();
    state.counters["Freigeben_ms"] = msSince(t0);
    t0 = std::chrono::steady_clock::now();
    auto probe = std::make_unique<char[]>(64 * 1024);
    benchmark::DoNotOptimize(probe.get());
    state.counters["naechsteAnf_ms"] = msSince(t0);
}

struct MemoryFigures {
    double datasetBytesPerRow = 0;
    double rawBytesPerRow = 0;
    double rawHeapPerRow = 0;
    unsigned messageLength = 0;
};
MemoryFigures memory;

const char* const kManySql = "SELECT ID, NAME, ORT, PREIS, DATUM, AKTIV FROM MENGE";

// The raw rows as a raw program keeps them: each value's bytes one after the other (a text as
// its length and its bytes) in one growing buffer.
void BM_MemoryRaw(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto rows = std::make_unique<std::vector<unsigned char>>();
        RawStatement s(c, c.readTransaction(), kManySql);
        unsigned off[6];
        for (unsigned i = 0; i < 6; ++i)
            off[i] = s.outOffset(i);
        const unsigned fixed[6] = {4, 0, 0, 8, 8, 1};
        s.open(c.readTransaction());
        int n = 0;
        while (s.fetch()) {
            for (unsigned i = 0; i < 6; ++i) {
                const unsigned char* p = s.out() + off[i];
                const std::size_t len = fixed[i] ? fixed[i] : 2u + *reinterpret_cast<const unsigned short*>(p);
                rows->insert(rows->end(), p, p + len);
            }
            ++n;
        }
        s.close();
        memory.messageLength = s.outLength();
        memory.rawBytesPerRow = static_cast<double>(rows->size()) / n;
        memory.rawHeapPerRow = static_cast<double>(heapInUse() - before) / n;
        state.counters["Bytes/Zeile"] = memory.rawBytesPerRow;
        state.counters["Nachricht"] = memory.messageLength;
        timeFree(state, [&] { rows.reset(); });
    }
}

void BM_MemoryDataset(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        Dataset q(&c);
        q.setSql(QString::fromLatin1(kManySql));
        q.open();
        q.fetchAll();
        if (q.recordCount() != kManyRows)
            state.SkipWithError("nicht alle Zeilen gelesen");
        memory.datasetBytesPerRow = static_cast<double>(heapInUse() - before) / q.recordCount();
        state.counters["Bytes/Zeile"] = memory.datasetBytesPerRow;
        timeFree(state, [&] { q.close(); });
    }
}

void printMemory()
{
    if (memory.datasetBytesPerRow <= 0 || memory.rawBytesPerRow <= 0)
        return;
    std::printf("\nSpeicher je Zeile bei %d Zeilen: Datenmenge %.1f Bytes, Rohzeilen %.1f Bytes (im Heap %.1f), "
                "Nachricht %u Bytes; Verhältnis Datenmenge / Rohzeilen = %.2f\n",
                kManyRows, memory.datasetBytesPerRow, memory.rawBytesPerRow, memory.rawHeapPerRow, memory.messageLength,
                memory.datasetBytesPerRow / memory.rawBytesPerRow);
}

} // namespace

BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDataset)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_InsertStatement)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FirstRowsRaw)->Arg(100)->Arg(kManyRows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstRows)->Arg(100)->Arg(kManyRows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryRaw)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MemoryDataset)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv,
                                     {{"BM_ReadDataset", "BM_ReadRaw"},
                                      {"BM_InsertStatement", "BM_InsertRaw"},
                                      {"BM_FirstRows", "BM_FirstRowsRaw"},
                                      {"BM_MemoryDataset", "BM_MemoryRaw"}},
                                     [] { printMemory(); });
}
