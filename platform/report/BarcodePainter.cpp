/*
 * Turns a value into a barcode with libzint and paints it as vector shapes. encode() chooses
 * symbology and input mode and lets the library lay out the bars, modules and text line in units
 * of its own; paintBarcode() then scales these to the target box, turned if the object asks for
 * it. barcodeValueValid() runs the same encoding without painting, so that a value is judged by
 * what the library accepts. A value it refuses gives false and a German message.
 */
#include "platform/report/BarcodePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <zint.h>

namespace korv::report {

namespace {

// ZBarcode_Delete() also frees the vector data, so the shapes and strings of a symbol may be read
// only while its SymbolPtr lives.
struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using SymbolPtr = std::unique_ptr<zint_symbol, SymbolDeleter>;

bool isMatrix(BarcodeType type)
{
    return type == BarcodeType::QrCode || type == BarcodeType::DataMatrix;
}

SymbolPtr encode(BarcodeType type, const QString& value, bool showText, QString* error)
{
    SymbolPtr symbol(ZBarcode_Create());
    if (!symbol) {
        if (error)
            *error = QStringLiteral("Der Barcode konnte nicht angelegt werden.");
        return nullptr;
    }
    symbol->symbology = zintSymbology(type, value);
    symbol->show_hrt = showText ? 1 : 0;
    // Tells libzint that the bytes are UTF-8, which is what toUtf8() delivers below.
    symbol->input_mode = UNICODE_MODE;
    // In this mode libzint reads application identifiers in square brackets, which fits
    // zintSymbology(): it chooses GS1-128 just for values that start with one.
    if (symbol->symbology == BARCODE_GS1_128)
        symbol->input_mode = GS1_MODE;
    const QByteArray data = value.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                                     int(data.size()), 0);
    // Codes below ZINT_ERROR are warnings: the symbol has been made and is used without a message.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        if (error)
            *error = QStringLiteral("Der Wert \"%1\" kann nicht als Barcode gedruckt werden (%2).")
                         .arg(value, QString::fromUtf8(symbol->errtxt));
        return nullptr;
    }
    return symbol;
}

} // namespace

int zintSymbology(BarcodeType type, const QString& value)
{
    switch (type) {
    case BarcodeType::Ean13:
        return BARCODE_EANX; // the number of digits chooses EAN-13 or EAN-8
    // For seven digits libzint works out the check digit; with eight it compares the last one and
    // refuses a wrong one.
    case BarcodeType::Ean8:
        // Eight digits are a code with its check digit, which libzint would otherwise take for
        // the start of an EAN-13.
        return value.trimmed().size() == 8 ? BARCODE_EANX_CHK : BARCODE_EANX;
    case BarcodeType::Code128:
    case BarcodeType::Code128A:
    case BarcodeType::Code128C:
        return BARCODE_CODE128; // libzint switches code sets itself for the shortest code
    case BarcodeType::Code128B:
        return BARCODE_CODE128B;
    // A value without a leading bracket is printed as plain Code 128 instead of being refused.
    case BarcodeType::Gs1_128:
        return value.trimmed().startsWith('[') ? BARCODE_GS1_128 : BARCODE_CODE128;
    case BarcodeType::Interleaved2of5:
        return BARCODE_C25INTER;
    case BarcodeType::Code39:
        return BARCODE_CODE39;
    case BarcodeType::Code39Extended:
        return BARCODE_EXCODE39;
    case BarcodeType::Code93:
    case BarcodeType::Code93Extended:
        return BARCODE_CODE93; // full ASCII in libzint
    case BarcodeType::QrCode:
        return BARCODE_QRCODE;
    case BarcodeType::DataMatrix:
        return BARCODE_DATAMATRIX;
    }
    return BARCODE_EANX;
}

bool barcodeValueValid(BarcodeType type, const QString& value, QString* error)
{
    return encode(type, value, false, error) != nullptr;
}

bool paintBarcode(QPainter& painter, const QRectF& target, const BarcodeObject& object, const QString& value,
                  QString* error)
{
    if (value.trimmed().isEmpty())
        return true; // nothing to print, as an empty text prints nothing
    SymbolPtr symbol = encode(object.type, value.trimmed(), object.showText && !isMatrix(object.type), error);
    if (!symbol)
        return false;
    const zint_vector* vec = symbol->vector;
    // Keeps the divisions below from dividing by zero, and returns before save(), so the painter
    // is left as it was.
    if (vec->width <= 0 || vec->height <= 0)
        return false;

    painter.save();
    // Rotate around the box's centre; for 90 and 270 degrees the code fills the box turned on its side.
    QRectF box = target;
    // The % of C++ keeps the sign, so a full turn is added: -90 becomes 270, and 450 becomes 90.
    const int rot = ((object.rotation % 360) + 360) % 360;
    // From here on the origin is the centre of the target. A target of 60 x 15 turned by 90
    // degrees gets a box 15 wide and 60 high, which covers 60 x 15 again once rotated.
    painter.translate(target.center());
    painter.rotate(rot);
    if (rot == 90 || rot == 270)
        box = QRectF(-target.height() / 2, -target.width() / 2, target.height(), target.width());
    else
        box = QRectF(-target.width() / 2, -target.height() / 2, target.width(), target.height());

    double sx = box.width() / vec->width;
    double sy = box.height() / vec->height;
    double ox = box.left(), oy = box.top();
    if (isMatrix(object.type)) {
        // Square modules, centred in the box.
        sx = sy = std::min(sx, sy);
        ox = box.center().x() - vec->width * sx / 2;
        oy = box.center().y() - vec->height * sy / 2;
    } else if (object.zoom > 0 && object.zoom < 1.0) {
        // Narrows the code towards the left edge of the box: 0.5 fills the left half. Zero and
        // values from 1 up leave the full width.
        sx *= object.zoom;
    }

    // An outline would widen the bars and shrink the gaps that a scanner measures.
    painter.setPen(Qt::NoPen);
    painter.setBrush(object.color);
    for (const zint_vector_rect* r = vec->rectangles; r; r = r->next) {
        if (r->colour == 8)
            continue; // white rectangle in a colour code
        painter.drawRect(QRectF(ox + r->x * sx, oy + r->y * sy, r->width * sx, r->height * sy));
    }
    for (const zint_vector_hexagon* h = vec->hexagons; h; h = h->next) {
        const double d = h->diameter * sx;
        painter.drawEllipse(QPointF(ox + h->x * sx, oy + h->y * sy), d / 2, d / 2);
    }
    for (const zint_vector_circle* c = vec->circles; c; c = c->next) {
        painter.setBrush(c->colour ? QColor(Qt::white) : object.color);
        const double d = c->diameter * sx;
        painter.drawEllipse(QPointF(ox + c->x * sx, oy + c->y * sy), d / 2, d / 2);
    }
    painter.setPen(object.color);
    for (const zint_vector_string* s = vec->strings; s; s = s->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        // The text takes the height libzint leaves for it, narrowed when it would be wider than its room.
        QFont f = object.font;
        int px = std::max(1, int(s->fsize * sy));
        f.setPixelSize(px);
        // Five percent over the room is tolerated. With a room of 100 and a text 120 wide at 10
        // pixels, 10 * 105 / 120 = 8.75 is cut to 8 pixels.
        const double room = (s->width > 0 ? s->width * sx : box.width()) * 1.05;
        const double advance = QFontMetricsF(f, painter.device()).horizontalAdvance(text);
        if (advance > room && advance > 0) {
            px = std::max(1, int(px * room / advance));
            f.setPixelSize(px);
        }
        painter.setFont(f);
        const double x = ox + s->x * sx;
        const double y = oy + s->y * sy; // baseline
        // At least as wide as the text itself, so that the rectangle does not cut it off.
        const double w = std::max<double>(s->width * sx, painter.fontMetrics().horizontalAdvance(text));
        Qt::Alignment a = Qt::AlignHCenter;
        // Reaches from one font height above the baseline to 0.3 below it, which leaves room for
        // descenders as the text is aligned to the bottom.
        QRectF tr(x - w / 2, y - f.pixelSize(), w, f.pixelSize() * 1.3);
        // Here x is the left edge of the text, for 2 the right edge, and otherwise its centre.
        if (s->halign == 1) {
            a = Qt::AlignLeft;
            tr.moveLeft(x);
        } else if (s->halign == 2) {
            a = Qt::AlignRight;
            tr.moveRight(x);
        }
        painter.drawText(tr, int(a | Qt::AlignBottom), text);
    }
    painter.restore();
    return true;
}

} // namespace korv::report
