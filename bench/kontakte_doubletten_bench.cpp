// The contacts window's four duplicate searches on 10,000 and 100,000 contacts (every 50th
// shares its landline and, in other letter case, its mail address with the one before; places
// and streets repeat), run through the window's menu, against the same statements run through
// the client library alone in the same run: all contacts read with the compared fields, and the
// first block of the result list. Prints the ratio to the raw loop and the growth from 10,000 to
// 100,000 contacts, which stays near 10 when the search is linear.
#include "bench/KontakteFuellen.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "masterdata/Kontakte.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DialogService.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>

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
        db = &test::keepUntilEnd(std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded,
                                                                      QStringLiteral("doubletten.fdb")));
        SQLDatenbankSetzen(&db->connection());
        GlobalLogLevel = 0;
        FeldRecordsErzeugen();
        ProgFuncRecordsErzeugen();
        if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
            std::fprintf(stderr, "Schema nicht angelegt\n");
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
                                "KT_Job_EMail" = UPPER('kunde.' || ("KT_ID" - 1) || '@beispiel.de')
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

std::string LeseAnweisung(int Suche)
{
    TSQL_Select s;
    s.AddTable(QStringLiteral("KONTAKTE"));
    s.AddFeld(QStringLiteral("KT_ID"));
    for (const QString& f : Suchen[Suche].Felder)
        s.AddFeld(f);
    return s.SQLausgeben().toStdString();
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
    // The result statement as the window built it for this table.
    if (!Ergebnisse().count({suche, anzahl})) {
        TFkontakte& f = Fenster();
        f.findChild<QAction*>(QString::fromLatin1(Suchen[suche].Menue))->trigger();
        Ergebnisse()[{suche, anzahl}] = f.Kontakte().FDQ->sql().toStdString();
    }
    const std::string lesen = LeseAnweisung(suche);
    const std::string ergebnis = Ergebnisse()[{suche, anzahl}];
    data::Connection& c = Datenbank().connection();
    const int block = Fenster().Kontakte().FDQ->fetchBlockSize();
    for (auto _ : state) {
        if (bench::rawFirstRows(c, lesen, anzahl + 1) != anzahl)
            state.SkipWithError("unerwartete Zeilenzahl");
        bench::rawFirstRows(c, ergebnis, block);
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

void WachstumZeigen()
{
    std::printf("\nWachstum 100.000 / 10.000 Kontakte (Wanduhr; linear um 10, Ziel höchstens 12):\n");
    for (int suche = 0; suche < 4; ++suche)
        for (const char* fn : {"BM_DoublettenFenster", "BM_DoublettenRoh"}) {
            const double klein = test::wallSeconds(fn, std::to_string(suche) + "/10000");
            const double gross = test::wallSeconds(fn, std::to_string(suche) + "/100000");
            if (klein > 0 && gross > 0)
                std::printf("  %s %-26s %.2f\n", fn, Suchen[suche].Menue, gross / klein);
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScriptedDialogs dialoge;
    return test::runBenchmarks(argc, argv, {{"BM_DoublettenFenster", "BM_DoublettenRoh"}}, WachstumZeigen);
}
