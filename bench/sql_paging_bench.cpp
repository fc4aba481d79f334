// What a user waits for the first page of the contact list: the builder's SELECT by key and the
// quick search over the contact window's text fields, opened and its first 60 rows read, at
// 10,000, 100,000 and 1,000,000 contacts; each against the leanest raw equivalent written by hand
// (the table in key order; the searched fields joined by a blank and lower-cased holding the
// text), prepared once, through the client library's own interface, and beside it the builder's
// statement read raw: the ratio takes the faster raw form and names it. A search text that occurs
// in the first rows answers at once; one that occurs nowhere makes the engine read the whole table
// before it can say so.
// The 1,000,000-contact case needs some 20 s more; it runs with KORVANTIS_BENCH_MILLION=1.
#include "bench/KontakteFuellen.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace korv;

namespace {

constexpr int kPage = 60;

// The text fields a contact window binds, as its quick search sees them.
const QStringList kSuchfelder = {"KT_Anrede", "KT_Vorname", "KT_Name", "KT_Festnetz", "KT_EMail",
                                 "KT_Adresse1", "KT_PLZ", "KT_Ort", "KT_Info"};

test::TestDatabase& Datenbank(int Zeilen)
{
    static std::map<int, test::TestDatabase*> Vorrat;
    test::TestDatabase*& db = Vorrat[Zeilen];
    if (!db) {
        FeldRecordsErzeugen();
        db = &test::keepUntilEnd(std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded,
                                                                      QStringLiteral("paging_%1.fdb").arg(Zeilen)));
        test::TabellenAnlegen(*db, {QStringLiteral("KONTAKTE")});
        bench::KontakteEinfuegen(db->connection(), Zeilen);
    }
    return *db;
}

QString SchluesselSQL()
{
    TSQL_Select s;
    s.AddTable(QStringLiteral("KONTAKTE"));
    s.AddSort(QStringLiteral("KT_ID"));
    return s.SQLausgeben();
}

QString SuchSQL(const QString& Text)
{
    QString SQL;
    SchnellsucheSQL_ControlRecs(test::Bindungen(kSuchfelder), QStringLiteral("KONTAKTE"), Text, {}, {}, {}, false, false, SQL);
    return SQL;
}

// The first page through the data layer, as a list shows it: its rows walked to the last one of
// the page. A step past the page's last row would ask the dataset for the next block, which a
// list asks for only when it is scrolled there.
int ErsteSeite(data::Connection& c, const QString& SQL)
{
    data::Dataset q(&c);
    q.setSql(SQL);
    q.open();
    int n = 0;
    for (q.first(); !q.eof(); q.next())
        if (++n == kPage)
            break;
    return n;
}

// The same page written by hand: the table in key order, or the rows whose searched fields hold
// the text (the pattern at the statement's one parameter).
const char* const kSchluesselRoh = R"(SELECT * FROM KONTAKTE ORDER BY "KT_ID")";
const char* const kSucheRoh = R"(SELECT * FROM KONTAKTE WHERE LOWER(COALESCE("KT_Anrede", '') || ' ' ||
    COALESCE("KT_Vorname", '') || ' ' || COALESCE("KT_Name", '') || ' ' || COALESCE("KT_Festnetz", '') || ' ' ||
    COALESCE("KT_EMail", '') || ' ' || COALESCE("KT_Adresse1", '') || ' ' || COALESCE("KT_PLZ", '') || ' ' ||
    COALESCE("KT_Ort", '') || ' ' || COALESCE("KT_Info", '')) LIKE ?)";

void Messen(benchmark::State& state, const QString& SQL, bool roh, int erwartet, const QString& Muster = {})
{
    data::Connection& c = Datenbank(static_cast<int>(state.range(0))).connection();
    // The page through the client library alone, the statement prepared once (as the data layer
    // keeps its statements prepared).
    std::unique_ptr<bench::RawStatement> s;
    if (roh)
        s = std::make_unique<bench::RawStatement>(c, c.readTransaction(), SQL.toStdString());
    if (roh && !Muster.isEmpty())
        s->setVarchar(0, (u'%' + Muster + u'%').toStdString());
    for (auto _ : state) {
        const int n = roh ? bench::rawFirstRows(c, *s, kPage) : ErsteSeite(c, SQL);
        if (n != erwartet)
            state.SkipWithError("unerwartete Zeilenzahl der ersten Seite");
    }
}

const QString kTreffer = QStringLiteral("kunde 1");
const QString kOhneTreffer = QStringLiteral("gibt es nirgends");

void BM_ErsteSeiteNachSchluessel(benchmark::State& s) { Messen(s, SchluesselSQL(), false, kPage); }
void BM_ErsteSeiteNachSchluesselRoh(benchmark::State& s) { Messen(s, QString::fromLatin1(kSchluesselRoh), true, kPage); }
void BM_ErsteSeiteNachSchluesselRohBuilder(benchmark::State& s) { Messen(s, SchluesselSQL(), true, kPage); }
void BM_SchnellsucheTreffer(benchmark::State& s) { Messen(s, SuchSQL(kTreffer), false, kPage); }
void BM_SchnellsucheTrefferRoh(benchmark::State& s) { Messen(s, QString::fromLatin1(kSucheRoh), true, kPage, kTreffer); }
void BM_SchnellsucheTrefferRohBuilder(benchmark::State& s) { Messen(s, SuchSQL(kTreffer), true, kPage); }
void BM_SchnellsucheOhneTreffer(benchmark::State& s) { Messen(s, SuchSQL(kOhneTreffer), false, 0); }
void BM_SchnellsucheOhneTrefferRoh(benchmark::State& s)
{
    Messen(s, QString::fromLatin1(kSucheRoh), true, 0, kOhneTreffer);
}
void BM_SchnellsucheOhneTrefferRohBuilder(benchmark::State& s) { Messen(s, SuchSQL(kOhneTreffer), true, 0); }

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000);
    if (qEnvironmentVariable("KORVANTIS_BENCH_MILLION") == QLatin1String("1"))
        b->Arg(1000000);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Roh first: the pairs run one after the other on a database already filled.
BENCHMARK(BM_ErsteSeiteNachSchluesselRoh)->Apply(Groessen);
BENCHMARK(BM_ErsteSeiteNachSchluesselRohBuilder)->Apply(Groessen);
BENCHMARK(BM_ErsteSeiteNachSchluessel)->Apply(Groessen);
BENCHMARK(BM_SchnellsucheTrefferRoh)->Apply(Groessen);
BENCHMARK(BM_SchnellsucheTrefferRohBuilder)->Apply(Groessen);
BENCHMARK(BM_SchnellsucheTreffer)->Apply(Groessen);
BENCHMARK(BM_SchnellsucheOhneTrefferRoh)->Apply(Groessen);
BENCHMARK(BM_SchnellsucheOhneTrefferRohBuilder)->Apply(Groessen);
BENCHMARK(BM_SchnellsucheOhneTreffer)->Apply(Groessen);

void Wartezeiten()
{
    std::printf("\nWas ein Benutzer bis zur ersten Seite der Kontaktliste wartet (Datenschicht, Wanduhr):\n");
    for (const char* n : {"10000", "100000", "1000000"}) {
        const double key = test::wallSeconds("BM_ErsteSeiteNachSchluessel", n);
        const double hit = test::wallSeconds("BM_SchnellsucheTreffer", n);
        const double miss = test::wallSeconds("BM_SchnellsucheOhneTreffer", n);
        if (key < 0 && hit < 0 && miss < 0) {
            std::printf("  %8s Kontakte: nicht gemessen (KORVANTIS_BENCH_MILLION=1)\n", n);
            continue;
        }
        std::printf("  %8s Kontakte: Liste öffnen %.1f ms, Schnellsuche mit Treffer %.1f ms, "
                    "Schnellsuche ohne Treffer %.1f ms\n",
                    n, key * 1000, hit * 1000, miss * 1000);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return test::runBenchmarks(argc, argv,
                               {{"BM_ErsteSeiteNachSchluessel", "BM_ErsteSeiteNachSchluesselRoh",
                                 {"BM_ErsteSeiteNachSchluesselRohBuilder"}},
                                {"BM_SchnellsucheTreffer", "BM_SchnellsucheTrefferRoh", {"BM_SchnellsucheTrefferRohBuilder"}},
                                {"BM_SchnellsucheOhneTreffer", "BM_SchnellsucheOhneTrefferRoh",
                                 {"BM_SchnellsucheOhneTrefferRohBuilder"}}},
                               Wartezeiten);
}
