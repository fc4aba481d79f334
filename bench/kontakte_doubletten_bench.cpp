// The contacts window's four duplicate searches on 10,000 and 100,000 contacts (every 50th
// shares its landline, its mail address in other letter case, and its postcode and street with
// the one before; places and streets repeat), run through the window's menu, against the same
// statements run through the client library alone in the same run: all contacts read with the
// compared fields, and the first block of the result list. Then the search alone on the same rows
// in memory against a raw loop that hashes each compared value once. Prints the ratios to the raw
// loops and the growth from 10,000 to 100,000 contacts, which stays near 10 when linear.
#include "bench/FensterBenchmarks.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
#include "bench/KontakteFuellen.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/business/KontaktDoubletten.h"
#include "database/sql/SQLAbfragen.h"
#include "masterdata/Kontakte.h"
#include "platform/data/Dataset.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QHash>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace korv;

namespace {

struct TSuche {
    const char* Menue;
    QStringList Felder;
};
const TSuche Suchen[] = {
    {"MI_Doubletten_Mail", {QStringLiteral("KT_EMail"), QStringLiteral("KT_Job_EMail"), QStringLiteral("KT_inaktiv"), QStringLiteral("KT_Job_KontaktID")}},
    {"MI_Doubletten_Festnetz", {QStringLiteral("KT_Festnetz"), QStringLiteral("KT_Job_Festnetz")}},
    {"MI_Doubletten_PLZAdresse", {QStringLiteral("KT_PLZ"), QStringLiteral("KT_Adresse1")}},
    {"MI_Doubletten_OrtAdresse", {QStringLiteral("KT_Ort"), QStringLiteral("KT_Adresse1")}},
};

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("doubletten.fdb"), 0);
    }
    return *db;
}

// The table holds that many contacts (filled anew when it held another number).
void Fuellen(int Anzahl)
{
    static int gefuellt = -1;
    test::TestDatabase& db = Datenbank();
    if (gefuellt == Anzahl)
        return;
    db.exec(QStringLiteral("DELETE FROM KONTAKTE"));
    bench::KontakteEinfuegen(db.connection(), Anzahl);
    db.exec(QStringLiteral(R"(UPDATE KONTAKTE SET "KT_Job_Festnetz" = '0351-' || ("KT_ID" - 1),
                                "KT_Job_EMail" = UPPER('kunde.' || ("KT_ID" - 1) || '@beispiel.de'),
                                "KT_PLZ" = LPAD(1000 + MOD("KT_ID" - 1, 98000), 5, '0'),
                                "KT_Adresse1" = 'Hauptstraße ' || (MOD("KT_ID" - 1, 200) + 1)
                              WHERE MOD("KT_ID", 50) = 0)"));
    gefuellt = Anzahl;
}

TFkontakte& Fenster()
{
    static QPointer<TFkontakte> f;
    if (!f) {
        f = TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
        QCoreApplication::processEvents();
    }
    return *f;
}

// The result statement the window opened last, by search and number of contacts.
std::map<std::pair<int, int>, std::string>& Ergebnisse()
{
    static std::map<std::pair<int, int>, std::string> e;
    return e;
}

// The reading of every contact with the compared fields, written by hand.
std::string LeseAnweisung(int Suche)
{
    std::string sql = "SELECT \"KT_ID\"";
    for (const QString& f : Suchen[Suche].Felder)
        sql += ", \"" + f.toStdString() + "\"";
    return sql + " FROM KONTAKTE";
}

void BM_DoublettenFenster(benchmark::State& state)
{
    const int suche = int(state.range(0));
    const int anzahl = int(state.range(1));
    Fuellen(anzahl);
    TFkontakte& f = Fenster();
    QAction* a = f.findChild<QAction*>(QString::fromLatin1(Suchen[suche].Menue));
    for (auto _ : state) {
        a->trigger();
        if (f.Kontakte().FDQ->recordCount() < 2)
            state.SkipWithError("keine Doubletten");
    }
    Ergebnisse()[{suche, anzahl}] = f.Kontakte().FDQ->sql().toStdString();
    state.counters["Treffer"] = f.Kontakte().FDQ->recordCount();
}

void BM_DoublettenRoh(benchmark::State& state)
{
    const int suche = int(state.range(0));
    const int anzahl = int(state.range(1));
    Fuellen(anzahl);
    // The result list is the rows the search found, by their keys: its statement is the window's
    // own (a key list has no leaner form), the reading of the compared fields is written by hand.
    if (!Ergebnisse().count({suche, anzahl})) {
        TFkontakte& f = Fenster();
        f.findChild<QAction*>(QString::fromLatin1(Suchen[suche].Menue))->trigger();
        Ergebnisse()[{suche, anzahl}] = f.Kontakte().FDQ->sql().toStdString();
    }
    const std::string lesen = LeseAnweisung(suche);
    const std::string ergebnis = Ergebnisse()[{suche, anzahl}];
    data::Connection& c = Datenbank().connection();
    const int block = Fenster().Kontakte().FDQ->fetchBlockSize();
    bench::RawStatement l(c, c.readTransaction(), lesen);
    bench::RawStatement e(c, c.readTransaction(), ergebnis);
    for (auto _ : state) {
        if (bench::rawFirstRows(c, l, anzahl + 1) != anzahl)
            state.SkipWithError("unerwartete Zeilenzahl");
        bench::rawFirstRows(c, e, block);
    }
}

// The search alone, on the rows of all contacts in memory (as the fill writes them), against a
// raw loop that puts each compared value of each row into one hash: the least any search by
// value does.
QList<TDoublettenZeile> ZeilenImSpeicher(int Anzahl)
{
    QList<TDoublettenZeile> Z;
    Z.reserve(Anzahl);
    for (int i = 1; i <= Anzahl; ++i) {
        TDoublettenZeile z;
        const bool Doppel = i % 50 == 0;
        z.ID = i;
        z.EMail = QStringLiteral("kunde.%1@beispiel.de").arg(i);
        z.JobEMail = Doppel ? QStringLiteral("KUNDE.%1@BEISPIEL.DE").arg(i - 1) : QString();
        z.Festnetz = QStringLiteral("0351 ") + QString::number(i);
        z.JobFestnetz = Doppel ? QStringLiteral("0351-") + QString::number(i - 1) : QString();
        const int p = Doppel ? i - 1 : i;
        z.PLZ = QStringLiteral("%1").arg(1000 + p % 98000, 5, 10, QLatin1Char('0'));
        z.Adresse1 = QStringLiteral("Hauptstraße %1").arg(p % 200 + 1);
        z.Ort = QStringLiteral("Ort ") + QString::number(i % 1000);
        Z << z;
    }
    return Z;
}

void BM_SucheImSpeicher(benchmark::State& state)
{
    const QList<TDoublettenZeile> Z = ZeilenImSpeicher(int(state.range(1)));
    qsizetype n = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: n = MailDoubletten(Z).Angezeigt.size(); break;
        case 1: n = FestnetzDoubletten(Z).size(); break;
        case 2: n = PLZAdresseDoubletten(Z).size(); break;
        default: n = OrtAdresseDoubletten(Z).size(); break;
        }
        benchmark::DoNotOptimize(n);
    }
    state.counters["Treffer"] = double(n);
}

void BM_HashRoh(benchmark::State& state)
{
    const QList<TDoublettenZeile> Z = ZeilenImSpeicher(int(state.range(1)));
    for (auto _ : state) {
        QHash<QString, qint64> h;
        for (const TDoublettenZeile& z : Z)
            switch (state.range(0)) {
            case 0: h.insert(z.EMail, z.ID); h.insert(z.JobEMail, z.ID); break;
            case 1: h.insert(z.Festnetz, z.ID); h.insert(z.JobFestnetz, z.ID); break;
            case 2: h.insert(z.PLZ + z.Adresse1, z.ID); break;
            default: h.insert(z.Ort + z.Adresse1, z.ID); break;
            }
        benchmark::DoNotOptimize(h.size());
    }
}

void Argumente(benchmark::internal::Benchmark* b)
{
    for (int anzahl : {10000, 100000})
        for (int suche = 0; suche < 4; ++suche)
            b->Args({suche, anzahl});
}

// Raw first, then the window, per table size, so that each size is filled once per function.
BENCHMARK(BM_DoublettenRoh)->Apply(Argumente)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DoublettenFenster)->Apply(Argumente)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HashRoh)->Apply(Argumente)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SucheImSpeicher)->Apply(Argumente)->Unit(benchmark::kMillisecond)->UseRealTime();

void WachstumZeigen()
{
    std::printf("\nWachstum 100.000 / 10.000 Kontakte (Wanduhr; linear um 10, Ziel höchstens 12):\n");
    for (int suche = 0; suche < 4; ++suche)
        for (const char* fn : {"BM_DoublettenFenster", "BM_DoublettenRoh", "BM_SucheImSpeicher", "BM_HashRoh"}) {
            const double klein = test::wallSeconds(fn, std::to_string(suche) + "/10000");
            const double gross = test::wallSeconds(fn, std::to_string(suche) + "/100000");
            if (klein > 0 && gross > 0)
                std::printf("  %-22s %-26s %.2f\n", fn, Suchen[suche].Menue, gross / klein);
        }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_DoublettenFenster", "BM_DoublettenRoh"}, {"BM_SucheImSpeicher", "BM_HashRoh"}},
                                      WachstumZeigen);
}
