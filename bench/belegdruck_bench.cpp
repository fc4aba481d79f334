// What the printouts of orders and invoices cost, and how that grows with their size:
// - an order of 20 and of 200 lines (half labour, half material with a surcharge now and then)
//   prepared from the database through the order design and written to PDF;
// - the invoice list of 1,000 and of 10,000 invoices (bench/Rechnungsdaten.h) with every
//   invoice's amounts, written to PDF.
// The raw side of each: the same rows read through the client library alone with statements
// prepared once (the list's sums by one grouped statement), the same texts painted straight onto
// Qt's PDF writer at the same places, without layout, expressions or the report engine. Printed:
// the ratio to the raw side of the same run, and how each grows from the small to the large
// size (goal: at most 12 for ten times the size).
#include "bench/RawFirebird.h"
#include "bench/Rechnungsdaten.h"
#include "bench/Schemadatenbank.h"
#include "core/Datum.h"
#include "database/queries/Belegreports.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "platform/report/ReportRenderer.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

using namespace korv;

namespace {

constexpr int kListeKlein = 1000;
constexpr int kListeGross = 10000;

// One database for the run: order 20 with 20 lines, order 200 with 200, invoices 1 to 10,000.
test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("belegdruck.fdb"));
        GlobConfRecordsErzeugen();
        GlobaleConfigsLesen();
        for (int Zeilen : {20, 200}) {
            db->exec(QStringLiteral(
                         R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Typ", "WSA_Bereich", "WSA_Zustand", "WSA_created_DT", )"
                         R"("WSA_ErledigenBis_DT", "WSA_Kunde_Anrede", "WSA_Kunde_Vorname", "WSA_Kunde_Name", )"
                         R"("WSA_Kunde_Adresse1", "WSA_Kunde_PLZ", "WSA_Kunde_Ort", "WSA_BasisStundenlohnBrutto", )"
                         R"("WSA_Arbeiten_UStProzent") VALUES (%1, 'Reparatur', 'Werkstatt', 'angelegt', 45000.5, )"
                         "45003, 'Herr', 'Hans', 'Meier', 'Weg 1', '79098', 'Freiburg', 59.5, 19)")
                         .arg(Zeilen));
            db->exec(QStringLiteral(
                         "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %2) DO BEGIN "
                         R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") )"
                         "VALUES (%1, :I, 'Arbeit Nummer ' || :I || ' am Rad', 600 + :I); "
                         R"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_ArtikelID", "WSAM_Text1", )"
                         R"("WSAM_Text2", "WSAM_Menge", "WSAM_Einheit", "WSAM_Brutto_1Einheit", "WSAM_Brutto_Aufpreis", )"
                         R"("WSAM_AufpreisTyp", "WSAM_Aufpreistext", "WSAM_USt_USt_ProzentZahl") )"
                         "VALUES (%1, :I, 4000 + :I, 'Teil ' || :I, 'Aluminium', 2, 'Stück', 11.9 + :I, "
                         "IIF(MOD(:I, 5) = 0, 1.19, NULL), 'Gesamtmenge', 'Montage', 19); "
                         "I = I + 1; END END")
                         .arg(Zeilen)
                         .arg(Zeilen / 2));
        }
        db->exec(bench::RechnungenEinfuegenSQL(kListeGross));
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

QTemporaryDir& Ordner()
{
    static QTemporaryDir dir;
    return dir;
}

QString Geld(double v)
{
    return QString::number(v, 'f', 2).replace(u'.', u',');
}

// The raw painter: rows of texts at column positions (mm), 4.5 mm a row, a new page when the
// page is full, the page number at the foot.
class RohSeiten {
public:
    explicit RohSeiten(const QString& Datei) : writer_(Datei)
    {
        writer_.setResolution(600);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        p_.begin(&writer_);
        font_.setPointSizeF(8);
        p_.setFont(font_);
    }
    void Zeile(std::initializer_list<std::pair<double, QString>> Zellen)
    {
        if (y_ + 4.5 > 277) {
            Fuss();
            writer_.newPage();
            y_ = 10;
        }
        for (const auto& [x, t] : Zellen)
            p_.drawText(at(10 + x, y_, 40, 4.5), Qt::AlignLeft | Qt::AlignTop, t);
        y_ += 4.5;
    }
    void Ende()
    {
        Fuss();
        p_.end();
    }

private:
    QRectF at(double x, double y, double w, double h) const
    {
        const double k = 600 / 25.4;
        return QRectF(x * k, y * k, w * k, h * k);
    }
    void Fuss() { p_.drawText(at(150, 285, 40, 5), Qt::AlignRight, QStringLiteral("Seite %1").arg(++seite_)); }

    QPdfWriter writer_;
    QPainter p_;
    QFont font_{QStringLiteral("DejaVu Sans")};
    double y_ = 10;
    int seite_ = 0;
};

void BM_AuftragPdf(benchmark::State& state)
{
    Datenbank();
    const qint64 ID = state.range(0);
    int Seiten = 0;
    for (auto _ : state) {
        TAuftragsReport r;
        if (!r.Vorbereiten(ID, TAuftragsdruck::Auftrag))
            state.SkipWithError("Auftrag fehlt");
        report::ReportRenderer Renderer(r.Report());
        Seiten = Renderer.prepare();
        if (!Renderer.exportPdf(Ordner().filePath(QStringLiteral("auftrag.pdf"))))
            state.SkipWithError("PDF nicht geschrieben");
    }
    state.counters["Seiten"] = Seiten;
}

// The order raw: head, labour and material read by statements prepared once, the line amounts
// computed in place, every text painted.
void BM_AuftragPdfRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    const int ID = int(state.range(0));
    bench::RawStatement Kopf(c, c.readTransaction(),
                             R"(SELECT "WSA_Kunde_Name", "WSA_created_DT", "WSA_BasisStundenlohnBrutto" FROM AUFTRAG WHERE "WSA_ID" = ?)");
    bench::RawStatement Arb(c, c.readTransaction(),
                            R"(SELECT "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden" FROM AUFTRAGARBEITEN WHERE "WSAA_AuftragID" = ? ORDER BY "WSAA_Zeile")");
    bench::RawStatement Mat(c, c.readTransaction(),
                            R"(SELECT "WSAM_Zeile", "WSAM_Text1", "WSAM_Menge", "WSAM_Brutto_1Einheit", "WSAM_Brutto_Aufpreis" FROM AUFTRAGMATERIAL WHERE "WSAM_AuftragID" = ? ORDER BY "WSAM_Zeile")");
    for (bench::RawStatement* s : {&Kopf, &Arb, &Mat})
        s->setInt(0, ID);
    for (auto _ : state) {
        RohSeiten p(Ordner().filePath(QStringLiteral("auftrag_roh.pdf")));
        Kopf.open(c.readTransaction());
        double Lohn = 0;
        if (Kopf.fetch()) {
            unsigned short n = 0;
            const char* t = Kopf.varcharAt(Kopf.outOffset(0), n);
            Lohn = Kopf.doubleAt(Kopf.outOffset(2));
            p.Zeile({{0, QString::fromUtf8(t, n)}, {120, TagNummerZuDatum(Kopf.doubleAt(Kopf.outOffset(1))).toString(u"dd.MM.yyyy")}});
        }
        Kopf.close();
        double Summe = 0;
        Arb.open(c.readTransaction());
        while (Arb.fetch()) {
            unsigned short n = 0;
            const char* t = Arb.varcharAt(Arb.outOffset(1), n);
            const double Minuten = Arb.intAt(Arb.outOffset(2)) / 60.0;
            const double Preis = std::round(Minuten * Lohn / 60 * 100) / 100;
            Summe += Preis;
            p.Zeile({{0, QString::number(Arb.intAt(Arb.outOffset(0)))}, {11, QString::fromUtf8(t, n)},
                     {145, QString::number(std::round(Minuten))}, {175, Geld(Preis)}});
        }
        Arb.close();
        Mat.open(c.readTransaction());
        while (Mat.fetch()) {
            unsigned short n = 0;
            const char* t = Mat.varcharAt(Mat.outOffset(1), n);
            const double Menge = Mat.doubleAt(Mat.outOffset(2));
            const double Brutto1 = Mat.doubleAt(Mat.outOffset(3));
            const double Netto1 = std::round(Brutto1 / 1.19 * 100) / 100;
            const bool Aufpreis = !Mat.nullAt(Mat.outNullOffset(4));
            Summe += Menge * Brutto1;
            p.Zeile({{0, QString::number(Mat.intAt(Mat.outOffset(0)))}, {11, QString::number(4000)},
                     {76, Geld(Menge)}, {89, QStringLiteral("Stück")}, {102, Geld(Netto1)}, {118, Geld(Brutto1)},
                     {134, QStringLiteral("19,00")}, {145, Geld(Menge * Netto1)}, {161, Geld(Menge * (Brutto1 - Netto1))},
                     {175, Geld(Menge * Brutto1)}});
            if (Aufpreis)
                p.Zeile({{11, QStringLiteral("Montage")}, {102, Geld(0)}, {118, Geld(0)}, {145, Geld(1)}, {161, Geld(0.19)},
                         {175, Geld(1.19)}});
            p.Zeile({{11, QString::fromUtf8(t, n) + QStringLiteral(" Aluminium")}});
        }
        Mat.close();
        p.Zeile({{100, QStringLiteral("total")}, {175, Geld(Summe)}});
        p.Ende();
    }
}

std::vector<qint64> Rechnungen(int Anzahl)
{
    std::vector<qint64> ids;
    for (int i = 1; i <= Anzahl; ++i)
        ids.push_back(i);
    return ids;
}

void BM_RechnungslistePdf(benchmark::State& state)
{
    Datenbank();
    const std::vector<qint64> v = Rechnungen(int(state.range(0)));
    const QList<qint64> IDs(v.begin(), v.end());
    int Seiten = 0;
    for (auto _ : state) {
        TRechnungslisteReport l;
        l.Vorbereiten(IDs);
        report::ReportRenderer Renderer(l.Report());
        Seiten = Renderer.prepare();
        if (!Renderer.exportPdf(Ordner().filePath(QStringLiteral("liste.pdf"))))
            state.SkipWithError("PDF nicht geschrieben");
    }
    state.counters["Seiten"] = Seiten;
}

// The list raw: heads with their sums from one grouped statement prepared once, one painted row
// each and the sums at the end.
void BM_RechnungslistePdfRoh(benchmark::State& state)
{
    data::Connection& c = Datenbank().connection();
    // Put together by appending: GCC 12 at -O3 takes the sum of literals and strings for an
    // overflow of the first string's small buffer.
    std::string SQL = R"(
SELECT H."DRH_ID", H."DRH_Rechnungsdatum", COALESCE(H."DRH_Kunde_Name1", '') || ' ' || H."DRH_Kunde_Name2", H."DRH_Zustand",
       IIF(UPPER(TRIM(H."DRH_Zustand")) = 'STORNIERT', 0, COALESCE(A.B, 0) + COALESCE(M.B, 0)), COALESCE(Z.B, 0)
FROM DEBRECHHEAD H
)";
    SQL.append(bench::RechnungSummenJoins);
    SQL.append(R"(WHERE H."DRH_ID" <= ? ORDER BY H."DRH_ID")");
    bench::RawStatement s(c, c.readTransaction(), SQL);
    s.setInt(0, int(state.range(0)));
    for (auto _ : state) {
        RohSeiten p(Ordner().filePath(QStringLiteral("liste_roh.pdf")));
        double Brutto = 0, Gezahlt = 0;
        s.open(c.readTransaction());
        while (s.fetch()) {
            unsigned short n = 0, nz = 0;
            const char* Name = s.varcharAt(s.outOffset(2), n);
            const char* Zustand = s.varcharAt(s.outOffset(3), nz);
            const double b = s.doubleAt(s.outOffset(4));
            const double z = s.doubleAt(s.outOffset(5));
            const double netto = std::round(b / 1.19 * 100) / 100;
            Brutto += b;
            Gezahlt += z;
            p.Zeile({{0, QString::number(s.intAt(s.outOffset(0)))},
                     {23, TagNummerZuDatum(s.doubleAt(s.outOffset(1))).toString(u"dd.MM.yyyy")},
                     {42, QString::fromUtf8(Name, n)}, {83, QString::fromUtf8(Zustand, nz)}, {102, QStringLiteral("Auftrag")},
                     {127, Geld(netto)}, {140, Geld(b - netto)}, {153, Geld(b)}, {166, Geld(z)}, {179, Geld(b - z)}});
        }
        s.close();
        p.Zeile({{83, QStringLiteral("Summen:")}, {153, Geld(Brutto)}, {166, Geld(Gezahlt)}, {179, Geld(Brutto - Gezahlt)}});
        p.Ende();
    }
}

BENCHMARK(BM_AuftragPdfRoh)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AuftragPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RechnungslistePdfRoh)->Arg(kListeKlein)->Arg(kListeGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RechnungslistePdf)->Arg(kListeKlein)->Arg(kListeGross)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The report engine measures its texts with fonts: a GUI application.
    QApplication app(argc, argv);
    return test::runBenchmarks(argc, argv,
                               {{"BM_AuftragPdf", "BM_AuftragPdfRoh"}, {"BM_RechnungslistePdf", "BM_RechnungslistePdfRoh"}},
                               [] {
                                   test::printGrowth("Wachstum Auftrag 20 -> 200 Zeilen (Ziel <= 12):",
                                                     {"BM_AuftragPdf", "BM_AuftragPdfRoh"}, 20, 200);
                                   test::printGrowth("Wachstum Rechnungsliste 1.000 -> 10.000 (Ziel <= 12):",
                                                     {"BM_RechnungslistePdf", "BM_RechnungslistePdfRoh"}, kListeKlein,
                                                     kListeGross);
                               });
}
