// What the articles window costs over what the database takes, on 200,000 articles: the window
// opened (created, shown with its first rows in the list and the first article in its controls,
// closed again) against what any window showing the same must pay: its Designer form built on a
// plain widget, the statements of its first display (the list and the line lists of its first
// article) opened and their first block read through the client library alone, the list's rows
// shown in the form's list through the leanest model, shown and deleted again. Building a few
// hundred widgets and drawing sixty rows cost far more than reading them by an index, so form and
// list belong to both sides; the ratio is what the engine adds. And its quick
// search (by a name and by a scanned EAN-13) against the same statement raw, in the same run.
// Each ratio is printed.
#include "bench/FensterBenchmarks.h"
#include "bench/NurFormular.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "masterdata/Artikel.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"


#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace korv;

namespace {

constexpr int kArtikel = 200000;

void ArtikelEinfuegen(data::Connection& c, int Zeilen)
{
    data::Transaction tx(c);
    data::Statement grp(c, QStringLiteral(
                               "INSERT INTO ARTIKELGRUPPEN (\"AGR_ID\", \"AGR_Text\", \"AGR_Eigenschaft1\") VALUES (?, ?, ?)"));
    for (int g = 1; g <= 50; ++g) {
        grp.setInt(0, g);
        grp.setString(1, QStringLiteral("Gruppe %1").arg(g));
        grp.setString(2, QStringLiteral("Größe"));
        grp.run();
    }
    data::Statement ins(c, QStringLiteral(
                               "INSERT INTO ARTIKEL (\"ART_ID\", \"ART_EigeneNr\", \"ART_ArtikelgruppeID\", "
                               "\"ART_Bezeichnung1\", \"ART_Hersteller\", \"ART_BarcodeEAN13\", \"ART_Eigenschaft1\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= Zeilen; ++i) {
        ins.setInt(0, i);
        ins.setString(1, QStringLiteral("A-%1").arg(i));
        ins.setInt(2, i % 50 + 1);
        ins.setString(3, QStringLiteral("Artikel %1").arg(i));
        ins.setString(4, QStringLiteral("Hersteller %1").arg(i % 300));
        ins.setInt64(5, 4000000000000LL + i * 10LL);
        ins.setString(6, QString::number(40 + i % 20));
        ins.run();
    }
    tx.commit();
}

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &test::keepUntilEnd(std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded,
                                                                      QStringLiteral("artikel.fdb")));
        SQLDatenbankSetzen(&db->connection());
        GlobalLogLevel = 3;
        FeldRecordsErzeugen();
        ProgFuncRecordsErzeugen();
        if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
            std::fprintf(stderr, "Schema nicht angelegt\n");
        ArtikelEinfuegen(db->connection(), kArtikel);
    }
    return *db;
}

TF_Artikel* FensterOeffnen()
{
    TF_Artikel* f = TF_Artikel::Fensterzeigen(false);
    QCoreApplication::processEvents();
    return f;
}

void FensterSchliessen()
{
    delete TF_Artikel::F_Artikel.data();
    QCoreApplication::processEvents();
}

// The statements of the window's first display as the window ran them: its list's and the line
// lists' of the article it showed first, with the size of the first block.
struct Erstanzeige {
    std::vector<std::string> Anweisungen;
    int Block = 0;
};

const Erstanzeige& ErsteAnweisungen()
{
    static Erstanzeige e;
    if (e.Anweisungen.empty()) {
        Datenbank();
        TF_Artikel* f = FensterOeffnen();
        e.Block = f->Kopf().FDQ->fetchBlockSize();
        for (const char* t : {"ARTIKEL", "ARTIKELVK", "ARTIKELEK", "ARTINIAUFTRAG"})
            if (const TDatenfensterTabelle* T = f->Kern().Tabelle(QString::fromLatin1(t));
                T && T->FDQ && T->FDQ->isOpen())
                e.Anweisungen.push_back(T->FDQ->sql().toStdString());
        FensterSchliessen();
    }
    return e;
}

int Suchen(TF_Artikel* f, const QString& Text)
{
    f->ui.Eschnellsuche->setText(Text);
    f->ui.A_Suchen->trigger();
    return f->Kopf().FDQ->recordCount();
}

std::string SuchAnweisung(const QString& Text)
{
    TF_Artikel* f = FensterOeffnen();
    Suchen(f, Text);
    const std::string sql = f->Kern().Zustand.LetzteSucheSQL.toStdString();
    FensterSchliessen();
    return sql;
}

void BM_ArtikelFensterOeffnen(benchmark::State& state)
{
    Datenbank();
    for (auto _ : state) {
        TF_Artikel* f = FensterOeffnen();
        if (f->Kopf().FDQ->recordCount() == 0)
            state.SkipWithError("keine Zeilen");
        FensterSchliessen();
    }
}

void BM_ArtikelOeffnenRoh(benchmark::State& state)
{
    const Erstanzeige& e = ErsteAnweisungen();
    data::Connection& c = Datenbank().connection();
    for (auto _ : state) {
        int n = 0;
        // The list's rows are shown in the form's list, as the window shows them.
        bench::NurDasFormular<Ui::TF_Artikel>([&](Ui::TF_Artikel& ui) {
            n = bench::rawFirstRowsShown(c, e.Anweisungen.front(), e.Block, ui.DBG_Artikel);
        });
        QCoreApplication::processEvents();
        if (n == 0)
            state.SkipWithError("keine Zeilen");
        for (size_t i = 1; i < e.Anweisungen.size(); ++i)
            bench::rawFirstRows(c, e.Anweisungen[i], e.Block);
    }
}

void SucheMessen(benchmark::State& state, const QString& Text, bool Fenster)
{
    Datenbank();
    const std::string sql = SuchAnweisung(Text);
    data::Connection& c = Datenbank().connection();
    TF_Artikel* f = Fenster ? FensterOeffnen() : nullptr;
    for (auto _ : state) {
        const int n = Fenster ? Suchen(f, Text) : bench::rawFirstRows(c, sql, 60);
        if (n == 0)
            state.SkipWithError("keine Treffer");
    }
    if (f)
        FensterSchliessen();
}

const QString kName = QStringLiteral("artikel 1999");
const QString kEAN = QStringLiteral("4000000001990");

void BM_ArtikelSucheNameFenster(benchmark::State& s) { SucheMessen(s, kName, true); }
void BM_ArtikelSucheNameRoh(benchmark::State& s) { SucheMessen(s, kName, false); }
void BM_ArtikelSucheEANFenster(benchmark::State& s) { SucheMessen(s, kEAN, true); }
void BM_ArtikelSucheEANRoh(benchmark::State& s) { SucheMessen(s, kEAN, false); }

BENCHMARK(BM_ArtikelOeffnenRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArtikelFensterOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArtikelSucheNameRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArtikelSucheNameFenster)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArtikelSucheEANRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArtikelSucheEANFenster)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_ArtikelFensterOeffnen", "BM_ArtikelOeffnenRoh"},
                                       {"BM_ArtikelSucheNameFenster", "BM_ArtikelSucheNameRoh"},
                                       {"BM_ArtikelSucheEANFenster", "BM_ArtikelSucheEANRoh"}});
}
