// Renders whole reports to PDF and reads them back with pdftotext: rows, sums, page numbers,
// stretching texts and the PDF properties.
#include "platform/data/Dataset.h"
#include "platform/report/DataSource.h"
#include "platform/report/DatasetSource.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/tests/ReportTestTools.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace korv::report;
using korv::report::test::pdfPages;
using korv::report::test::runTool;

namespace {

// An order list: title, page header, column header, one band per order, sum, "Seite x von y".
void buildOrderList(Report& r)
{
    r.name = "frxReport_Auftrag_Liste";
    // Title, author and subject do not appear on the page; checkOrderList looks for them in the
    // PDF properties.
    r.title = "Aufträge";
    r.author = "tester";
    r.subject = "Auftrag";
    Band* title = r.addBand("RT", BandKind::ReportTitle, 15);
    auto* t = title->add<TextObject>("M_Titel");
    t->text = "Auftragsliste [Firma]";
    t->width = 150;
    t->height = 10;
    t->font.setPointSize(16);
    // Set after the text that uses it: the text keeps the placeholder [Firma], which is resolved
    // later, when the report is rendered.
    r.setVariable("Firma", "Radhaus Süd");

    Band* ph = r.addBand("PH", BandKind::PageHeader, 8);
    auto* c1 = ph->add<TextObject>("M_KopfNr");
    c1->text = "Nr";
    c1->width = 20;
    c1->height = 6;
    auto* c2 = ph->add<TextObject>("M_KopfName");
    c2->text = "Kunde";
    c2->left = 25;
    c2->width = 100;
    c2->height = 6;

    Band* md = r.addBand("MD_Auftrag", BandKind::MasterData, 6);
    // Only a name. checkOrderList binds the actual source to it, so the same design runs over rows
    // in memory and over a query.
    md->dataSource = "FDQ_Auftrag";
    auto* id = md->add<TextObject>("M_Nr");
    id->text = "[FDQ_Auftrag.\"AUH_ID\"]";
    id->width = 20;
    id->height = 6;
    auto* name = md->add<TextObject>("M_Name");
    // Column names are looked up without regard to case, so this also finds AUH_NAME in the
    // query's result.
    name->text = "[FDQ_Auftrag.\"AUH_Name\"]";
    name->left = 25;
    name->width = 100;
    name->height = 6;
    // Lets the name wrap and the band grow with it; the long name of row 57 depends on it.
    name->canGrow = true;
    auto* amount = md->add<TextObject>("M_Betrag");
    amount->text = "[FDQ_Auftrag.\"AUH_Betrag\"]";
    amount->left = 140;
    amount->width = 40;
    amount->height = 6;
    amount->decimals = 2;
    amount->alignment = Qt::AlignRight | Qt::AlignTop;

    Band* sum = r.addBand("Summe", BandKind::ReportSummary, 10);
    auto* s = sum->add<TextObject>("M_Summe");
    // The second argument names the band whose rows are summed. The amount is printed with
    // decimals and a decimal comma.
    s->text = "Summe: [SUM(<FDQ_Auftrag.\"AUH_Betrag\">,MD_Auftrag)]";
    s->left = 100;
    s->width = 80;
    s->height = 8;
    s->decimals = 2;

    Band* pf = r.addBand("PF", BandKind::PageFooter, 8);
    auto* pn = pf->add<TextObject>("M_Seite");
    // The total is known only after the whole report has been laid out, so this text cannot be
    // completed while its page is being built.
    pn->text = "Seite [Page#] von [TotalPages#]";
    pn->width = 60;
    pn->height = 6;
}

// Renders the order list over a source and checks the PDF's text: every row once and in order,
// the long row whole, the sum after the last row, "Seite x von y" on every page, the properties.
void checkOrderList(const DataSource& ds, long double expected)
{
    korv::test::TempDir dir;
    Report r;
    buildOrderList(r);
    // The source is passed by address and stays with the caller, who keeps it alive until this
    // function returns.
    r.setDataSource("FDQ_Auftrag", &ds);

    ReportRenderer renderer(r);
    const int pages = renderer.prepare();
    // 120 rows of at least 6 mm need 720 mm, more than two A4 pages of 297 mm, even before headers
    // and footers. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_GE(pages, 3);
    const QString pdf = dir.filePath("liste.pdf");
    QString err;
    ASSERT_TRUE(renderer.exportPdf(pdf, &err)) << err.toStdString();

    const QStringList pageTexts = pdfPages(pdf);
    // The count announced by prepare() must be the number of pages actually written.
    ASSERT_EQ(pageTexts.size(), pages);
    const QString all = pageTexts.join("\n");
    EXPECT_TRUE(all.contains("Auftragsliste Radhaus Süd"));
    EXPECT_EQ(all.count("Auftragsliste"), 1) << "the report title prints once";

    // Each search starts behind the previous hit, so a row printed too early is not found and
    // fails the test. The number is padded to three digits because "Kunde1" would also match
    // "Kunde10".
    qsizetype pos = 0;
    for (int i = 1; i <= 120; ++i) {
        const QString key = QStringLiteral("Kunde%1").arg(i, 3, 10, QChar('0'));
        const qsizetype at = all.indexOf(key, pos);
        ASSERT_GE(at, 0) << "row " << i << " missing or out of order";
        pos = at + key.size();
    }
    // Single words from the long name of row 57, since the wrapping may put a line break between
    // any two of them. "Ende57" is its last word and shows that nothing was cut off.
    for (const char* word : {"umbrochen", "trotzdem", "Ende57"})
        EXPECT_TRUE(all.contains(word)) << word;

    // For i from 1 to 120 the amounts i * 1.25 + 0.1 add up to 1.25 * 7260 + 12 = 9087, so the
    // text is "Summe: 9087,00", without a thousands separator.
    const QString sumText = "Summe: " + QString::number(double(expected), 'f', 2).replace('.', ',');
    EXPECT_TRUE(all.contains(sumText)) << sumText.toStdString();
    EXPECT_GT(all.indexOf(sumText), all.indexOf("Kunde120")) << "the sum follows the last row";

    for (int p = 0; p < pages; ++p) {
        const QString label = QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages);
        EXPECT_TRUE(pageTexts[p].contains(label)) << label.toStdString();
        EXPECT_TRUE(pageTexts[p].contains("Kunde")) << "page " << p + 1 << " carries the column header";
    }

    // The XMP metadata and the document information are separate places in a PDF, so the
    // properties are checked in both.
    const QString meta = runTool("pdfinfo", {"-meta", pdf});
    EXPECT_TRUE(meta.contains("tester"));
    EXPECT_TRUE(meta.contains("Auftrag"));
    const QString info = runTool("pdfinfo", {pdf});
    // The line break in the pattern makes the value match to its end, so extra text behind the
    // title would fail.
    EXPECT_TRUE(QRegularExpression("Title:\\s+Aufträge\n").match(info).hasMatch()) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("Author:\\s+tester\n").match(info).hasMatch()) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("Subject:\\s+Auftrag\n").match(info).hasMatch()) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("CreationDate:\\s+\\S").match(info).hasMatch()) << "the creation date stays";
    // 595 points is the width of A4: 210 mm / 25.4 * 72.
    EXPECT_TRUE(QRegularExpression("Page size:\\s+595").match(info).hasMatch()) << info.toStdString();
}

// Both order list tests take their names from here, so checkOrderList can expect the same text
// from either source. The query test puts the names into SQL literals unescaped, so they must not
// contain an apostrophe.
QString customerName(int i)
{
    QString name = QStringLiteral("Kunde%1").arg(i, 3, 10, QChar('0'));
    if (i == 57) // wraps to several lines: the band must grow, no word may be cut off
        name += " mit einem sehr langen Namen, der in der Spalte umbrochen werden muss und trotzdem ganz erscheint Ende57";
    return name;
}

} // namespace

TEST(ReportRender, OrderListOf120RowsWithSumAndPageNumbersInOrder)
{
    MemoryDataSource ds({"AUH_ID", "AUH_Name", "AUH_Betrag"});
    long double expected = 0;
    for (int i = 1; i <= 120; ++i) {
        // Amounts run from 1.35 to 150.10 and have no more than two decimals, so rounding for
        // print does not shift the sum.
        const double betrag = i * 1.25 + 0.1;
        expected += betrag;
        ds.addRow({i, customerName(i), betrag});
    }
    checkOrderList(ds, expected);
}

TEST(ReportRender, OrderListOverARealQuery)
{
    korv::test::TestDatabase db;
    db.exec("CREATE TABLE AUFTRAGHEAD (AUH_ID INTEGER NOT NULL PRIMARY KEY, AUH_Name VARCHAR(200), AUH_Betrag DOUBLE PRECISION)");
    long double expected = 0;
    // Inserted in reverse, so the report's order is the query's ORDER BY, not the insert order.
    for (int i = 120; i >= 1; --i) {
        const double betrag = i * 1.25 + 0.1;
        expected += betrag;
        // Written with two decimals, which loses nothing: i * 1.25 + 0.1 has no more than that.
        db.exec(QStringLiteral("INSERT INTO AUFTRAGHEAD VALUES (%1, '%2', %3)").arg(i).arg(customerName(i)).arg(betrag, 0, 'f', 2));
    }
    korv::data::Dataset q(&db.connection());
    q.setFetchBlockSize(30); // fewer than the rows: the source must fetch the rest itself
    // The table was created with unquoted names, which SQL folds to upper case. Quoted names are
    // exact, hence AUH_NAME here and not AUH_Name.
    q.setSql("SELECT \"AUH_ID\", \"AUH_NAME\", \"AUH_BETRAG\" FROM AUFTRAGHEAD ORDER BY \"AUH_ID\"");
    q.open();
    DatasetSource source(q);
    EXPECT_EQ(source.rowCount(), 120);
    bool found = false;
    // Rows count from 0, so row 0 is the order with ID 1. The lower-case name shows that the
    // lookup ignores case.
    EXPECT_EQ(source.value(0, "auh_name", &found).toString(), "Kunde001");
    EXPECT_TRUE(found);
    // found is still true from the call before, so the source has to reset it for an unknown
    // column.
    source.value(0, "AUH_Gibtsnicht", &found);
    EXPECT_FALSE(found);
    checkOrderList(source, expected);
}

TEST(ReportRender, HiddenAndEmptyBandsAndPageObjects)
{
    struct Case {
        const char* what;
        bool titleVisible;
        double titleHeight;
        int rows;
        bool expectTitle;
    };
    // A title can be missing for two independent reasons, the visible flag or a height of 0.
    // Without rows the report still produces its one page with the title.
    const Case cases[] = {
        {"shown title", true, 10, 3, true},
        {"hidden title", false, 10, 3, false},
        {"title of height 0", true, 0, 3, false},
        {"no rows", true, 10, 0, true},
    };
    for (const Case& c : cases) {
        korv::test::TempDir dir;
        MemoryDataSource ds({"X"});
        for (int i = 0; i < c.rows; ++i)
            ds.addRow({QStringLiteral("Zeile%1").arg(i)});
        Report r;
        Band* t = r.addBand("RT", BandKind::ReportTitle, c.titleHeight);
        t->visible = c.titleVisible;
        auto* tt = t->add<TextObject>("M_T");
        tt->text = "Kopfzeile";
        tt->width = 50;
        tt->height = 6;
        Band* md = r.addBand("MD", BandKind::MasterData, 6);
        md->dataSource = "Q";
        auto* x = md->add<TextObject>("M_X");
        x->text = "[Q.X]";
        x->width = 50;
        x->height = 6;
        // Belongs to the page, not to a band: it stands at 200 mm whatever the bands do, and so
        // prints in all cases, even without rows.
        auto* free = r.addPageObject<TextObject>("M_Frei");
        free->text = "Unbekannt: [Gibtsnicht]";
        free->top = 200;
        free->width = 100;
        free->height = 8;
        r.setDataSource("Q", &ds);
        ReportRenderer renderer(r);
        ASSERT_EQ(renderer.prepare(), 1) << c.what;
        ASSERT_TRUE(renderer.exportPdf(dir.filePath("a.pdf"))) << c.what;
        const QString text = pdfPages(dir.filePath("a.pdf")).join("\n");
        EXPECT_EQ(text.contains("Kopfzeile"), c.expectTitle) << c.what;
        // The count is case-sensitive, so the title "Kopfzeile" does not add to the rows "Zeile0"
        // to "Zeile2".
        EXPECT_EQ(text.count("Zeile"), c.rows) << c.what;
        // An expression that names nothing stays visible instead of vanishing.
        EXPECT_TRUE(text.contains("Unbekannt: [Gibtsnicht]")) << c.what;
    }
}

TEST(ReportRender, PdfToUnwritablePlaceGivesGermanMessage)
{
    Report r;
    r.addBand("RT", BandKind::ReportTitle, 10);
    ReportRenderer renderer(r);
    QString err;
    EXPECT_FALSE(renderer.exportPdf("/nonexistent-folder/x.pdf", &err));
    EXPECT_TRUE(err.contains("kann nicht geschrieben werden")) << err.toStdString();
}

TEST(ReportRender, TwoMasterBandsWithHeadersFootersChildrenAndNewPage)
{
    korv::test::TempDir dir;
    MemoryDataSource arbeiten({"DRA_Text", "DRA_Brutto"});
    arbeiten.addRow({"Schaltung einstellen", 15.0});
    arbeiten.addRow({"Bremse entlüften", 25.5});
    MemoryDataSource material({"DRL_Text", "DRL_Brutto"});
    for (int i = 1; i <= 3; ++i)
        material.addRow({QStringLiteral("Teil%1").arg(i), 2.0 * i});
    // A source with a column but no rows; its band must leave no trace in the PDF.
    MemoryDataSource leer({"X"});

    Report r;
    // Adds a text of fixed size to a band. Only the sum passes decimals; the other texts keep -1.
    auto text = [](Band* b, const QString& name, const QString& t, int decimals = -1) {
        auto* o = b->add<TextObject>(name);
        o->text = t;
        o->width = 150;
        o->height = 6;
        o->decimals = decimals;
    };
    Band* rt = r.addBand("RT", BandKind::ReportTitle, 8);
    // The title leads to RT_Adressat and that one to RT_UnterLogo. The three must print in this
    // order, and each link goes by band name.
    rt->child = "RT_Adressat";
    text(rt, "M1", "Briefkopf");
    Band* adr = r.addBand("RT_Adressat", BandKind::Child, 8);
    adr->child = "RT_UnterLogo";
    text(adr, "M2", "Empfaenger");
    text(r.addBand("RT_UnterLogo", BandKind::Child, 8), "M3", "Unterlogo");
    // Nothing names the master band this header belongs to; its place directly before "Arbeiten"
    // decides, as the footer's place directly after it does. Moving an addBand call therefore
    // changes the report.
    text(r.addBand("KopfArbeiten", BandKind::Header, 8), "M4", "Arbeiten:");
    Band* a = r.addBand("Arbeiten", BandKind::MasterData, 6);
    a->dataSource = "DebRechArbeiten";
    text(a, "M5", "A [DebRechArbeiten.\"DRA_Text\"]");
    // 15.0 + 25.5 prints as 40,50. Here SUM gets only the field, without a band name.
    text(r.addBand("FussArbeiten", BandKind::Footer, 8), "M6", "Summe Arbeiten [SUM(DebRechArbeiten.\"DRA_Brutto\")]", 2);
    Band* leerBand = r.addBand("Leer", BandKind::MasterData, 6);
    leerBand->dataSource = "Leer";
    text(leerBand, "M7", "nie gedruckt");
    Band* kopfMat = r.addBand("KopfMaterial", BandKind::Header, 8);
    // Set on the header, so the heading moves to page 2 together with its rows and does not stay
    // behind alone.
    kopfMat->startNewPage = true;
    text(kopfMat, "M8", "Material:");
    Band* m = r.addBand("Material", BandKind::MasterData, 6);
    m->dataSource = "DebRechLine";
    text(m, "M9", "M [DebRechLine.\"DRL_Text\"]");
    // The summary comes after both lists, and each COUNT must still give the rows of its own
    // source: 3 and 2.
    text(r.addBand("Ende", BandKind::ReportSummary, 8), "M10", "Anzahl [COUNT(DebRechLine)] Material, [COUNT(DebRechArbeiten)] Arbeiten");
    r.setDataSource("DebRechArbeiten", &arbeiten);
    r.setDataSource("DebRechLine", &material);
    r.setDataSource("Leer", &leer);

    ReportRenderer renderer(r);
    ASSERT_EQ(renderer.prepare(), 2) << "the material header starts a new page";
    ASSERT_TRUE(renderer.exportPdf(dir.filePath("r.pdf")));
    const QStringList pages = pdfPages(dir.filePath("r.pdf"));
    ASSERT_EQ(pages.size(), 2);
    const QStringList order1 = {"Briefkopf", "Empfaenger", "Unterlogo", "Arbeiten:", "A Schaltung einstellen",
                                "A Bremse entlüften", "Summe Arbeiten 40,50"};
    const QStringList order2 = {"Material:", "M Teil1", "M Teil2", "M Teil3", "Anzahl 3 Material, 2 Arbeiten"};
    // The pages are checked one by one, so a text that slipped onto the other page fails even if
    // the overall order were right.
    for (const auto& [page, order] : {std::pair{0, order1}, std::pair{1, order2}}) {
        qsizetype pos = 0;
        for (const QString& s : order) {
            const qsizetype at = pages[page].indexOf(s, pos);
            EXPECT_GE(at, 0) << s.toStdString() << " on page " << page + 1;
            // A missing text gives -1; the maximum then keeps the old position, so the remaining
            // texts are still checked from there.
            pos = std::max(pos, at);
        }
    }
    EXPECT_FALSE(pages.join("").contains("nie gedruckt"));
}
