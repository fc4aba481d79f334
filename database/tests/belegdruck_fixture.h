// Test fixture of the document printouts: a fresh database with the whole schema and its settings
// (report_fixture.h), orders and invoices stored by plain statements, a print that goes to a PDF
// file printer, and the text of what was printed read back with pdftotext.
#pragma once

#include "database/queries/Belegreports.h"
#include "database/tests/report_fixture.h"
#include "platform/data/Statement.h"
#include "platform/print/Printers.h"
#include "platform/report/PrinterSettings.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/tests/ReportTestTools.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

namespace korv::test {

// The text of a PDF with runs of blanks made one, so that columns read as words.
inline QString PdfTextLesen(const QString& Pfad)
{
    QString t = report::test::pdfPages(Pfad).join(QStringLiteral("\f"));
    // The PDF's fonts join "ff" and "fi" into one glyph; compatibility form splits them again.
    t = t.normalized(QString::NormalizationForm_KC);
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return t;
}

class BelegdruckTest : public ReportDatenbankTest {
protected:
    // Every print of the run: the printer-choice name and the text of the file printed.
    struct TDruck {
        QString Drucker;
        QString Text;
    };

    // A statement with its values bound as they are.
    void Ausfuehren(const QString& SQL, const QVariantList& Werte)
    {
        data::Statement s(db_->connection(), SQL);
        for (int i = 0; i < Werte.size(); ++i)
            s.setValue(i, Werte[i]);
        s.execute();
    }

    // Prints on the PDF printer into a file of its own per print, as a workstation without a paper
    // printer does; Abbrechen plays a cancelled printer choice.
    TReportDrucker Drucker(bool Abbrechen = false)
    {
        return [this, Abbrechen](report::Report& Report, const QString& Name) {
            if (Abbrechen)
                return false;
            report::PrinterSettings s;
            s.printerName = report::pdfPrinterName();
            s.pdfFile = dir_.filePath(QStringLiteral("druck_%1.pdf").arg(Drucke_.size() + 1));
            QString Fehler;
            if (!report::printReport(Report, s, &Fehler)) {
                ADD_FAILURE() << Fehler.toStdString();
                return false;
            }
            Drucke_.push_back({Name, PdfText(s.pdfFile)});
            return true;
        };
    }

    static QString PdfText(const QString& Pfad) { return PdfTextLesen(Pfad); }

    // The text of a prepared report exported without a printer.
    QString ReportText(report::Report& Report)
    {
        const QString Pfad = dir_.filePath(QStringLiteral("bericht_%1.pdf").arg(++Exporte_));
        report::ReportRenderer r(Report);
        r.prepare();
        QString Fehler;
        EXPECT_TRUE(r.exportPdf(Pfad, &Fehler)) << Fehler.toStdString();
        return PdfText(Pfad);
    }

    // The title and the number beside it: printed in two sizes, they come back as two lines.
    static bool TitelMitNr(const QString& Text, const QString& Titel, const QString& Nr)
    {
        return QRegularExpression(QRegularExpression::escape(Titel) + QStringLiteral("\\s+")
                                  + QRegularExpression::escape(Nr))
            .match(Text)
            .hasMatch();
    }

    // Money as the printout shows it.
    static QString Geld(std::optional<double> Wert) { return report::formatValue(Wert.value_or(0), 2); }

    TempDir dir_;
    std::vector<TDruck> Drucke_;
    int Exporte_ = 0;
};

} // namespace korv::test
