// What the document conversion and the bulk state change cost over what the database takes:
// - a quote of 200 lines (100 material, 100 labour) made into an order by AuftragErzeugen:
//   reading the quote, drawing the key and the own number, writing head, lines and both links in
//   one transaction; against the raw side: the same head, 200 lines and link with the same
//   columns written through statements prepared once with the client library alone, in one
//   transaction of the same kind, after reading the quote's head and lines as any conversion must
//   (the columns the copy needs, statements written by hand and prepared once, each row fetched
//   into the client library's buffer); the writes alone are timed too, for the share of the reads;
// - the state of 500 and of 5,000 orders changed by ZustandWechseln, against one UPDATE over the
//   keys written by hand (an IN list, one statement per 1,500 keys, the engine's limit of a list),
//   prepared once through the client library, in one transaction of the same kind, and one UPDATE
//   by key run for every key (the program's form, which this engine runs faster); how both grow
//   from 500 to 5,000 orders (growth at most 12).
// The database writes without waiting for the disk at each commit: on a shared machine the disk's
// waits vary tenfold from run to run and would decide the ratio instead of the program. On a
// loaded machine, --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true lets the
// runs of both sides take turns and prints the ratio of their medians, which a burst of load on
// other cores then disturbs on both sides alike.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "bench/Schluesselbereich.h"
#include "core/EinstellungsZugriff.h"
#include "database/business/Belegnummern.h"
#include "database/business/Belegumwandlung.h"
#include "database/business/Zustandswechsel.h"
#include "database/queries/UmwandlungAbfragen.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr int kZeilen = 100; // of each kind
constexpr int kKlein = 500;
constexpr int kGross = 5000;

EinstellungenImSpeicher& Einstellungen()
{
    static EinstellungenImSpeicher e;
    return e;
}

// Quote 1 with its lines, and orders 1 to kGross in one state.
test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (db)
        return *db;
    db = &bench::SchemaDatenbank(u"umwandlung.fdb"_s);
    bench::OhneErzwungenesSchreiben(*db);
    EinstellungsZugriff::InstanzSetzen(&Einstellungen());
    Einstellungen().Schreiben(BereichBasis, SchluesselAuftragsnrFormat,
                              u"Jahrl + Nr (1. im Jahr=1) + Herkunft + Herkunfts-Nr"_s);
    data::Connection& c = db->connection();
    data::Transaction T(c);
    c.execute(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Kunde_ID", "ANG_Kunde_Vorname", "ANG_Kunde_Name", "ANG_Kunde_Ort",
                  "ANG_BasisStundenlohnBrutto", "ANG_Arbeiten_UStProzent", "ANG_Bereich")
                  VALUES (1, 4711, 'Eva', 'Berg', 'Bonn', 60, 19, 'Werkstatt'))"_s);
    data::Statement m(c, uR"(INSERT INTO ANGEBOTMATERIAL ("ANGM_AuftragID", "ANGM_Zeile", "ANGM_Text1", "ANGM_Text2",
                             "ANGM_Menge", "ANGM_Einheit", "ANGM_Brutto_1Einheit", "ANGM_Brutto_Aufpreis",
                             "ANGM_AufpreisTyp", "ANGM_USt_Bezeichnung", "ANGM_USt_USt_ProzentZahl", "ANGM_ArtikelID")
                             VALUES (1, ?, ?, 'Ersatzteil', 2, 'Stück', 11.9, 2.38, 'Stück', 'voll', 19, ?))"_s);
    data::Statement a(c, uR"(INSERT INTO ANGEBOTARBEITEN ("ANGA_AuftragID", "ANGA_Zeile", "ANGA_Text", "ANGA_Sekunden",
                             "ANGA_Hebesatz", "ANGA_Festpreis", "ANGA_Ebene1", "ANGA_Ebene2", "ANGA_Ebene3")
                             VALUES (1, ?, ?, ?, 120, NULL, 'Bremsen', 'Scheibe', 'Belag'))"_s);
    for (int z = 1; z <= kZeilen; ++z) {
        m.setValue(0, z);
        m.setValue(1, u"Bremsbelag %1"_s.arg(z));
        m.setValue(2, 1000 + z);
        m.run();
        a.setValue(0, z);
        a.setValue(1, u"Belag wechseln %1"_s.arg(z));
        a.setValue(2, 60 * z);
        a.run();
    }
    data::Statement o(c, uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Typ") VALUES (?, 'A', 'Reparatur'))"_s);
    for (int id = 1; id <= kGross; ++id) {
        o.setValue(0, id);
        o.run();
    }
    T.commit();
    return *db;
}

void LinkLoesen(data::Connection& c)
{
    c.execute(uR"(UPDATE ANGEBOT SET "ANG_AuftragsID" = NULL WHERE "ANG_ID" = 1)"_s);
}

void BM_AngebotZuAuftrag(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    for (auto _ : state) {
        const TUmwandlungErgebnis r = AuftragErzeugen(1);
        state.PauseTiming();
        if (!r.Erzeugt())
            state.SkipWithError(r.Meldung.toStdString().c_str());
        LinkLoesen(c);
        state.ResumeTiming();
    }
}

// The same head, lines and link through the client library: the columns the conversion writes,
// the empty ones as Null, every statement prepared once, in a transaction of the program's kind.
void RohSchreiben(benchmark::State& state, bool MitLesen);
void BM_AngebotZuAuftragRoh(benchmark::State& state)
{
    try {
        RohSchreiben(state, false);
    } catch (const Firebird::FbException& e) {
        state.SkipWithError(data::toDbError(e, {}).message().toStdString().c_str());
    }
}

void BM_AngebotZuAuftragRohMitLesen(benchmark::State& state)
{
    try {
        RohSchreiben(state, true);
    } catch (const Firebird::FbException& e) {
        state.SkipWithError(data::toDbError(e, {}).message().toStdString().c_str());
    }
}

// The rows of the statement for the quote's key, each fetched into the statement's buffer.
int Lesen(bench::RawStatement& s, Firebird::ITransaction* tx)
{
    s.setInt(0, 1);
    s.open(tx);
    int n = 0;
    while (s.fetch())
        ++n;
    s.close();
    return n;
}

const unsigned char kSchreibTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                     isc_tpb_wait};

void RohSchreiben(benchmark::State& state, bool MitLesen)
{
    data::Connection& c = Datenbank().connection();
    Firebird::ITransaction* p = c.readTransaction();
    // What the copy needs of the quote: the head's customer, rates and both addresses (the
    // invoice address wins where it has a name), the lines' copied columns in line order.
    bench::RawStatement KopfLesen(c, p, R"(SELECT "ANG_Kunde_ID", "ANG_Arbeiten_UStProzent", "ANG_Arbeiten_UStBezeichnung",
        "ANG_BasisStundenlohnBrutto", "ANG_Bereich", "ANG_AuftragsID", "ANG_Kunde_RgAnrede", "ANG_Kunde_RgName1",
        "ANG_Kunde_RgName2", "ANG_Kunde_RgAdresse1", "ANG_Kunde_RgAdresse2", "ANG_Kunde_RgPLZ", "ANG_Kunde_RgOrt",
        "ANG_Kunde_RgLand", "ANG_Kunde_Anrede", "ANG_Kunde_Vorname", "ANG_Kunde_Name", "ANG_Kunde_Adresse1",
        "ANG_Kunde_Adresse2", "ANG_Kunde_PLZ", "ANG_Kunde_Ort", "ANG_Kunde_Land" FROM ANGEBOT WHERE "ANG_ID" = ?)");
    bench::RawStatement MaterialLesen(c, p, R"(SELECT "ANGM_Menge", "ANGM_Aufpreistext", "ANGM_USt_Bezeichnung",
        "ANGM_USt_USt_ProzentZahl", "ANGM_ArtikelID", "ANGM_Artikel_SerNr", "ANGM_Text1", "ANGM_Text2", "ANGM_Text3",
        "ANGM_Einheit", "ANGM_AufpreisTyp", "ANGM_Brutto_1Einheit", "ANGM_Brutto_Aufpreis" FROM ANGEBOTMATERIAL
        WHERE "ANGM_AuftragID" = ? ORDER BY "ANGM_Zeile")");
    bench::RawStatement ArbeitLesen(c, p, R"(SELECT "ANGA_Text", "ANGA_Sekunden", "ANGA_Festpreis", "ANGA_Hebesatz",
        "ANGA_Ebene1", "ANGA_Ebene2", "ANGA_Ebene3" FROM ANGEBOTARBEITEN WHERE "ANGA_AuftragID" = ? ORDER BY "ANGA_Zeile")");
    bench::RawStatement Kopf(c, p, R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Kunde_ID", "WSA_Kunde_Anrede",
        "WSA_Kunde_Vorname", "WSA_Kunde_Name", "WSA_Kunde_Adresse1", "WSA_Kunde_Adresse2", "WSA_Kunde_PLZ",
        "WSA_Kunde_Ort", "WSA_Kunde_Land", "WSA_Zustand", "WSA_Arbeiten_UStProzent", "WSA_Arbeiten_UStBezeichnung",
        "WSA_BasisStundenlohnBrutto", "WSA_created_DT", "WSA_created_User", "WSA_Bereich", "WSA_AngebotsID",
        "WSA_EigeneAuftragsNr") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    bench::RawStatement Link(c, p, R"(UPDATE ANGEBOT SET "ANG_AuftragsID" = ? WHERE "ANG_ID" = ?)");
    bench::RawStatement Material(c, p, R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Menge",
        "WSAM_Aufpreistext", "WSAM_USt_Bezeichnung", "WSAM_USt_USt_ProzentZahl", "WSAM_ArtikelID", "WSAM_Artikel_SerNr",
        "WSAM_Text1", "WSAM_Text2", "WSAM_Text3", "WSAM_Einheit", "WSAM_AufpreisTyp", "WSAM_Brutto_1Einheit",
        "WSAM_Brutto_Aufpreis") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    bench::RawStatement Arbeit(c, p, R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text",
        "WSAA_Sekunden", "WSAA_Festpreis", "WSAA_Hebesatz", "WSAA_Ebene1", "WSAA_Ebene2", "WSAA_Ebene3")
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))");
    for (unsigned i : {2u, 5u, 6u, 7u, 9u, 12u})
        Kopf.setNull(i);
    for (unsigned i : {3u, 7u, 10u})
        Material.setNull(i);
    Arbeit.setNull(4);
    // The next key above every stored order, read outside the timing: the conversion's key
    // sequence moves past keys written beside it, so runs of both sides may take turns
    // (--benchmark_enable_random_interleaving) without either taking the other's key.
    auto NaechsterSchluessel = [&c] { return c.selectValue(u"SELECT MAX(\"WSA_ID\") FROM AUFTRAG"_s).toInt() + 1; };
    int ID = NaechsterSchluessel();
    for (auto _ : state) {
        if (MitLesen && Lesen(KopfLesen, p) + Lesen(MaterialLesen, p) + Lesen(ArbeitLesen, p) != 1 + 2 * kZeilen)
            state.SkipWithError("Angebot nicht gelesen");
        bench::RawTransaction T(c, kSchreibTpb, sizeof kSchreibTpb);
        Kopf.setInt(0, ID);
        Kopf.setInt(1, 4711);
        Kopf.setVarchar(3, "Eva");
        Kopf.setVarchar(4, "Berg");
        Kopf.setVarchar(8, "Bonn");
        Kopf.setVarchar(10, "angelegt");
        Kopf.setDouble(11, 19);
        Kopf.setDouble(13, 60);
        Kopf.setDouble(14, 46152.4);
        Kopf.setVarchar(15, "werkstatt");
        Kopf.setVarchar(16, "Werkstatt");
        Kopf.setInt(17, 1);
        Kopf.setVarchar(18, "2026-1 / AN-1");
        Kopf.execute(T.get());
        Link.setInt(0, ID);
        Link.setInt(1, 1);
        Link.execute(T.get());
        for (int z = 1; z <= kZeilen; ++z) {
            Material.setInt(0, ID);
            Material.setInt(1, z);
            Material.setDouble(2, 2);
            Material.setVarchar(4, "voll");
            Material.setDouble(5, 19);
            Material.setInt(6, 1000 + z);
            Material.setVarchar(8, "Bremsbelag " + std::to_string(z));
            Material.setVarchar(9, "Ersatzteil");
            Material.setVarchar(11, "Stück");
            Material.setVarchar(12, "Stück");
            Material.setDouble(13, 11.9);
            Material.setDouble(14, 2.38);
            Material.execute(T.get());
        }
        for (int z = 1; z <= kZeilen; ++z) {
            Arbeit.setInt(0, ID);
            Arbeit.setInt(1, z);
            Arbeit.setVarchar(2, "Belag wechseln " + std::to_string(z));
            Arbeit.setInt(3, 60 * z);
            Arbeit.setInt(5, 120);
            Arbeit.setVarchar(6, "Bremsen");
            Arbeit.setVarchar(7, "Scheibe");
            Arbeit.setVarchar(8, "Belag");
            Arbeit.execute(T.get());
        }
        T.commit();
        state.PauseTiming();
        LinkLoesen(c);
        ID = NaechsterSchluessel();
        state.ResumeTiming();
    }
}

// Orders 1 to n change between two states, so that every iteration writes every row.
QList<qint64> Schluessel(int n)
{
    QList<qint64> IDs;
    for (int id = 1; id <= n; ++id)
        IDs << id;
    return IDs;
}

void BM_Zustandswechsel(benchmark::State& state)
{
    Datenbank();
    const auto n = static_cast<int>(state.range(0));
    const QList<qint64> IDs = Schluessel(n);
    bool b = false;
    for (auto _ : state) {
        b = !b;
        const TZustandswechselErgebnis r =
            ZustandWechseln(TZustandswechselZiel::Auftrag, IDs, b ? u"B"_s : u"A"_s, 0);
        if (r.Geaendert != n)
            state.SkipWithError("nicht alle geändert");
    }
}

// By key lists, or (JeSchluessel) one UPDATE by key prepared once and run for every key: the
// program's own form, which the engine runs faster than a list of 1,500 keys; the ratio takes the
// faster and names it.
void ZustandswechselRoh(benchmark::State& state, bool JeSchluessel)
{
    data::Connection& c = Datenbank().connection();
    const auto n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<bench::RawStatement>> Setzen;
    if (JeSchluessel)
        Setzen.push_back(std::make_unique<bench::RawStatement>(
            c, c.readTransaction(), R"(UPDATE AUFTRAG SET "WSA_Zustand" = ? WHERE "WSA_ID" = ?)"));
    else
        for (const std::string& Liste : bench::SchluesselListen(Schluessel(n)))
            Setzen.push_back(std::make_unique<bench::RawStatement>(
                c, c.readTransaction(), R"(UPDATE AUFTRAG SET "WSA_Zustand" = ? WHERE "WSA_ID" IN ()" + Liste + ")"));
    bool b = false;
    for (auto _ : state) {
        b = !b;
        bench::RawTransaction T(c, kSchreibTpb, sizeof kSchreibTpb);
        for (auto& s : Setzen) {
            s->setVarchar(0, b ? "B" : "A");
            if (!JeSchluessel) {
                s->execute(T.get());
                continue;
            }
            for (int id = 1; id <= n; ++id) {
                s->setInt(1, id);
                s->execute(T.get());
            }
        }
        T.commit();
    }
}

void BM_ZustandswechselRoh(benchmark::State& state)
{
    ZustandswechselRoh(state, false);
}

void BM_ZustandswechselRohJeSchluessel(benchmark::State& state)
{
    ZustandswechselRoh(state, true);
}

void Groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_AngebotZuAuftragRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AngebotZuAuftragRohMitLesen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AngebotZuAuftrag)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZustandswechselRoh)->Apply(Groessen);
BENCHMARK(BM_ZustandswechselRohJeSchluessel)->Apply(Groessen);
BENCHMARK(BM_Zustandswechsel)->Apply(Groessen);

void Wachstum()
{
    test::printGrowth("Wachstum " + std::to_string(kGross) + " / " + std::to_string(kKlein)
                          + " Aufträge (Wanduhr; höchstens 12,00):",
                      {"BM_Zustandswechsel", "BM_ZustandswechselRoh"}, kKlein, kGross);
}

} // namespace

int main(int argc, char** argv)
{
    return test::runBenchmarks(argc, argv,
                               {{"BM_AngebotZuAuftrag", "BM_AngebotZuAuftragRohMitLesen"},
                                {"BM_Zustandswechsel", "BM_ZustandswechselRoh", {"BM_ZustandswechselRohJeSchluessel"}}},
                               Wachstum);
}
