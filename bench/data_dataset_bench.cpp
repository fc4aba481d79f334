// Speed of the data layer against the client library's own interface, embedded: reading
// 100,000 rows, inserting 100,000 rows with bound parameters in one transaction, and the time to
// the first 60 rows of a 1,000,000-row query compared with a small table.
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/FbClient.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

using namespace korv::data;

namespace {

constexpr int kReadRows = 100000;
constexpr int kInsertRows = 100000;
constexpr int kBigRows = 1000000;

// One database for all benchmarks, filled once.
korv::test::TestDatabase& database()
{
    static std::unique_ptr<korv::test::TestDatabase> db = [] {
        auto d = std::make_unique<korv::test::TestDatabase>();
        d->exec({QStringLiteral("CREATE TABLE LESEN (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), PREIS DOUBLE PRECISION)"),
                 QStringLiteral("CREATE TABLE GROSS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
                 QStringLiteral("CREATE TABLE KLEIN (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
                 QStringLiteral("CREATE TABLE SCHREIBEN (ID INTEGER NOT NULL, NAME VARCHAR(40), PREIS DOUBLE PRECISION)")});
        d->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                               "INSERT INTO LESEN VALUES (:I, 'Artikel Nummer ' || :I, :I * 1.25); I = I + 1; END END")
                    .arg(kReadRows));
        d->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                               "INSERT INTO GROSS VALUES (:I, 'Zeile ' || :I); I = I + 1; END END")
                    .arg(kBigRows));
        d->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100) DO BEGIN "
                               "INSERT INTO KLEIN VALUES (:I, 'Zeile ' || :I); I = I + 1; END END"));
        return d;
    }();
    return *db;
}

const char* kReadSql = "SELECT ID, NAME, PREIS FROM LESEN";

void BM_ReadRaw(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        Status st;
        FbRef<Firebird::IStatement> stmt(c.attachment()->prepare(&st, c.readTransaction(), 0, kReadSql, 3,
                                                                Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        FbRef<Firebird::IMessageMetadata> meta(stmt->getOutputMetadata(&st));
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const unsigned oId = meta->getOffset(&st, 0), oName = meta->getOffset(&st, 1), oPreis = meta->getOffset(&st, 2);
        FbRef<Firebird::IResultSet> rs(stmt->openCursor(&st, c.readTransaction(), nullptr, nullptr, meta.get(), 0));
        long long sum = 0;
        size_t chars = 0;
        double total = 0;
        while (rs->fetchNext(&st, buf.data()) == Firebird::IStatus::RESULT_OK) {
            int id;
            std::memcpy(&id, buf.data() + oId, sizeof id);
            unsigned short len;
            std::memcpy(&len, buf.data() + oName, sizeof len);
            std::string name(reinterpret_cast<const char*>(buf.data() + oName + 2), len);
            double preis;
            std::memcpy(&preis, buf.data() + oPreis, sizeof preis);
            sum += id;
            chars += name.size();
            total += preis;
        }
        rs->close(&st);
        rs.take();
        stmt->free(&st);
        stmt.take();
        benchmark::DoNotOptimize(sum + static_cast<long long>(chars) + static_cast<long long>(total));
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

void BM_ReadDataset(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        Dataset q(&c);
        q.setSql(QString::fromLatin1(kReadSql));
        q.open();
        q.fetchAll();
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
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

const char* kInsertSql = "INSERT INTO SCHREIBEN (ID, NAME, PREIS) VALUES (?, ?, ?)";

void BM_InsertRaw(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        c.execute(QStringLiteral("DELETE FROM SCHREIBEN"));
        Status st;
        Transaction tx(c);
        FbRef<Firebird::IStatement> stmt(c.attachment()->prepare(&st, tx.handle(), 0, kInsertSql, 3,
                                                                Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        FbRef<Firebird::IMessageMetadata> meta(stmt->getInputMetadata(&st));
        std::vector<unsigned char> buf(meta->getMessageLength(&st), 0);
        const unsigned oId = meta->getOffset(&st, 0), oName = meta->getOffset(&st, 1), oPreis = meta->getOffset(&st, 2);
        for (int i = 1; i <= kInsertRows; ++i) {
            std::memcpy(buf.data() + oId, &i, sizeof i);
            const std::string name = "Artikel Nummer " + std::to_string(i);
            const auto len = static_cast<unsigned short>(name.size());
            std::memcpy(buf.data() + oName, &len, sizeof len);
            std::memcpy(buf.data() + oName + 2, name.data(), len);
            const double preis = i * 1.25;
            std::memcpy(buf.data() + oPreis, &preis, sizeof preis);
            stmt->execute(&st, tx.handle(), meta.get(), buf.data(), nullptr, nullptr);
        }
        stmt->free(&st);
        stmt.take();
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void BM_InsertStatement(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        c.execute(QStringLiteral("DELETE FROM SCHREIBEN"));
        Transaction tx(c);
        Statement ins(c, QString::fromLatin1(kInsertSql));
        for (int i = 1; i <= kInsertRows; ++i) {
            ins.setInt(0, i);
            ins.setString(1, QStringLiteral("Artikel Nummer %1").arg(i));
            ins.setDouble(2, i * 1.25);
            ins.run();
        }
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * kInsertRows);
}

void firstRows(benchmark::State& state, const char* table)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        Dataset q(&c);
        q.setSql(QStringLiteral("SELECT ID, NAME FROM %1 ORDER BY ID").arg(QLatin1String(table)));
        q.open();
        if (q.recordCount() != 60)
            state.SkipWithError("erster Block hat nicht 60 Zeilen");
        benchmark::DoNotOptimize(q.fieldByName("NAME")->asString());
    }
}

void BM_FirstRows_1M(benchmark::State& state) { firstRows(state, "GROSS"); }
void BM_FirstRows_Small(benchmark::State& state) { firstRows(state, "KLEIN"); }

} // namespace

BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertStatement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstRows_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRows_Small)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    database();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
