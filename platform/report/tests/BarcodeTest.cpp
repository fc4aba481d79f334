// Barcodes drawn into a PDF are read back by a decoder: the bars are right, not merely present.
#include "platform/report/BarcodePainter.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/tests/ReportTestTools.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace korv::report;
using korv::report::test::runTool;

namespace {

struct CodeCase {
    BarcodeType type;
    const char* value;
    const char* decoded; // what the decoder reports, "TYPE:data"
    int rotation;
};

// Renders the codes into a PDF page and a PNG of it; returns the decoder's lines.
QStringList decode(const std::vector<CodeCase>& cases, const QString& folder)
{
    Report r;
    r.name = "Etiketten";
    MemoryDataSource ds({"ART_EAN"});
    double top = 0;
    int n = 0;
    for (const CodeCase& c : cases) {
        auto* b = r.addPageObject<BarcodeObject>(QStringLiteral("BC%1").arg(n++));
        b->type = c.type;
        b->value = QString::fromUtf8(c.value);
        b->rotation = c.rotation;
        b->left = 10;
        b->top = top;
        const bool square = c.type == BarcodeType::QrCode || c.type == BarcodeType::DataMatrix;
        b->width = square ? 30 : 80;
        b->height = square ? 30 : 25;
        if (c.rotation == 90)
            std::swap(b->width, b->height);
        top += b->height + 12;
    }
    ReportRenderer renderer(r);
    renderer.prepare();
    const QString pdf = folder + "/codes.pdf";
    if (!renderer.exportPdf(pdf))
        return {};
    runTool("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, folder + "/codes"});
    QString out = runTool("zbarimg", {"-q", folder + "/codes.png"});
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

} // namespace

TEST(Barcode, DecoderReadsBackEverySymbology)
{
    const std::vector<CodeCase> cases = {
        {BarcodeType::Ean13, "4006381333931", "EAN-13:4006381333931", 0},
        {BarcodeType::Ean13, "400638133393", "EAN-13:4006381333931", 0}, // check digit added
        {BarcodeType::Ean8, "9638507", "EAN-8:96385074", 0},
        {BarcodeType::Ean8, "96385074", "EAN-8:96385074", 0}, // given with its check digit
        {BarcodeType::Code128, "KORV-12345 ab", "CODE-128:KORV-12345 ab", 0},
        {BarcodeType::Code128B, "Rad 7", "CODE-128:Rad 7", 90},
        {BarcodeType::Code39, "WS-4711", "CODE-39:WS-4711", 0},
        {BarcodeType::Interleaved2of5, "12345678", "I2/5:12345678", 0},
        {BarcodeType::QrCode, "Mietauftrag 815 Müller", "QR-Code:Mietauftrag 815 Müller", 0},
    };
    korv::test::TempDir dir;
    // Decoded one at a time: the decoder reports each symbol, and a failure names its case.
    for (const CodeCase& c : cases) {
        const QString sub = dir.filePath(QString::number(int(c.type)) + "_" + QString::number(c.rotation) + "_"
                                         + QString::number(qHash(QString::fromUtf8(c.value))));
        QDir().mkpath(sub);
        const QStringList lines = decode({c}, sub);
        ASSERT_EQ(lines.size(), 1) << c.value << ": " << lines.join(" | ").toStdString();
        EXPECT_EQ(lines.first().toStdString(), std::string(c.decoded));
    }
}

TEST(Barcode, ValuesTheSymbologyCannotHoldAreRefusedWithMessage)
{
    struct Bad {
        BarcodeType type;
        const char* value;
    };
    const Bad bad[] = {
        {BarcodeType::Ean13, "ABC"},
        {BarcodeType::Ean13, "4006381333932"}, // wrong check digit
        {BarcodeType::Ean8, "96385075"},       // wrong check digit
        {BarcodeType::Interleaved2of5, "12AB"},
        {BarcodeType::Code39, "klein€"},
    };
    for (const Bad& b : bad) {
        QString err;
        EXPECT_FALSE(barcodeValueValid(b.type, QString::fromUtf8(b.value), &err)) << b.value;
        EXPECT_TRUE(err.contains("kann nicht als Barcode gedruckt werden")) << err.toStdString();
    }
    // In a report the faulty code is left out and reported; the rest of the page still prints.
    korv::test::TempDir dir;
    Report r;
    auto* code = r.addPageObject<BarcodeObject>("BC");
    code->value = "ABC";
    code->width = 40;
    code->height = 20;
    auto* text = r.addPageObject<TextObject>("M");
    text->text = "Etikett";
    text->top = 30;
    text->width = 40;
    text->height = 8;
    ReportRenderer renderer(r);
    ASSERT_TRUE(renderer.exportPdf(dir.filePath("x.pdf")));
    ASSERT_EQ(renderer.warnings().size(), 1);
    EXPECT_TRUE(renderer.warnings().first().contains("ABC"));
    EXPECT_TRUE(korv::report::test::pdfPages(dir.filePath("x.pdf")).join("").contains("Etikett"));
}
