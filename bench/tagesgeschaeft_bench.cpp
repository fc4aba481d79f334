// What the daily-business list and its quick search cost over what the database takes, on 100,000
// cases: the program's statements (TGListeAnweisung, TGSchnellsucheAnweisung) opened on a query
// of the data layer kept from one run to the next, as the window keeps its query, against the same
// statement text prepared once and read through the client library alone, in the same run. The
// list is measured as the window shows it (its first block of rows) and read to its end; the
// quick search reads the whole table in the engine, whatever it finds. Goal: ratio at most 1.5.
//
// The window's side: the daily-business window opened (created, first shown with its first list,
// deleted) against its Designer form on a plain widget with the same list statement and the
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

enum class Weg { Abfrage, Roh };

void Messen(benchmark::State& state, const SQLAnweisung& a, Weg weg, bool Ganz)
{
    data::Connection& c = Datenbank().connection();
    data::Dataset q(&c);
    Roh r(c, a);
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
            n = bench::rawFirstRows(c, r.Anweisung, Ganz ? kFaelle + 1 : Block);
        if (Erwartet < 0)
            Erwartet = n;
        if (n != Erwartet || n == 0)
            state.SkipWithError("unerwartete Zeilenzahl");
    }
    state.counters["Zeilen"] = Erwartet;
}

void BM_ListeRoh(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Roh, false); }
void BM_Liste(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Abfrage, false); }
void BM_ListeGanzRoh(benchmark::State& s) { Messen(s, TGListeAnweisung(kAusgelassen), Weg::Roh, true); }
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
    Roh r(c, a);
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
BENCHMARK(BM_Liste)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListeGanzRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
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
                                      {{"BM_Liste", "BM_ListeRoh"},
                                       {"BM_ListeGanz", "BM_ListeGanzRoh"},
                                       {"BM_Schnellsuche", "BM_SchnellsucheRoh"},
                                       {"BM_FensterOeffnen", "BM_FensterOeffnenRoh"},
                                       {"BM_FensterSuche", "BM_FensterSucheRoh"}});
}
