/*
 * Shows a laid-out report in a window of its own, one page image at a time. refresh() lays the
 * report out in the window's renderer; paging and zoom then change page_ or zoom_ and go through
 * renderCurrent(), which draws the picture and the page label from these two. Printing and saving
 * leave that renderer alone: printing goes to the handler or to printReport(), and saving lays the
 * report out again in a renderer of its own.
 */
#include "platform/print/ReportPreview.h"

#include "platform/report/ReportModel.h"
#include "platform/ui/DialogService.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korv::report {

namespace {
constexpr double kScreenDpi = 96.0;
}

ReportPreview::ReportPreview(Report& report, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , report_(report)
    , renderer_(std::make_unique<ReportRenderer>(report))
{
    setObjectName("ReportPreview");
    setWindowTitle(QStringLiteral("Vorschau - %1").arg(report.title.isEmpty() ? report.name : report.title));
    setWindowModality(Qt::NonModal);

    auto* bar = new QHBoxLayout;
    // Adds the button to the bar at once, so the order of the calls below is the order on the bar.
    auto button = [&](const QString& name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("B_Erste", QStringLiteral("|<"), [this] { showPage(0); });
    button("B_Zurueck", QStringLiteral("<"), [this] { showPage(page_ - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName("L_Seite");
    bar->addWidget(pageLabel_);
    button("B_Weiter", QStringLiteral(">"), [this] { showPage(page_ + 1); });
    button("B_Letzte", QStringLiteral(">|"), [this] { showPage(pageCount() - 1); });
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName("Cob_Zoom");
    for (int z : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    // Entry 2 is 100 %, matching the initial zoom_ of 1.0. It is chosen before the signal is
    // connected; otherwise setZoom() would render while image_ is still null.
    zoomBox_->setCurrentIndex(2);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int) { setZoom(zoomBox_->currentData().toDouble()); });
    bar->addWidget(zoomBox_);
    bar->addStretch();
    button("B_Drucken", QStringLiteral("Drucken"), [this] { printNow(); });
    button("B_PDF", QStringLiteral("Als PDF speichern"), [this] { savePdf(); });
    button("B_Schliessen", QStringLiteral("Schließen"), [this] { close(); });

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    image_ = new QLabel;
    image_->setObjectName("L_Seitenbild");
    scroll_->setWidget(image_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    resize(900, 1000);
    // Comes last because rendering writes into pageLabel_ and image_.
    refresh();
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const
{
    return renderer_->pageCount();
}

void ReportPreview::refresh()
{
    renderer_->prepare();
    // The new layout may have fewer pages than the old one, so the old index cannot be kept.
    page_ = 0;
    renderCurrent();
}

void ReportPreview::showPage(int index)
{
    // The buttons pass page_ - 1 and page_ + 1 unchecked and rely on this: with 5 pages, 5 becomes
    // 4 and -1 becomes 0. The inner max keeps the upper bound at 0 when there are no pages, as
    // std::clamp needs low <= high.
    page_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    renderCurrent();
}

void ReportPreview::setZoom(double factor)
{
    zoom_ = std::clamp(factor, 0.25, 4.0);
    renderCurrent();
}

void ReportPreview::renderCurrent()
{
    // Rendered in device pixels and then marked with the same ratio, which keeps the page sharp at
    // an unchanged size: zoom 1 on a screen of ratio 2 renders at 192 dpi and shows at the size of
    // 96.
    const QImage img = renderer_->pageImage(page_, kScreenDpi * zoom_ * devicePixelRatioF());
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(devicePixelRatioF());
    image_->setPixmap(pm);
    // The scroll area does not resize its widget by default, so the label has to be given the size
    // of the new picture for the scroll bars to fit.
    image_->resize(pm.deviceIndependentSize().toSize());
    pageLabel_->setText(QStringLiteral("Seite %1 von %2").arg(page_ + 1).arg(pageCount()));
}

void ReportPreview::printNow()
{
    if (printHandler_) {
        printHandler_();
        return;
    }
    QString err;
    if (!printReport(report_, PrinterSettings{}, &err))
        korv::ui::DialogService::error(err);
}

void ReportPreview::savePdf()
{
    const QString path = korv::ui::DialogService::chooseSaveFile(QStringLiteral("Als PDF speichern"),
                                                                 report_.name + ".pdf",
                                                                 QStringLiteral("PDF-Dateien (*.pdf)"));
    if (path.isEmpty())
        return;
    ReportRenderer r(report_);
    r.prepare();
    QString err;
    if (!r.exportPdf(path, &err))
        korv::ui::DialogService::error(err);
}

void ReportPreview::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the event, while the window still has its place on the
    // screen.
    emit closed(geometry());
    QWidget::closeEvent(event);
}

} // namespace korv::report
