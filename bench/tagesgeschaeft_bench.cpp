// What the daily-business list and its quick search cost over what the database takes, on 100,000
// cases: the program's statements (TGListeAnweisung, TGSchnellsucheAnweisung) opened on a query
// of the data layer kept from one run to the next, as the window keeps its query, against the list
// statement written by hand (and the program's own text read raw, the faster of the two counting)
// and the search's statement text, each prepared once and read through the client library alone,
// in the same run. The list is measured as the window shows it (its first block of rows) and read
// to its end; the quick search reads the whole table in the engine, whatever it finds.
//
// The window's side: the daily-business window opened (created, first shown with its first list,
// deleted) against its Designer form on a plain widget with the list statement written by hand and the
// lookups of its boxes and menu prepared once, its first block shown in the form's list and the
// boxes filled; and the window's quick search typed and run
// against the statement it ran, prepared once and read through the client library alone.
#include "bench/FensterBenchmarks.h"
#include "bench/NurFormular.h"
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "documents/TagesgeschaeftFenster.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "database/queries/TagesgeschaeftAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/BenchmarkMain.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace korv;

namespace {

constexpr int kFaelle = 100000;
const QStringList kAusgelassen = {QStringLiteral("Rückruf")};
const QString kSuchtext = QStringLiteral("kunde 4711");

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("tagesgeschaeft.fdb"));
        data::Connection& c = db->connection();
        data::Transaction T(c);
        data::Statement s(c, QStringLiteral(
            R"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_Typ", "TG_Prio", "TG_Kunde_Vorname", "TG_Kunde_Name", )"
            R"("TG_ArtText_Eigen1", "TG_Hersteller", "TG_Menge", "TG_VK1_Grund", "TG_ErledigenBis_DT") VALUES (?, ?, ?, 'normal', ?, ?, ?, ?, ?, ?, ?))"));
        for (int id = 1; id <= kFaelle; ++id) {
            s.setValue(0, id);
            s.setValue(1, id % 10 == 0 ? QStringLiteral("ERLEDIGT") : QStringLiteral("bestellen"));
            s.setValue(2, id % 7 == 0 ? QStringLiteral("Rückruf") : QStringLiteral("Bestellung"));
            s.setValue(3, QStringLiteral("Vorname %1").arg(id % 500));
            s.setValue(4, QStringLiteral("Kunde %1").arg(id));
            s.setValue(5, QStringLiteral("Kette 11-fach Nr. %1").arg(id % 300));
            s.setValue(6, QStringLiteral("Hersteller %1").arg(id % 40));
            s.setValue(7, 1 + id % 5);
            s.setValue(8, 9.95 + id % 50);
            s.setValue(9, 45000 + id % 400);
            s.run();
        }
        T.commit();
        SQLDatenbankSetzen(&c);
    }
    return *db;
}

// The raw side: the statement text with its parameters bound as texts.
struct Roh {
    bench::RawStatement Anweisung;
    Roh(data::Connection& c, const SQLAnweisung& a) : Anweisung(c, c.readTransaction(), a.SQL.toStdString())
    {
        for (int i = 0; i < a.Parameter.size(); ++i)
            Anweisung.setVarchar(static_cast<unsigned>(i), a.Parameter[i].toString().toStdString());
    }
};

// The open cases written by hand, in the list's order: a case without state or type stays, as in
// the program's list; with `Typen` type parameters, their types left out.
std::string HandListe(int Typen)
{
    std::string sql = R"(SELECT * FROM TAGESGESCHAEFT WHERE "TG_Zustand" IS DISTINCT FROM 'ERLEDIGT')";
    for (int i = 0; i < Typen; ++i)
        sql += R"( AND "TG_Typ" IS DISTINCT FROM ?)";
    return sql + R"( ORDER BY "TG_ID")";
}

// A statement written by hand with the program's parameters bound as texts.
struct Hand {
    bench::RawStatement Anweisung;
    Hand(data::Connection& c, const SQLAnweisung& a)
        : Anweisung(c, c.readTransaction(), HandListe(int(a.Parameter.size())))
    {
        for (int i = 0; i < a.Parameter.size(); ++i)
            Anweisung.setVarchar(static_cast<unsigned>(i), a.Parameter[i].toString().toStdString());
    }
};

enum class Weg { Abfrage, Roh, Hand };

void Messen(benchmark::State& state, const SQLAnweisung& a, Weg weg, bool Ganz)
{
    data::Connection& c = Datenbank().connection();
    data::Dataset q(&c);
    Roh r(c, a);
    std::unique_ptr<Hand> h = weg == Weg::Hand ? std::make_unique<Hand>(c, a) : nullptr;
    const int Block = q.fetchBlockSize();
    int Erwartet = -1;
    for (auto _ : state) {
        int n = 0;
        if (weg == Weg::Abfrage) {
            q.close();
            q.setSql(a.SQL);
            q.setParams(a.Parameter);
            q.open();
            if (Ganz)
                q.fetchAll();
            n = q.recordCount();
        } else
            n = bench::rawFirstRows(c, h ? h->Anweisung : r.Anweisung, Ganz ? kFaelle + 1 : Block);
        if (Erwartet < 0)
            Erwartet = n;
        if (n != Erwartet || n == 0)
            state.SkipWithError("unerwartete Zeilenzahl");
    }
    state.counters["Zeilen"] = Erwartet;
}

void BM_ListeRoh(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Hand, false); }
void BM_ListeRohProgrammanweisung(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Roh, false); }
void BM_Liste(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Abfrage, false); }
void BM_ListeGanzRoh(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Hand, true); }
void BM_ListeGanzRohProgrammanweisung(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Roh, true); }
void BM_ListeGanz(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Abfrage, true); }
void BM_SchnellsucheRoh(benchmark::State& s) { Messen(s, TGSchnellsucheAnweisung(kSuchtext), Weg::Roh, true); }
void BM_Schnellsuche(benchmark::State& s) { Messen(s, TGSchnellsucheAnweisung(kSuchtext), Weg::Abfrage, true); }

// --- The window ---------------------------------------------------------------------------

TFTagesgeschaeft* Oeffnen()
{
    TFTagesgeschaeft* f = TFTagesgeschaeft::Fensterzeigen(false);
    QCoreApplication::processEvents();
    return f;
}

// The lookups the window's first display needs besides its list, prepared once: the active
// employees of both employee boxes, the VAT names valid today and the employees on the function
// keys of the view menu.
struct RohNachschlagen {
    bench::RawStatement Mitarbeiter;
    bench::RawStatement UStNamen;
    bench::RawStatement Kurzwahl;
    explicit RohNachschlagen(data::Connection& c)
        : Mitarbeiter(c, c.readTransaction(),
                      R"(SELECT M."MAB_Kurzname" FROM MITARBEITER M, KONTAKTE K WHERE K."KT_ID" = M."MAB_Kontakt_ID" )"
                      R"(AND K."KT_inaktiv" = FALSE AND M."MAB_inaktiv" = FALSE)")
        , UStNamen(c, c.readTransaction(), R"(SELECT "UST_Bezeichnung" FROM UMSATZSTEUER WHERE "UST_Datum_Ab" <= ?)")
        , Kurzwahl(c, c.readTransaction(),
                   R"(SELECT "MAB_Kurzname", "MAB_Kurzwahl" FROM MITARBEITER WHERE "MAB_Kurzwahl" IN )"
                   R"(('F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12'))")
    {
        UStNamen.setVarchar(0, std::to_string(static_cast<qint64>(SQLJetzt())));
    }
    static QStringList Texte(data::Connection& c, bench::RawStatement& s)
    {
        QStringList t;
        s.open(c.readTransaction());
        while (s.fetch())
            t << bench::rawCellText(s, 0);
        s.close();
        return t;
    }
    void Fuellen(data::Connection& c, Ui::TFTagesgeschaeft& ui)
    {
        const QStringList m = Texte(c, Mitarbeiter);
        ui.CoB_Ansprechpartner->addItems(m);
        ui.Cob_Zustaendig->addItems(m);
        ui.Cob_UST_Bezeichnung->addItems(Texte(c, UStNamen));
        Texte(c, Kurzwahl);
    }
};

void BM_FensterOeffnenRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    TFTagesgeschaeft* f = Oeffnen();
    const int Block = f->Kopf().FDQ->fetchBlockSize();
    const int Erwartet = f->Kopf().FDQ->recordCount();
    const SQLAnweisung a = TGListeAnweisung();
    delete f;
    Hand r(c, a);
    RohNachschlagen Nachschlagen(c);
    for (auto _ : state) {
        int n = 0;
        bench::NurDasFormular<Ui::TFTagesgeschaeft>([&](Ui::TFTagesgeschaeft& ui) {
            Nachschlagen.Fuellen(c, ui);
            n = bench::rawFirstRowsShown(c, r.Anweisung, Block, ui.DBG_Tagesgeschaeft);
        });
        if (n != Erwartet)
            state.SkipWithError("unerwartete Zeilenzahl");
    }
}

void BM_FensterOeffnen(benchmark::State& state)
{
    Datenbank();
    for (auto _ : state) {
        TFTagesgeschaeft* f = Oeffnen();
        const int n = f->Kopf().FDQ->recordCount();
        delete f;
        if (n < 1)
            state.SkipWithError("keine Zeilen");
    }
}

int SucheImFenster(TFTagesgeschaeft& f)
{
    f.ui.Eschnellsuche->setText(kSuchtext);
    QTest::mouseClick(f.ui.Bsuchen, Qt::LeftButton);
    data::Dataset& q = *f.Kopf().FDQ;
    q.fetchAll();
    return q.recordCount();
}

void BM_FensterSucheRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    TFTagesgeschaeft* f = Oeffnen();
    const int Erwartet = SucheImFenster(*f);
    const SQLAnweisung a{f->Kopf().FDQ->sql(), f->Kopf().FDQ->params()};
    delete f;
    Roh r(c, a);
    for (auto _ : state)
        if (bench::rawFirstRows(c, r.Anweisung, kFaelle + 1) != Erwartet)
            state.SkipWithError("unerwartete Trefferzahl");
    state.counters["Treffer"] = Erwartet;
}

void BM_FensterSuche(benchmark::State& state)
{
    Datenbank();
    TFTagesgeschaeft* f = Oeffnen();
    int n = 0;
    for (auto _ : state)
        n = SucheImFenster(*f);
    delete f;
    state.counters["Treffer"] = n;
}

// Raw first: each pair runs one after the other on the database already filled.
BENCHMARK(BM_ListeRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListeRohProgrammanweisung)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Liste)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListeGanzRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListeGanzRohProgrammanweisung)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListeGanz)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Schnellsuche)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FensterOeffnenRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FensterOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FensterSucheRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FensterSuche)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_Liste", "BM_ListeRoh", {"BM_ListeRohProgrammanweisung"}},
                                       {"BM_ListeGanz", "BM_ListeGanzRoh", {"BM_ListeGanzRohProgrammanweisung"}},
                                       {"BM_Schnellsuche", "BM_SchnellsucheRoh"},
                                       {"BM_FensterOeffnen", "BM_FensterOeffnenRoh"},
                                       {"BM_FensterSuche", "BM_FensterSucheRoh"}});
}
