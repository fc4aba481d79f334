// What the rental order window's sums over its listed orders cost, for 1,000 and 10,000 orders of
// three lines:
// - the packing list (heads and lines read in blocks of keys, summed by object and sorted) against
//   the leanest raw equivalent: one statement over the heads and one over the lines with their
//   objects, prepared once and run through the client library, summed into the same rows;
// - the VAT of the list (every order's split added by rate).
// Printed: the ratio to the raw side and the growth from 1,000 to 10,000 orders (goal: at most 12,
// no quadratic step).
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/EinstellungsZugriff.h"
#include "database/business/Packliste.h"
#include "database/queries/Mietlistenreports.h"
#include "database/queries/Mietreports.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>

#include <map>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// The start days of the filled orders run from this day number to 59 days after it, and the target
// day is one later. Both VAT rates start at 40000, so every order lies after their first day.
const int Heute = 46083;
// The growth printout at the end of main names 1000 and 10000 again, so a changed size has to be
// changed there too.
const int Listen[] = {1000, 10000};

// Returns the statements that fill an empty database with N orders. The rates come before the
// price lines that refer to them by name, and the objects before the order lines that use their
// IDs.
QStringList Fuellen(int N)
{
    QStringList s{uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                      VALUES ('voll', 40000, 1900, TRUE))"_s,
                  uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                      VALUES ('halb', 40000, 700, FALSE))"_s,
                  uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Boot', 'halb'))"_s,
                  uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Rad', 'voll'))"_s};
    // The number in the name is padded to two digits, such as 'Objekt 07', so that sorting by text
    // gives the same order as sorting by ID.
    for (int o = 1; o <= 40; ++o)
        s << uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Platzverbrauch") VALUES (%1, 'Objekt %2', 1))"_s
                 .arg(o)
                 .arg(o, 2, 10, QChar(u'0'));
    // One block run by the server creates all N heads and 3N lines, which spares a round trip per
    // row. The values repeat by MOD: order 7 gets 'See3', 'F7', 'Bus1', no trailer, and objects
    // 11, 12 and 13 in quantities 1, 2 and 3. Driver, vehicles and area form only 36 combinations,
    // so more orders do not bring more distinct ones.
    s << uR"(EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE z INTEGER; BEGIN
        WHILE (i <= %1) DO BEGIN
          INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl",
              "MIH_Fahrer", "MIH_Fahrzeug_Zug", "MIH_Fahrzeug_Trailer", "MIH_Preis_Objekte", "MIH_Preis_Logistik")
            VALUES (:i, 'See' || MOD(:i, 4), 'bestätigt', %2 + MOD(:i, 60), %2 + MOD(:i, 60) + 1, 'F' || MOD(:i, 9),
              'Bus' || MOD(:i, 3), IIF(MOD(:i, 2) = 0, 'Hänger', NULL), 100, 30);
          z = 1;
          WHILE (z <= 3) DO BEGIN
            INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Anzahl_nicht_verwendet",
                "MIL_Preislinie_Text", "MIL_Preis1Variabel")
              VALUES (:i, :z, 1 + MOD(:i * 7 + :z, 40), :z, 0, IIF(:z = 2, 'Rad', 'Boot'), 10 * :z);
            z = z + 1;
          END
          i = i + 1;
        END
      END)"_s.arg(N).arg(Heute);
    return s;
}

test::TestDatabase& Datenbank(int N)
{
    return bench::DatenbankDerGroesse(QStringLiteral("mietlisten"), N, Fuellen);
}

// These are the IDs 1 to N that Fuellen gives the heads. The raw side covers the same orders with
// its BETWEEN range.
QList<qint64> Gelistet(int N)
{
    QList<qint64> l;
    for (int i = 1; i <= N; ++i)
        l << i;
    return l;
}

void BM_Packliste(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    // Called for its effect alone: the report below is handed no connection.
    Datenbank(N);
    const QList<qint64> IDs = Gelistet(N);
    qsizetype Zeilen = 0;
    for (auto _ : state) {
        // A new report in each iteration keeps sums of the previous one out of the measurement.
        TPacklistenReport p;
        p.Vorbereiten(IDs, false);
        Zeilen = p.Zeilen().size();
    }
    state.counters["Zeilen"] = static_cast<double>(Zeilen);
}

void BM_PacklisteRoh(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    test::TestDatabase& db = Datenbank(N);
    data::Connection& c = db.connection();
    Firebird::ITransaction* tx = c.readTransaction();
    // Both statements are prepared ahead of the timed loop, so only binding, running, fetching and
    // summing are measured.
    bench::RawStatement Koepfe(c, tx,
                               R"(SELECT "MIH_Fahrer", "MIH_Fahrzeug_Zug", "MIH_Fahrzeug_Trailer", "MIH_Bereich" FROM MIETHEAD
                                  WHERE "MIH_ID" BETWEEN ? AND ?)");
    // The left join keeps a line whose object is missing.
    bench::RawStatement Zeilen(c, tx,
                               R"(SELECT o."MIO_Bezeichnung", l."MIL_Anzahl" FROM MIETLINE l
                                  LEFT JOIN MIETOBJEKT o ON o."MIO_ID" = l."MIL_Objekt_ID"
                                  WHERE l."MIL_Head_ID" BETWEEN ? AND ?)");
    qsizetype Anzahl = 0;
    for (auto _ : state) {
        TPacklistenSammler s;
        Koepfe.setInt(0, 1);
        Koepfe.setInt(1, N);
        for (Koepfe.open(c.readTransaction()); Koepfe.fetch();)
            s.AuftragHinzufuegen(bench::rawText(Koepfe, 0), bench::rawText(Koepfe, 1), bench::rawText(Koepfe, 2),
                                 bench::rawText(Koepfe, 3));
        // The cursor has to be closed before the next iteration can open the same prepared
        // statement again.
        Koepfe.close();
        Zeilen.setInt(0, 1);
        Zeilen.setInt(1, N);
        for (Zeilen.open(c.readTransaction()); Zeilen.fetch();)
            s.ZeileHinzufuegen(bench::rawText(Zeilen, 0), bench::rawInt(Zeilen, 1));
        Zeilen.close();
        Anzahl = s.Zeilen().size();
    }
    // Carries the same counter name as in BM_Packliste, so differing row counts of the two sides
    // show up in the output.
    state.counters["Zeilen"] = static_cast<double>(Anzahl);
}

void BM_ListenUSt(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    Datenbank(N);
    const QList<qint64> IDs = Gelistet(N);
    double Umsatz = 0;
    for (auto _ : state) {
        const TListenUSt u = Umsatzsteuer_Mietauftragsliste_Berechnen(IDs);
        Umsatz = u.Umsatz;
    }
    state.counters["Umsatz"] = Umsatz;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The value has to be the name of a rate that Fuellen inserts.
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_MIA_UStsatzTransportUndAufpreis"_s, u"voll"_s);
    const auto Gewaehlt = test::benchmarkChosen(argc, argv);
    for (int N : Listen) {
        // Appended, not summed: GCC 12 at -O3 warns of an overflow in the sum of a literal and a string.
        std::string Groesse = "/";
        Groesse += std::to_string(N);
        // Fills the database before the run starts, and only for a size that a chosen benchmark
        // uses.
        if (Gewaehlt("BM_Packliste" + Groesse) || Gewaehlt("BM_PacklisteRoh" + Groesse)
            || Gewaehlt("BM_ListenUSt" + Groesse))
            Datenbank(N);
        using Fn = void (*)(benchmark::State&);
        const std::pair<const char*, Fn> Laeufe[] = {
            {"BM_PacklisteRoh", BM_PacklisteRoh}, {"BM_Packliste", BM_Packliste}, {"BM_ListenUSt", BM_ListenUSt}};
        // Wall-clock time is used because CPU time of this process would leave out waiting for the
        // database.
        for (const auto& [Name, f] : Laeufe)
            benchmark::RegisterBenchmark(Name, f)->Arg(N)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    // The pair sets the report against its raw counterpart. For the growth, ten times the orders
    // means a factor of about 10 if the cost is linear and about 100 if it is quadratic, so the
    // goal of 12 leaves little room above linear.
    return test::runBenchmarks(argc, argv, {{"BM_Packliste", "BM_PacklisteRoh"}}, [] {
        test::printGrowth("Wachstum von 1.000 auf 10.000 gelistete Aufträge (Ziel höchstens 12):",
                          {"BM_Packliste", "BM_PacklisteRoh", "BM_ListenUSt"}, 1000, 10000);
    });
}
