// What the import of old-generation workshop orders costs over what the database takes: files of
// 1,000 and 10,000 orders (each with two labour and two material lines) imported through the
// import routine into an empty database and into one that already holds 100,000 orders and
// 100,000 cases, against the leanest raw program writing the same rows with inserts prepared
// once through the client library's own interface. The import commits each order with its lines
// on its own (whole or not at all; a failed order is listed and the run goes on, a cancel keeps
// what was committed), so its raw equivalent commits the same rows in the same kind of
// transaction once per order; that ratio carries the goal. One transaction for everything is the
// engine's floor, printed beside it for information: the import must not take that shape. Each
// side writes into a new database of its own, made before it is timed, without forced writes (the
// disk's wait for each commit would hide what is measured here).
// Each of these runs three times; the median counts, and the growth between the fastest runs of
// either size is printed beside it. A run of 1,000 orders lasts a quarter of a second, and on a
// shared machine one such run alone took anywhere from 220 to 450 ms of processor time: a single
// fast one made the growth look like 17 where the work grew less than 11 times (instructions
// counted: 1.20 and 12.8 billion).
// Prints the ratio of the rates (goal: the import at least 1/1.2 of the raw rate), the growth of the
// import's time from 1,000 to 10,000 orders in either database (goal: at most 12 times) beside
// the growth of the raw per-order writing in the same run (what the engine's own work grows by:
// its indexes deepen as the tables fill) and the growth of the
// process's peak memory during each import and while the parser alone reads files of 1,000 to
// 100,000 orders (the parser's must not follow the file's length; the import's also holds the
// engine's page cache, which grows with a new database).
#include "core/Datenfelder.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/business/AuftraegeAltImportSchreiben.h"
#include "database/schema/DBupdate.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "bench/RawFirebird.h"
#include "bench/Speicherspitze.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <memory>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr double kTag = 45000.0; // 15.03.2023, the day of every order of the files
constexpr int kVorhanden = 100000;
constexpr int kWiederholungen = 3;

QTemporaryDir& Ordner()
{
    static QTemporaryDir* o = &test::keepUntilEnd(std::make_unique<QTemporaryDir>());
    return *o;
}

// The fastest run of each benchmark with its arguments ("BM_Import/1000/0"), in seconds: what
// else the machine does only ever adds to a run, so the fastest of the repetitions comes closest
// to the work itself.
std::map<std::string, double>& Schnellste()
{
    static std::map<std::string, double> m;
    return m;
}

void Merken(const char* Lauf, const benchmark::State& state, std::chrono::steady_clock::time_point Start)
{
    const double Sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    const std::string k = std::string(Lauf) + "/" + std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
    const auto [it, neu] = Schnellste().try_emplace(k, Sekunden);
    if (!neu)
        it->second = std::min(it->second, Sekunden);
}

// The values of order i, as the file holds them and as the raw side writes them.
struct TZeile {
    std::string Nr, Name, Festnetz;
};

TZeile Zeile(int i)
{
    return {"A-" + std::to_string(i), "Meier " + std::to_string(i), "0711 " + std::to_string(i)};
}

const char* const kArbeiten = "Bremsen///[-30-]Bremse vorne einstellen///[-15-]Licht prüfen///";
const char* const kMaterial = "[-!Kette!-][-:1:-][-;19.90;-]///[-!Schlauch!-][-:2:-][-;4.50;-]///";

// A file of n orders in Windows-1252.
QString Datei(int n)
{
    const QString Pfad = Ordner().path() + u"/KQwerkstatt-%1"_s.arg(n);
    if (QFile::exists(Pfad))
        return Pfad;
    QFile f(Pfad);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    for (int i = 1; i <= n; ++i) {
        const TZeile z = Zeile(i);
        const QStringList Zeilen{QString::fromStdString(z.Nr), u"Uwe"_s, {}, {}, {}, u"Trekking"_s, u"Velo"_s,
                                 u"blau"_s, u"nicht fertig"_s, QString::fromUtf8(kArbeiten), u"normal"_s, {},
                                 u"Herr "_s + QString::fromStdString(z.Name), QString::fromStdString(z.Festnetz),
                                 QString::fromUtf8(kMaterial), u"Bremsen quietschen"_s, u"15.03.23 Uwe"_s, {}, {}, {},
                                 {}, {}, {}};
        f.write(Zeilen.join(u"\r\n"_s).toLatin1() + "\r\n");
    }
    return Pfad;
}

// The schema with its indexes and the standard VAT rate; with Voll also 100,000 orders and
// 100,000 cases of other numbers and days, written raw in one transaction.
std::unique_ptr<test::TestDatabase> NeueDatenbank(const QString& Name, bool Voll)
{
    auto db = std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded, Name);
    // Without forced writes: a commit per order would otherwise wait for the disk on both sides
    // alike, and the ratio would show the disk of a shared machine instead of the program.
    db->connection().close();
    if (QProcess::execute(u"gfix"_s, {u"-write"_s, u"async"_s, db->filePath(), u"-user"_s, u"SYSDBA"_s}) != 0)
        std::fprintf(stderr, "gfix -write async fehlgeschlagen\n");
    db->connection().open();
    SQLDatenbankSetzen(&db->connection());
    if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
        std::fprintf(stderr, "Schema konnte nicht angelegt werden\n");
    db->exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"_s);
    if (Voll) {
        try {
            data::Transaction Tx(db->connection());
            data::Statement a(db->connection(), uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_EigeneAuftragsNr", "WSA_created_DT", )"
                                                uR"("WSA_Kunde_Name") VALUES (?, ?, ?, ?))"_s);
            data::Statement t(db->connection(), uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_ArtText_Eigen1", "TG_created_DT", )"
                                                uR"("TG_Kunde_Name") VALUES (?, ?, ?, ?))"_s);
            for (int i = 1; i <= kVorhanden; ++i)
                for (data::Statement* s : {&a, &t}) {
                    s->setInt(0, i);
                    s->setString(1, u"ALT-%1"_s.arg(i));
                    s->setDouble(2, 40000.0 + i % 3000);
                    s->setString(3, u"Kunde %1"_s.arg(i));
                    s->run();
                }
            Tx.commit();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Füllen fehlgeschlagen: %s\n", e.what());
        }
    }
    return db;
}

// The kind of transaction the program writes in: read committed, waiting for a locked row.
const unsigned char kSchreibTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                     isc_tpb_wait};

// The same rows as the import writes for n orders: head, two labour lines, two material lines;
// with ProAuftrag a transaction per order, else one for all.
void RohSchreiben(data::Connection& c, int n, bool ProAuftrag)
{
    const auto Neu = [&c] { return std::make_unique<bench::RawTransaction>(c, kSchreibTpb, unsigned(sizeof kSchreibTpb)); };
    auto Tx = Neu();
    bench::RawStatement k(c, Tx->get(),
                          R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_EigeneAuftragsNr", "WSA_MitarbeiterZustaendig", )"
                          R"("WSA_Objekt_Bauart1", "WSA_Objekt_Marke", "WSA_Objekt_Farbe", "WSA_Zustand", "WSA_Prio", )"
                          R"("WSA_Kunde_Anrede", "WSA_Kunde_Name", "WSA_Kunde_Festnetz", "WSA_TextAnnahme", "WSA_created_DT", )"
                          R"("WSA_Annehmer", "WSA_Arbeiten_UStBezeichnung", "WSA_Arbeiten_UStProzent", "WSA_Bereich", )"
                          R"("WSA_BasisStundenlohnBrutto") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    bench::RawStatement w(c, Tx->get(),
                          R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Ebene1", "WSAA_Text", )"
                          R"("WSAA_Sekunden") VALUES (?, ?, ?, ?, ?))");
    bench::RawStatement m(c, Tx->get(),
                          R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1", "WSAM_Brutto_1Einheit", )"
                          R"("WSAM_Menge", "WSAM_USt_Bezeichnung", "WSAM_USt_USt_ProzentZahl") VALUES (?, ?, ?, ?, ?, ?, ?))");
    for (int i = 1; i <= n; ++i) {
        if (ProAuftrag && i > 1)
            Tx = Neu();
        const TZeile z = Zeile(i);
        // Keys beyond those of a filled database, as the import's sequence draws them.
        const int ID = kVorhanden + i;
        k.setInt(0, ID);
        k.setVarchar(1, z.Nr);
        k.setVarchar(2, "Uwe");
        k.setVarchar(3, "Trekking");
        k.setVarchar(4, "Velo");
        k.setVarchar(5, "blau");
        k.setVarchar(6, "angelegt");
        k.setVarchar(7, "normal");
        k.setVarchar(8, "Herr");
        k.setVarchar(9, z.Name);
        k.setVarchar(10, z.Festnetz);
        k.setVarchar(11, "Bremsen quietschen");
        k.setDouble(12, kTag);
        k.setVarchar(13, "Uwe");
        k.setVarchar(14, "Voll");
        k.setDouble(15, 19.0);
        k.setVarchar(16, "Kunden-Auftrag");
        k.setDouble(17, 59.5);
        k.execute(Tx->get());
        const std::pair<const char*, int> Arbeiten[] = {{"Bremse vorne einstellen", 1800}, {"Licht prüfen", 900}};
        int Nr = 0;
        for (const auto& [Text, Sekunden] : Arbeiten) {
            w.setInt(0, ID);
            w.setInt(1, ++Nr);
            w.setVarchar(2, "Bremsen");
            w.setVarchar(3, Text);
            w.setInt(4, Sekunden);
            w.execute(Tx->get());
        }
        const std::tuple<const char*, double, double> Material[] = {{"Kette", 19.9, 1.0}, {"Schlauch", 4.5, 2.0}};
        Nr = 0;
        for (const auto& [Text, Preis, Menge] : Material) {
            m.setInt(0, ID);
            m.setInt(1, ++Nr);
            m.setVarchar(2, Text);
            m.setDouble(3, Preis);
            m.setDouble(4, Menge);
            m.setVarchar(5, "Voll");
            m.setDouble(6, 19.0);
            m.execute(Tx->get());
        }
        if (ProAuftrag || i == n)
            Tx->commit();
    }
}

// Arguments: number of orders, database holding 100,000 orders and cases (1) or empty (0).
void Roh(benchmark::State& state, bool ProAuftrag)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = NeueDatenbank(u"roh.fdb"_s, state.range(1) != 0);
        state.ResumeTiming();
        const auto Start = std::chrono::steady_clock::now();
        RohSchreiben(db->connection(), n, ProAuftrag);
        Merken(ProAuftrag ? "BM_RohJeAuftrag" : "BM_RohEineTransaktion", state, Start);
        state.PauseTiming();
        if (db->connection().selectValue(u"SELECT COUNT(*) FROM AUFTRAGMATERIAL"_s).toInt() != 2 * n)
            state.SkipWithError("nicht alle Zeilen geschrieben");
        SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_RohJeAuftrag(benchmark::State& state)
{
    Roh(state, true);
}

void BM_RohEineTransaktion(benchmark::State& state)
{
    Roh(state, false);
}

void BM_Import(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString Pfad = Datei(n);
    long Wachstum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = NeueDatenbank(u"import.fdb"_s, state.range(1) != 0);
        QFile f(Pfad);
        f.open(QIODevice::ReadOnly);
        bench::SpitzeZuruecksetzen();
        const long Vorher = bench::SpitzeKb();
        state.ResumeTiming();
        const auto Start = std::chrono::steady_clock::now();
        const TAltImportErgebnis e = AuftraegeAltImportieren(f, TAuftragAltVorgaben{u"Voll"_s, 19.0, 59.5});
        Merken("BM_Import", state, Start);
        state.PauseTiming();
        Wachstum = bench::SpitzeKb() - Vorher;
        if (e.Importiert != n || db->connection().selectValue(u"SELECT COUNT(*) FROM AUFTRAGMATERIAL"_s).toInt() != 2 * n)
            state.SkipWithError("nicht alle Aufträge importiert");
        SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["Spitze_kB"] = double(Wachstum);
}

// The parser alone over files of 1,000, 10,000 and 100,000 orders: the growth of the peak memory
// must stay the same, whatever the file's length.
void BM_Lesen(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString Pfad = Datei(n);
    long Wachstum = 0;
    int Gelesen = 0;
    for (auto _ : state) {
        QFile f(Pfad);
        f.open(QIODevice::ReadOnly);
        bench::SpitzeZuruecksetzen();
        const long Vorher = bench::SpitzeKb();
        TAltdateiLeser l(f, AuftragAltZeilen);
        TAuftragAlt a;
        Gelesen = 0;
        while (NaechsterAuftragAlt(l, a))
            Gelesen += a.Fehler.isEmpty() ? 1 : 0;
        Wachstum = bench::SpitzeKb() - Vorher;
    }
    if (Gelesen != n)
        state.SkipWithError("nicht alle Aufträge gelesen");
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["Spitze_kB"] = double(Wachstum);
}

// Each import right after its two raw baselines of the same size, so that the three meet the
// machine in the same state.
const int Registriert = [] {
    for (const auto& [n, Voll] : {std::pair{1000, 0}, std::pair{10000, 0}, std::pair{1000, 1}, std::pair{10000, 1}}) {
        for (const auto& [Name, Lauf] : {std::pair{"BM_RohJeAuftrag", &BM_RohJeAuftrag},
                                         std::pair{"BM_RohEineTransaktion", &BM_RohEineTransaktion},
                                         std::pair{"BM_Import", &BM_Import}})
            benchmark::RegisterBenchmark(Name, Lauf)
                ->Args({n, Voll})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(kWiederholungen)
                ->UseRealTime();
    }
    for (int n : {1000, 10000, 100000})
        benchmark::RegisterBenchmark("BM_Lesen", BM_Lesen)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    return 0;
}();

void Ergebnisse()
{
    for (const auto& [Leer, Wo] : {std::pair{"0", "eine leere Datenbank"}, std::pair{"1", "eine Datenbank mit 100.000 Aufträgen und Vorfällen"}}) {
        const auto Wachstum = [Leer](const char* Lauf) {
            const double klein = test::wallSeconds(Lauf, std::string("1000/") + Leer);
            const double gross = test::wallSeconds(Lauf, std::string("10000/") + Leer);
            return klein > 0 && gross > 0 ? gross / klein : -1.0;
        };
        const auto SchnellstesWachstum = [Leer](const char* Lauf) {
            const auto klein = Schnellste().find(std::string(Lauf) + "/1000/" + Leer);
            const auto gross = Schnellste().find(std::string(Lauf) + "/10000/" + Leer);
            return klein != Schnellste().end() && gross != Schnellste().end() && klein->second > 0
                       ? gross->second / klein->second
                       : -1.0;
        };
        const double Import = Wachstum("BM_Import");
        const double Roh = Wachstum("BM_RohJeAuftrag");
        if (Import > 0) {
            std::printf("\nImport 10.000 / 1.000 Aufträge in %s: %.1f mal so lange (Ziel höchstens 12), "
                        "der schnellste Lauf je Größe %.1f mal",
                        Wo, Import, SchnellstesWachstum("BM_Import"));
            if (Roh > 0)
                std::printf("; roh je Auftrag %.1f mal, der schnellste Lauf %.1f mal", Roh,
                            SchnellstesWachstum("BM_RohJeAuftrag"));
            std::printf("\n");
        }
    }
    for (const char* a : {"1000/0", "10000/0", "1000/1", "10000/1"}) {
        const double import = test::wallSeconds("BM_Import", a);
        const double je = test::wallSeconds("BM_RohJeAuftrag", a);
        const double eine = test::wallSeconds("BM_RohEineTransaktion", a);
        if (import > 0 && je > 0 && eine > 0)
            std::printf("%s: Rate Import / roh je Auftrag = %.2f (Ziel mindestens %.2f): %s; "
                        "zum Vergleich Import / roh in einer Transaktion = %.2f\n",
                        a, je / import, 1 / test::kRatioGoal,
                        import / je <= test::kRatioGoal ? "erfüllt" : "NICHT erfüllt", eine / import);
    }
}

} // namespace

int main(int argc, char** argv)
{
    FeldRecordsErzeugen();
    ProgFuncRecordsErzeugen();
    GlobConfRecordsErzeugen();
    return test::runBenchmarks(argc, argv,
                               {{"BM_Import", "BM_RohJeAuftrag"}, {"BM_Import", "BM_RohEineTransaktion"}}, Ergebnisse);
}
