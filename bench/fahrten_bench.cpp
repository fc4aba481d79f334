// What the rental lists' VAT split and the refuelling log cost over what the database takes:
// - the VAT split of 1,000 and of 10,000 listed rental orders (three object lines each at 19 %, 7 %
//   and 19 %, logistics and surcharge at the transport rate) by MietauftraegeUStBetraegeErmitteln,
//   against one select of the orders' heads and one of their lines with their price lines' VAT
//   names, prepared once through the client library and summed per order and rate; how both grow
//   from 1,000 to 10,000 orders (goal: growth at most 12);
// - saving a refuelling at the end of a vehicle's log of 1,000 and of 100,000 fills: the new row
//   and SpritverbrauchBerechnen, which reads the full fills around it and the rows of the interval
//   and writes their consumption; against the same insert, the same searches by moment, the rows of
//   the interval and their updates through statements prepared once (goal: the save on the long log
//   at most 2 times the save on the short one).
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/EinstellungsZugriff.h"
#include "database/business/Fahrzeugtank.h"
#include "database/queries/FahrzeugAbfragen.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr int kAuftraegeKlein = 1000;
constexpr int kAuftraegeGross = 10000;
constexpr int kTankKlein = 1000;
constexpr int kTankGross = 100000;
constexpr int kStartTag = 46000;

EinstellungenImSpeicher& Einstellungen()
{
    static EinstellungenImSpeicher e;
    return e;
}

// Orders 1 to kAuftraegeGross with three lines each; vehicles "K" and "G" with kTankKlein and
// kTankGross fills, one a day, every fourth a full fill (the first, the fifth, ...), so that each
// log ends with three partial fills after its last full one.
test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (db)
        return *db;
    db = &bench::SchemaDatenbank(u"fahrten.fdb"_s);
    EinstellungsZugriff::InstanzSetzen(&Einstellungen());
    Einstellungen().Schreiben(BereichBasis, SchluesselMietUStTransport, u"voll"_s);
    data::Connection& c = db->connection();
    data::Transaction T(c);
    c.execute(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s);
    c.execute(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent") VALUES ('halb', 40000, 700))"_s);
    c.execute(uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Rad', 'voll'))"_s);
    c.execute(uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Boot', 'halb'))"_s);
    c.execute(uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (1, 'Rad', 'R', 1))"_s);
    c.execute(uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (2, 'Boot', 'B', 4))"_s);
    data::Statement k(c, uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Kunde_Name", "MIH_Bereich", "MIH_Zustand",
        "MIH_Start_Datum_Zahl", "MIH_Preis_Logistik", "MIH_Preis_Aufpreis") VALUES (?, 'Berg', 'Rhein', 'angelegt', ?, 40, 5))"_s);
    data::Statement z(c, uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text",
        "MIL_Anzahl", "MIL_Preis1Variabel", "MIL_Anzahl_nicht_verwendet") VALUES (?, ?, ?, ?, ?, ?, 0))"_s);
    for (int id = 1; id <= kAuftraegeGross; ++id) {
        k.setValue(0, id);
        k.setValue(1, kStartTag + id % 10);
        k.run();
        const struct {
            int Objekt;
            const char* Preislinie;
            int Anzahl;
            double Preis;
        } Zeilen[] = {{1, "Rad", 3, 25}, {2, "Boot", 1, 100}, {1, "Rad", 2, 20}};
        for (int n = 0; n < 3; ++n) {
            z.setValue(0, id);
            z.setValue(1, n + 1);
            z.setValue(2, Zeilen[n].Objekt);
            z.setValue(3, QString::fromLatin1(Zeilen[n].Preislinie));
            z.setValue(4, Zeilen[n].Anzahl);
            z.setValue(5, Zeilen[n].Preis);
            z.run();
        }
    }
    data::Statement t(c, uR"(INSERT INTO FAHRZEUGTANK ("FZGT_ID", "FZGT_Fahrzeug", "FZGT_Datum_Zahl", "FZGT_ZeitVolleStunde",
        "FZGT_ZeitPunkt", "FZGT_kmStandTotal", "FZGT_Liter", "FZGT_Vollgetankt") VALUES (?, ?, ?, 12, ?, ?, 30, ?))"_s);
    for (const auto& [Fahrzeug, n] : {std::pair{"K", kTankKlein}, std::pair{"G", kTankGross}}) {
        for (int i = 1; i <= n; ++i) {
            t.setValue(0, i);
            t.setValue(1, QString::fromLatin1(Fahrzeug));
            t.setValue(2, 30000 + i);
            t.setValue(3, 30000 + i + 0.5);
            t.setValue(4, 400 * i);
            t.setValue(5, i % 4 == 1);
            t.run();
        }
    }
    T.commit();
    return *db;
}

QList<qint64> Schluessel(int n)
{
    QList<qint64> IDs;
    for (int id = 1; id <= n; ++id)
        IDs << id;
    return IDs;
}

void BM_UStAufteilung(benchmark::State& state)
{
    Datenbank();
    const auto n = static_cast<int>(state.range(0));
    const QList<qint64> IDs = Schluessel(n);
    for (auto _ : state) {
        const QHash<qint64, TUStRecArr> r = MietauftraegeUStBetraegeErmitteln(IDs);
        if (r.size() != n || r.value(1).size() != 2)
            state.SkipWithError("Aufteilung unvollständig");
    }
}

void BM_UStAufteilungRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    const auto n = static_cast<int>(state.range(0));
    Firebird::ITransaction* p = c.readTransaction();
    bench::RawStatement Saetze(c, p, R"(SELECT "UST_Bezeichnung", "UST_Prozent" FROM UMSATZSTEUER)");
    bench::RawStatement Koepfe(c, p, R"(SELECT "MIH_ID", "MIH_Zustand", "MIH_Preis_Logistik", "MIH_Preis_Aufpreis"
        FROM MIETHEAD WHERE "MIH_ID" BETWEEN 1 AND ?)");
    bench::RawStatement Zeilen(c, p, R"(SELECT "MIL_Head_ID", "MIL_Anzahl", "MIL_Anzahl_nicht_verwendet",
        "MIL_Preis1Variabel", "MPL_UStBezeichnung" FROM MIETLINE LEFT JOIN MIETPREISLINIEN
        ON "MPL_Text" = "MIL_Preislinie_Text" WHERE "MIL_Head_ID" BETWEEN 1 AND ? ORDER BY "MIL_Head_ID", "MIL_Zeile")");
    for (auto _ : state) {
        bench::RawTransaction T(c);
        std::map<std::string, double> Satz;
        Saetze.open(T.get());
        while (Saetze.fetch()) {
            unsigned short l = 0;
            const char* s = Saetze.varcharAt(Saetze.outOffset(0), l);
            Satz[std::string(s, l)] = Saetze.intAt(Saetze.outOffset(1)) / 100.0;
        }
        Saetze.close();
        std::unordered_map<int, std::vector<std::pair<double, double>>> Liste;
        auto Hinzu = [](std::vector<std::pair<double, double>>& l, double s, double b) {
            for (auto& e : l)
                if (e.first == s) {
                    e.second += b;
                    return;
                }
            l.emplace_back(s, b);
        };
        Zeilen.setInt(0, n);
        Zeilen.open(T.get());
        while (Zeilen.fetch()) {
            unsigned short l = 0;
            const char* s = Zeilen.varcharAt(Zeilen.outOffset(4), l);
            Hinzu(Liste[Zeilen.intAt(Zeilen.outOffset(0))], Satz[std::string(s, l)],
                  Zeilen.intAt(Zeilen.outOffset(1)) * Zeilen.doubleAt(Zeilen.outOffset(3)));
        }
        Zeilen.close();
        Koepfe.setInt(0, n);
        Koepfe.open(T.get());
        while (Koepfe.fetch()) {
            auto& l = Liste[Koepfe.intAt(Koepfe.outOffset(0))];
            Hinzu(l, Satz["voll"], Koepfe.doubleAt(Koepfe.outOffset(2)));
            Hinzu(l, Satz["voll"], Koepfe.doubleAt(Koepfe.outOffset(3)));
        }
        Koepfe.close();
        T.commit();
        if (static_cast<int>(Liste.size()) != n)
            state.SkipWithError("Aufteilung unvollständig");
    }
}

// The vehicle of a log's size, and the moment after its last fill.
QString Fahrzeug(int n)
{
    return n == kTankKlein ? u"K"_s : u"G"_s;
}

// A full fill after the last one, saved and recomputed; the row is removed again unmeasured.
void BM_TankungSpeichern(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    const auto n = static_cast<int>(state.range(0));
    const QString F = Fahrzeug(n);
    const double t = 30000 + n + 1.5;
    data::Statement Neu(c, uR"(INSERT INTO FAHRZEUGTANK ("FZGT_ID", "FZGT_Fahrzeug", "FZGT_Datum_Zahl",
        "FZGT_ZeitVolleStunde", "FZGT_ZeitPunkt", "FZGT_kmStandTotal", "FZGT_Liter", "FZGT_Vollgetankt")
        VALUES (?, ?, ?, 12, ?, ?, 30, TRUE))"_s);
    for (auto _ : state) {
        Neu.setValue(0, n + 1);
        Neu.setValue(1, F);
        Neu.setValue(2, 30000 + n + 1);
        Neu.setValue(3, t);
        Neu.setValue(4, 400 * (n + 1));
        Neu.execute();
        const QList<TVerbrauch> v = SpritverbrauchBerechnen(F, 0, t);
        state.PauseTiming();
        if (v.size() != 5) {
            state.SkipWithError("Intervall nicht berechnet");
            break;
        }
        c.execute(uR"(DELETE FROM FAHRZEUGTANK WHERE "FZGT_ID" = %1 AND "FZGT_Fahrzeug" = '%2')"_s.arg(n + 1).arg(F));
        state.ResumeTiming();
    }
}

void BM_TankungSpeichernRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    const auto n = static_cast<int>(state.range(0));
    const std::string F = Fahrzeug(n).toStdString();
    const double t = 30000 + n + 1.5;
    const double Toleranz = 5.0 / 1440;
    Firebird::ITransaction* p = c.readTransaction();
    bench::RawStatement Neu(c, p, R"(INSERT INTO FAHRZEUGTANK ("FZGT_ID", "FZGT_Fahrzeug", "FZGT_Datum_Zahl",
        "FZGT_ZeitVolleStunde", "FZGT_ZeitPunkt", "FZGT_kmStandTotal", "FZGT_Liter", "FZGT_Vollgetankt")
        VALUES (?, ?, ?, 12, ?, ?, 30, TRUE))");
    bench::RawStatement Vor(c, p, R"(SELECT FIRST 1 "FZGT_ZeitPunkt", "FZGT_kmStandTotal" FROM FAHRZEUGTANK
        WHERE "FZGT_Fahrzeug" = ? AND "FZGT_Vollgetankt" = TRUE AND "FZGT_kmStandTotal" > 0 AND "FZGT_ZeitPunkt" < ?
        ORDER BY "FZGT_ZeitPunkt" DESC)");
    bench::RawStatement Nach(c, p, R"(SELECT FIRST 1 "FZGT_ZeitPunkt" FROM FAHRZEUGTANK
        WHERE "FZGT_Fahrzeug" = ? AND "FZGT_Vollgetankt" = TRUE AND "FZGT_kmStandTotal" > 0 AND "FZGT_ZeitPunkt" > ?
        ORDER BY "FZGT_ZeitPunkt" ASC)");
    bench::RawStatement Zeilen(c, p, R"(SELECT "FZGT_ID", "FZGT_ZeitPunkt", "FZGT_Liter" FROM FAHRZEUGTANK
        WHERE "FZGT_Fahrzeug" = ? AND "FZGT_ZeitPunkt" >= ? AND "FZGT_ZeitPunkt" <= ? ORDER BY "FZGT_ZeitPunkt")");
    bench::RawStatement Setzen(c, p, R"(UPDATE FAHRZEUGTANK SET "FZGT_Spritverbrauch" = ?
        WHERE "FZGT_ID" = ? AND "FZGT_Fahrzeug" = ?)");
    bench::RawStatement Weg(c, p, R"(DELETE FROM FAHRZEUGTANK WHERE "FZGT_ID" = ? AND "FZGT_Fahrzeug" = ?)");
    // The full fill before a moment: its moment and reading.
    auto Volltankung = [&](Firebird::ITransaction* T, double Moment, double& Zeitpunkt, int& km) {
        Vor.setVarchar(0, F);
        Vor.setDouble(1, Moment - Toleranz);
        Vor.open(T);
        const bool Gefunden = Vor.fetch();
        Zeitpunkt = Gefunden ? Vor.doubleAt(Vor.outOffset(0)) : 0;
        km = Gefunden ? Vor.intAt(Vor.outOffset(1)) : 0;
        Vor.close();
    };
    for (auto _ : state) {
        {
            bench::RawTransaction T(c);
            Neu.setInt(0, n + 1);
            Neu.setVarchar(1, F);
            Neu.setInt(2, 30000 + n + 1);
            Neu.setDouble(3, t);
            Neu.setInt(4, 400 * (n + 1));
            Neu.execute(T.get());
            T.commit();
        }
        bench::RawTransaction T(c);
        // The new fill closes the interval of the last full fill; that fill's own interval is
        // computed again as well, as every row of the range is.
        double Von = 0, Davor = 0;
        int kmVon = 0, kmDavor = 0;
        Volltankung(T.get(), t, Von, kmVon);
        Nach.setVarchar(0, F);
        Nach.setDouble(1, t + Toleranz);
        Nach.open(T.get());
        Nach.fetch();
        Nach.close();
        Volltankung(T.get(), Von, Davor, kmDavor);
        std::vector<int> Alt, Jung;
        double LiterAlt = 0, LiterJung = 0;
        Zeilen.setVarchar(0, F);
        Zeilen.setDouble(1, Davor - Toleranz);
        Zeilen.setDouble(2, t + Toleranz);
        Zeilen.open(T.get());
        while (Zeilen.fetch()) {
            const double z = Zeilen.doubleAt(Zeilen.outOffset(1));
            const double l = Zeilen.doubleAt(Zeilen.outOffset(2));
            if (z > Davor + Toleranz && z <= Von + Toleranz) {
                LiterAlt += l;
                if (z >= Von - Toleranz)
                    Alt.push_back(Zeilen.intAt(Zeilen.outOffset(0)));
            } else if (z > Von + Toleranz) {
                LiterJung += l;
                Jung.push_back(Zeilen.intAt(Zeilen.outOffset(0)));
            }
        }
        Zeilen.close();
        auto Eintragen = [&](const std::vector<int>& IDs, double Verbrauch) {
            for (int id : IDs) {
                Setzen.setDouble(0, Verbrauch);
                Setzen.setInt(1, id);
                Setzen.setVarchar(2, F);
                Setzen.execute(T.get());
            }
        };
        Eintragen(Alt, LiterAlt / (kmVon - kmDavor) * 100);
        Eintragen(Jung, LiterJung / (400 * (n + 1) - kmVon) * 100);
        T.commit();
        state.PauseTiming();
        if (Alt.size() + Jung.size() != 5) {
            state.SkipWithError("Intervall nicht berechnet");
            break;
        }
        bench::RawTransaction W(c);
        Weg.setInt(0, n + 1);
        Weg.setVarchar(1, F);
        Weg.execute(W.get());
        W.commit();
        state.ResumeTiming();
    }
}

// Several runs of the long list too, so that one slow run does not decide its growth.
void Auftraege(benchmark::internal::Benchmark* b)
{
    b->Arg(kAuftraegeKlein)->Arg(kAuftraegeGross)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
}
void Tankungen(benchmark::internal::Benchmark* b)
{
    b->Arg(kTankKlein)->Arg(kTankGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_UStAufteilungRoh)->Apply(Auftraege);
BENCHMARK(BM_UStAufteilung)->Apply(Auftraege);
BENCHMARK(BM_TankungSpeichernRoh)->Apply(Tankungen);
BENCHMARK(BM_TankungSpeichern)->Apply(Tankungen);

void Wachstum()
{
    test::printGrowth("Wachstum " + std::to_string(kAuftraegeGross) + " / " + std::to_string(kAuftraegeKlein)
                          + " Mietaufträge (Wanduhr; Ziel höchstens 12,00):",
                      {"BM_UStAufteilung", "BM_UStAufteilungRoh"}, kAuftraegeKlein, kAuftraegeGross);
    test::printGrowth("Wachstum " + std::to_string(kTankGross) + " / " + std::to_string(kTankKlein)
                          + " Tankungen im Fahrtenbuch (Wanduhr; Ziel höchstens 2,00):",
                      {"BM_TankungSpeichern", "BM_TankungSpeichernRoh"}, kTankKlein, kTankGross);
}

} // namespace

int main(int argc, char** argv)
{
    return test::runBenchmarks(argc, argv,
                               {{"BM_UStAufteilung", "BM_UStAufteilungRoh"},
                                {"BM_TankungSpeichern", "BM_TankungSpeichernRoh"}},
                               Wachstum);
}
