// The other ways out of the engine: design files, the preview window, the printer path and its
// stored settings.
#include "platform/report/DataSource.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportDesignFile.h"
#include "platform/report/ReportModel.h"
#include "platform/print/ReportPreview.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/tests/ReportTestTools.h"
#include "platform/ui/DialogService.h"
#include "tests/support/FileMode.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace korv::report;

namespace {

// A small invoice-like design using every kind of object.
void buildDesign(Report& r)
{
    r.name = "frxReport_DebRech_Rechnung";
    r.title = "Rechnung";
    r.page.marginLeft = 20;
    r.setVariable("BelegNr", "4711 / R-12");
    Band* rt = r.addBand("RT", BandKind::ReportTitle, 30);
    // Bands are linked by name: this one is added further down, and the two names must agree.
    rt->child = "RT_Child";
    auto* logo = rt->add<PictureObject>("Picture_RT");
    logo->width = 30;
    logo->height = 20;
    auto* head = rt->add<RichTextObject>("RE_RT_rechts");
    head->left = 100;
    head->width = 80;
    head->height = 20;
    // \fs24 counts half points, so the text is 12 points high, and \qr aligns it right. The
    // escapes \'fc and \'df stand for ü and ß, which the test below expects in the PDF as "Radhaus
    // Süd" and "Hauptstraße 1".
    head->rtf = R"({\rtf1\ansi{\fonttbl{\f0 DejaVu Sans;}}\f0\fs24\qr {\b Radhaus} S\'fcd\par Hauptstra\'dfe 1})";
    Band* child = r.addBand("RT_Child", BandKind::Child, 10);
    auto* nr = child->add<TextObject>("M_BelegNr");
    // Filled from the variable set above, which gives "Rechnung Nr. 4711 / R-12".
    nr->text = "Rechnung Nr. [BelegNr]";
    nr->width = 120;
    nr->height = 8;
    nr->font.setBold(true);
    nr->frame.bottom = true;
    Band* md = r.addBand("Band_Positionen", BandKind::MasterData, 6);
    // The design holds just the name of the source; a test attaches the rows with setDataSource()
    // before it renders.
    md->dataSource = "DebRechLine";
    auto* txt = md->add<TextObject>("M_Text");
    txt->text = "[DebRechLine.\"DRL_Text\"]";
    txt->width = 120;
    txt->height = 6;
    auto* line = md->add<LineObject>("L_Trenner");
    // Top 6 in a band of height 6 puts the line on the band's lower edge, between one row and the
    // next.
    line->top = 6;
    line->width = 170;
    line->height = 0;
    Band* sum = r.addBand("Summe", BandKind::ReportSummary, 30);
    auto* total = sum->add<TextObject>("M_Summe");
    // Sums over the rows of the source and prints two decimals with a German comma: 4.5 and 19.99
    // give "24,49 €".
    total->text = "zu zahlender Betrag [SUM(DebRechLine.\"DRL_Brutto\")] €";
    total->width = 120;
    total->height = 8;
    total->decimals = 2;
    auto* ean = sum->add<BarcodeObject>("BC_Beleg");
    ean->type = BarcodeType::Code128;
    ean->value = "R[BelegNr]";
    ean->top = 10;
    ean->width = 60;
    ean->height = 15;
}

} // namespace

TEST(ReportDesignFile, SavedDesignLoadsToTheSameReport)
{
    korv::test::TempDir dir;
    Report r;
    buildDesign(r);
    const QString path = dir.filePath("rechnung.json");
    QString err;
    ASSERT_TRUE(saveReportDesign(path, r, &err)) << err.toStdString();

    Report loaded;
    ASSERT_TRUE(loadReportDesign(path, loaded, &err)) << err.toStdString();
    // Equal JSON covers what the format writes. A property that it leaves out would be missing on
    // both sides, which is why single properties of the loaded report are checked as well.
    EXPECT_EQ(reportDesignJson(loaded), reportDesignJson(r));
    // Spelled in lower case on purpose: objects are found whatever the case of their name.
    ASSERT_NE(loaded.findAs<BarcodeObject>("bc_beleg"), nullptr);
    EXPECT_EQ(loaded.findAs<BarcodeObject>("BC_Beleg")->type, BarcodeType::Code128);
    EXPECT_TRUE(loaded.findAs<TextObject>("M_BelegNr")->font.bold());
    EXPECT_EQ(loaded.findBand("RT")->child, "RT_Child");

    // Rendered from the loaded design, it prints the same text.
    MemoryDataSource lines({"DRL_Text", "DRL_Brutto"});
    // The values follow the order of the columns named in the constructor.
    lines.addRow({"Schlauch", 4.5});
    lines.addRow({"Kette", 19.99});
    loaded.setDataSource("DebRechLine", &lines);
    ReportRenderer rr(loaded);
    ASSERT_TRUE(rr.exportPdf(dir.filePath("r.pdf"), &err)) << err.toStdString();
    const QString text = korv::report::test::pdfPages(dir.filePath("r.pdf")).join("");
    for (const char* s : {"Radhaus Süd", "Hauptstraße 1", "Rechnung Nr. 4711 / R-12", "Schlauch", "Kette",
                          "zu zahlender Betrag 24,49 €"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

TEST(ReportDesignFile, FaultyFilesAreRefusedWithMessageAndReportKept)
{
    struct Case {
        const char* what;
        const char* content;
        // A part of the expected message, enough to tell one reason for refusal from another.
        const char* message;
    };
    // The cases go from text that cannot be parsed, through valid JSON without the format mark, to
    // single wrong values. In the last one the margins take 15 + 15 = 30 of a page width of 20.
    const Case cases[] = {
        {"no JSON", "{ das ist nichts", "kein gültiges JSON"},
        {"other JSON", R"({"bands": []})", "keine Report-Vorlage"},
        {"unknown band", R"({"format":"korvantis-report","bands":[{"name":"X","kind":"Seitenkopf"}]})", "unbekannte Art"},
        {"unknown object", R"({"format":"korvantis-report","bands":[{"name":"X","kind":"MasterData","objects":[{"type":"Kreis","name":"K"}]}]})", "unbekannte Art \"Kreis\""},
        {"unknown barcode", R"({"format":"korvantis-report","pageObjects":[{"type":"Barcode","name":"B","barcode":"Aztec"}]})", "Barcode-Art \"Aztec\""},
        {"page without room", R"({"format":"korvantis-report","page":{"width":20,"marginLeft":15,"marginRight":15}})", "Seitenmaße"},
    };
    korv::test::TempDir dir;
    for (const Case& c : cases) {
        // The same path serves every case; opening it with WriteOnly cuts off the content of the
        // case before.
        const QString path = dir.filePath("v.json");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        Report r;
        buildDesign(r);
        // Taken from a filled report, so that a load which changes something before it fails shows
        // up as a difference below.
        const QByteArray before = reportDesignJson(r);
        QString err;
        EXPECT_FALSE(loadReportDesign(path, r, &err)) << c.what;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << c.what << ": " << err.toStdString();
        // The message has to name the file too, not just the reason.
        EXPECT_TRUE(err.contains(path)) << c.what;
        EXPECT_EQ(reportDesignJson(r), before) << c.what;
    }
    Report r;
    QString err;
    EXPECT_FALSE(loadReportDesign(dir.filePath("fehlt.json"), r, &err));
    EXPECT_TRUE(err.contains("kann nicht gelesen werden")) << err.toStdString();
}

TEST(ReportPreview, ShowsPagesAndPagesThroughThem)
{
    MemoryDataSource lines({"DRL_Text", "DRL_Brutto"});
    // 90 rows in a band of height 6 need 540 in height, meant to run over onto at least a second
    // page.
    for (int i = 0; i < 90; ++i)
        lines.addRow({QStringLiteral("Position %1").arg(i), 1.0});
    Report r;
    buildDesign(r);
    r.setDataSource("DebRechLine", &lines);
    // The constructor already lays the report out, so the data source has to be attached before
    // this line.
    ReportPreview preview(r);
    preview.show();
    ASSERT_GE(preview.pageCount(), 2);
    auto* label = preview.findChild<QLabel*>("L_Seite");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Seite 1 von %1").arg(preview.pageCount()));
    preview.findChild<QPushButton*>("B_Letzte")->click();
    EXPECT_EQ(preview.currentPage(), preview.pageCount() - 1);
    preview.findChild<QPushButton*>("B_Weiter")->click(); // stays on the last page
    EXPECT_EQ(preview.currentPage(), preview.pageCount() - 1);
    preview.findChild<QPushButton*>("B_Erste")->click();
    EXPECT_EQ(preview.currentPage(), 0);

    const QSize before = preview.findChild<QLabel*>("L_Seitenbild")->size();
    preview.findChild<QComboBox*>("Cob_Zoom")->setCurrentIndex(5); // 200 %
    const QSize after = preview.findChild<QLabel*>("L_Seitenbild")->size();
    // The first size was taken at 100 %, so 200 % doubles it. Both sizes are rounded to whole
    // pixels on their own, hence the tolerance.
    EXPECT_NEAR(after.width(), before.width() * 2, 3);

    bool printed = false;
    // The handler takes the place of printReport(), so the click needs no printer.
    preview.setPrintHandler([&] { printed = true; });
    preview.findChild<QPushButton*>("B_Drucken")->click();
    EXPECT_TRUE(printed);

    korv::test::TempDir dir;
    // Answers the file dialog that savePdf() opens; it has to be in place before the click, which
    // would otherwise wait for a user.
    korv::ui::ScriptedDialogs dialogs;
    dialogs.answerText(dir.filePath("vorschau.pdf"));
    preview.findChild<QPushButton*>("B_PDF")->click();
    // The rows count from 0, so "Position 89" is the last one: the PDF holds the whole report and
    // not just the page on show.
    EXPECT_TRUE(korv::report::test::pdfPages(dir.filePath("vorschau.pdf")).join("").contains("Position 89"));

    QSignalSpy spy(&preview, &ReportPreview::closed);
    preview.close();
    EXPECT_EQ(spy.count(), 1);
}

TEST(Printing, PrinterPathAndStoredSettings)
{
    korv::test::TempDir dir;
    MemoryDataSource lines({"DRL_Text", "DRL_Brutto"});
    lines.addRow({"Sattel", 30.0});
    Report r;
    buildDesign(r);
    r.setDataSource("DebRechLine", &lines);
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the path through QPrinter run on a computer without a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("druck.pdf"));
    ReportRenderer rr(r);
    QString err;
    ASSERT_TRUE(rr.print(printer, &err)) << err.toStdString();
    const QString text = korv::report::test::pdfPages(dir.filePath("druck.pdf")).join("");
    EXPECT_TRUE(text.contains("Sattel"));
    EXPECT_TRUE(text.contains("zu zahlender Betrag 30,00 €"));

    PrinterSettings s;
    s.printerName = "Laser Büro";
    s.landscape = true;
    s.copies = 3;
    s.duplex = true;
    s.margins = QMarginsF(5, 6, 7, 8);
    // Starts with default values, so what is checked below must have come through the JSON.
    PrinterSettings back;
    ASSERT_TRUE(PrinterSettings::fromJson(s.toJson(), back, &err));
    EXPECT_EQ(back.printerName, "Laser Büro");
    EXPECT_TRUE(back.landscape);
    EXPECT_EQ(back.copies, 3);
    EXPECT_TRUE(back.duplex);
    EXPECT_EQ(back.margins, QMarginsF(5, 6, 7, 8));

    // A copy with known values, so that settings applied in part before the refusal would be
    // noticed.
    PrinterSettings kept = s;
    EXPECT_FALSE(PrinterSettings::fromJson("\x01\x02 Binärblock des alten Programms", kept, &err));
    EXPECT_TRUE(err.contains("unlesbar")) << err.toStdString();
    EXPECT_EQ(kept.copies, 3) << "unreadable settings change nothing";

    // A printer that is not installed here is reported, and the printer keeps its own choice.
    QPrinter p2;
    const QString before = p2.printerName();
    EXPECT_FALSE(applyPrinterSettings(s, p2, &err));
    EXPECT_TRUE(err.contains("Laser Büro")) << err.toStdString();
    EXPECT_EQ(p2.printerName(), before);
    // A missing printer makes the result false but does not end applyPrinterSettings(): copies and
    // duplex are still set.
    EXPECT_EQ(p2.copyCount(), 3);
    (void)printerNames();
}

// A print to the "PDF-Datei" printer holds the document: it is readable by its owner only,
// whatever the umask lets through, and a print without a chosen file says so and writes nothing.
TEST(Printing, PdfFilePrinterWritesTheFileForItsOwnerOnly)
{
    korv::test::TempDir dir;
    korv::test::OpenUmask umask;
    MemoryDataSource lines({"DRL_Text", "DRL_Brutto"});
    lines.addRow({"Sattel", 30.0});
    Report r;
    buildDesign(r);
    r.setDataSource("DebRechLine", &lines);

    PrinterSettings s;
    s.printerName = pdfPrinterName();
    s.pdfFile = dir.filePath("beleg.pdf");
    QString err;
    // With a file chosen, printReport() takes the PDF export and creates no QPrinter.
    ASSERT_TRUE(printReport(r, s, &err)) << err.toStdString();
    EXPECT_EQ(korv::test::fileMode(s.pdfFile), 0600u);
    EXPECT_TRUE(korv::report::test::pdfPages(s.pdfFile).join("").contains("Sattel"));
    // Hidden files are listed as well, so a temporary file left over from the writing would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"beleg.pdf"});

    // Without a file printReport() goes on to applyPrinterSettings(), which refuses the PDF
    // printer and supplies this message.
    s.pdfFile.clear();
    EXPECT_FALSE(printReport(r, s, &err));
    EXPECT_EQ(err, "Für den Druck in eine PDF-Datei ist keine Datei gewählt.");
}
