// What the contacts window costs over what the database takes, on 100,000 contacts: opening the
// window (created, first shown with the contacts of the last 30 days and the four line lists of
// the first one, closed again) against what any window showing the same must pay: its Designer
// form built on a plain widget, the same statements opened and their first block read through
// the client library alone, the list's rows shown in the form's list, shown and deleted; and the
// window's quick search against its statement and the line statements of the first hit run raw,
// all in the same run.
#include "bench/FensterBenchmarks.h"
#include "bench/KontakteFuellen.h"
#include "bench/NurFormular.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "masterdata/Kontakte.h"
#include "platform/data/Dataset.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"


#include <benchmark/benchmark.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace korv;

namespace {

constexpr int kKontakte = 100000;
// Contacts created during the last days: the rows the window opens with.
constexpr int kNeue = 400;

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &test::keepUntilEnd(std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded,
                                                                      QStringLiteral("kontakte.fdb")));
        SQLDatenbankSetzen(&db->connection());
        GlobalLogLevel = 3;
        FeldRecordsErzeugen();
        ProgFuncRecordsErzeugen();
        if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
            std::fprintf(stderr, "Schema nicht angelegt\n");
        bench::KontakteEinfuegen(db->connection(), kKontakte);
        const int heute = int(std::floor(SQLJetzt()));
        db->exec(QStringLiteral(R"(UPDATE KONTAKTE SET "KT_created_DT" = %1 WHERE "KT_ID" > %2)")
                     .arg(heute - 5)
                     .arg(kKontakte - kNeue));
        // A few lines of the first contacts, so that the line lists have something to read.
        for (int id = kKontakte - kNeue + 1; id <= kKontakte; id += 10)
            db->exec(QStringLiteral(R"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext", "DLG_KommMittel") )"
                                    R"(VALUES (%1, 1, %2, 'Anruf', 'Telefon'))")
                         .arg(id)
                         .arg(heute));
    }
    return *db;
}

// The line lists follow a shown contact by its key.
std::vector<std::string> ZeilenAnweisungen(const QVariant& KontaktID)
{
    std::vector<std::string> Anweisungen;
    const std::pair<const char*, const char*> Zeilen[] = {
        {"PARTNER", "PTN_Kontakt_ID"}, {"LIEFERANT", "LFT_Kontakt_ID"}, {"KONTAKTAUFNAHME", "KTA_KTID"},
        {"DIALOG", "DLG_Kontakt_ID"}};
    for (const auto& [t, k] : Zeilen)
        Anweisungen.push_back(QStringLiteral(R"(SELECT * FROM %1 WHERE "%2" = %3)")
                                  .arg(QLatin1String(t), QLatin1String(k), KontaktID.toString())
                                  .toStdString());
    return Anweisungen;
}

// The statements a first display runs, as the window ran them, and the size of its first block.
struct Anweisungen {
    std::string Liste;
    std::vector<std::string> Zeilen;
    int Block = 0;
};

const Anweisungen& AnweisungenDesFensters()
{
    static Anweisungen a;
    if (a.Liste.empty()) {
        TFkontakte* f = TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
        QCoreApplication::processEvents();
        a.Liste = f->Kontakte().FDQ->sql().toStdString();
        a.Block = f->Kontakte().FDQ->fetchBlockSize();
        a.Zeilen = ZeilenAnweisungen(f->Kontakte().FDQ->fieldByName(QStringLiteral("KT_ID"))->value());
        delete f;
    }
    return a;
}

void BM_FensterOeffnenRoh(benchmark::State& state)
{
    Datenbank();
    const Anweisungen& a = AnweisungenDesFensters();
    data::Connection& c = Datenbank().connection();
    for (auto _ : state) {
        int n = 0;
        // The recent contacts are shown in the form's list, as the window shows them.
        bench::NurDasFormular<Ui::TFkontakte>(
            [&](Ui::TFkontakte& ui) { n = bench::rawFirstRowsShown(c, a.Liste, a.Block, ui.DBG_Kontakte); });
        for (const std::string& z : a.Zeilen)
            bench::rawFirstRows(c, z, a.Block);
        // The window reads the first block of the recent contacts, as the raw loop does.
        if (n != std::min(kNeue, a.Block))
            state.SkipWithError("unerwartete Zeilenzahl");
    }
}

void BM_FensterOeffnen(benchmark::State& state)
{
    Datenbank();
    AnweisungenDesFensters();
    for (auto _ : state) {
        TFkontakte* f = TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
        QCoreApplication::processEvents();
        const int n = f->Kontakte().FDQ->recordCount();
        delete f;
        if (n < 1)
            state.SkipWithError("keine Zeilen");
    }
}

TFkontakte& Fenster()
{
    static QPointer<TFkontakte> f;
    if (!f) {
        Datenbank();
        f = TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
        QCoreApplication::processEvents();
    }
    return *f;
}

int SucheImFenster(TFkontakte& f, const QString& Text)
{
    f.ui.Eschnellsuche->setText(Text);
    f.ui.A_Suchen->trigger();
    return f.Kontakte().FDQ->recordCount();
}

const QString kTreffer = QStringLiteral("kunde 1");

// The window's search shows its hits and the first hit with its line lists: the raw side runs
// the search statement and the line statements of the same contact.
void BM_SchnellsucheRoh(benchmark::State& state)
{
    TFkontakte& f = Fenster();
    SucheImFenster(f, kTreffer);
    const std::string sql = f.Kern().Zustand.LetzteSucheSQL.toStdString();
    const int block = f.Kontakte().FDQ->fetchBlockSize();
    const std::vector<std::string> Zeilen =
        ZeilenAnweisungen(f.Kontakte().FDQ->fieldByName(QStringLiteral("KT_ID"))->value());
    data::Connection& c = Datenbank().connection();
    for (auto _ : state) {
        if (bench::rawFirstRows(c, sql, block) < 1)
            state.SkipWithError("keine Treffer");
        for (const std::string& z : Zeilen)
            bench::rawFirstRows(c, z, block);
    }
}

void BM_SchnellsucheFenster(benchmark::State& state)
{
    TFkontakte& f = Fenster();
    for (auto _ : state)
        if (SucheImFenster(f, kTreffer) < 1)
            state.SkipWithError("keine Treffer");
}

BENCHMARK(BM_FensterOeffnenRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FensterOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheFenster)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_FensterOeffnen", "BM_FensterOeffnenRoh"},
                                       {"BM_SchnellsucheFenster", "BM_SchnellsucheRoh"}});
}
