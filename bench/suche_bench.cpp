// What the quick search of the contacts window costs over what the database takes, on 100,000
// contacts: the window's search action (the text typed into its quick-search field, the search
// run; its statement, the list opened with its first block, the hit label, the first hit shown
// in the controls with its line lists) against the leanest raw equivalent written by hand: one
// SELECT over the contact table whose searched text fields, joined by a blank and lower-cased,
// hold the text, prepared once, opened and its first block read through the client library
// alone, and the line lists of the first hit read the same way (bench/KontakteFuellen.h). Beside it the window's own
// statement read raw (it reads the table's search texts first); the ratio takes the faster of the
// two raw forms and names it. Between them the window's statement opened on a query of the data
// layer kept from run to run, as the window keeps its query, against the raw search alone (without
// a hit there are no line lists to read): what the data layer adds by itself.
// A text with hits in the first rows answers at once; a text found nowhere makes the engine read
// the whole table (or its search texts).
#include "bench/FensterBenchmarks.h"
#include "bench/KontakteFuellen.h"
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "masterdata/Kontakte.h"
#include "platform/data/Dataset.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace korv;

namespace {

constexpr int kKontakte = 100000;

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("suche.fdb"));
        bench::KontakteEinfuegen(db->connection(), kKontakte);
    }
    return *db;
}

// The contacts window as a user opens it, kept for the run and closed before the database goes.
TFkontakte* Geoeffnet = nullptr;

TFkontakte& Fenster()
{
    if (!Geoeffnet) {
        Datenbank();
        Geoeffnet = TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
        QCoreApplication::processEvents();
    }
    return *Geoeffnet;
}

int SucheImFenster(TFkontakte& f, const QString& Text)
{
    f.ui.Eschnellsuche->setText(Text);
    f.ui.A_Suchen->trigger();
    return f.Kontakte().FDQ->recordCount();
}

// The line lists of a shown contact, by its key.
const char* const kZeilenlisten[] = {
    R"(SELECT * FROM PARTNER WHERE "PTN_Kontakt_ID" = ?)", R"(SELECT * FROM LIEFERANT WHERE "LFT_Kontakt_ID" = ?)",
    R"(SELECT * FROM KONTAKTAUFNAHME WHERE "KTA_KTID" = ?)", R"(SELECT * FROM DIALOG WHERE "DLG_Kontakt_ID" = ?)"};

// The raw side: the search and the first hit's line lists, each statement prepared once.
void SucheRoh(benchmark::State& state, const QString& Text, const std::string& SucheSQL, bool Muster,
              bool MitZeilenlisten = true)
{
    TFkontakte& f = Fenster();
    const int erwartet = SucheImFenster(f, Text);
    const int Block = f.Kontakte().FDQ->fetchBlockSize();
    const int Erster = erwartet > 0 ? f.Kontakte().FDQ->fieldByName(QStringLiteral("KT_ID"))->value().toInt() : 0;
    data::Connection& c = Datenbank().connection();
    bench::RawStatement Suche(c, c.readTransaction(), SucheSQL);
    if (Muster)
        Suche.setVarchar(0, (u'%' + Text + u'%').toStdString());
    std::vector<std::unique_ptr<bench::RawStatement>> Zeilen;
    for (const char* sql : kZeilenlisten)
        Zeilen.push_back(std::make_unique<bench::RawStatement>(c, c.readTransaction(), sql));
    for (auto _ : state) {
        if (bench::rawFirstRows(c, Suche, Block) != erwartet)
            state.SkipWithError("unerwartete Trefferzahl");
        if (erwartet > 0 && MitZeilenlisten)
            for (auto& s : Zeilen) {
                s->setInt(0, Erster);
                bench::rawFirstRows(c, *s, Block);
            }
    }
    state.counters["Treffer"] = erwartet;
}

void SucheFenster(benchmark::State& state, const QString& Text)
{
    TFkontakte& f = Fenster();
    int n = 0;
    for (auto _ : state)
        n = SucheImFenster(f, Text);
    state.counters["Treffer"] = n;
}

// The window's statement on a query of the data layer, opened with its first block.
void SucheAbfrage(benchmark::State& state, const QString& Text)
{
    TFkontakte& f = Fenster();
    const int erwartet = SucheImFenster(f, Text);
    const QString sql = f.Kern().Zustand.LetzteSucheSQL;
    data::Dataset q(&Datenbank().connection());
    for (auto _ : state) {
        q.close();
        q.setSql(sql);
        q.open();
        if (q.recordCount() != erwartet)
            state.SkipWithError("unerwartete Trefferzahl");
    }
}

std::string Fensteranweisung(const QString& Text)
{
    TFkontakte& f = Fenster();
    SucheImFenster(f, Text);
    return f.Kern().Zustand.LetzteSucheSQL.toStdString();
}

const QString kTreffer = QStringLiteral("kunde 1");
const QString kOhneTreffer = QStringLiteral("gibt es nirgends");

void BM_SchnellsucheTrefferRoh(benchmark::State& s) { SucheRoh(s, kTreffer, bench::kKontakteSucheRoh, true); }
void BM_SchnellsucheTrefferRohFensteranweisung(benchmark::State& s)
{
    SucheRoh(s, kTreffer, Fensteranweisung(kTreffer), false);
}
void BM_SchnellsucheTrefferRohNurSuche(benchmark::State& s)
{
    SucheRoh(s, kTreffer, bench::kKontakteSucheRoh, true, false);
}
void BM_SchnellsucheTrefferRohNurFensteranweisung(benchmark::State& s)
{
    SucheRoh(s, kTreffer, Fensteranweisung(kTreffer), false, false);
}
void BM_SchnellsucheAbfrageTreffer(benchmark::State& s) { SucheAbfrage(s, kTreffer); }
void BM_SchnellsucheFensterTreffer(benchmark::State& s) { SucheFenster(s, kTreffer); }
void BM_SchnellsucheOhneTrefferRoh(benchmark::State& s) { SucheRoh(s, kOhneTreffer, bench::kKontakteSucheRoh, true); }
void BM_SchnellsucheOhneTrefferRohFensteranweisung(benchmark::State& s)
{
    SucheRoh(s, kOhneTreffer, Fensteranweisung(kOhneTreffer), false);
}
void BM_SchnellsucheAbfrageOhneTreffer(benchmark::State& s) { SucheAbfrage(s, kOhneTreffer); }
void BM_SchnellsucheFensterOhneTreffer(benchmark::State& s) { SucheFenster(s, kOhneTreffer); }

// Raw first: each group runs one after the other on the database already filled.
BENCHMARK(BM_SchnellsucheTrefferRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheTrefferRohFensteranweisung)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheTrefferRohNurSuche)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheTrefferRohNurFensteranweisung)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheAbfrageTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheFensterTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheOhneTrefferRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheOhneTrefferRohFensteranweisung)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheAbfrageOhneTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheFensterOhneTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(
        argc, argv,
        {{"BM_SchnellsucheFensterTreffer", "BM_SchnellsucheTrefferRoh", {"BM_SchnellsucheTrefferRohFensteranweisung"}},
         {"BM_SchnellsucheAbfrageTreffer", "BM_SchnellsucheTrefferRohNurSuche",
          {"BM_SchnellsucheTrefferRohNurFensteranweisung"}},
         {"BM_SchnellsucheFensterOhneTreffer", "BM_SchnellsucheOhneTrefferRoh",
          {"BM_SchnellsucheOhneTrefferRohFensteranweisung"}},
         {"BM_SchnellsucheAbfrageOhneTreffer", "BM_SchnellsucheOhneTrefferRoh",
          {"BM_SchnellsucheOhneTrefferRohFensteranweisung"}}},
        [] { delete Geoeffnet; });
}
