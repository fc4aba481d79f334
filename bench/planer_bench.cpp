// What the workshop scheduler costs:
// - the core on rows held in memory (the situation report: every open order laid onto the
//   mechanics' working time), over N orders, E employees and D days of due dates; printed: the
//   time per N x E x D against the smallest case, which must not grow (goal: at most 1,00 beyond
//   measuring noise), and the readings a run makes (goal: 2 + E + N);
// - its database part: everything the scheduler reads through the database source (the
//   employees, the open orders, the planning of every employee, the labour of every open order),
//   against the same statements prepared once and run through the client library alone, decoded
//   into the same rows, and against statements written by hand for the same four readings.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
#include "database/queries/PlanerAbfragen.h"
#include "database/sql/PlanerSQL.h"
#include "database/tests/planer_werkstatt.h"
#include "platform/data/FbClient.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <map>
#include <tuple>
#include <unordered_map>

using namespace korv;

namespace {

const int Heute = 46083; // Monday 02.03.2026

TPlanerAufruf Aufruf(const TPlanerSpeicherQuelle& q)
{
    TPlanerAufruf a;
    a.Jetzt = Heute + 0.3;
    a.AngeboteneMonteure = test::AngeboteneMonteure(q);
    a.EigenschaftZustaendig = QStringLiteral("Mechaniker");
    a.MinutenRichtZeitProAuftrag = 10;
    return a;
}

TPlanerSpeicherQuelle& Werkstatt(int N, int E, int D)
{
    static std::map<std::tuple<int, int, int>, TPlanerSpeicherQuelle> Werkstaetten;
    auto it = Werkstaetten.find({N, E, D});
    if (it == Werkstaetten.end())
        it = Werkstaetten.emplace(std::tuple{N, E, D}, test::WerkstattErzeugen(N, E, D, Heute)).first;
    return it->second;
}

void BM_PlanerKern(benchmark::State& state)
{
    Programm().Log.GlobalLogLevel = 3;
    const int N = static_cast<int>(state.range(0)), E = static_cast<int>(state.range(1)),
              D = static_cast<int>(state.range(2));
    TPlanerSpeicherQuelle& q = Werkstatt(N, E, D);
    const TPlanerAufruf a = Aufruf(q);
    qsizetype Zeilen = 0;
    int Lesungen = 0;
    for (auto _ : state) {
        q.Abfragen = 0;
        TWerkstattplaner p(q);
        const TPlanerErgebnis e = p.Berechnen(a);
        Zeilen = e.ListeA.size() + e.ListeB.size() + e.ListeC.size();
        Lesungen = q.Abfragen;
        benchmark::DoNotOptimize(Zeilen);
    }
    int Offen = 0, Geplant = 0;
    for (const TPlanerAuftrag& o : q.OffeneAuftraege())
        Offen += o.ID > 0;
    TWerkstattplaner p(q);
    p.Berechnen(a);
    Geplant = static_cast<int>(p.MitarbeiterTage().size()) - 1;
    state.counters["Lagezeilen"] = static_cast<double>(Zeilen);
    state.counters["Lesungen"] = Lesungen;
    state.counters["2+E+N"] = 2 + Geplant + Offen;
}

// The database with one workshop per size, each in its own file; all are made before anything is
// timed, so that no benchmark runs while the engine still writes a new file away.
std::map<std::pair<int, int>, test::TestDatabase*>& Dateien()
{
    static std::map<std::pair<int, int>, test::TestDatabase*> d;
    return d;
}

test::TestDatabase& Datenbank(int N, int E)
{
    auto it = Dateien().find({N, E});
    if (it == Dateien().end()) {
        test::TestDatabase& db = bench::SchemaDatenbank(QStringLiteral("planer_%1_%2.fdb").arg(N).arg(E));
        db.exec(test::WerkstattEinfuegen(Werkstatt(N, E, 90)));
        it = Dateien().emplace(std::pair{N, E}, &db).first;
    }
    SQLDatenbankSetzen(&it->second->connection());
    return *it->second;
}

// What a run reads, in the order the scheduler reads it.
template <class Lesen>
int AllesLesen(TPlanerQuelle& Quelle, int LetzterTag, Lesen&& Weiter)
{
    int Zeilen = 0;
    for (const TPlanerMitarbeiterZeile& m : Quelle.AktiveMitarbeiter()) {
        Zeilen += static_cast<int>(Quelle.Planung(m.KontaktID, Heute, LetzterTag).size());
        Weiter(m);
    }
    for (const TPlanerAuftrag& a : Quelle.OffeneAuftraege())
        Zeilen += Quelle.ArbeitsSekunden(a.ID) > 0;
    return Zeilen;
}

void BM_PlanerDatenbank(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0)), E = static_cast<int>(state.range(1));
    Datenbank(N, E);
    int Zeilen = 0, Anweisungen = 0;
    for (auto _ : state) {
        TPlanerDatenbankQuelle q;
        Zeilen = AllesLesen(q, Heute + 120, [](const TPlanerMitarbeiterZeile&) {});
        Anweisungen = q.Anweisungen();
    }
    state.counters["Zeilen"] = Zeilen;
    state.counters["Anweisungen"] = Anweisungen;
}

// The scheduler's reading through the client library alone: four statements prepared once, each
// run opened with its parameters and its rows decoded into the same rows the scheduler works on,
// the planning and the labour handed out from memory. Run with the program's statements and with
// statements written by hand.
struct TRohAnweisungen {
    std::string Mitarbeiter, Planung, Auftraege, Sekunden;
};

TRohAnweisungen ProgrammAnweisungen()
{
    return {PlanerSQL::AktiveMitarbeiter().toStdString(), PlanerSQL::PlanungImZeitraum().toStdString(),
            PlanerSQL::OffeneAuftraege().toStdString(), PlanerSQL::ArbeitsSekundenOffenerAuftraege().toStdString()};
}

TRohAnweisungen HandAnweisungen()
{
    const std::string Offen =
        "(\"WSA_Zustand\" IS NULL OR \"WSA_Zustand\" NOT IN ('ERLEDIGT', 'OK abholbereit', 'GEBUCHT'))";
    return {"SELECT \"MAB_Kurzname\", \"MAB_Kontakt_ID\", \"MAB_Eigenschaften\" FROM MITARBEITER "
            "WHERE \"MAB_inaktiv\" IS DISTINCT FROM TRUE ORDER BY \"MAB_Kontakt_ID\"",
            "SELECT \"ZPL_Zeile\", \"ZPL_VonDatum_Zahl\", \"ZPL_VonZeit\", \"ZPL_BisDatum_Zahl\", \"ZPL_BisZeit\", "
            "\"ZPL_Typ\", \"ZPL_Woechentlich\", \"ZPL_Wochentage\", \"ZPL_WSanteilProzent\", \"ZPL_MABID\" "
            "FROM ZEITPLANUNG WHERE \"ZPL_VonDatum_Zahl\" <= ? AND \"ZPL_BisDatum_Zahl\" >= ? "
            "ORDER BY \"ZPL_MABID\", \"ZPL_Zeile\"",
            "SELECT \"WSA_ID\", \"WSA_Zustand\", \"WSA_MitarbeiterZustaendig\", \"WSA_Kunde_Name\", "
            "\"WSA_ErledigenBis_DT\", \"WSA_ErledigenBis_Zeit\" FROM AUFTRAG WHERE " + Offen
                + " ORDER BY \"WSA_ErledigenBis_DT\", \"WSA_ID\"",
            "SELECT a.\"WSAA_AuftragID\", SUM(a.\"WSAA_Sekunden\") FROM AUFTRAG JOIN AUFTRAGARBEITEN a "
            "ON a.\"WSAA_AuftragID\" = \"WSA_ID\" WHERE " + Offen + " GROUP BY a.\"WSAA_AuftragID\""};
}

class RohQuelle : public TPlanerQuelle {
public:
    RohQuelle(data::Connection& c, const TRohAnweisungen& a)
        : c_(c), tx_(c.readTransaction()), Mitarbeiter_(c, tx_, a.Mitarbeiter), Planung_(c, tx_, a.Planung),
          Auftraege_(c, tx_, a.Auftraege), Sekunden_(c, tx_, a.Sekunden)
    {
    }
    QList<TPlanerMitarbeiterZeile> AktiveMitarbeiter() override
    {
        // A run begins here: what the last one read is read again.
        PlanungGelesen_ = false;
        SekundenGelesen_ = false;
        QList<TPlanerMitarbeiterZeile> l;
        auto& s = Mitarbeiter_;
        for (s.open(c_.readTransaction()); s.fetch();)
            l << TPlanerMitarbeiterZeile{bench::rawText(s, 0), s.intAt(s.outOffset(1)), bench::rawText(s, 2)};
        s.close();
        return l;
    }
    QList<TPlanungsZeile> Planung(int KontaktID, int VonTag, int BisTag) override
    {
        if (!PlanungGelesen_ || VonTag != VonTag_ || BisTag != BisTag_) {
            Planungen_.clear();
            auto& s = Planung_;
            s.setInt(0, BisTag);
            s.setInt(1, VonTag);
            for (s.open(c_.readTransaction()); s.fetch();) {
                TPlanungsZeile z{bench::rawInt(s, 0), bench::rawInt(s, 1), bench::rawText(s, 2), {}, bench::rawText(s, 4),
                                 bench::rawText(s, 5), false, bench::rawText(s, 7), bench::rawInt(s, 8)};
                if (!s.nullAt(s.outNullOffset(3)))
                    z.BisTag = s.intAt(s.outOffset(3));
                z.Woechentlich = !s.nullAt(s.outNullOffset(6)) && *(s.out() + s.outOffset(6));
                Planungen_[bench::rawInt(s, 9)] << z;
            }
            s.close();
            PlanungGelesen_ = true;
            VonTag_ = VonTag;
            BisTag_ = BisTag;
        }
        const auto it = Planungen_.find(KontaktID);
        return it == Planungen_.end() ? QList<TPlanungsZeile>() : it->second;
    }
    QList<TPlanerAuftrag> OffeneAuftraege() override
    {
        auto& s = Auftraege_;
        QList<TPlanerAuftrag> l;
        for (s.open(c_.readTransaction()); s.fetch();)
            l << TPlanerAuftrag{bench::rawInt(s, 0), bench::rawText(s, 1), bench::rawText(s, 2), bench::rawText(s, 3),
                                bench::rawInt(s, 4), bench::rawText(s, 5)};
        s.close();
        return l;
    }
    double ArbeitsSekunden(int AuftragID) override
    {
        if (!SekundenGelesen_) {
            SekundenJe_.clear();
            auto& s = Sekunden_;
            for (s.open(c_.readTransaction()); s.fetch();)
                if (!s.nullAt(s.outNullOffset(1))) {
                    qint64 v;
                    std::memcpy(&v, s.out() + s.outOffset(1), sizeof v);
                    SekundenJe_[bench::rawInt(s, 0)] = static_cast<double>(v);
                }
            s.close();
            SekundenGelesen_ = true;
        }
        const auto it = SekundenJe_.find(AuftragID);
        return it == SekundenJe_.end() ? 0 : it->second;
    }

private:
    data::Connection& c_;
    Firebird::ITransaction* tx_;
    bench::RawStatement Mitarbeiter_, Planung_, Auftraege_, Sekunden_;
    std::unordered_map<int, QList<TPlanungsZeile>> Planungen_;
    std::unordered_map<int, double> SekundenJe_;
    bool PlanungGelesen_ = false, SekundenGelesen_ = false;
    int VonTag_ = 0, BisTag_ = 0;
};

void RohLesen(benchmark::State& state, const TRohAnweisungen& a)
{
    const int N = static_cast<int>(state.range(0)), E = static_cast<int>(state.range(1));
    test::TestDatabase& db = Datenbank(N, E);
    RohQuelle q(db.connection(), a);
    int Zeilen = 0;
    for (auto _ : state)
        Zeilen = AllesLesen(q, Heute + 120, [](const TPlanerMitarbeiterZeile&) {});
    state.counters["Zeilen"] = Zeilen;
}

void BM_PlanerRoh(benchmark::State& state)
{
    RohLesen(state, ProgrammAnweisungen());
}

void BM_PlanerRohHand(benchmark::State& state)
{
    RohLesen(state, HandAnweisungen());
}

void KernGroessen(benchmark::internal::Benchmark* b)
{
    for (int N : {50, 500, 5000})
        for (int E : {3, 10, 30})
            for (int D : {14, 90, 730})
                b->Args({N, E, D});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

const int DatenbankN[] = {50, 500, 5000};
const int DatenbankE[] = {3, 10, 30};

BENCHMARK(BM_PlanerKern)->Apply(KernGroessen);

// Time per N x E x D of each case, against the smallest case's.
void Wachstum()
{
    double Basis = -1;
    std::printf("\nKern: Zeit je N x E x D im Verhältnis zum kleinsten Fall (Ziel höchstens 1,00):\n");
    for (int N : {50, 500, 5000})
        for (int E : {3, 10, 30})
            for (int D : {14, 90, 730}) {
                const double t =
                    test::wallSeconds("BM_PlanerKern", std::to_string(N) + "/" + std::to_string(E) + "/" + std::to_string(D));
                if (t <= 0)
                    continue;
                const double jeEinheit = t / (double(N) * E * D);
                if (Basis < 0)
                    Basis = jeEinheit;
                std::printf("  N=%-5d E=%-3d D=%-4d %10.3f ms  %8.4f\n", N, E, D, t * 1000, jeEinheit / Basis);
            }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The raw reading and the program's reading of one size run one after the other, so that
    // both meet the same load of the machine.
    // Only the databases of the sizes the filter chooses are made (a run of the core alone makes
    // none).
    const auto Gewaehlt = test::benchmarkChosen(argc, argv);
    for (int N : DatenbankN)
        for (int E : DatenbankE) {
            const QString Groesse = QStringLiteral("/%1/%2/").arg(N).arg(E);
            if (Gewaehlt((QStringLiteral("BM_PlanerRoh") + Groesse).toStdString())
                || Gewaehlt((QStringLiteral("BM_PlanerRohHand") + Groesse).toStdString())
                || Gewaehlt((QStringLiteral("BM_PlanerDatenbank") + Groesse).toStdString()))
                Datenbank(N, E);
            benchmark::RegisterBenchmark("BM_PlanerRohHand", BM_PlanerRohHand)
                ->Args({N, E})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark("BM_PlanerRoh", BM_PlanerRoh)
                ->Args({N, E})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark("BM_PlanerDatenbank", BM_PlanerDatenbank)
                ->Args({N, E})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    return test::runBenchmarks(argc, argv, {{"BM_PlanerDatenbank", "BM_PlanerRoh", {"BM_PlanerRohHand"}}}, Wachstum);
}
