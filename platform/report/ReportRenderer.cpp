/*
 * Lays a report out into pages and paints them to a PDF, another paged device or an image. Layout
 * walks the bands once and records for each page the band, its position and height, and the data
 * rows current at that moment. Painting replays these records and expands the expressions again,
 * now with the real page count. The painting entry points lay out only when no pages exist yet, so
 * a report changed afterwards needs a new prepare(). Sizes stay in millimetres until painting
 * scales them by the device's resolution.
 */
#include "platform/report/ReportRenderer.h"

#include "platform/report/BarcodePainter.h"
#include "platform/report/DataSource.h"
#include "platform/report/PdfProperties.h"
#include "platform/report/RtfReader.h"
#include "platform/os/PrivateFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <cmath>
#include <functional>

namespace korv::report {

namespace {

// Text is measured on a fixed high-resolution device, so the layout does not depend on where the
// report is painted later.
constexpr double kMeasureDpi = 1200.0;

// One pixel is enough because only the resolution matters: 1200 / 0.0254 gives 47244 dots per
// metre, which makes fonts measure as on a 1200 dpi device.
QPaintDevice& measureDevice()
{
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(kMeasureDpi / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}

// The horizontal resolution serves both axes. At 600 dpi a millimetre is about 23.6 pixels.
double pxPerMm(const QPaintDevice& d)
{
    return d.logicalDpiX() / 25.4;
}

int textFlags(const TextObject& t)
{
    int flags = int(t.alignment);
    if (t.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// The size is always passed upright and the orientation turns it: 297 x 210 becomes 210 x 297 with
// Landscape. The margins are zero because paintPage adds the report's own; set here as well, they
// would count twice.
QPageLayout pageLayoutOf(const PageSetup& ps)
{
    const bool landscape = ps.paperWidth > ps.paperHeight;
    const QSizeF portrait(std::min(ps.paperWidth, ps.paperHeight), std::max(ps.paperWidth, ps.paperHeight));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

// A Report owns its bands through unique_ptr and cannot be copied, so only a reference is held.
// The report must outlive the renderer.
ReportRenderer::ReportRenderer(const Report& report)
    : report_(report)
{
}

double ReportRenderer::textHeight(const TextObject& obj, const QString& text) const
{
    QPaintDevice& dev = measureDevice();
    const double k = pxPerMm(dev);
    QFontMetricsF fm(obj.font, &dev);
    const bool sideways = obj.rotation == 90 || obj.rotation == 270;
    // Text turned by 90 or 270 degrees runs along the object's height, so that is its wrapping
    // width. A 40 mm wide upright object with 0.5 mm padding wraps at 39 mm. The lower limit of
    // one pixel keeps the width positive when the padding uses up the box.
    const double inner = std::max(1.0, ((sideways ? obj.height : obj.width) - 2 * obj.padding) * k);
    const QRectF r = fm.boundingRect(QRectF(0, 0, inner, 1e7), textFlags(obj), text);
    return r.height() / k + 2 * obj.padding;
}

double ReportRenderer::richTextHeight(const RichTextObject& obj) const
{
    QTextDocument doc;
    readRtf(obj.rtf, doc);
    QPaintDevice& dev = measureDevice();
    doc.documentLayout()->setPaintDevice(&dev);
    // paintObject also sets a zero margin; with Qt's default margin the measured height would
    // include space that is not painted.
    doc.setDocumentMargin(0);
    doc.setTextWidth(obj.width * pxPerMm(dev));
    return doc.size().height() / pxPerMm(dev);
}

// The designed height is the minimum, and only visible growing objects can raise it. In a 10 mm
// band, a text at top 4 that needs 12 mm gives 16 mm. The rows in ctx must be the current ones,
// because the text is expanded before it is measured.
double ReportRenderer::bandHeight(const Band& band, const ExpressionContext& ctx) const
{
    double h = band.height;
    for (const auto& o : band.objects) {
        if (!o->visible)
            continue;
        if (auto* t = dynamic_cast<const TextObject*>(o.get()); t && t->canGrow) {
            const QString text = t->expressions ? expandText(t->text, ctx, t->decimals) : t->text;
            h = std::max(h, t->top + std::max(t->height, textHeight(*t, text)));
        } else if (auto* rt = dynamic_cast<const RichTextObject*>(o.get()); rt && rt->canGrow && !rt->rtf.isEmpty()) {
            h = std::max(h, rt->top + std::max(rt->height, richTextHeight(*rt)));
        }
    }
    return h;
}

// Starts over on each call, dropping earlier pages and warnings, and returns the page count. Even
// a report without bands yields one page.
int ReportRenderer::prepare()
{
    pages_.clear();
    warnings_.clear();
    const double usable = report_.page.printableHeight();
    // Heights below a hundredth of a report unit count as hidden, as the layout routines set them.
    auto shows = [](const Band* b) { return b && b->visible && b->height * kUnitsPerMm > 0.01; };

    const Band* pageHeader = nullptr;
    const Band* pageFooter = nullptr;
    // The first page header and the first page footer in band order count, even when hidden; later
    // ones are ignored.
    for (const auto& b : report_.bands) {
        if (b->bandKind == BandKind::PageHeader && !pageHeader)
            pageHeader = b.get();
        if (b->bandKind == BandKind::PageFooter && !pageFooter)
            pageFooter = b.get();
    }

    ExpressionContext ctx;
    ctx.report = &report_;
    ctx.totalPages = 999; // page numbers are unknown while laying out; wide enough for measuring
    double cursor = 0;
    double bodyStart = 0; // below the page header: a band that does not fit there still prints
    double bottom = usable;
    QHash<QString, int> rows;

    auto place = [&](const Band* b, double h) {
        Placed p;
        p.band = b;
        p.top = cursor;
        p.height = h;
        // A copy, because rows moves on with the data. Without it every placement would later be
        // painted with the last row.
        p.rows = rows;
        pages_.back().items.push_back(std::move(p));
        cursor += h;
    };
    // Opens a page and reserves the footer's space before any band is placed: with 277 mm usable
    // and a 15 mm footer, bands may reach down to 262 mm. The page header is placed separately,
    // since the report title comes before it on the first page.
    auto startPage = [&]() {
        pages_.emplace_back();
        ctx.page = int(pages_.size());
        cursor = 0;
        bottom = usable;
        const bool first = pages_.size() == 1;
        if (shows(pageFooter) && (!first || pageFooter->printOnFirstPage)) {
            ctx.rows = rows;
            bottom = usable - bandHeight(*pageFooter, ctx);
        }
    };
    auto placeHeader = [&]() {
        const bool first = pages_.size() == 1;
        if (shows(pageHeader) && (!first || pageHeader->printOnFirstPage)) {
            ctx.rows = rows;
            place(pageHeader, bandHeight(*pageHeader, ctx));
        }
        // Set even when no header is shown, because emitBand compares against it to tell whether
        // the page holds any body band.
        bodyStart = cursor;
    };
    auto finishPage = [&]() {
        const bool first = pages_.size() == 1;
        if (shows(pageFooter) && (!first || pageFooter->printOnFirstPage)) {
            ctx.rows = rows;
            const double h = bandHeight(*pageFooter, ctx);
            const double saved = cursor;
            // The footer stands at the lower edge however full the page is. place() works at the
            // cursor, so the cursor is moved there and put back.
            cursor = usable - h;
            place(pageFooter, h);
            cursor = saved;
        }
    };
    // A band with its chain of children; a new page starts when the band does not fit.
    std::function<void(const Band*, int)> emitBand = [&](const Band* b, int depth) {
        // The depth limit ends a chain of children that leads back to itself; a band naming itself
        // as its child is placed 33 times at most.
        if (!b || depth > 32)
            return;
        if (shows(b)) {
            ctx.rows = rows;
            const double h = bandHeight(*b, ctx);
            // A break is made only when the page already has a body band. With the limit at 262
            // mm, a 10 mm band at 255 moves to the next page, but a band taller than a whole page
            // is placed at the top and runs over, since breaking again would only leave an empty
            // page. The small tolerance keeps rounding in the summed heights from pushing out a
            // band that fits exactly.
            const bool pageHasBody = cursor > bodyStart + 1e-6;
            if ((b->startNewPage && pageHasBody) || (cursor + h > bottom + 1e-6 && pageHasBody)) {
                finishPage();
                startPage();
                placeHeader();
            }
            place(b, h);
        }
        // Outside the visibility check, so a hidden band still passes control to its child.
        if (!b->child.isEmpty())
            emitBand(report_.findBand(b->child), depth + 1);
    };

    startPage();
    // The report title stands above the page header on the first page.
    for (const auto& b : report_.bands)
        if (b->bandKind == BandKind::ReportTitle)
            emitBand(b.get(), 0);
    placeHeader();

    for (size_t i = 0; i < report_.bands.size(); ++i) {
        const Band* b = report_.bands[i].get();
        switch (b->bandKind) {
        case BandKind::Header:
        case BandKind::Footer:
            emitBand(b, 0);
            break;
        case BandKind::MasterData: {
            const DataSource* ds = report_.dataSource(b->dataSource);
            if (!ds) {
                if (!b->dataSource.isEmpty())
                    warnings_ << QStringLiteral("Die Datenquelle \"%1\" des Bereichs \"%2\" fehlt.").arg(b->dataSource, b->name);
                emitBand(b, 0); // a master band without source prints once, as a plain band
                break;
            }
            const QString key = b->dataSource.trimmed().toLower();
            // A source without rows prints no master band, though header and footer bands around
            // it still print. After the loop rows keeps the last row, and a footer band that
            // follows is laid out with it.
            for (int r = 0; r < ds->rowCount(); ++r) {
                rows.insert(key, r);
                emitBand(b, 0);
            }
            break;
        }
        // Titles and summaries have their own passes, page headers and footers belong to the page
        // routines, and child bands print only through the band that names them.
        default:
            break;
        }
    }
    for (const auto& b : report_.bands)
        if (b->bandKind == BandKind::ReportSummary)
            emitBand(b.get(), 0);
    // Earlier pages got their footer at the page break; the last one has no break after it.
    finishPage();
    return pageCount();
}

// x and y are the band's origin on the paper in millimetres, and stretchedHeight is the distance
// from the object's top to the band's lower edge. Background, content and frame are painted in
// this order, so the frame lies on top. Lines return early and have neither background nor frame.
void ReportRenderer::paintObject(QPainter& p, const ReportObject& obj, double x, double y, double stretchedHeight,
                                 const ExpressionContext& ctx) const
{
    if (!obj.visible)
        return;
    const double k = pxPerMm(*p.device());
    QRectF r((x + obj.left) * k, (y + obj.top) * k, obj.width * k, obj.height * k);

    if (auto* line = dynamic_cast<const LineObject*>(&obj)) {
        // The minimum width matters because Qt draws a pen of width 0 as one device pixel, which
        // nearly vanishes at high resolution.
        QPen pen(line->color, std::max(0.05, line->lineWidth) * k);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left() + obj.width * k, r.top() + obj.height * k));
        return;
    }
    // A growing object reaches down to the band's lower edge even if another object made the band
    // grow: at top 4 in a 20 mm band it becomes 16 mm high. Background and frames of neighbouring
    // objects thus end level.
    if (auto* t = dynamic_cast<const TextObject*>(&obj); t && t->canGrow)
        r.setHeight(std::max(r.height(), stretchedHeight * k));
    if (auto* rt = dynamic_cast<const RichTextObject*>(&obj); rt && rt->canGrow)
        r.setHeight(std::max(r.height(), stretchedHeight * k));

    if (obj.background.isValid() && obj.background.alpha() > 0)
        p.fillRect(r, obj.background);

    if (auto* t = dynamic_cast<const TextObject*>(&obj)) {
        const QString text = t->expressions ? expandText(t->text, ctx, t->decimals) : t->text;
        p.save();
        p.setFont(t->font);
        p.setPen(t->textColor);
        const double pad = t->padding * k;
        // Brings negative and large angles into 0 to 359, so -90 becomes 270.
        const int rot = ((t->rotation % 360) + 360) % 360;
        p.translate(r.center());
        p.rotate(rot);
        // After turning about the centre, the box must have its sides swapped to cover the same
        // area: a 20 x 60 object gets a 60 x 20 box at 90 degrees.
        QRectF box = (rot == 90 || rot == 270) ? QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width())
                                               : QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        p.drawText(box.adjusted(pad, pad, -pad, -pad), textFlags(*t), text);
        p.restore();
    } else if (auto* rt = dynamic_cast<const RichTextObject*>(&obj)) {
        if (!rt->rtf.isEmpty()) {
            QTextDocument doc;
            readRtf(rt->rtf, doc);
            // Font sizes in points are resolved against this device; without it the text would not
            // match the pixel scale of r.
            doc.documentLayout()->setPaintDevice(p.device());
            doc.setDocumentMargin(0);
            doc.setTextWidth(r.width());
            p.save();
            p.translate(r.topLeft());
            doc.drawContents(&p, QRectF(0, 0, r.width(), r.height()));
            p.restore();
        }
    } else if (auto* pic = dynamic_cast<const PictureObject*>(&obj)) {
        if (!pic->image.isNull()) {
            QSizeF s = pic->image.size();
            QRectF target = r;
            if (pic->keepAspect) {
                // Scaled to the largest size that fits: a 400 x 200 picture in a 30 x 30 mm box
                // becomes 30 x 15 mm, and centring moves it down by 7.5 mm.
                s.scale(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.topLeft(), s);
                if (pic->center)
                    target.moveCenter(r.center());
            }
            p.drawImage(target, pic->image);
        }
    } else if (auto* bc = dynamic_cast<const BarcodeObject*>(&obj)) {
        QString err;
        // A code that cannot be painted adds a warning and the page continues. Painting the page
        // again adds the warning again.
        if (!paintBarcode(p, r, *bc, bc->expressions ? expandText(bc->value, ctx) : bc->value, &err))
            warnings_ << err;
    }

    if (obj.frame.any()) {
        QPen pen(obj.frame.color, std::max(0.05, obj.frame.width) * k);
        // Square caps extend each side by half the pen width, which closes the corners where two
        // sides meet.
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        if (obj.frame.top)
            p.drawLine(r.topLeft(), r.topRight());
        if (obj.frame.bottom)
            p.drawLine(r.bottomLeft(), r.bottomRight());
        if (obj.frame.left)
            p.drawLine(r.topLeft(), r.bottomLeft());
        if (obj.frame.right)
            p.drawLine(r.topRight(), r.bottomRight());
    }
}

// An index out of range paints nothing. The layout must exist already, since this method does not
// call prepare().
void ReportRenderer::paintPage(int index, QPainter& painter) const
{
    if (index < 0 || index >= pageCount())
        return;
    ExpressionContext ctx;
    ctx.report = &report_;
    ctx.page = index + 1;
    ctx.totalPages = pageCount();
    const double ml = report_.page.marginLeft, mt = report_.page.marginTop;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Placed& pl : pages_[size_t(index)].items) {
        ctx.rows = pl.rows;
        for (const auto& o : pl.band->objects)
            paintObject(painter, *o, ml, mt + pl.top, pl.height - o->top, ctx);
    }
    // Page objects repeat on every page. Their expressions see the rows of the page's last placed
    // band, as ctx still holds them.
    for (const auto& o : report_.pageObjects)
        paintObject(painter, *o, ml, mt, o->height, ctx);
}

// Needs a painter already begun on the device; an inactive one is reported as an error.
bool ReportRenderer::paintAll(QPagedPaintDevice& device, QPainter& painter, QString* error)
{
    if (pages_.empty())
        prepare();
    if (!painter.isActive()) {
        if (error)
            *error = QStringLiteral("Der Report \"%1\" konnte nicht ausgegeben werden.").arg(report_.name);
        return false;
    }
    for (int i = 0; i < pageCount(); ++i) {
        // A paged device starts with its first page open, so a new one is requested only from the
        // second page on.
        if (i > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("Die Seite %1 des Reports \"%2\" konnte nicht angelegt werden.").arg(i + 1).arg(report_.name);
            return false;
        }
        paintPage(i, painter);
    }
    return true;
}

bool ReportRenderer::exportPdf(const QString& path, QString* error)
{
    // The document is made in memory and written in one piece as a private file: it holds
    // business data, and a full disk must leave neither a cut-off file nor an older one spoiled.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(pageLayoutOf(report_.page));
    writer.setTitle(report_.title);
    writer.setCreator(QStringLiteral("Korvantis"));
    // Author and subject travel in the document's XMP metadata, which Qt's writer supports.
    auto esc = [](const QString& s) { return s.toHtmlEscaped().toUtf8(); };
    QByteArray xmp = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                     "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                     "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>"
                     "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + esc(report_.title) + "</rdf:li></rdf:Alt></dc:title>"
                     "<dc:creator><rdf:Seq><rdf:li>" + esc(report_.author) + "</rdf:li></rdf:Seq></dc:creator>"
                     "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + esc(report_.subject) + "</rdf:li></rdf:Alt></dc:description>"
                     "<pdf:Producer>Korvantis</pdf:Producer>"
                     "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    writer.setDocumentXmpMetadata(xmp);
    QPainter painter(&writer);
    const bool ok = paintAll(writer, painter, error);
    // Ending the painter makes the writer complete the document, so this must come before the
    // buffer is read.
    painter.end();
    if (!ok)
        return false;
    QByteArray pdf = buffer.data();
    // Title, author and subject also in the document information, where viewers look first.
    QString why;
    // A failure here costs only a warning; the file is still written.
    if (!addPdfProperties(pdf, report_.title, report_.author, report_.subject, &why))
        warnings_ << QStringLiteral("Die Eigenschaften der PDF-Datei \"%1\" konnten nicht eingetragen werden: %2").arg(path, why);
    return os::writePrivateFile(path, pdf, error);
}

QPageLayout ReportRenderer::pageLayout() const
{
    return pageLayoutOf(report_.page);
}

QString ReportRenderer::documentName() const
{
    return report_.title.isEmpty() ? report_.name : report_.title;
}

bool ReportRenderer::paintAll(QPagedPaintDevice& device, QString* error)
{
    // If the device cannot be opened, the painter stays inactive and the overload called next
    // returns the error.
    QPainter painter(&device);
    const bool ok = paintAll(device, painter, error);
    painter.end();
    return ok;
}

QImage ReportRenderer::pageImage(int index, double dpi)
{
    if (pages_.empty())
        prepare();
    const double k = dpi / 25.4;
    // Rounded up so that no strip of the paper is lost: 210 mm at 96 dpi is 793.7 and becomes 794
    // pixels.
    QImage img(QSize(int(std::ceil(report_.page.paperWidth * k)), int(std::ceil(report_.page.paperHeight * k))),
               QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    // Must be set before painting, because paintObject takes its scale from the image's
    // resolution; 96 dpi is 3780 dots per metre.
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    // For an index out of range the image stays a blank white page.
    paintPage(index, p);
    return img;
}

} // namespace korv::report
