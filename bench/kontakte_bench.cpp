// What the contacts window costs over what the database takes, on 10,000 and on 1,000,000
// contacts (each with a line of its dialog list, so that the line table grows with them):
// - opening the window (created, first shown with the contacts of the last 30 days and the four
//   line lists of the first one, closed again) against what any window showing the same must
//   pay: its Designer form built on a plain widget, the list's statement written by hand and the
//   same line statements, prepared once, opened
//   and their first block read through the client library alone, the list's rows shown in the
//   form's list, shown and deleted;
// - a line list: a click on another contact of the list, which loads its four line lists,
//   against the same four statements raw;
// - the quick search with hits and without, against the search written by hand
//   (bench/KontakteFuellen.h) and the line statements of the first hit, raw; beside it the
//   statement the window ran, read raw, the ratio taking the faster of the two.
// Each ratio is printed with the milliseconds the window adds, and how opening the window and a
// line list grow from 10,000 to 1,000,000 contacts (goal: at most 1.5).
#include "bench/FensterBenchmarks.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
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

#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <memory>

using namespace korv;

namespace {

constexpr int kKlein = 10000;
constexpr int kGross = 1000000;
// Contacts created during the last days: the rows the window opens with.
constexpr int kNeue = 400;

// One database per size, filled once and kept for the run.
test::TestDatabase& Datenbank(int Anzahl)
{
    static std::map<int, test::TestDatabase*> dbs;
    test::TestDatabase*& db = dbs[Anzahl];
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("kontakte-%1.fdb").arg(Anzahl));
        bench::KontakteEinfuegen(db->connection(), Anzahl);
        const int heute = int(std::floor(SQLJetzt()));
        db->exec(QStringLiteral(R"(UPDATE KONTAKTE SET "KT_created_DT" = %1 WHERE "KT_ID" > %2)")
                     .arg(heute - 5)
                     .arg(Anzahl - kNeue));
        // One line of the dialog list per contact: the line table as large as the contact table.
        db->exec(QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                     R"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext", "DLG_KommMittel") )"
                     "VALUES (:I, 1, %2, 'Anruf ' || :I, 'Telefon'); I = I + 1; END END")
                     .arg(Anzahl)
                     .arg(heute));
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

int Groesse(const benchmark::State& state)
{
    return int(state.range(0));
}

TFkontakte* Oeffnen()
{
    TFkontakte* f = TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
    QCoreApplication::processEvents();
    return f;
}

// The line lists follow a shown contact by its key: the four statements, each prepared once
// with the key as its parameter.
struct Zeilenlisten {
    explicit Zeilenlisten(data::Connection& c)
    {
        const std::pair<const char*, const char*> Zeilen[] = {
            {"PARTNER", "PTN_Kontakt_ID"}, {"LIEFERANT", "LFT_Kontakt_ID"}, {"KONTAKTAUFNAHME", "KTA_KTID"},
            {"DIALOG", "DLG_Kontakt_ID"}};
        for (const auto& [t, k] : Zeilen)
            Liste.push_back(std::make_unique<bench::RawStatement>(
                c, c.readTransaction(), QStringLiteral(R"(SELECT * FROM %1 WHERE "%2" = ?)").arg(QLatin1String(t), QLatin1String(k)).toStdString()));
    }
    void Lesen(data::Connection& c, int KontaktID, int Block)
    {
        for (auto& s : Liste) {
            s->setInt(0, KontaktID);
            bench::rawFirstRows(c, *s, Block);
        }
    }
    std::vector<std::unique_ptr<bench::RawStatement>> Liste;
};

int KontaktID(const data::Dataset& q)
{
    return q.fieldByName(QStringLiteral("KT_ID"))->value().toInt();
}

// --- Opening the window ------------------------------------------------------------------

void BM_FensterOeffnenRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    TFkontakte* f = Oeffnen();
    const int Block = f->Kontakte().FDQ->fetchBlockSize();
    // The contacts of the last 30 days, written by hand with the day as its parameter.
    bench::RawStatement Liste(c, c.readTransaction(),
                              R"(SELECT * FROM KONTAKTE WHERE "KT_created_DT" >= CAST(? AS DOUBLE PRECISION))");
    Liste.setDouble(0, std::floor(SQLJetzt() - 30));
    Zeilenlisten Zeilen(c);
    const int Erster = KontaktID(*f->Kontakte().FDQ);
    delete f;
    for (auto _ : state) {
        int n = 0;
        // The recent contacts are shown in the form's list, as the window shows them.
        bench::NurDasFormular<Ui::TFkontakte>(
            [&](Ui::TFkontakte& ui) { n = bench::rawFirstRowsShown(c, Liste, Block, ui.DBG_Kontakte); });
        Zeilen.Lesen(c, Erster, Block);
        if (n != std::min(kNeue, Block))
            state.SkipWithError("unerwartete Zeilenzahl");
    }
}

void BM_FensterOeffnen(benchmark::State& state)
{
    Datenbank(Groesse(state));
    for (auto _ : state) {
        TFkontakte* f = Oeffnen();
        const int n = f->Kontakte().FDQ->recordCount();
        delete f;
        if (n < 1)
            state.SkipWithError("keine Zeilen");
    }
}

// --- A line list -------------------------------------------------------------------------

// The list row clicked in iteration i: another contact each time, so that no click is taken for
// a repeat of the last one.
int Zeile(std::int64_t i, int Zeilen)
{
    return int(i % std::max(1, Zeilen));
}

void BM_ZeilenlisteRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    TFkontakte* f = Oeffnen();
    data::Dataset& q = *f->Kontakte().FDQ;
    const int Block = q.fetchBlockSize();
    std::vector<int> Ids;
    for (int r = 0; r < q.recordCount(); ++r)
        Ids.push_back(q.value(r, q.fieldByName(QStringLiteral("KT_ID"))->index()).toInt());
    delete f;
    Zeilenlisten Zeilen(c);
    std::int64_t i = 0;
    for (auto _ : state)
        Zeilen.Lesen(c, Ids[size_t(Zeile(++i, int(Ids.size())))], Block);
}

void BM_ZeilenlisteFenster(benchmark::State& state)
{
    Datenbank(Groesse(state));
    TFkontakte* f = Oeffnen();
    TDBGrid_plus* g = f->ui.DBG_Kontakte;
    const int Zeilen = g->model()->rowCount();
    std::int64_t i = 0;
    for (auto _ : state) {
        const int r = Zeile(++i, Zeilen);
        g->scrollTo(g->model()->index(r, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, 1)).center());
    }
    delete f;
}

// --- Quick search ------------------------------------------------------------------------

int SucheImFenster(TFkontakte& f, const QString& Text)
{
    f.ui.Eschnellsuche->setText(Text);
    f.ui.A_Suchen->trigger();
    return f.Kontakte().FDQ->recordCount();
}

const QString kTreffer = QStringLiteral("kunde 1");
const QString kOhneTreffer = QStringLiteral("gibt es nirgends");

// The window's search shows its hits and the first hit with its line lists: the raw side runs
// the search statement and the line statements of the same contact, each prepared once.
void SucheRoh(benchmark::State& state, const QString& Text, bool Fensteranweisung)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    TFkontakte* f = Oeffnen();
    const int erwartet = SucheImFenster(*f, Text);
    const int Block = f->Kontakte().FDQ->fetchBlockSize();
    bench::RawStatement Suche(c, c.readTransaction(),
                              Fensteranweisung ? f->Kern().Zustand.LetzteSucheSQL.toStdString() : bench::kKontakteSucheRoh);
    if (!Fensteranweisung)
        Suche.setVarchar(0, (u'%' + Text + u'%').toStdString());
    Zeilenlisten Zeilen(c);
    const int Erster = erwartet > 0 ? KontaktID(*f->Kontakte().FDQ) : 0;
    delete f;
    for (auto _ : state) {
        if (bench::rawFirstRows(c, Suche, Block) != erwartet)
            state.SkipWithError("unerwartete Trefferzahl");
        if (erwartet > 0)
            Zeilen.Lesen(c, Erster, Block);
    }
    state.counters["Treffer"] = erwartet;
}

void SucheFenster(benchmark::State& state, const QString& Text)
{
    Datenbank(Groesse(state));
    TFkontakte* f = Oeffnen();
    int n = 0;
    for (auto _ : state)
        n = SucheImFenster(*f, Text);
    delete f;
    state.counters["Treffer"] = n;
}

void BM_SucheTrefferRoh(benchmark::State& s) { SucheRoh(s, kTreffer, false); }
void BM_SucheTrefferRohFensteranweisung(benchmark::State& s) { SucheRoh(s, kTreffer, true); }
void BM_SucheTrefferFenster(benchmark::State& s) { SucheFenster(s, kTreffer); }
void BM_SucheOhneTrefferRoh(benchmark::State& s) { SucheRoh(s, kOhneTreffer, false); }
void BM_SucheOhneTrefferRohFensteranweisung(benchmark::State& s) { SucheRoh(s, kOhneTreffer, true); }
void BM_SucheOhneTrefferFenster(benchmark::State& s) { SucheFenster(s, kOhneTreffer); }

// Each pair runs back to back, size by size: the raw side and the window side of a ratio see the
// same process (the same databases attached and filled, the same memory in use). Registered
// family by family, all raw sizes ran before all window sizes, so that in a run of one pair the
// filling of the large database fell between the two sides of the small one.
void Paar(const char* Roh, void (*RohFn)(benchmark::State&), const char* Fenster,
          void (*FensterFn)(benchmark::State&))
{
    for (const int n : {kKlein, kGross})
        for (const auto& [Name, Fn] : {std::pair{Roh, RohFn}, std::pair{Fenster, FensterFn}})
            if (Name)
                benchmark::RegisterBenchmark(Name, Fn)->Arg(n)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void Wachstum()
{
    std::printf("\nWachstum %d / %d Kontakte (Wanduhr; Ziel für das Fenster höchstens 1,50):\n", kGross, kKlein);
    for (const char* fn : {"BM_FensterOeffnen", "BM_FensterOeffnenRoh", "BM_ZeilenlisteFenster", "BM_ZeilenlisteRoh"}) {
        const double klein = test::wallSeconds(fn, std::to_string(kKlein));
        const double gross = test::wallSeconds(fn, std::to_string(kGross));
        if (klein > 0 && gross > 0)
            std::printf("  %-24s %.2f\n", fn, gross / klein);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Paar("BM_FensterOeffnenRoh", BM_FensterOeffnenRoh, "BM_FensterOeffnen", BM_FensterOeffnen);
    Paar("BM_ZeilenlisteRoh", BM_ZeilenlisteRoh, "BM_ZeilenlisteFenster", BM_ZeilenlisteFenster);
    Paar("BM_SucheTrefferRoh", BM_SucheTrefferRoh, "BM_SucheTrefferFenster", BM_SucheTrefferFenster);
    Paar("BM_SucheTrefferRohFensteranweisung", BM_SucheTrefferRohFensteranweisung, nullptr, nullptr);
    Paar("BM_SucheOhneTrefferRoh", BM_SucheOhneTrefferRoh, "BM_SucheOhneTrefferFenster", BM_SucheOhneTrefferFenster);
    Paar("BM_SucheOhneTrefferRohFensteranweisung", BM_SucheOhneTrefferRohFensteranweisung, nullptr, nullptr);
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_FensterOeffnen", "BM_FensterOeffnenRoh"},
                                       {"BM_ZeilenlisteFenster", "BM_ZeilenlisteRoh"},
                                       {"BM_SucheTrefferFenster", "BM_SucheTrefferRoh", {"BM_SucheTrefferRohFensteranweisung"}},
                                       {"BM_SucheOhneTrefferFenster", "BM_SucheOhneTrefferRoh",
                                        {"BM_SucheOhneTrefferRohFensteranweisung"}}},
                                      Wachstum);
}
