// Speed of the report engine: an invoice-like report of 20 pages (letter head with rich text and
// logo, one band per line with five columns, sums, barcode, "Seite x von y") laid out and written
// to PDF, against the same pages painted straight onto Qt's PDF writer (the same texts, picture,
// lines and fonts at the same places, without layout, expressions or rich text). Wall clock; the
// counter "s/Seite" is the time per page.
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"
#include "tests/support/BenchmarkMain.h"

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace korv::report;

namespace {

// Builds the layout once for both the row search and the timed run. The coordinates are
// millimetres inside the page margin, and BM_InvoicePdf20PagesRaw repeats them shifted by 10, so
// the letter head's left of 100 is 110 there. A place or size changed here must be changed there
// too, or the two sides no longer draw the same page.
void buildInvoice(Report& r)
{
    r.name = "frxReport_DebRech_Rechnung";
    r.title = "Rechnung";
    Band* rt = r.addBand("RT", BandKind::ReportTitle, 35);
    auto* logo = rt->add<PictureObject>("Picture_RT");
    logo->width = 40;
    logo->height = 25;
    QImage img(400, 250, QImage::Format_RGB32);
    img.fill(QColor(30, 90, 160));
    logo->image = img;
    auto* head = rt->add<RichTextObject>("RE_RT_rechts");
    head->left = 100;
    head->width = 90;
    head->height = 30;
    // The escapes are Windows-1252 bytes (fc is ü, df is ß), and fs20 counts half points, so the
    // text is 10 pt like the font of the raw side.
    head->rtf = R"({\rtf1\ansi{\fonttbl{\f0 DejaVu Sans;}}\f0\fs20\qr {\b Radhaus S\'fcd GmbH}\par Hauptstra\'dfe 1\par 80331 M\'fcnchen})";
    Band* ph = r.addBand("PH", BandKind::PageHeader, 8);
    for (auto [name, left, text] : {std::tuple{"H1", 0.0, "Pos"}, {"H2", 15.0, "Text"}, {"H3", 110.0, "Menge"},
                                    {"H4", 135.0, "Einzel"}, {"H5", 160.0, "Brutto"}}) {
        auto* t = ph->add<TextObject>(name);
        t->left = left;
        t->width = 25;
        t->height = 6;
        t->text = text;
        t->font.setBold(true);
    }
    Band* md = r.addBand("Band_Positionen", BandKind::MasterData, 6);
    // The name has to match the one given to setDataSource and the one inside the bracketed
    // expressions below.
    md->dataSource = "DebRechLine";
    struct Col {
        const char* name;
        double left, width;
        const char* field;
        int decimals;
    };
    for (const Col& c : {Col{"M_Pos", 0, 12, "DRL_Zeile", -1}, Col{"M_Text", 15, 90, "DRL_Text", -1},
                         Col{"M_Menge", 110, 20, "DRL_Menge", -1}, Col{"M_Einzel", 135, 20, "DRL_Einzel", 2},
                         Col{"M_Brutto", 160, 25, "DRL_Brutto", 2}}) {
        auto* t = md->add<TextObject>(c.name);
        t->left = c.left;
        t->width = c.width;
        t->height = 6;
        // For the first column this gives [DebRechLine."DRL_Zeile"], so each field must be a
        // column name of the MemoryDataSource.
        t->text = QStringLiteral("[DebRechLine.\"%1\"]").arg(c.field);
        t->decimals = c.decimals;
        // Only the article text may grow in height. The QString makes this a comparison of
        // characters; two plain char pointers would compare addresses.
        t->canGrow = QString(c.name) == "M_Text";
        t->frame.bottom = true;
    }
    Band* sum = r.addBand("Summe", BandKind::ReportSummary, 30);
    auto* s = sum->add<TextObject>("M_Summe");
    s->text = "zu zahlender Betrag [SUM(DebRechLine.\"DRL_Brutto\")] €";
    s->width = 120;
    s->height = 8;
    s->decimals = 2;
    auto* bc = sum->add<BarcodeObject>("BC");
    bc->type = BarcodeType::Code128;
    bc->value = "RE-2024-0815";
    bc->top = 10;
    bc->width = 60;
    bc->height = 15;
    Band* pf = r.addBand("PF", BandKind::PageFooter, 8);
    auto* pn = pf->add<TextObject>("M_Seite");
    pn->text = "Seite [Page#] von [TotalPages#]";
    pn->width = 60;
    pn->height = 6;
}

// Replaces the rows, so the search can call it again with a larger count. The values follow the
// column order given to the MemoryDataSource; row 1 is 1, its text, 2, 13.5 and 27.
void fill(MemoryDataSource& ds, int rows)
{
    ds.clearRows();
    for (int i = 1; i <= rows; ++i)
        ds.addRow({i, QStringLiteral("Artikel %1 Kettenblatt 38 Zähne, Aluminium").arg(i), 2, 12.5 + i, 2 * (12.5 + i)});
}

// As many lines as fill exactly 20 pages.
int rowsForTwentyPages()
{
    // The search lays out the whole report for every count it tries, so its result is kept in a
    // static and shared by both benchmarks.
    static const int rows = [] {
        MemoryDataSource ds({"DRL_Zeile", "DRL_Text", "DRL_Menge", "DRL_Einzel", "DRL_Brutto"});
        Report r;
        buildInvoice(r);
        r.setDataSource("DebRechLine", &ds);
        // The start must be a count that does not exceed 20 pages, since the search only goes
        // upwards.
        int n = 100;
        for (;;) {
            fill(ds, n);
            ReportRenderer probe(r);
            // The first count that spills onto page 21 ends the search, and the one before it is
            // the largest that still fits, summary band included.
            if (probe.prepare() > 20)
                return n - 1;
            ++n;
        }
    }();
    return rows;
}

void pageCounters(benchmark::State& state, int pages)
{
    state.counters["Seiten"] = pages;
    // The rate is pages times iterations over the elapsed time, and kInvert turns it round: 10
    // iterations of 20 pages in 2 s are 100 pages per second, shown as 0.01 s.
    state.counters["s/Seite"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same 20 pages painted directly: per page the column titles, the lines that fit, each with
// five texts and a rule below, and the page number; the letter head on the first page, the sum
// and code on the last.
void BM_InvoicePdf20PagesRaw(benchmark::State& state)
{
    // Fetched before the loop, so the search is not timed.
    const int rows = rowsForTwentyPages();
    constexpr int pages = 20;
    // Rounded up so that no row is left over: 790 rows give 809 / 20 = 40 per page, where rounding
    // down would give 39 and drop 10 rows.
    const int perPage = (rows + pages - 1) / pages;
    QImage logo(400, 250, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath("roh.pdf"));
        writer.setResolution(600);
        // Without margins the origin is the corner of the paper, so the 10 mm margin is part of
        // the coordinates below.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        // Must use the resolution set on the writer; 10 mm become about 236 dots.
        const double k = 600 / 25.4; // dots per millimetre
        auto at = [&](double x, double y, double w, double h) { return QRectF(x * k, y * k, w * k, h * k); };
        QFont normal(QStringLiteral("DejaVu Sans"), 10);
        QFont bold = normal;
        bold.setBold(true);
        int row = 1;
        for (int page = 1; page <= pages; ++page) {
            // The painter has already opened the first page, so a break there would add a 21st.
            if (page > 1)
                writer.newPage();
            double y = 10;
            if (page == 1) {
                p.drawImage(at(10, y, 40, 25), logo);
                p.setFont(bold);
                p.drawText(at(110, y, 90, 6), Qt::AlignRight, QStringLiteral("Radhaus Süd GmbH"));
                p.setFont(normal);
                p.drawText(at(110, y + 6, 90, 6), Qt::AlignRight, QStringLiteral("Hauptstraße 1"));
                p.drawText(at(110, y + 12, 90, 6), Qt::AlignRight, QStringLiteral("80331 München"));
                y += 35;
            }
            p.setFont(bold);
            for (auto [left, text] : {std::pair{0.0, "Pos"}, {15.0, "Text"}, {110.0, "Menge"}, {135.0, "Einzel"}, {160.0, "Brutto"}})
                p.drawText(at(10 + left, y, 25, 6), QString::fromUtf8(text));
            y += 8;
            p.setFont(normal);
            // The row number runs on across the pages, and the second condition ends the last page
            // early when the rows run out.
            for (int i = 0; i < perPage && row <= rows; ++i, ++row) {
                const double einzel = 12.5 + row;
                p.drawText(at(10, y, 12, 6), QString::number(row));
                p.drawText(at(25, y, 90, 6), QStringLiteral("Artikel %1 Kettenblatt 38 Zähne, Aluminium").arg(row));
                p.drawText(at(120, y, 20, 6), QStringLiteral("2"));
                p.drawText(at(145, y, 20, 6), QLocale(QLocale::German).toString(einzel, 'f', 2));
                p.drawText(at(170, y, 25, 6), QLocale(QLocale::German).toString(2 * einzel, 'f', 2));
                // A rectangle of no height yields the two end points of the rule, from 10 to 195
                // mm.
                p.drawLine(at(10, y + 6, 185, 0).topLeft(), at(10, y + 6, 185, 0).topRight());
                y += 6;
            }
            if (page == pages) {
                // A fixed text, as the raw side does no summing. The 30 bars below fill the
                // barcode's 60 by 15 mm without encoding anything.
                p.drawText(at(10, y + 2, 120, 8), QStringLiteral("zu zahlender Betrag 12.345,67 €"));
                for (int bar = 0; bar < 60; bar += 2)
                    p.fillRect(at(10 + bar, y + 12, 1, 15), Qt::black);
            }
            p.drawText(at(10, 285, 60, 6), QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
        }
        // Finishes the document inside the iteration, so completing the file is timed as well.
        p.end();
    }
    pageCounters(state, pages);
}
BENCHMARK(BM_InvoicePdf20PagesRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InvoicePdf20Pages(benchmark::State& state)
{
    // Declared before the report, which receives only its address, so the rows outlive it.
    MemoryDataSource ds({"DRL_Zeile", "DRL_Text", "DRL_Menge", "DRL_Einzel", "DRL_Brutto"});
    Report r;
    buildInvoice(r);
    r.setDataSource("DebRechLine", &ds);
    fill(ds, rowsForTwentyPages());
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        // A new renderer per iteration makes layout and expressions part of the measured time; the
        // report and its rows are built only once.
        ReportRenderer renderer(r);
        pages = renderer.prepare();
        if (!renderer.exportPdf(dir.filePath("rechnung.pdf")))
            state.SkipWithError("PDF nicht geschrieben");
    }
    pageCounters(state, pages);
}
BENCHMARK(BM_InvoicePdf20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable when the application is constructed, so it has to be set before that.
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and pictures need the GUI application, which the shared main then finds in place.
    QApplication app(argc, argv);
    // The names must equal those of the registered functions, the report engine first and its raw
    // counterpart second.
    return korv::test::runBenchmarks(argc, argv, {{"BM_InvoicePdf20Pages", "BM_InvoicePdf20PagesRaw"}});
}
