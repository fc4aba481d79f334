// What the price-list import costs over what the database takes: a file of 50,000 article lines
// (each a new article with its group, sale price and one supplier's purchase price) imported
// through the menu routine of the articles window, against the leanest raw program doing the same:
// the file read line by line and parsed, groups and suppliers found by name, and the rows written
// with inserts prepared once through the client library's own interface, in one transaction.
// Each side writes into a new database of its own, made before it is timed, in the same run.
// Prints the ratio of the rates (goal: the import at least 1/1.2 of the raw rate) and the growth of
// the process's peak memory for the same 10,000 articles in files of 10,000 and of 100,000 lines
// (the file is read line by line: the growth must not follow the file's length; it follows the
// number of articles, whose own numbers are kept).
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "masterdata/ArtikelImport.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "platform/ui/DialogService.h"
#include "bench/RawFirebird.h"
#include "bench/Speicherspitze.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QHash>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr int kGruppen = 50;
constexpr int kLieferanten = 20;

constexpr int kZeilen = 50000;

std::unique_ptr<test::TestDatabase> NeueDatenbank(const QString& Name)
{
    auto db = std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded, Name);
    SQLDatenbankSetzen(&db->connection());
    if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
        std::fprintf(stderr, "Schema konnte nicht angelegt werden\n");
    QStringList s{uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"_s};
    for (int l = 1; l <= kLieferanten; ++l) {
        s << uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (%1, 'Lieferant %1'))"_s.arg(l);
        s << uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (%1, 'Lieferant %1'))"_s.arg(l);
    }
    db->exec(s);
    return db;
}

// Zeilen lines for Artikel different articles (each own number again every Artikel lines).
QString Datei(const QString& Ordner, int Zeilen, int Artikel)
{
    const QString Pfad = Ordner + u"/preisliste-%1-%2.csv"_s.arg(Zeilen).arg(Artikel);
    QFile f(Pfad);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("Nr;Gruppe;Bez1;Hersteller;VK;EK;Lieferant;BestNr\r\n");
    for (int i = 1; i <= Zeilen; ++i)
        f.write(u"A-%1;Gruppe %2;Artikel %1 Größe M;Rädle KG;%3,90;%4.10;Lieferant %5;B-%1\r\n"_s
                    .arg((i - 1) % Artikel + 1)
                    .arg(i % kGruppen + 1)
                    .arg(i % 300 + 10)
                    .arg(i % 200 + 5)
                    .arg(i % kLieferanten + 1)
                    .toUtf8());
    return Pfad;
}

void Einstellen(const QString& Pfad)
{
    SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_Datei"_s, Pfad, Tdatentyp::s, false);
    SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_FeldTrennzeichen"_s, 1, Tdatentyp::i, false);
    const QList<std::pair<QString, QString>> Spalten = {
        {u"EigeneNr"_s, u"Nr"_s}, {u"ArtGruppe"_s, u"Gruppe"_s}, {u"Bez1"_s, u"Bez1"_s}, {u"Hersteller"_s, u"Hersteller"_s},
        {u"VKpro1"_s, u"VK"_s},   {u"LieferantenEK"_s, u"EK"_s}, {u"LieferantName"_s, u"Lieferant"_s},
        {u"BestellNummer"_s, u"BestNr"_s}};
    for (const auto& [k, v] : Spalten)
        SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImportFeld_"_s + k, v, Tdatentyp::s, false);
}

// The import through the menu routine; seconds.
double Importieren(const QString& Pfad)
{
    Einstellen(Pfad);
    ui::ScriptedDialogs Dialoge;
    Dialoge.answer(ui::DialogButton::Yes);
    QElapsedTimer t;
    t.start();
    ArtikelausTextdateiimportierenaktualisieren();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (Dialoge.asked().size() != 2 || !Dialoge.asked().last().text.startsWith(u"Artikelimport beendet"_s))
        std::fprintf(stderr, "Import nicht beendet: %s\n",
                     qPrintable(Dialoge.asked().isEmpty() ? QString() : Dialoge.asked().last().text));
    return s;
}

QTemporaryDir& Ordner()
{
    static QTemporaryDir* o = &test::keepUntilEnd(std::make_unique<QTemporaryDir>());
    return *o;
}

// A number of the file as the import reads it: "," or "." before the cents.
double Zahl(const QString& Text)
{
    QString t = Text.trimmed();
    t.replace(u',', u'.');
    return t.toDouble();
}

// The leanest raw program: the file read line by line and split at ";", each line's group and
// supplier found by name (a group made when it is new), the article with its sale and purchase
// rows written by inserts prepared once, all in one transaction. Gives the number of articles.
int RohImportieren(data::Connection& c, const QString& Pfad)
{
    const int Heute = DatumZuTagNummer(QDate::currentDate());
    QHash<QString, int> Lieferanten;
    {
        bench::RawStatement l(c, c.readTransaction(), R"(SELECT "LFT_Kontakt_ID", "LFT_Kurzname" FROM LIEFERANT)");
        const unsigned oId = l.outOffset(0), oName = l.outOffset(1);
        l.open(c.readTransaction());
        while (l.fetch()) {
            unsigned short n = 0;
            const char* name = l.varcharAt(oName, n);
            Lieferanten.insert(QString::fromUtf8(name, n).toLower(), l.intAt(oId));
        }
        l.close();
    }
    bench::RawTransaction tx(c);
    bench::RawStatement grp(c, tx.get(), R"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (?, ?))");
    bench::RawStatement art(c, tx.get(), R"(INSERT INTO ARTIKEL ("ART_ID", "ART_EigeneNr", "ART_Bezeichnung1", )"
                                         R"("ART_Hersteller", "ART_ArtikelgruppeID", "ART_LastChange_DT") VALUES (?, ?, ?, ?, ?, ?))");
    bench::RawStatement vk(c, tx.get(), R"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbMenge", )"
                                        R"("ARTVK_Preis", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_LastChange_DT") )"
                                        R"(VALUES (?, 1, 1, ?, ?, ?, ?))");
    bench::RawStatement ek(c, tx.get(), R"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbMenge", )"
                                        R"("ARTEK_Preis", "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", )"
                                        R"("ARTEK_LastChange_DT") VALUES (?, ?, 1, ?, ?, ?, ?, ?))");
    QFile f(Pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QTextStream in(&f);
    in.readLine(); // the header
    QHash<QString, int> Gruppen;
    QHash<QString, int> Nummern;
    int Artikel = 0;
    const double Jetzt = 46000.5;
    while (!in.atEnd()) {
        const QStringList z = in.readLine().split(u';');
        if (z.size() < 8 || Nummern.contains(z[0]))
            continue;
        int& g = Gruppen[z[1].trimmed().toLower()];
        if (g == 0) {
            g = int(Gruppen.size());
            grp.setInt(0, g);
            grp.setVarchar(1, z[1].trimmed().toStdString());
            grp.execute(tx.get());
        }
        const int id = ++Artikel;
        Nummern.insert(z[0], id);
        art.setInt(0, id);
        art.setVarchar(1, z[0].toStdString());
        art.setVarchar(2, z[2].toStdString());
        art.setVarchar(3, z[3].toStdString());
        art.setInt(4, g);
        art.setDouble(5, Jetzt);
        art.execute(tx.get());
        vk.setInt(0, id);
        vk.setDouble(1, Zahl(z[4]));
        vk.setVarchar(2, "Voll");
        vk.setInt(3, Heute);
        vk.setDouble(4, Jetzt);
        vk.execute(tx.get());
        ek.setInt(0, id);
        ek.setInt(1, 1);
        ek.setDouble(2, Zahl(z[5]));
        ek.setInt(3, Lieferanten.value(z[6].trimmed().toLower()));
        ek.setVarchar(4, z[7].toStdString());
        ek.setInt(5, Heute);
        ek.setDouble(6, Jetzt);
        ek.execute(tx.get());
    }
    tx.commit();
    return Artikel;
}

const QString& GrosseDatei()
{
    static const QString Pfad = Datei(Ordner().path(), kZeilen, kZeilen);
    return Pfad;
}

void BM_ImportRoh(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = NeueDatenbank(u"roh.fdb"_s);
        state.ResumeTiming();
        n = RohImportieren(db->connection(), GrosseDatei());
        state.PauseTiming();
        SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    if (n != kZeilen)
        state.SkipWithError("nicht alle Artikel geschrieben");
    state.SetItemsProcessed(state.iterations() * kZeilen);
}

void BM_Import(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto db = NeueDatenbank(u"import.fdb"_s);
        state.ResumeTiming();
        Importieren(GrosseDatei());
        state.PauseTiming();
        if (db->connection().selectValue(u"SELECT COUNT(*) FROM ARTIKEL"_s).toInt() != kZeilen)
            state.SkipWithError("nicht alle Artikel importiert");
        SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kZeilen);
}

// The growth of the peak memory while 10,000 articles are imported from a file of that many lines
// (Arg 1) and from one of ten times as many (Arg 10), each article again every 10,000 lines.
void BM_ImportSpeicher(benchmark::State& state)
{
    const int Artikel = 10000;
    const QString Pfad = Datei(Ordner().path(), Artikel * int(state.range(0)), Artikel);
    long Wachstum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = NeueDatenbank(u"speicher.fdb"_s);
        bench::SpitzeZuruecksetzen();
        const long Vorher = bench::SpitzeKb();
        state.ResumeTiming();
        Importieren(Pfad);
        state.PauseTiming();
        Wachstum = bench::SpitzeKb() - Vorher;
        SQLDatenbankSetzen(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.counters["Spitze_kB"] = double(Wachstum);
}

BENCHMARK(BM_ImportRoh)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ImportSpeicher)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void Ergebnisse()
{
    const double roh = test::wallSeconds("BM_ImportRoh");
    const double import = test::wallSeconds("BM_Import");
    if (roh > 0 && import > 0)
        std::printf("\nImport %d Zeilen: roh %.0f Zeilen/s, Import %.0f Zeilen/s; Rate Import / roh = %.2f "
                    "(Ziel mindestens %.2f, Zeit höchstens %.2f mal roh): %s\n",
                    kZeilen, kZeilen / roh, kZeilen / import, roh / import, 1 / test::kRatioGoal, test::kRatioGoal,
                    import / roh <= test::kRatioGoal ? "erfüllt" : "NICHT erfüllt");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FeldRecordsErzeugen();
    ProgFuncRecordsErzeugen();
    GlobConfRecordsErzeugen();
    ArtikelImportSicherung = [] { return QString(); };
    return test::runBenchmarks(argc, argv, {{"BM_Import", "BM_ImportRoh"}}, Ergebnisse);
}
