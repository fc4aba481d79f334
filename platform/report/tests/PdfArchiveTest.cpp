// PDF copies of documents: names, free names, hostile customer names, the listing of copies and
// the choice of the folder.
#include "platform/os/PrivateFile.h"
#include "platform/report/PdfArchive.h"
#include "platform/report/ReportModel.h"
#include "platform/report/tests/ReportTestTools.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace korv::report;

namespace {

// Fills the caller's report with a single text placed directly on the page, without bands or a
// data source. The text is what the tests later look for in the PDF, so it shows which export a
// file came from.
void oneLineReport(Report& r, const QString& text)
{
    r.name = "frxReport_Auftrag_Auftrag";
    auto* t = r.addPageObject<TextObject>("M");
    t->text = text;
    t->width = 100;
    t->height = 10;
}

// Lists files below root as sorted relative paths, so the result does not depend on directory
// order. Hidden files are included; otherwise a leftover whose name starts with a dot would go
// unnoticed.
QStringList allFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Creates the file or truncates an existing one; the content is flushed when f is destroyed on
// return. ASSERT_TRUE needs a void function and leaves only this helper, so the calling test runs
// on after a failure.
void touch(const QString& path, const QByteArray& content = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

// The document number is padded to eight digits and the date written as yyyymmdd: 1234 on 15 March
// 2024 gives AU_00001234_20240315_Meier.pdf. The same call again must not replace that file but
// take the suffix _01.
TEST(PdfArchive, NamesAndSecondExportOfTheSameDay)
{
    korv::test::TempDir dir;
    const QString folder = dir.filePath("Dokumente");
    Report r;
    oneLineReport(r, "Auftrag 1234");
    QString p1, p2, err;
    ASSERT_TRUE(ReportAlsPdfSpeichern(r, folder, "AU", 1234, "Meier", QDate(2024, 3, 15), "anna", p1, &err)) << err.toStdString();
    EXPECT_EQ(QFileInfo(p1).fileName(), "AU_00001234_20240315_Meier.pdf");
    ASSERT_TRUE(ReportAlsPdfSpeichern(r, folder, "AU", 1234, "Meier", QDate(2024, 3, 15), "anna", p2, &err));
    EXPECT_EQ(QFileInfo(p2).fileName(), "AU_00001234_20240315_Meier_01.pdf");
    EXPECT_TRUE(korv::report::test::pdfPages(p2).join("").contains("Auftrag 1234"));

    // pdfinfo -meta prints the XMP metadata, plain pdfinfo the document information. A PDF holds
    // the two separately, so the author is checked in both.
    const QString meta = korv::report::test::runTool("pdfinfo", {"-meta", p1});
    EXPECT_TRUE(meta.contains("anna"));
    const QString info = korv::report::test::runTool("pdfinfo", {p1});
    EXPECT_TRUE(info.contains("Korvantis Auftrag")) << info.toStdString();
    EXPECT_TRUE(QRegularExpression("Author:\\s+anna\n").match(info).hasMatch()) << info.toStdString();

    struct Props {
        const char* prefix;
        const char* thema;
    };
    // The prefix is matched without regard to case or a trailing blank: "ma " gives the same
    // subject as "MA".
    for (const Props& p : {Props{"MA", "Mietauftrag"}, Props{"ma ", "Mietauftrag"}, Props{"au", "Auftrag"}}) {
        const PdfEigenschaften e = PdfEigenschaftenFuer(p.prefix, "anna");
        EXPECT_EQ(e.thema, p.thema);
        EXPECT_EQ(e.titel, QString("Korvantis ") + p.thema);
        EXPECT_EQ(e.autor, "anna");
    }
}

TEST(PdfArchive, HostileCustomerNamesStayInTheirFolder)
{
    // The literal with control characters is split in two because a hex escape takes in every hex
    // digit that follows: written as one piece, \x1fb would be read as a single escape.
    const char* names[] = {"A/B ..\\x", "../../ausserhalb", "..", "", "C:\\Windows\\system32", "a\x01\x1f" "b",
                           "*?<>|\"", "/etc/passwd", ".versteckt", "Müller & Söhne"};
    korv::test::TempDir dir;
    const QString folder = dir.filePath("Ablage/Dokumente");
    int n = 0;
    for (const char* raw : names) {
        const QString name = QString::fromUtf8(raw);
        Report r;
        oneLineReport(r, "x");
        QString path, err;
        // The number is raised before each call, so every name gets its own document number and no
        // two cases compete for one file name. The checks below use the same n.
        ASSERT_TRUE(ReportAlsPdfSpeichern(r, folder, "MA", ++n, name, QDate(2025, 1, 2), "u", path, &err))
            << raw << ": " << err.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath()) << raw;
        const QString file = QFileInfo(path).fileName();
        // The part up to the last underscore must be intact whatever the customer name is, even an
        // empty one. The first case gives MA_00000001_20250102_.
        EXPECT_TRUE(file.startsWith(QStringLiteral("MA_%1_20250102_").arg(n, 8, 10, QChar('0')))) << file.toStdString();
        EXPECT_FALSE(file.contains("..")) << file.toStdString();
        EXPECT_FALSE(file.contains('/') || file.contains('\\')) << file.toStdString();
    }
    // Nothing was written anywhere but the document folder, and no temporary file stayed.
    const QStringList files = allFiles(dir.path());
    // One file per name: a missing copy lowers the count, a leftover or stray file raises it.
    EXPECT_EQ(files.size(), int(std::size(names)));
    for (const QString& f : files) {
        EXPECT_TRUE(f.startsWith("Ablage/Dokumente/")) << f.toStdString();
        EXPECT_TRUE(f.endsWith(".pdf")) << f.toStdString();
    }
    EXPECT_EQ(DateinameBereinigen("Müller & Söhne"), "Müller & Söhne");
    // The slash becomes one underscore, and the three characters "..\" become two. Blanks, umlauts
    // and the ampersand stay, as the line above shows.
    EXPECT_EQ(DateinameBereinigen("A/B ..\\x"), "A_B __x");
}

// The plain name and the suffixes _01 to _99 are the only candidates. The test fills them up step
// by step and then exports the same document once without and once with permission to overwrite.
TEST(PdfArchive, AllFreeNamesTakenAsksBeforeOverwritingAndKeepsOldCopy)
{
    korv::test::TempDir dir;
    const QString base = dir.filePath("AU_00000007_20240101_Kunz.pdf");
    touch(base, "alt");
    for (int i = 1; i <= 98; ++i)
        touch(dir.filePath(QStringLiteral("AU_00000007_20240101_Kunz_%1.pdf").arg(i, 2, 10, QChar('0'))));
    EXPECT_EQ(QFileInfo(FreienDateinamenSuchen(base)).fileName(), "AU_00000007_20240101_Kunz_99.pdf");
    touch(dir.filePath("AU_00000007_20240101_Kunz_99.pdf"), "alt99");
    // With all suffixes taken the search still returns the _99 name. A returned name is therefore
    // no proof that the file is free; the caller has to check that before writing.
    EXPECT_EQ(QFileInfo(FreienDateinamenSuchen(base)).fileName(), "AU_00000007_20240101_Kunz_99.pdf");

    Report r;
    oneLineReport(r, "neu");
    QString path, err;
    // Without a callback there is nobody to ask, so the export must refuse instead of overwriting.
    EXPECT_FALSE(ReportAlsPdfSpeichern(r, dir.path(), "AU", 7, "Kunz", QDate(2024, 1, 1), "u", path, &err));
    EXPECT_TRUE(err.contains("nicht überschrieben")) << err.toStdString();
    // The old content is read back, since a file that was truncated or replaced would still exist
    // under this name.
    QFile old(dir.filePath("AU_00000007_20240101_Kunz_99.pdf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt99");
    // Closed before the next export replaces the file; on Windows an open handle can block that.
    old.close();

    QString asked;
    // The callback receives the path about to be overwritten, and its true allows it. That path
    // must be the one reported back, and the file must then hold the new text.
    ASSERT_TRUE(ReportAlsPdfSpeichern(r, dir.path(), "AU", 7, "Kunz", QDate(2024, 1, 1), "u", path, &err,
                                      [&](const QString& p) { asked = p; return true; }));
    EXPECT_EQ(asked, path);
    EXPECT_TRUE(korv::report::test::pdfPages(path).join("").contains("neu"));
}

TEST(PdfArchive, ExportThatCannotWriteNamesTheFileAndLeavesNothing)
{
    korv::test::TempDir dir;
    Report r;
    oneLineReport(r, "neu");
    // Must equal the name the export builds from MA, 3, the date and Kunz; otherwise the obstacle
    // below would stand in the way of some other file.
    const QString target = dir.filePath("MA_00000003_20240101_Kunz.pdf");
    // A folder in the way of the file written aside: even an administrator cannot write it.
    ASSERT_TRUE(QDir().mkpath(korv::os::partialFileName(target)));
    // Filled beforehand so that the check below shows the failed export clears the path, not
    // merely leaves it alone.
    QString path = "vorher", err;
    EXPECT_FALSE(ReportAlsPdfSpeichern(r, dir.path(), "MA", 3, "Kunz", QDate(2024, 1, 1), "u", path, &err));
    EXPECT_TRUE(path.isEmpty());
    // The message names the final file, not the partial one that actually could not be opened.
    EXPECT_TRUE(err.startsWith("Die Datei \"" + target + "\" kann nicht geschrieben werden")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));

    // A folder that cannot be made (a file stands where it should be).
    touch(dir.filePath("Datei"));
    EXPECT_FALSE(ReportAlsPdfSpeichern(r, dir.filePath("Datei/Ablage"), "MA", 3, "Kunz", QDate(2024, 1, 1), "u", path, &err));
    EXPECT_EQ(err, "Der Ordner \"" + dir.filePath("Datei/Ablage") + "\" für die PDF-Dokumente kann nicht angelegt werden.");
}

// Copies are found by prefix and padded number in two folders. An entry that exists only in the
// common folder carries a marker, and that marker later leads back to the right folder.
TEST(PdfArchive, ListingOfCopiesInBothFolders)
{
    korv::test::TempDir dir;
    const QString docs = dir.filePath("docs"), common = dir.filePath("common");
    QDir().mkpath(docs);
    QDir().mkpath(common);
    EXPECT_FALSE(PdfVorhanden(docs, common, "AU", 12));
    touch(common + "/AU_00000012_20240105_Berg.pdf");
    EXPECT_TRUE(PdfVorhanden(docs, common, "AU", 12));
    EXPECT_TRUE(PdfVorhanden("", common, "AU", 12));
    // 120 is padded to 00000120, so the copy for 00000012 must not match although the digits begin
    // alike.
    EXPECT_FALSE(PdfVorhanden(docs, common, "AU", 120));
    EXPECT_FALSE(PdfVorhanden(docs, common, "MA", 12));
    touch(docs + "/AU_00000012_20240103_Berg.pdf");
    touch(docs + "/AU_00000013_20240103_Anders.pdf");
    QDir().mkpath(docs + "/AU_00000012_ordner.pdf"); // folders are no copies

    const QStringList list = PdfListe(docs, common, "AU", 12);
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].startsWith("AU_00000012_20240103_Berg.pdf|"));
    EXPECT_TRUE(list[1].startsWith("AU_00000012_20240105_Berg.pdf (nur lokal)|"));
    // The way back from an entry to its file: the date after the bar and the marker are dropped,
    // and the marker selects the common folder.
    EXPECT_EQ(PdfEintragPfad(list[0], docs, common), docs + "/AU_00000012_20240103_Berg.pdf");
    EXPECT_EQ(PdfEintragPfad(list[1], docs, common), common + "/AU_00000012_20240105_Berg.pdf");
    // Folders that do not exist give an empty list.
    EXPECT_TRUE(PdfListe(dir.filePath("fehlt"), dir.filePath("fehlt2"), "AU", 12).isEmpty());

    // before and after belong to TextAmStrichTeilen, lokal and withoutLokal to NurLokalEntfernen.
    // When the marker is found, everything from it onward goes, the part after the bar included:
    // "b.pdf (nur lokal)|x" becomes "b.pdf". Without the marker the text stays whole.
    struct Split {
        const char* text;
        const char* before;
        const char* after;
        bool lokal;
        const char* withoutLokal;
    };
    const Split cases[] = {
        {"a.pdf|01.02.2024 10:00:00", "a.pdf", "01.02.2024 10:00:00", false, "a.pdf|01.02.2024 10:00:00"},
        {"ohne Strich", "ohne Strich", "", false, "ohne Strich"},
        {"a|b|c", "a", "b|c", false, "a|b|c"},
        {"b.pdf (nur lokal)|x", "b.pdf (nur lokal)", "x", true, "b.pdf"},
    };
    for (const Split& c : cases) {
        QString v, n;
        // The split is at the first bar: "a|b|c" gives "a" and "b|c". Without a bar the whole text
        // is the first part and the second is empty.
        TextAmStrichTeilen(c.text, v, n);
        EXPECT_EQ(v, c.before);
        EXPECT_EQ(n, c.after);
        // A copy, because NurLokalEntfernen changes its argument in place.
        QString t = c.text;
        EXPECT_EQ(NurLokalEntfernen(t), c.lokal) << c.text;
        EXPECT_EQ(t, c.withoutLokal);
    }
}

TEST(PdfArchive, FolderChoiceTellsWhyTheCommonFolderIsUsed)
{
    korv::test::TempDir dir;
    const QString common = dir.filePath("oeffentlich");
    // A setting of blanks counts as not set. The test does not create the common folder, yet its
    // path is returned.
    PdfZielOrdner z = PdfOrdnerWaehlen("  ", common);
    EXPECT_EQ(z.ordner, common);
    EXPECT_TRUE(z.meldung.contains("ist kein Ordner für das Speichern von Dokumenten festgelegt"));
    EXPECT_TRUE(z.meldung.endsWith("Dokumenten-Ordner(\"" + common + "\") angelegt."));

    z = PdfOrdnerWaehlen(dir.filePath("fehlt"), common);
    EXPECT_EQ(z.ordner, common);
    EXPECT_TRUE(z.meldung.contains("Ordner \"" + dir.filePath("fehlt") + "\" ist von diesem Arbeitsplatz nicht erreichbar"));
    EXPECT_TRUE(z.meldung.endsWith("im Ordner \"" + common + "\" angelegt."));

    // An empty message is the sign that the configured folder itself is used.
    z = PdfOrdnerWaehlen(dir.path(), common);
    EXPECT_EQ(z.ordner, dir.path());
    EXPECT_TRUE(z.meldung.isEmpty());
}
