// Lays a report out into pages (bands, master rows, stretching texts, page breaks) and paints the
// pages with QPainter: to PDF, to a printer, or to images for the preview.
#pragma once

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportModel.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPageLayout;

namespace korv::report {

class ReportRenderer {
public:
    explicit ReportRenderer(const Report& report);

    // Lays the report out; returns the number of pages (at least 1).
    int prepare();
    int pageCount() const { return int(pages_.size()); }

    // Paints one page; the painter's device decides the resolution.
    void paintPage(int index, QPainter& painter) const;

    // Writes all pages to a PDF file with the report's title, author and subject.
    // False with a German message when the file cannot be written.
    bool exportPdf(const QString& path, QString* error = nullptr);
    // Prints all pages on the printer as it is set up (name, copies, duplex). A template so that
    // this layer needs no printing library: any paged device with a printer's set-up will do.
    template <class Printer>
    bool print(Printer& printer, QString* error = nullptr)
    {
        printer.setFullPage(true);
        printer.setPageLayout(pageLayout());
        printer.setDocName(documentName());
        return paintAll(printer, error);
    }
    // One page as a picture for the preview, at the given resolution.
    QImage pageImage(int index, double dpi);

    // Messages collected while painting (values that could not become barcodes, missing pictures).
    QStringList warnings() const { return warnings_; }

private:
    struct Placed {
        const Band* band = nullptr;
        double top = 0;    // mm from the top margin
        double height = 0; // mm, stretched
        QHash<QString, int> rows;
    };
    struct Page {
        std::vector<Placed> items;
    };

    double bandHeight(const Band& band, const ExpressionContext& ctx) const;
    double textHeight(const TextObject& obj, const QString& text) const;
    double richTextHeight(const RichTextObject& obj) const;
    void paintObject(QPainter& p, const ReportObject& obj, double x, double y, double stretchedHeight,
                     const ExpressionContext& ctx) const;
    bool paintAll(QPagedPaintDevice& device, QPainter& painter, QString* error);
    bool paintAll(QPagedPaintDevice& device, QString* error);
    QPageLayout pageLayout() const;
    QString documentName() const;

    const Report& report_;
    std::vector<Page> pages_;
    mutable QStringList warnings_;
};

} // namespace korv::report
