// Time to give an empty database the whole schema (68 tables with their indexes and search
// texts): creation of every table and the field check that follows, with every log line written
// (log level 0) or only the important ones (log level 3); against the same CREATE statements
// (tables, indexes, text tables and their triggers) sent one by one through the client library
// alone. Also the rebuild of one table with many rows, which copies every row twice,
// against the same two copies written as plain SQL. Wall clock.
#include "bench/RawFirebird.h"
#include "core/Programm.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "database/schema/DBupdate.h"
#include "database/schema/Indizes.h"
#include "database/schema/Suchtexte.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/Suchtext.h"
#include "platform/data/FbClient.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// One statement with a transaction of its own, committed: as the program commits its steps.
// A refused statement ends the benchmark with the engine's message instead of the whole run.
void rawExec(korv::data::Connection& c, const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    korv::bench::RawTransaction tx(c);
    korv::data::Status st;
    try {
        c.attachment()->execute(&st, tx.get(), static_cast<unsigned>(text.size()), text.constData(), 3, nullptr,
                                nullptr, nullptr, nullptr);
        // The engine carries out a change of the schema only now.
        tx.commit();
    } catch (const Firebird::FbException& e) {
        throw std::runtime_error((korv::data::FbClient::instance().formatStatus(e.getStatus()) + QStringLiteral(": ") + sql)
                                     .toStdString());
    }
}

void SchemaInLeererDatenbank(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    korv::Programm().Log.GlobalLogLevel = static_cast<quint16>(state.range(0));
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
    korv::Programm().Log.GlobalLogLevel = 0;
}
BENCHMARK(SchemaInLeererDatenbank)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void SchemaInLeererDatenbankRoh(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    QStringList Tabellen;
    korv::TabellenListe(Tabellen);
    QStringList Anweisungen;
    for (const QString& t : Tabellen)
        if (const QString sql = korv::TabelleErzeugenSQL(t, t); !sql.isEmpty())
            Anweisungen << sql;
    for (const korv::IndexDefinition& i : korv::DefinierteIndizes())
        Anweisungen << korv::IndexErzeugenSQL(i);
    for (const QString& t : Tabellen)
        if (korv::HatSuchtext(t))
            Anweisungen << korv::SuchtextTabelleErzeugenSQL(t) << korv::SuchtextTriggerSQL(t);
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<korv::test::TestDatabase>();
        state.ResumeTiming();

        for (const QString& sql : Anweisungen)
            rawExec(db->connection(), sql);

        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["Tabellen"] = static_cast<double>(Anweisungen.size());
}
BENCHMARK(SchemaInLeererDatenbankRoh)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A table with rows and one column the dictionary does not know.
std::unique_ptr<korv::test::TestDatabase> FelgenMitZeilen(int zeilen)
{
    auto db = std::make_unique<korv::test::TestDatabase>();
    db->exec(korv::TabelleErzeugenSQL(QStringLiteral("FELGEN"), QStringLiteral("FELGEN")));
    db->exec(QStringLiteral("ALTER TABLE FELGEN ADD \"FLG_Alt\" VARCHAR(20)"));
    db->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < %1) DO BEGIN "
                            "INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Nennmass\", \"FLG_Hersteller\", \"FLG_Modell\", "
                            "\"FLG_Durchmesser\", \"FLG_Alt\") VALUES (:i, 622, 'Hersteller', 'Modell ' || :i, 622.5, 'alt'); "
                            "i = i + 1; END END")
                 .arg(zeilen));
    return db;
}

// The table rebuilt from its definition.
void TabelleMitZeilenUmbauen(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    korv::Programm().Log.GlobalLogLevel = 3;
    const int zeilen = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = FelgenMitZeilen(zeilen);
        korv::SQLDatenbankSetzen(&db->connection());
        korv::DatenOrdnerLokal = db->folder();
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
    korv::Programm().Log.GlobalLogLevel = 0;
}
BENCHMARK(TabelleMitZeilenUmbauen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The same two copies as plain SQL: into a holding table, the old table dropped and made anew
// from the definition, the rows back, the holding table dropped.
void TabelleMitZeilenUmbauenRoh(benchmark::State& state)
{
    korv::FeldRecordsErzeugen();
    const int zeilen = static_cast<int>(state.range(0));
    QStringList Felder;
    for (int i = 1; i <= korv::FeldRecAnzahl; ++i)
        if (korv::FeldRecs[i].Tabelle == QLatin1String("FELGEN"))
            Felder << QLatin1Char('"') + korv::FeldRecs[i].FeldName + QLatin1Char('"');
    const QString liste = Felder.join(QLatin1Char(','));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = FelgenMitZeilen(zeilen);
        korv::data::Connection& c = db->connection();
        // A fresh attachment: the filling's statements and the data layer's reading transaction
        // would hold the table in use, and the drop would be refused.
        c.close();
        c.open();
        state.ResumeTiming();

        try {
            rawExec(c, korv::TabelleErzeugenSQL(QStringLiteral("FELGEN_HALT"), QStringLiteral("FELGEN")));
            rawExec(c, QStringLiteral("INSERT INTO FELGEN_HALT (%1) SELECT %1 FROM FELGEN").arg(liste));
            rawExec(c, QStringLiteral("DROP TABLE FELGEN"));
            rawExec(c, korv::TabelleErzeugenSQL(QStringLiteral("FELGEN"), QStringLiteral("FELGEN")));
            rawExec(c, QStringLiteral("INSERT INTO FELGEN (%1) SELECT %1 FROM FELGEN_HALT").arg(liste));
            rawExec(c, QStringLiteral("DROP TABLE FELGEN_HALT"));
        } catch (const std::runtime_error& e) {
            state.SkipWithError(e.what());
            return;
        }

        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
}
BENCHMARK(TabelleMitZeilenUmbauenRoh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv,
                                     {{"SchemaInLeererDatenbank", "SchemaInLeererDatenbankRoh"},
                                      {"TabelleMitZeilenUmbauen", "TabelleMitZeilenUmbauenRoh"}});
}
