// What the name lock of a deployment site costs as on a row click in its window, with 100,000
// rental orders and 100,000 trips naming the sites: for each of 50 sites (30 named by orders, 10
// only as the target of trips, 10 by nothing) the program's check, against the leanest raw
// equivalent: for each referring field a statement asking for its first row with the name,
// prepared once and run through the client library alone, asked field by field until one has a
// row. The price-line lock (five fields, 100,000 order lines) is measured the same way.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/Datenfelder.h"
#include "database/queries/MietstammdatenEinsatzstellenAbfragen.h"
#include "database/queries/MietstammdatenPreislinienAbfragen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

const int Zeilen = 100000;

QStringList Namen(const char* Vorsilbe, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString::fromLatin1(Vorsilbe) + QString::number(i);
    return l;
}

const QStringList& Stellen()
{
    static const QStringList l = Namen("Stelle ", 50);
    return l;
}

const QStringList& Preislinien()
{
    static const QStringList l = Namen("PL ", 20);
    return l;
}

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (db)
        return *db;
    db = &bench::SchemaDatenbank(u"mietstamm.fdb"_s);
    // Orders start and end at sites 0..29, trips start there too and end at 30..39; 40..49 are
    // named by nothing. Order lines use price lines 0..14; 15..19 are used by nothing.
    db->exec({
        u"EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO BEGIN "
        u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Ort\", \"MIH_Ziel_Ort\") VALUES (:i, 'Stelle ' || MOD(:i, 30), "
        u"'Stelle ' || MOD(:i + 7, 30)); "
        u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_Startort\", \"FRT_ZielOrt\") VALUES (:i, 'Stelle ' || MOD(:i, 30), "
        u"'Stelle ' || (30 + MOD(:i, 10))); "
        u"INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", \"MIL_Preislinie_Text\") VALUES (:i, 1, "
        u"'PL ' || MOD(:i, 15)); "
        u"i = i + 1; END END"_s.arg(Zeilen),
    });
    return *db;
}

// The statements of the fields, each asking for a first row with the name, prepared once; a name
// is asked field by field until one has a row.
class RohSperre {
public:
    RohSperre(data::Connection& c, const QStringList& Felder) : c_(c)
    {
        for (const QString& f : Felder)
            Anweisungen_.push_back(std::make_unique<bench::RawStatement>(
                c, c.readTransaction(),
                (u"SELECT FIRST 1 1 FROM "_s + TabelleZuFeld(f) + u" WHERE \""_s + f + u"\" = ?"_s).toStdString()));
    }
    bool Verwendet(const QString& Name)
    {
        const std::string n = Name.toStdString();
        for (auto& s : Anweisungen_) {
            s->setVarchar(0, n);
            s->open(c_.readTransaction());
            const bool Zeile = s->fetch();
            s->close();
            if (Zeile)
                return true;
        }
        return false;
    }

private:
    data::Connection& c_;
    std::vector<std::unique_ptr<bench::RawStatement>> Anweisungen_;
};

QStringList StellenFelder()
{
    QStringList Felder;
    FeldnamenDerTabelle(u"ES_Name"_s, Felder);
    return Felder;
}

// One click on each name, by the program's check or by the raw statements.
void Klicks(benchmark::State& state, const QStringList& Namen, const std::function<bool(const QString&)>& Pruefen)
{
    SQLDatenbankSetzen(&Datenbank().connection());
    int Gesperrt = 0;
    for (auto _ : state) {
        Gesperrt = 0;
        for (const QString& n : Namen)
            Gesperrt += Pruefen(n);
    }
    state.counters["gesperrt"] = Gesperrt;
}

void RohKlicks(benchmark::State& state, const QStringList& Namen, const QStringList& Felder)
{
    RohSperre r(Datenbank().connection(), Felder);
    Klicks(state, Namen, [&](const QString& n) { return r.Verwendet(n); });
}

void BM_EinsatzstellenSperre(benchmark::State& state)
{
    Klicks(state, Stellen(), EinsatzstellenNameVerwendet);
}
void BM_EinsatzstellenSperreRoh(benchmark::State& state)
{
    RohKlicks(state, Stellen(), StellenFelder());
}
void BM_PreislinienSperre(benchmark::State& state)
{
    Klicks(state, Preislinien(), PreislinienNameVerwendet);
}
void BM_PreislinienSperreRoh(benchmark::State& state)
{
    RohKlicks(state, Preislinien(), PreislinienNamensfelder());
}

// Each raw side runs right before its program side, so that both meet the same state of the
// engine's cache.
BENCHMARK(BM_EinsatzstellenSperreRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EinsatzstellenSperre)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreislinienSperreRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreislinienSperre)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return test::runBenchmarks(argc, argv,
                               {{"BM_EinsatzstellenSperre", "BM_EinsatzstellenSperreRoh"},
                                {"BM_PreislinienSperre", "BM_PreislinienSperreRoh"}});
}
