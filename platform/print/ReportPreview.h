// The preview window of a report: not modal, pages shown one at a time with paging and zoom,
// printing and saving as PDF from the window. Its closing hands the window geometry to whoever
// keeps it.
#pragma once

#include "platform/print/Printers.h"
#include "platform/report/ReportRenderer.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QComboBox;
class QPushButton;

namespace korv::report {

class Report;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // The report must outlive the window.
    explicit ReportPreview(Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    int currentPage() const { return page_; } // 0-based
    void showPage(int index);
    double zoom() const { return zoom_; }
    void setZoom(double factor);

    // What "Drucken" does; by default the report goes to the default printer.
    void setPrintHandler(std::function<void()> handler) { printHandler_ = std::move(handler); }

    // Lays the report out again (after its data or objects changed) and shows the first page.
    void refresh();

signals:
    void closed(const QRect& geometry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void renderCurrent();
    void printNow();
    void savePdf();

    Report& report_;
    std::unique_ptr<ReportRenderer> renderer_;
    int page_ = 0;
    double zoom_ = 1.0;
    QLabel* pageLabel_ = nullptr;
    QLabel* image_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    std::function<void()> printHandler_;
};

} // namespace korv::report
