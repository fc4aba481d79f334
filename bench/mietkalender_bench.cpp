// What the availability calendar costs: prepared for 100, 1,000 and 5,000 units in 20 and 100
// groups over 7, 31 and 245 days, on 10,000 and 100,000 order lines, against its leanest raw
// equivalent in the same run (the same four statements prepared once and run through the client
// library, each day's filled cells kept as plain numbers); a week added at the left and at the right
// of 31 days, against the same week's bookings read and laid out raw; and the free-quantity check of one object at 100,000 lines against its statements
// run raw. Printed: the ratios; the time per days x (units + lines) against the
// smallest case (the week's time per units + lines likewise); and the growth along each axis with
// the others fixed, which must stay within the axis's factor (units x10 and x5, lines x10, days
// x4.4 and x7.9), beside the raw statements' own growth.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/queries/MietkalenderAbfragen.h"
#include "database/sql/MietkalenderSQL.h"
#include "database/sql/VerfuegbarkeitSQL.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

using namespace korv;

namespace {

const int Tag0 = 46000;
const int Heute = Tag0 + 90;
const int Start = Tag0 + 100;
const int EinheitenJeObjekt = 5;

const int Einheiten[] = {100, 1000, 5000};
const int Gruppen[] = {20, 100};
const int Zeilen[] = {10000, 100000};
const int Tage[] = {7, 31, 245};

using Groesse = std::tuple<int, int, int>; // units, groups, lines

void Bool(bench::RawStatement& s, unsigned i, bool v)
{
    *(s.in() + s.inOffset(i)) = v ? 1 : 0;
}
void Text(bench::RawStatement& s, unsigned i, const std::string& v)
{
    s.setVarchar(i, v);
}

// Objects of five units each, spread over the groups; one in ten with a unit under repair. Orders
// of four lines each, starting over a year, one to seven days long; one in twenty cancelled.
test::TestDatabase& Datenbank(const Groesse& g)
{
    static std::map<Groesse, test::TestDatabase*> Vorrat;
    test::TestDatabase*& db = Vorrat[g];
    if (!db) {
        const auto [U, G, L] = g;
        db = &bench::SchemaDatenbank(QStringLiteral("mietkalender_%1_%2_%3.fdb").arg(U).arg(G).arg(L));
        data::Connection& c = db->connection();
        bench::RawTransaction tx(c);
        bench::RawStatement o(c, tx.get(),
                              "INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_In_GruppeID\", \"MIO_Gruppe\", "
                              "\"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Anzahl\", \"MIO_inaktiv\", "
                              "\"MIO_Koop_MengeNichtSenden\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= G; ++i) {
            o.setInt(0, i);
            o.setInt(1, 0);
            Bool(o, 2, true);
            Text(o, 3, QStringLiteral("Gruppe %1").arg(i).toStdString());
            Text(o, 4, QStringLiteral("G%1").arg(i).toStdString());
            o.setInt(5, 0);
            Bool(o, 6, false);
            Bool(o, 7, false);
            o.execute(tx.get());
        }
        const int Objekte = U / EinheitenJeObjekt;
        bench::RawStatement r(c, tx.get(),
                              "INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\") "
                              "VALUES (?, 1, TRUE)");
        for (int i = 0; i < Objekte; ++i) {
            o.setInt(0, 1000 + i);
            o.setInt(1, 1 + i % G);
            Bool(o, 2, false);
            Text(o, 3, QStringLiteral("Objekt %1").arg(i).toStdString());
            Text(o, 4, QStringLiteral("O%1").arg(i % 999).toStdString());
            o.setInt(5, EinheitenJeObjekt);
            o.execute(tx.get());
            if (i % 10 == 0) {
                r.setInt(0, 1000 + i);
                r.execute(tx.get());
            }
        }
        bench::RawStatement h(c, tx.get(),
                              "INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Datum_Zahl\", \"MIH_Ziel_Datum_Zahl\", "
                              "\"MIH_Zustand\") VALUES (?, ?, ?, ?)");
        bench::RawStatement l(c, tx.get(),
                              "INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", \"MIL_Objekt_ID\", "
                              "\"MIL_Anzahl\") VALUES (?, ?, ?, ?)");
        for (int k = 0; k < L / 4; ++k) {
            const int s = Tag0 + (k * 37) % 365;
            h.setInt(0, k + 1);
            h.setInt(1, s);
            h.setInt(2, s + k % 7);
            Text(h, 3, k % 20 == 0 ? "STORNIERT" : "offen");
            h.execute(tx.get());
            for (int z = 1; z <= 4; ++z) {
                l.setInt(0, k + 1);
                l.setInt(1, z);
                l.setInt(2, 1000 + (k * 4 + z * 13) % Objekte);
                l.setInt(3, 1 + (k + z) % 2);
                l.execute(tx.get());
            }
        }
        tx.commit();
        // Read once before anything is timed: the first reader of a new database meets its pages
        // cold, and the raw loop, which runs first at each size, would pay for both sides.
        bench::RawStatement w(c, c.readTransaction(), MietkalenderSQL::Buchungen(Tag0, Tag0 + 400).toStdString());
        for (w.open(c.readTransaction()); w.fetch();) {
        }
        w.close();
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

Groesse GroesseAus(const benchmark::State& s)
{
    return {static_cast<int>(s.range(0)), static_cast<int>(s.range(1)), static_cast<int>(s.range(2))};
}

void BM_KalenderProgramm(benchmark::State& state)
{
    Datenbank(GroesseAus(state));
    const int D = static_cast<int>(state.range(3));
    qsizetype Zeilen = 0;
    for (auto _ : state) {
        TMietkalender K;
        MietkalenderVorbereiten(K, Start, Start + D - 1, Heute);
        Zeilen = K.Zeilen.size();
        benchmark::DoNotOptimize(K.Tage.back().Einheit.Zellen.data());
    }
    state.counters["Zeilen"] = static_cast<double>(Zeilen);
}

int Zahl(const bench::RawStatement& s, unsigned Offset, unsigned NullOffset)
{
    return s.nullAt(NullOffset) ? 0 : s.intAt(Offset);
}

// The raw side's master data: each object's first row, units, group and units under repair, and
// each group's range of rows.
struct RohObjekt {
    int Anfang, Anzahl, Gruppe, Rep;
};
struct RohStamm {
    std::unordered_map<int, RohObjekt> Objekte;
    std::vector<int> GruppeAnfang, GruppeEnde;
    int Zeilen = 0;
};

RohStamm RohStammLesen(data::Connection& c, bench::RawStatement& g, bench::RawStatement& o, bench::RawStatement& r)
{
    RohStamm S;
    std::unordered_map<int, int> GruppeIndex;
    for (g.open(c.readTransaction()); g.fetch();) {
        GruppeIndex[g.intAt(g.outOffset(0))] = static_cast<int>(S.GruppeAnfang.size());
        S.GruppeAnfang.push_back(1 << 30);
        S.GruppeEnde.push_back(-1);
        std::string Name;
        unsigned short n = 0;
        Name.assign(g.varcharAt(g.outOffset(2), n), n);
    }
    g.close();
    std::unordered_map<int, int> Reparieren;
    for (r.open(c.readTransaction()); r.fetch();) {
        qint64 n = 0;
        std::memcpy(&n, r.out() + r.outOffset(1), sizeof n);
        Reparieren[r.intAt(r.outOffset(0))] = static_cast<int>(n);
    }
    r.close();
    int Zeile = static_cast<int>(S.GruppeAnfang.size()) + 1;
    for (o.open(c.readTransaction()); o.fetch();) {
        const int ID = o.intAt(o.outOffset(0));
        const int In = Zahl(o, o.outOffset(1), o.outNullOffset(1));
        const int Anz = Zahl(o, o.outOffset(4), o.outNullOffset(4));
        const auto ri = Reparieren.find(ID);
        const int Rep = ri == Reparieren.end() ? 0 : ri->second;
        unsigned short n = 0;
        std::string Name(o.varcharAt(o.outOffset(2), n), n);
        const auto gi = GruppeIndex.find(In);
        const int Gr = gi == GruppeIndex.end() ? -1 : gi->second;
        S.Objekte[ID] = {Zeile, Anz, Gr, Rep};
        if (Gr >= 0) {
            S.GruppeAnfang[static_cast<size_t>(Gr)] = std::min(S.GruppeAnfang[static_cast<size_t>(Gr)], Zeile);
            S.GruppeEnde[static_cast<size_t>(Gr)] = std::max(S.GruppeEnde[static_cast<size_t>(Gr)], Zeile + Anz - 1);
        }
        Zeile += Anz;
    }
    o.close();
    S.Zeilen = Zeile;
    return S;
}

// The bookings of the days Von .. Von + D - 1 read by b (prepared for that range) and written into
// the day columns: per day a column of group cells and one of unit cells (the filled ones, by row),
// each booked unit in the next row of its object's and its group's block.
using RohSpalte = std::vector<std::pair<int, int>>;
void RohTageFuellen(data::Connection& c, bench::RawStatement& b, const RohStamm& S, int Von, int D,
                    std::vector<RohSpalte>& Einheit, std::vector<RohSpalte>& Gruppe)
{
    struct Buchung {
        int Von, Bis, Objekt, Anzahl, ID;
    };
    std::vector<Buchung> Buchungen;
    for (b.open(c.readTransaction()); b.fetch();)
        Buchungen.push_back({b.intAt(b.outOffset(1)), b.intAt(b.outOffset(2)), b.intAt(b.outOffset(3)),
                             b.intAt(b.outOffset(4)), b.intAt(b.outOffset(0))});
    b.close();
    // Each booking met once per day it covers, as the calendar itself does.
    std::vector<std::vector<const Buchung*>> JeTag(static_cast<size_t>(D));
    for (const Buchung& x : Buchungen)
        for (int d = std::max(x.Von, Von); d <= std::min(x.Bis, Von + D - 1); ++d)
            JeTag[static_cast<size_t>(d - Von)].push_back(&x);
    // A day is written into two full columns made once, and only its filled cells are kept, in
    // row order: a grid of every cell would pay for days x rows of memory the result does not need.
    std::vector<int> VollE(static_cast<size_t>(S.Zeilen), 0), VollG(static_cast<size_t>(S.Zeilen), 0);
    std::vector<int> GeschriebenE, GeschriebenG;
    Einheit.assign(static_cast<size_t>(D), {});
    Gruppe.assign(static_cast<size_t>(D), {});
    auto Setzen = [](std::vector<int>& Voll, std::vector<int>& Geschrieben, int z, int ID) {
        if (Voll[static_cast<size_t>(z)] == 0)
            Geschrieben.push_back(z);
        Voll[static_cast<size_t>(z)] = ID;
    };
    auto Behalten = [](std::vector<int>& Voll, std::vector<int>& Geschrieben, RohSpalte& Ziel) {
        std::sort(Geschrieben.begin(), Geschrieben.end());
        Ziel.reserve(Geschrieben.size());
        for (int z : Geschrieben) {
            Ziel.emplace_back(z, Voll[static_cast<size_t>(z)]);
            Voll[static_cast<size_t>(z)] = 0;
        }
        Geschrieben.clear();
    };
    std::unordered_map<int, int> Belegt;
    std::vector<int> GruppeBelegt(S.GruppeAnfang.size(), 0);
    for (int d = 0; d < D; ++d) {
        Belegt.clear();
        std::fill(GruppeBelegt.begin(), GruppeBelegt.end(), 0);
        for (const Buchung* x : JeTag[static_cast<size_t>(d)]) {
            const auto it = S.Objekte.find(x->Objekt);
            if (it == S.Objekte.end() || it->second.Anzahl <= 0)
                continue;
            for (int n = 0; n < x->Anzahl; ++n) {
                int& k = Belegt[x->Objekt];
                Setzen(VollE, GeschriebenE, it->second.Anfang + std::min(k++, it->second.Anzahl - 1), x->ID);
                if (it->second.Gruppe >= 0) {
                    const auto g = static_cast<size_t>(it->second.Gruppe);
                    int& m = GruppeBelegt[g];
                    Setzen(VollG, GeschriebenG, std::min(S.GruppeAnfang[g] + m++, S.GruppeEnde[g]), x->ID);
                }
            }
        }
        Behalten(VollE, GeschriebenE, Einheit[static_cast<size_t>(d)]);
        Behalten(VollG, GeschriebenG, Gruppe[static_cast<size_t>(d)]);
    }
}

// The same statements and the same result as plain numbers.
void BM_KalenderRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank(GroesseAus(state)).connection();
    const int D = static_cast<int>(state.range(3));
    Firebird::ITransaction* tx = c.readTransaction();
    bench::RawStatement g(c, tx, MietkalenderSQL::Gruppen().toStdString());
    bench::RawStatement o(c, tx, MietkalenderSQL::Objekte().toStdString());
    bench::RawStatement r(c, tx, MietkalenderSQL::Reparaturen().toStdString());
    bench::RawStatement b(c, tx, MietkalenderSQL::Buchungen(Start, Start + D - 1).toStdString());
    size_t Zeilen = 0;
    std::vector<RohSpalte> Einheit, Gruppe;
    for (auto _ : state) {
        const RohStamm S = RohStammLesen(c, g, o, r);
        RohTageFuellen(c, b, S, Start, D, Einheit, Gruppe);
        Zeilen = static_cast<size_t>(S.Zeilen);
        benchmark::DoNotOptimize(Einheit.back().data());
    }
    state.counters["Zeilen"] = static_cast<double>(Zeilen);
}

// The same work with the statements written by hand the plain way: the orders that share a day
// with the range found by their start and end days alone. The program's statement of the
// bookings is faster than this (it bounds the start day by the longest rental on record, so the
// index of the start day serves); BM_KalenderRoh reads it raw.
const char* const HandGruppen =
    "SELECT \"MIO_ID\", \"MIO_In_GruppeID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\" FROM MIETOBJEKT "
    "WHERE \"MIO_Gruppe\" AND \"MIO_inaktiv\" IS NOT TRUE AND \"MIO_Koop_MengeNichtSenden\" IS NOT TRUE "
    "ORDER BY \"MIO_Kurztext\", \"MIO_ID\"";
const char* const HandObjekte =
    "SELECT \"MIO_ID\", \"MIO_In_GruppeID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Anzahl\" FROM MIETOBJEKT "
    "WHERE \"MIO_Gruppe\" IS NOT TRUE AND \"MIO_inaktiv\" IS NOT TRUE AND \"MIO_Koop_MengeNichtSenden\" IS NOT TRUE "
    "ORDER BY \"MIO_Bezeichnung\", \"MIO_ID\"";
const char* const HandReparaturen =
    "SELECT \"MOS_MIO_ID\", COUNT(*) FROM MIETOBJEKTSERNR WHERE \"MOS_Reparieren\" AND \"MOS_inaktiv\" IS NOT TRUE "
    "GROUP BY \"MOS_MIO_ID\"";
std::string HandBuchungen(int Von, int Bis)
{
    const std::string Ziel = "MAXVALUE(h.\"MIH_Start_Datum_Zahl\", COALESCE(h.\"MIH_Ziel_Datum_Zahl\", h.\"MIH_Start_Datum_Zahl\"))";
    return "SELECT h.\"MIH_ID\", h.\"MIH_Start_Datum_Zahl\", " + Ziel
        + ", l.\"MIL_Objekt_ID\", l.\"MIL_Anzahl\" FROM MIETHEAD h JOIN MIETLINE l ON l.\"MIL_Head_ID\" = h.\"MIH_ID\" "
          "WHERE h.\"MIH_Zustand\" IS DISTINCT FROM 'STORNIERT' AND h.\"MIH_Start_Datum_Zahl\" <= "
        + std::to_string(Bis) + " AND " + Ziel + " >= " + std::to_string(Von);
}

void BM_KalenderRohHand(benchmark::State& state)
{
    data::Connection& c = Datenbank(GroesseAus(state)).connection();
    const int D = static_cast<int>(state.range(3));
    Firebird::ITransaction* tx = c.readTransaction();
    bench::RawStatement g(c, tx, HandGruppen);
    bench::RawStatement o(c, tx, HandObjekte);
    bench::RawStatement r(c, tx, HandReparaturen);
    bench::RawStatement b(c, tx, HandBuchungen(Start, Start + D - 1));
    std::vector<RohSpalte> Einheit, Gruppe;
    for (auto _ : state) {
        const RohStamm S = RohStammLesen(c, g, o, r);
        RohTageFuellen(c, b, S, Start, D, Einheit, Gruppe);
        benchmark::DoNotOptimize(Einheit.back().data());
    }
}

void BM_KalenderWocheRohHand(benchmark::State& state)
{
    data::Connection& c = Datenbank(GroesseAus(state)).connection();
    const bool Links = state.range(3) == 0;
    const int Von = Links ? Start - 7 : Start + 31;
    Firebird::ITransaction* tx = c.readTransaction();
    bench::RawStatement g(c, tx, HandGruppen);
    bench::RawStatement o(c, tx, HandObjekte);
    bench::RawStatement r(c, tx, HandReparaturen);
    bench::RawStatement b(c, tx, HandBuchungen(Von, Von + 6));
    const RohStamm S = RohStammLesen(c, g, o, r);
    std::vector<RohSpalte> Einheit, Gruppe;
    for (auto _ : state) {
        RohTageFuellen(c, b, S, Von, 7, Einheit, Gruppe);
        benchmark::DoNotOptimize(Einheit.back().data());
    }
}

// The week's raw equivalent: the master data is read before (the calendar keeps its objects), the
// week's bookings by the same statement prepared once and written into seven day columns.
void BM_KalenderWocheRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank(GroesseAus(state)).connection();
    const bool Links = state.range(3) == 0;
    const int Von = Links ? Start - 7 : Start + 31;
    Firebird::ITransaction* tx = c.readTransaction();
    bench::RawStatement g(c, tx, MietkalenderSQL::Gruppen().toStdString());
    bench::RawStatement o(c, tx, MietkalenderSQL::Objekte().toStdString());
    bench::RawStatement r(c, tx, MietkalenderSQL::Reparaturen().toStdString());
    bench::RawStatement b(c, tx, MietkalenderSQL::Buchungen(Von, Von + 6).toStdString());
    const RohStamm S = RohStammLesen(c, g, o, r);
    std::vector<RohSpalte> Einheit, Gruppe;
    for (auto _ : state) {
        RohTageFuellen(c, b, S, Von, 7, Einheit, Gruppe);
        benchmark::DoNotOptimize(Einheit.back().data());
    }
}

// A week added to a calendar of 31 days, at the left or at the right.
void BM_KalenderWoche(benchmark::State& state)
{
    Datenbank(GroesseAus(state));
    const bool Links = state.range(3) == 0;
    TMietkalender Basis;
    MietkalenderVorbereiten(Basis, Start, Start + 30, Heute);
    for (auto _ : state) {
        state.PauseTiming();
        // The window's calendar is its own; the copy is made whole before the timer runs again.
        TMietkalender K = Basis;
        K.AlleObjekte.detach();
        K.Zeilen.detach();
        state.ResumeTiming();
        MietkalenderErweitern(K, !Links, true, Heute);
        benchmark::DoNotOptimize(K.Tage.front().Einheit.Zellen.data());
        state.PauseTiming();
        K = {};
        state.ResumeTiming();
    }
}

// The free quantity of one grouped object for one order at 100,000 lines.
const Groesse FreiGroesse{1000, 20, 100000};
const int FreiAuftrag = 4321;
const int FreiObjekt = 1007;

void BM_FreiProgramm(benchmark::State& state)
{
    Datenbank(FreiGroesse);
    int Frei = 0, Belegt = 0, Gesamt = 0;
    for (auto _ : state) {
        Frei = MietobjektMengeVerfuegbar(FreiAuftrag, FreiObjekt, Belegt, Gesamt, false);
        benchmark::DoNotOptimize(Frei);
    }
    state.counters["Frei"] = Frei;
    state.counters["Gesamt"] = Gesamt;
}

void BM_FreiRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank(FreiGroesse).connection();
    Firebird::ITransaction* tx = c.readTransaction();
    bench::RawStatement z(c, tx, VerfuegbarkeitSQL::Mietzeitraum(FreiAuftrag).toStdString());
    bench::RawStatement o(c, tx, VerfuegbarkeitSQL::Mietobjekt(FreiObjekt).toStdString());
    z.open(c.readTransaction());
    z.fetch();
    const int S = z.intAt(z.outOffset(0)), Zt = std::max(S, z.intAt(z.outOffset(1)));
    z.close();
    bench::RawStatement b(c, tx, VerfuegbarkeitSQL::Buchungen(S, Zt).toStdString());
    int Frei = 0, Gesamt = 0;
    for (auto _ : state) {
        z.open(c.readTransaction());
        z.fetch();
        z.close();
        o.open(c.readTransaction());
        o.fetch();
        qint64 Rep = 0;
        std::memcpy(&Rep, o.out() + o.outOffset(2), sizeof Rep);
        Gesamt = o.intAt(o.outOffset(1)) - static_cast<int>(Rep);
        o.close();
        std::map<int, long long> Aenderungen;
        for (b.open(c.readTransaction()); b.fetch();) {
            if (b.nullAt(b.outNullOffset(1)) || b.intAt(b.outOffset(1)) != FreiObjekt)
                continue;
            const int Von = std::max(S, b.intAt(b.outOffset(3)));
            const int Bis = std::min(Zt, b.intAt(b.outOffset(4)));
            if (Bis < Von)
                continue;
            Aenderungen[Von] += b.intAt(b.outOffset(2));
            Aenderungen[Bis + 1] -= b.intAt(b.outOffset(2));
        }
        b.close();
        long long Laufend = 0, Max = 0;
        for (const auto& [Tag, Delta] : Aenderungen)
            Max = std::max(Max, Laufend += Delta);
        Frei = Gesamt - static_cast<int>(Max);
        benchmark::DoNotOptimize(Frei);
    }
    state.counters["Frei"] = Frei;
    state.counters["Gesamt"] = Gesamt;
}

// Time per unit of work against the smallest size's, which must not grow: the time ratio divided
// by the ratio of the work. Without the smallest size in the run there is nothing to compare with.
void Wachstum()
{
    const std::string Klein = "100/20/10000";
    const double Basis = test::wallSeconds("BM_KalenderProgramm", Klein + "/7") / (7.0 * (100 + 10000));
    const double BasisRoh = test::wallSeconds("BM_KalenderRoh", Klein + "/7") / (7.0 * (100 + 10000));
    if (Basis > 0) {
        std::printf("\nZeit je Tage x (Einheiten + Zeilen) im Verhältnis zum kleinsten Fall (Ziel höchstens 1,00), "
                    "dazu dasselbe für die Rohschleife:\n");
        for (int U : Einheiten)
            for (int G : Gruppen)
                for (int L : Zeilen)
                    for (int D : Tage) {
                        const std::string Args = std::to_string(U) + "/" + std::to_string(G) + "/"
                            + std::to_string(L) + "/" + std::to_string(D);
                        const double t = test::wallSeconds("BM_KalenderProgramm", Args);
                        const double r = test::wallSeconds("BM_KalenderRoh", Args);
                        if (t > 0)
                            std::printf("  U=%-5d G=%-3d L=%-6d D=%-3d %10.2f ms  %8.4f  roh %8.4f\n", U, G, L, D,
                                        t * 1000, t / (double(D) * (U + L)) / Basis,
                                        r > 0 && BasisRoh > 0 ? r / (double(D) * (U + L)) / BasisRoh : 0.0);
                    }
    }
    // Growth along each axis with the others fixed. A calendar linear in days x (units + lines)
    // grows along one axis at most by that axis's factor (less where the other term carries part
    // of the time), whatever a unit costs against a line; the raw statements' growth beside it.
    std::printf("\nWachstum je Achse, die anderen fest (Ziel: höchstens der Faktor der Achse), "
                "dazu die Rohschleife:\n");
    auto Zeit = [](const char* Fn, int U, int G, int L, int D) {
        return test::wallSeconds(Fn, std::to_string(U) + "/" + std::to_string(G) + "/" + std::to_string(L) + "/"
                                         + std::to_string(D));
    };
    auto Achse = [&](const char* Name, double Faktor, int U1, int U2, int G, int L1, int L2, int D1, int D2,
                     const char* Fest) {
        const double a = Zeit("BM_KalenderProgramm", U1, G, L1, D1), b = Zeit("BM_KalenderProgramm", U2, G, L2, D2);
        const double ra = Zeit("BM_KalenderRoh", U1, G, L1, D1), rb = Zeit("BM_KalenderRoh", U2, G, L2, D2);
        if (a > 0 && b > 0)
            std::printf("  %-8s x%-5.2f %-26s %7.2f  roh %7.2f%s\n", Name, Faktor, Fest, b / a,
                        ra > 0 && rb > 0 ? rb / ra : 0.0, b / a > Faktor * 1.1 ? "  ÜBER" : "");
    };
    char Fest[64];
    for (int G : Gruppen)
        for (int L : Zeilen)
            for (int D : Tage) {
                std::snprintf(Fest, sizeof Fest, "G=%d L=%d D=%d", G, L, D);
                Achse("Einheit", 10, 100, 1000, G, L, L, D, D, Fest);
                Achse("Einheit", 5, 1000, 5000, G, L, L, D, D, Fest);
            }
    for (int U : Einheiten)
        for (int G : Gruppen)
            for (int D : Tage) {
                std::snprintf(Fest, sizeof Fest, "U=%d G=%d D=%d", U, G, D);
                Achse("Zeilen", 10, U, U, G, 10000, 100000, D, D, Fest);
            }
    for (int U : Einheiten)
        for (int G : Gruppen)
            for (int L : Zeilen) {
                std::snprintf(Fest, sizeof Fest, "U=%d G=%d L=%d", U, G, L);
                Achse("Tage", 31.0 / 7, U, U, G, L, L, 7, 31, Fest);
                Achse("Tage", 245.0 / 31, U, U, G, L, L, 31, 245, Fest);
            }
    // A week is seven days at every size: its time per (units + lines) against the smallest size's.
    const double BasisLinks = test::wallSeconds("BM_KalenderWoche", Klein + "/0") / (100 + 10000);
    const double BasisRechts = test::wallSeconds("BM_KalenderWoche", Klein + "/1") / (100 + 10000);
    std::printf("\nEine Woche links / eine Woche rechts (31 Tage), dazu je Einheiten + Zeilen im Verhältnis zum "
                "kleinsten Fall (Ziel höchstens 1,00):\n");
    for (int U : Einheiten)
        for (int G : Gruppen)
            for (int L : Zeilen) {
                const std::string Args = std::to_string(U) + "/" + std::to_string(G) + "/" + std::to_string(L);
                const double l = test::wallSeconds("BM_KalenderWoche", Args + "/0");
                const double r = test::wallSeconds("BM_KalenderWoche", Args + "/1");
                if (l > 0 && r > 0)
                    std::printf("  U=%-5d G=%-3d L=%-6d links %8.2f ms  rechts %8.2f ms  %5.2f", U, G, L, l * 1000,
                                r * 1000, l / r);
                if (l > 0 && r > 0 && BasisLinks > 0 && BasisRechts > 0)
                    std::printf("  Wachstum links %6.3f  rechts %6.3f", l / (U + L) / BasisLinks,
                                r / (U + L) / BasisRechts);
                if (l > 0 && r > 0)
                    std::printf("\n");
            }
    // The week along each axis: its units and its lines each at most by their factor.
    std::printf("\nEine Woche, Wachstum je Achse (Ziel: höchstens der Faktor der Achse):\n");
    auto Woche = [](int U, int G, int L, int Links) {
        return test::wallSeconds("BM_KalenderWoche", std::to_string(U) + "/" + std::to_string(G) + "/"
                                     + std::to_string(L) + "/" + std::to_string(Links));
    };
    auto WocheRoh = [](int U, int G, int L, int Links) {
        return test::wallSeconds("BM_KalenderWocheRoh", std::to_string(U) + "/" + std::to_string(G) + "/"
                                     + std::to_string(L) + "/" + std::to_string(Links));
    };
    // Beside it the raw week's growth (the same statement and days) and the program's time over
    // the raw week's at the larger size.
    auto WocheAchse = [&](const char* Name, double Faktor, int U1, int U2, int G, int L1, int L2) {
        for (int Links : {0, 1}) {
            const double a = Woche(U1, G, L1, Links), b = Woche(U2, G, L2, Links);
            const double ra = WocheRoh(U1, G, L1, Links), rb = WocheRoh(U2, G, L2, Links);
            if (a > 0 && b > 0)
                std::printf("  %-8s x%-5.2f U=%-5d G=%-3d L=%-6d %-6s %7.2f  roh %7.2f  Verhältnis %5.2f%s\n", Name,
                            Faktor, U1, G, L1, Links == 0 ? "links" : "rechts", b / a, ra > 0 && rb > 0 ? rb / ra : 0.0,
                            rb > 0 ? b / rb : 0.0, b / a > Faktor * 1.1 ? "  ÜBER" : "");
        }
    };
    for (int G : Gruppen)
        for (int L : Zeilen) {
            WocheAchse("Einheit", 10, 100, 1000, G, L, L);
            WocheAchse("Einheit", 5, 1000, 5000, G, L, L);
        }
    for (int U : Einheiten)
        for (int G : Gruppen)
            WocheAchse("Zeilen", 10, U, U, G, 10000, 100000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Only the databases of the sizes that the filter chooses are made; each size's raw and
    // program runs follow each other, so that both meet the same state of the machine.
    const auto Gewaehlt = test::benchmarkChosen(argc, argv);
    for (int U : Einheiten)
        for (int G : Gruppen)
            for (int L : Zeilen) {
                const std::string Args = QStringLiteral("/%1/%2/%3/").arg(U).arg(G).arg(L).toStdString();
                bool Brauchen = false;
                for (int D : Tage) {
                    using Fn = void (*)(benchmark::State&);
                    for (const auto& [Name, f] : {std::pair<const char*, Fn>{"BM_KalenderRoh", BM_KalenderRoh},
                                                  std::pair<const char*, Fn>{"BM_KalenderRohHand", BM_KalenderRohHand},
                                                  std::pair<const char*, Fn>{"BM_KalenderProgramm", BM_KalenderProgramm}}) {
                        Brauchen = Brauchen || Gewaehlt(std::string(Name).append(Args).append(std::to_string(D)));
                        benchmark::RegisterBenchmark(Name, f)
                            ->Args({U, G, L, D})
                            ->Unit(benchmark::kMillisecond)
                            ->UseRealTime()
                            ->MinTime(0.2);
                    }
                }
                for (int Links : {0, 1}) {
                    using Fn = void (*)(benchmark::State&);
                    for (const auto& [Name, f] : {std::pair<const char*, Fn>{"BM_KalenderWocheRoh", BM_KalenderWocheRoh},
                                                  std::pair<const char*, Fn>{"BM_KalenderWocheRohHand", BM_KalenderWocheRohHand},
                                                  std::pair<const char*, Fn>{"BM_KalenderWoche", BM_KalenderWoche}}) {
                        Brauchen = Brauchen || Gewaehlt(std::string(Name).append(Args).append(std::to_string(Links)));
                        benchmark::RegisterBenchmark(Name, f)
                            ->Args({U, G, L, Links})
                            ->Unit(benchmark::kMillisecond)
                            ->UseRealTime()
                            ->MinTime(0.2);
                    }
                }
                if (Brauchen)
                    Datenbank({U, G, L});
            }
    if (Gewaehlt("BM_FreiRoh") || Gewaehlt("BM_FreiProgramm"))
        Datenbank(FreiGroesse);
    benchmark::RegisterBenchmark("BM_FreiRoh", BM_FreiRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_FreiProgramm", BM_FreiProgramm)->Unit(benchmark::kMillisecond)->UseRealTime();
    return test::runBenchmarks(argc, argv,
                               {{"BM_KalenderProgramm", "BM_KalenderRoh", {"BM_KalenderRohHand"}},
                                {"BM_KalenderWoche", "BM_KalenderWocheRoh", {"BM_KalenderWocheRohHand"}},
                                {"BM_FreiProgramm", "BM_FreiRoh"}},
                               Wachstum);
}
