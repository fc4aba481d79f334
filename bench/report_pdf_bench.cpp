// Speed of the report engine: an invoice-like report of 20 pages (letter head with rich text and
// logo, one band per line with five columns, sums, barcode, "Seite x von y") written to PDF.
// The counter "s/Seite" is the time per page.
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace korv::report;

namespace {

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
        t->text = QStringLiteral("[DebRechLine.\"%1\"]").arg(c.field);
        t->decimals = c.decimals;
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

void fill(MemoryDataSource& ds, int rows)
{
    ds.clearRows();
    for (int i = 1; i <= rows; ++i)
        ds.addRow({i, QStringLiteral("Artikel %1 Kettenblatt 38 Zähne, Aluminium").arg(i), 2, 12.5 + i, 2 * (12.5 + i)});
}

void BM_InvoicePdf20Pages(benchmark::State& state)
{
    MemoryDataSource ds({"DRL_Zeile", "DRL_Text", "DRL_Menge", "DRL_Einzel", "DRL_Brutto"});
    Report r;
    buildInvoice(r);
    r.setDataSource("DebRechLine", &ds);
    // As many lines as fill exactly 20 pages.
    int rows = 100;
    for (;;) {
        fill(ds, rows);
        ReportRenderer probe(r);
        if (probe.prepare() > 20) {
            fill(ds, rows - 1);
            break;
        }
        ++rows;
    }
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        ReportRenderer renderer(r);
        pages = renderer.prepare();
        if (!renderer.exportPdf(dir.filePath("rechnung.pdf")))
            state.SkipWithError("PDF nicht geschrieben");
    }
    state.counters["Seiten"] = pages;
    state.counters["s/Seite"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InvoicePdf20Pages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
