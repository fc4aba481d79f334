// What the articles window costs over what the database takes, on 50,000 and on 200,000 articles:
// - the window opened (created, shown with its first rows in the list and the first article in
//   its controls, closed again) against what any window showing the same must pay: its Designer
//   form built on a plain widget, the statements of its first display written by hand (the list
//   and the line lists of its first article by its key), prepared once, opened and their first
//   block read through the client library alone, the list's rows shown in the form's list through the leanest model,
//   shown and deleted again. Building a few hundred widgets and drawing sixty rows cost far more
//   than reading them by an index, so form and list belong to both sides;
// - its quick search by a name (hits), by a scanned EAN-13 (one hit) and by a text found nowhere,
//   against the statement the window ran, prepared once and run raw;
// - the text found nowhere with the statement the quick search ran before the search texts (every
//   searched field of every row joined and lower-cased), raw: the goal is at least 5 times faster.
// Each ratio is printed with the milliseconds the window adds.
#include "bench/FensterBenchmarks.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"
#include "bench/NurFormular.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "database/binding/DatControlRec.h"
#include "masterdata/Artikel.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"


#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace korv;

namespace {

constexpr int kKlein = 50000;
constexpr int kGross = 200000;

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

// One database per size, filled once and kept for the run; the window works on the one chosen.
test::TestDatabase& Datenbank(int Anzahl)
{
    static std::map<int, test::TestDatabase*> dbs;
    test::TestDatabase*& db = dbs[Anzahl];
    if (!db) {
        delete FensterRegister::Offen<TF_Artikel>();
        db = &bench::SchemaDatenbank(QStringLiteral("artikel-%1.fdb").arg(Anzahl));
        ArtikelEinfuegen(db->connection(), Anzahl);
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

int Groesse(const benchmark::State& state)
{
    return int(state.range(0));
}

TF_Artikel* FensterOeffnen()
{
    TF_Artikel* f = TF_Artikel::Fensterzeigen(false);
    QCoreApplication::processEvents();
    return f;
}

void FensterSchliessen()
{
    delete FensterRegister::Offen<TF_Artikel>();
    QCoreApplication::processEvents();
}

int Suchen(TF_Artikel* f, const QString& Text)
{
    f->ui.Eschnellsuche->setText(Text);
    f->ui.A_Suchen->trigger();
    return f->Kopf().FDQ->recordCount();
}

void BM_ArtikelFensterOeffnen(benchmark::State& state)
{
    Datenbank(Groesse(state));
    for (auto _ : state) {
        TF_Artikel* f = FensterOeffnen();
        if (f->Kopf().FDQ->recordCount() == 0)
            state.SkipWithError("keine Zeilen");
        FensterSchliessen();
    }
}

void BM_ArtikelOeffnenRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    // The statements of the window's first display written by hand: the list of the articles and
    // the line lists of the article the window showed first, by its key, with the size of the
    // window's first block.
    TF_Artikel* f = FensterOeffnen();
    const int Block = f->Kopf().FDQ->fetchBlockSize();
    const int Erster = f->Kopf().FDQ->fieldByName(QStringLiteral("ART_ID"))->value().toInt();
    FensterSchliessen();
    bench::RawStatement Liste(c, c.readTransaction(), "SELECT * FROM ARTIKEL");
    std::vector<std::unique_ptr<bench::RawStatement>> Zeilen;
    for (const char* sql : {R"(SELECT * FROM ARTIKELVK WHERE "ARTVK_ID" = ?)", R"(SELECT * FROM ARTIKELEK WHERE "ARTEK_ID" = ?)",
                            R"(SELECT * FROM ARTINIAUFTRAG WHERE "ARTINIWSA_id" = ?)"}) {
        Zeilen.push_back(std::make_unique<bench::RawStatement>(c, c.readTransaction(), sql));
        Zeilen.back()->setInt(0, Erster);
    }
    for (auto _ : state) {
        int n = 0;
        // The list's rows are shown in the form's list, as the window shows them.
        bench::NurDasFormular<Ui::TF_Artikel>(
            [&](Ui::TF_Artikel& ui) { n = bench::rawFirstRowsShown(c, Liste, Block, ui.DBG_Artikel); });
        QCoreApplication::processEvents();
        if (n == 0)
            state.SkipWithError("keine Zeilen");
        for (auto& s : Zeilen)
            bench::rawFirstRows(c, *s, Block);
    }
}

// The statement the quick search ran before the search texts, for the same text and fields: every
// searched field of every row joined, lower-cased and compared.
std::string BisherigeAnweisung(TF_Artikel* f, const QString& Text)
{
    QString Ausdruck = QStringLiteral("LOWER (");
    for (const TDatControlRec& r : f->Kern().FormRecArr)
        if (r.Tabelle == QStringLiteral("ARTIKEL") && !r.FeldName.isEmpty()
            && (r.Datentyp == Tdatentyp::s || r.Datentyp == Tdatentyp::m || r.Datentyp == Tdatentyp::i
                || r.Datentyp == Tdatentyp::li))
            Ausdruck += QStringLiteral(" COALESCE(\"%1\",'') || ' ' || ").arg(r.FeldName);
    Ausdruck.chop(10);
    return (QStringLiteral("SELECT * FROM ARTIKEL WHERE ") + Ausdruck + QStringLiteral(") LIKE '%")
            + Text.toLower() + QStringLiteral("%';"))
        .toStdString();
}

enum class Seite { Fenster, Roh, Bisher };

void SucheMessen(benchmark::State& state, const QString& Text, Seite seite)
{
    data::Connection& c = Datenbank(Groesse(state)).connection();
    TF_Artikel* f = FensterOeffnen();
    const int erwartet = Suchen(f, Text);
    const int Block = f->Kopf().FDQ->fetchBlockSize();
    const std::string sql =
        seite == Seite::Bisher ? BisherigeAnweisung(f, Text) : f->Kern().Zustand.LetzteSucheSQL.toStdString();
    std::unique_ptr<bench::RawStatement> roh;
    if (seite != Seite::Fenster) {
        FensterSchliessen();
        f = nullptr;
        roh = std::make_unique<bench::RawStatement>(c, c.readTransaction(), sql);
    }
    for (auto _ : state) {
        const int n = f ? Suchen(f, Text) : bench::rawFirstRows(c, *roh, Block);
        if (n != erwartet)
            state.SkipWithError("unerwartete Trefferzahl");
    }
    if (f)
        FensterSchliessen();
    state.counters["Treffer"] = erwartet;
}

const QString kName = QStringLiteral("artikel 1999");
const QString kEAN = QStringLiteral("4000000019990");
const QString kNirgends = QStringLiteral("gibt es nirgends");

void BM_ArtikelSucheNameFenster(benchmark::State& s) { SucheMessen(s, kName, Seite::Fenster); }
void BM_ArtikelSucheNameRoh(benchmark::State& s) { SucheMessen(s, kName, Seite::Roh); }
void BM_ArtikelSucheEANFenster(benchmark::State& s) { SucheMessen(s, kEAN, Seite::Fenster); }
void BM_ArtikelSucheEANRoh(benchmark::State& s) { SucheMessen(s, kEAN, Seite::Roh); }
void BM_ArtikelSucheOhneTrefferFenster(benchmark::State& s) { SucheMessen(s, kNirgends, Seite::Fenster); }
void BM_ArtikelSucheOhneTrefferRoh(benchmark::State& s) { SucheMessen(s, kNirgends, Seite::Roh); }
void BM_ArtikelSucheOhneTrefferBisher(benchmark::State& s) { SucheMessen(s, kNirgends, Seite::Bisher); }

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_ArtikelOeffnenRoh)->Apply(Groessen);
BENCHMARK(BM_ArtikelFensterOeffnen)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheNameRoh)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheNameFenster)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheEANRoh)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheEANFenster)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheOhneTrefferRoh)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheOhneTrefferFenster)->Apply(Groessen);
BENCHMARK(BM_ArtikelSucheOhneTrefferBisher)->Apply(Groessen);

void Vergleich()
{
    std::printf("\nOhne Treffer, bisherige Anweisung / Anweisung mit Suchtexten (roh; Ziel bei %d Artikeln "
                "mindestens 5):\n",
                kKlein);
    for (int n : {kKlein, kGross}) {
        const double bisher = test::wallSeconds("BM_ArtikelSucheOhneTrefferBisher", std::to_string(n));
        const double jetzt = test::wallSeconds("BM_ArtikelSucheOhneTrefferRoh", std::to_string(n));
        if (bisher > 0 && jetzt > 0)
            std::printf("  %d Artikel: %.2f\n", n, bisher / jetzt);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_ArtikelFensterOeffnen", "BM_ArtikelOeffnenRoh"},
                                       {"BM_ArtikelSucheNameFenster", "BM_ArtikelSucheNameRoh"},
                                       {"BM_ArtikelSucheEANFenster", "BM_ArtikelSucheEANRoh"},
                                       {"BM_ArtikelSucheOhneTrefferFenster", "BM_ArtikelSucheOhneTrefferRoh"}},
                                      Vergleich);
}
