// What the order window's bulk state change costs over what the database takes: the shown orders
// (500 and 5,000) are checked for one type and state, get one new state through ZustandWechseln
// and are then listed again through the window's reload statement (every row read into a list).
// The raw side, written by hand: one UPDATE over the keys (an IN list, one statement per 1,500
// keys, the engine's limit of a list) in one transaction, then the same rows read by the same
// lists, every row fetched; all statements prepared once through the client library. Beyond the
// list limit a second raw form reads the range of the keys instead, each row's key looked up
// among them; and the update as one statement by key run for every key (the program's form, which
// this engine runs faster than a list of keys); the ratio takes the fastest. Printed: the ratio, and how both grow from 500 to 5,000
// orders (growth at most 12).
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "bench/Schluesselbereich.h"
#include "database/business/Zustandswechsel.h"
#include "database/queries/BeleglistenAbfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <benchmark/benchmark.h>

#include <QSet>

#include <memory>
#include <string>
#include <vector>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr int kKlein = 500;
constexpr int kGross = 5000;

// Orders 1 to kGross of one type in one state.
test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (db)
        return *db;
    db = &bench::SchemaDatenbank(u"belegzustand.fdb"_s);
    data::Connection& c = db->connection();
    data::Transaction T(c);
    data::Statement o(c, uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Typ", "WSA_Kunde_Name",
                             "WSA_BasisStundenlohnBrutto", "WSA_Arbeiten_UStProzent") VALUES (?, 'A', 'Reparatur', ?, 60, 19))"_s);
    for (int id = 1; id <= kGross; ++id) {
        o.setValue(0, id);
        o.setValue(1, u"Kunde %1"_s.arg(id));
        o.run();
    }
    T.commit();
    return *db;
}

// The window's command after the dialog: the shown orders checked for one type and state, all of
// them changed, the list opened on exactly them. Every iteration changes every row: the state
// alternates.
void BM_ZustandswechselListe(benchmark::State& state)
{
    Datenbank();
    const auto n = static_cast<int>(state.range(0));
    std::unique_ptr<data::Dataset> Liste = SQLNeueAbfrage();
    QList<TAngezeigterBeleg> Angezeigt;
    for (qint64 id : bench::SchluesselBis(n))
        Angezeigt.append({id, u"Reparatur"_s, u"A"_s});
    bool b = false;
    for (auto _ : state) {
        b = !b;
        for (TAngezeigterBeleg& a : Angezeigt)
            a.Zustand = b ? u"A"_s : u"B"_s;
        const TZustandswechselAuswahl Auswahl = ZustandswechselPruefen(Angezeigt);
        const QList<qint64>& IDs = Auswahl.IDs;
        const TZustandswechselErgebnis r = ZustandWechseln(TZustandswechselZiel::Auftrag, IDs, b ? u"B"_s : u"A"_s, 0);
        Liste->close();
        AuftraegeNachIDsAbfrage(*Liste, IDs);
        Liste->open();
        Liste->fetchAll();
        if (r.Geaendert != n || Liste->recordCount() != n)
            state.SkipWithError("nicht alle geändert oder gelistet");
    }
}

// The state change and the reload written by hand: the keys' lists in the statements' texts,
// each statement prepared once; the reload by the same lists, or (Bereich) by the range of the
// keys with each row's key looked up among them.
void ZustandswechselRoh(benchmark::State& state, bool Bereich, bool JeSchluessel = false)
{
    data::Connection& c = Datenbank().connection();
    const auto n = static_cast<int>(state.range(0));
    const QList<qint64> IDs = bench::SchluesselBis(n);
    const QSet<qint64> Gesucht(IDs.begin(), IDs.end());
    std::vector<std::unique_ptr<bench::RawStatement>> Setzen, Lesen;
    if (JeSchluessel)
        Setzen.push_back(std::make_unique<bench::RawStatement>(
            c, c.readTransaction(), R"(UPDATE AUFTRAG SET "WSA_Zustand" = ? WHERE "WSA_ID" = ?)"));
    for (const std::string& Liste : bench::SchluesselListen(IDs)) {
        if (!JeSchluessel)
            Setzen.push_back(std::make_unique<bench::RawStatement>(
                c, c.readTransaction(), R"(UPDATE AUFTRAG SET "WSA_Zustand" = ? WHERE "WSA_ID" IN ()" + Liste + ")"));
        if (!Bereich)
            Lesen.push_back(std::make_unique<bench::RawStatement>(
                c, c.readTransaction(), R"(SELECT * FROM AUFTRAG WHERE "WSA_ID" IN ()" + Liste + ")"));
    }
    if (Bereich)
        Lesen.push_back(std::make_unique<bench::RawStatement>(
            c, c.readTransaction(),
            R"(SELECT * FROM AUFTRAG WHERE "WSA_ID" BETWEEN 1 AND )" + std::to_string(n) + R"( ORDER BY "WSA_ID")"));
    bool b = false;
    for (auto _ : state) {
        b = !b;
        bench::RawTransaction T(c);
        for (auto& s : Setzen) {
            s->setVarchar(0, b ? "B" : "A");
            if (!JeSchluessel)
                s->execute(T.get());
            else
                for (int id = 1; id <= n; ++id) {
                    s->setInt(1, id);
                    s->execute(T.get());
                }
        }
        T.commit();
        int Gelesen = 0;
        for (auto& s : Lesen) {
            const unsigned id = s->outOffset(0);
            s->open(c.readTransaction());
            while (s->fetch())
                if (!Bereich || Gesucht.contains(s->intAt(id)))
                    ++Gelesen;
            s->close();
        }
        if (Gelesen != n)
            state.SkipWithError("nicht alle gelistet");
    }
}

void BM_ZustandswechselListeRoh(benchmark::State& state)
{
    ZustandswechselRoh(state, false);
}

void BM_ZustandswechselListeRohBereich(benchmark::State& state)
{
    ZustandswechselRoh(state, true);
}

// One UPDATE by key run for every key, the program's form, which this engine runs faster than a
// list of keys; the reload by the key lists.
void BM_ZustandswechselListeRohJeSchluessel(benchmark::State& state)
{
    ZustandswechselRoh(state, false, true);
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_ZustandswechselListeRoh)->Apply(Groessen);
BENCHMARK(BM_ZustandswechselListeRohJeSchluessel)->Apply(Groessen);
BENCHMARK(BM_ZustandswechselListeRohBereich)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZustandswechselListe)->Apply(Groessen);

void Wachstum()
{
    test::printGrowth("Wachstum " + std::to_string(kGross) + " / " + std::to_string(kKlein)
                          + " Aufträge mit Neuladen der Liste (Wanduhr; höchstens 12,00):",
                      {"BM_ZustandswechselListe", "BM_ZustandswechselListeRoh"}, kKlein, kGross);
}

} // namespace

int main(int argc, char** argv)
{
    return test::runBenchmarks(argc, argv, {{"BM_ZustandswechselListe", "BM_ZustandswechselListeRoh", {"BM_ZustandswechselListeRohBereich", "BM_ZustandswechselListeRohJeSchluessel"}}}, Wachstum);
}
