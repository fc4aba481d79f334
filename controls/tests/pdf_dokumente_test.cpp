// PDF copies through the global settings of a real database: folder choice with its messages,
// names, the "pdf" button and opening a copy, with the value-choice dialog played by a stand-in
// shell that shows a real dialog window.
#include "core/ShellDienste.h"
#include "controls/business/PdfControls.h"
#include "controls/FensterDienste.h"
#include "database/business/PdfDokumente.h"
#include "database/settings/ProgrammInfo.h"
#include "database/tests/report_fixture.h"
#include "platform/os/Shell.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/StringGrid.h"
#include "tests/support/FileMode.h"
#include "tests/support/TempDir.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>

using namespace korv;

namespace {

// The value-choice dialog as the shell will offer it: a dialog window holding a grid; "showing"
// notes where the dialog stands and picks a prepared row.
class WahlShell : public FensterDienste {
public:
    void WertDialogSG_FensterErzeugen(int Spalten, QChar, const QString&, const QString& Caption) override
    {
        dialog = std::make_unique<QDialog>();
        grid = new ui::StringGrid(1, Spalten, dialog.get());
        (new QVBoxLayout(dialog.get()))->addWidget(grid);
        dialog->resize(300, 120);
        caption = Caption;
    }
    void WertDialogSG_SpaltenUeberschriftenEintragen(const QStringList& Titel) override { grid->setRowTexts(0, Titel); }
    ui::StringGrid* WertDialogSG_Grid() const override { return grid; }
    QString WertDialogSG_Zeigen() override
    {
        shown = true;
        stand = dialog->frameGeometry();
        return wahlZeile > 0 ? grid->cell(wahlZeile, 0) : QString();
    }
    std::unique_ptr<QDialog> dialog;
    ui::StringGrid* grid = nullptr;
    QString caption;
    QRect stand;
    int wahlZeile = 0; // 0: cancelled
    bool shown = false;
};

class PdfDokumenteTest : public test::ReportDatenbankTest {
protected:
    void SetUp() override
    {
        test::ReportDatenbankTest::SetUp();
        if (HasFatalFailure())
            return;
        docs_ = dir_.filePath("docs");
        common_ = dir_.filePath("common");
        QDir().mkpath(docs_);
        QDir().mkpath(common_);
        OeffentlicherDokumentOrdnerHook = [this] { return common_; };
        os::setOpenHandler([this](const QUrl& u) {
            opened_ << u.toLocalFile();
            return true;
        });
        ShellDiensteSetzen(&shell_);
        report_.name = "frxReport_Auftrag_Auftrag";
        auto* t = report_.addPageObject<report::TextObject>("M");
        t->text = "Auftrag";
        t->width = 50;
        t->height = 8;
    }
    void TearDown() override
    {
        ShellDiensteSetzen(nullptr);
        os::setOpenHandler({});
        OeffentlicherDokumentOrdnerHook = {};
        test::ReportDatenbankTest::TearDown();
    }
    void Ordner(const QString& o) { Einstellen({{"Basis_OrdnerDokumente", o}}); }

    test::TempDir dir_;
    QString docs_, common_;
    WahlShell shell_;
    QStringList opened_;
    report::Report report_;
};

} // namespace

TEST_F(PdfDokumenteTest, ExportIntoTheConfiguredOrTheCommonFolder)
{
    // The two folders are the answers of the program information, read from the stored setting.
    Ordner(docs_);
    QString erste, zweite;
    DokumentenOrdnerLesen(erste, zweite);
    EXPECT_EQ(erste, docs_);
    EXPECT_EQ(DokumentOrdner(), erste);
    EXPECT_EQ(OeffentlicherDokumentOrdner(), common_) << "the tests' stand-in";
    {
        const auto Hook = std::exchange(OeffentlicherDokumentOrdnerHook, {});
        EXPECT_EQ(OeffentlicherDokumentOrdner(), zweite);
        OeffentlicherDokumentOrdnerHook = Hook;
    }

    struct Case {
        const char* what;
        QString ordner;
        QString erwartet;
        const char* meldung; // part of the message, "" = none
    };
    const Case cases[] = {
        {"configured", docs_, docs_, ""},
        {"not set", "  ", common_, "ist kein Ordner für das Speichern von Dokumenten festgelegt"},
        {"unreachable", dir_.filePath("gibtsnicht"), common_, "ist von diesem Arbeitsplatz nicht erreichbar"},
    };
    int nr = 1233;
    for (const Case& c : cases) {
        dialogs_.clear();
        Ordner(c.ordner);
        QString pfad;
        {
            test::OpenUmask offen;
            ReportAlsPDFSpeichern(report_, "AU", ++nr, "Meier", QDate(2024, 3, 15), false, pfad);
        }
        EXPECT_EQ(pfad, QDir(c.erwartet).filePath(QStringLiteral("AU_0000%1_20240315_Meier.pdf").arg(nr))) << c.what;
        EXPECT_TRUE(QFile::exists(pfad)) << c.what;
        // A document is business data: readable by its owner only.
        EXPECT_EQ(test::fileMode(pfad), 0600u) << c.what;
        if (*c.meldung) {
            ASSERT_EQ(dialogs_.asked().size(), 1) << c.what;
            EXPECT_TRUE(dialogs_.asked().first().text.contains(QString::fromUtf8(c.meldung))) << c.what;
        } else {
            EXPECT_TRUE(dialogs_.asked().isEmpty()) << c.what;
        }
    }
    EXPECT_TRUE(opened_.isEmpty());

    Ordner(docs_);
    QString zweiter;
    ReportAlsPDFSpeichern(report_, "AU", 1234, "Meier", QDate(2024, 3, 15), true, zweiter);
    EXPECT_EQ(QFileInfo(zweiter).fileName(), "AU_00001234_20240315_Meier_01.pdf");
    EXPECT_EQ(opened_, QStringList{zweiter}) << "the open flag opens the copy";

    // A hostile customer name still writes into the document folder and nowhere else.
    QString boese;
    ReportAlsPDFSpeichern(report_, "MA", 9, "A/B ..\\x/../../raus", QDate(2024, 3, 15), false, boese);
    EXPECT_EQ(QFileInfo(boese).absolutePath(), QDir(docs_).absolutePath());
    EXPECT_FALSE(QFile::exists(dir_.filePath("raus")));

    // Nowhere to write (no folder set, and the common one cannot be made): both reasons are
    // shown, no path is handed back and nothing is opened.
    Ordner("");
    QFile datei(dir_.filePath("Datei"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    common_ = dir_.filePath("Datei/Dokumente");
    dialogs_.clear();
    opened_.clear();
    QString keiner = "vorher";
    ReportAlsPDFSpeichern(report_, "AU", 77, "Meier", QDate(2024, 3, 15), true, keiner);
    EXPECT_TRUE(keiner.isEmpty());
    ASSERT_EQ(dialogs_.asked().size(), 2);
    EXPECT_TRUE(dialogs_.asked()[0].text.contains("ist kein Ordner für das Speichern von Dokumenten festgelegt"));
    EXPECT_EQ(dialogs_.asked()[1].text,
              "Der Ordner \"" + common_ + "\" für die PDF-Dokumente kann nicht angelegt werden.");
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(PdfDokumenteTest, ButtonAndOpeningOfCopies)
{
    Ordner(docs_);
    QWidget fenster;
    fenster.setGeometry(200, 400, 500, 300);
    QPushButton button(&fenster);
    button.setGeometry(40, 60, 80, 25);
    fenster.show();
    CheckPDFvorhanden(&button, "AU", 12);
    EXPECT_FALSE(button.isVisible());

    dialogs_.clear();
    PDFAnzeigen("AU", 12, &fenster, &button);
    ASSERT_EQ(dialogs_.asked().size(), 1);
    EXPECT_EQ(dialogs_.asked().first().text, "Es wurden keine passenden Datensätze gefunden.");

    auto touch = [](const QString& p) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch(common_ + "/AU_00000012_20240105_Berg.pdf");
    CheckPDFvorhanden(&button, "AU", 12);
    EXPECT_TRUE(button.isVisible()) << "a copy only in the common folder shows the button";

    PDFAnzeigen("AU", 12, &fenster, &button);
    EXPECT_FALSE(shell_.shown) << "one copy opens without asking";
    EXPECT_EQ(opened_, QStringList{common_ + "/AU_00000012_20240105_Berg.pdf"});

    touch(docs_ + "/AU_00000012_20240103_Berg.pdf");
    opened_.clear();
    shell_.wahlZeile = 2; // the second listed: the local copy
    PDFAnzeigen("AU", 12, &fenster, &button);
    ASSERT_TRUE(shell_.shown);
    EXPECT_EQ(shell_.caption, "Welche Datei soll angezeigt werden?");
    EXPECT_EQ(shell_.grid->rowTexts(0), QStringList({"Dateiname", "Datum/Zeit"}));
    EXPECT_EQ(shell_.grid->cell(1, 0), "AU_00000012_20240103_Berg.pdf");
    EXPECT_EQ(shell_.grid->cell(2, 0), "AU_00000012_20240105_Berg.pdf (nur lokal)");
    EXPECT_FALSE(shell_.grid->cell(1, 1).isEmpty()) << "the file's date and time";
    // Left edge at the button's right edge, bottom 10 pixels above the button's top.
    const QPoint knopf = button.mapToGlobal(QPoint(button.width(), 0));
    EXPECT_EQ(shell_.stand.left(), knopf.x());
    EXPECT_EQ(shell_.stand.top() + shell_.stand.height(), knopf.y() - 10);
    EXPECT_EQ(opened_, QStringList{common_ + "/AU_00000012_20240105_Berg.pdf"});

    // Cancelled: nothing opens, even right after a use of the dialog that chose a file.
    opened_.clear();
    shell_.wahlZeile = 0;
    PDFAnzeigen("AU", 12, &fenster, &button);
    EXPECT_TRUE(opened_.isEmpty());
}
