// The report as data: a page with margins, bands in print order and the named objects on them.
// Geometry is in millimetres; renderers and the layout routines convert where they need to.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QMap>
#include <memory>
#include <vector>

namespace korv::report {

// Report units of the layout routines: pixels at 96 dpi, i.e. 37.7953 per centimetre.
inline constexpr double kUnitsPerMm = 3.77953;

enum class ComponentKind { Band, Text, RichText, Picture, Line, Barcode };

struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 0.2; // mm
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
};

// Everything a report finds by name: bands and the objects on them.
class Component {
public:
    virtual ~Component() = default;
    virtual ComponentKind kind() const = 0;

    QString name;
    double left = 0, top = 0, width = 0, height = 0; // mm; a band uses height only
    bool visible = true;
    int tag = 0;
};

class ReportObject : public Component {
public:
    Frame frame;
    QColor background; // invalid = transparent
};

class TextObject : public ReportObject {
public:
    ComponentKind kind() const override { return ComponentKind::Text; }
    QString text; // may hold [expressions]
    bool expressions = true; // false: the text prints as it is, brackets and all
    QFont font = defaultFont();
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
    bool canGrow = false; // the band stretches with the text
    int rotation = 0;     // 0, 90, 180, 270
    double padding = 0.5; // mm between frame and text
    int decimals = -1;    // numbers from expressions: fixed decimals, -1 = as they come

    QStringList lines() const;
    void setLines(const QStringList& l);
    static QFont defaultFont();
};

class RichTextObject : public ReportObject {
public:
    ComponentKind kind() const override { return ComponentKind::RichText; }
    QString rtf; // stored rich text; empty = nothing printed
    bool canGrow = false;
};

class PictureObject : public ReportObject {
public:
    ComponentKind kind() const override { return ComponentKind::Picture; }
    QImage image;
    bool keepAspect = true;
    bool center = true;
    // Loads PNG, JPEG or whatever Qt reads; false (image kept) when the bytes are no picture.
    bool loadData(const QByteArray& bytes);
};

class LineObject : public ReportObject {
public:
    ComponentKind kind() const override { return ComponentKind::Line; }
    // Drawn from (left, top) to (left + width, top + height); either may be 0 or negative.
    QColor color = Qt::black;
    double lineWidth = 0.2; // mm
};

enum class BarcodeType {
    Ean13, Ean8, Code128, Code128A, Code128B, Code128C, Gs1_128, Interleaved2of5,
    Code39, Code39Extended, Code93, Code93Extended, QrCode, DataMatrix
};

class BarcodeObject : public ReportObject {
public:
    ComponentKind kind() const override { return ComponentKind::Barcode; }
    BarcodeType type = BarcodeType::Ean13;
    QString value; // may hold [expressions]
    bool expressions = true; // false: the value is encoded as it is
    int rotation = 0;
    double zoom = 1.0;      // widens the bars of a linear code beyond the box's fit
    bool stretched = false; // wide-to-narrow ratio 3 where the symbology has one
    bool showText = true;
    QFont font = TextObject::defaultFont();
    QColor color = Qt::black;
};

enum class BandKind {
    ReportTitle,   // once, at the top of the first page
    PageHeader,    // top of every page
    Header,        // once before the master band that follows it
    MasterData,    // once per row of its data source
    Footer,        // once after the master band before it
    ReportSummary, // once at the end
    PageFooter,    // bottom of every page
    Child          // printed after the band that names it as child
};

class Band : public Component {
public:
    ComponentKind kind() const override { return ComponentKind::Band; }
    BandKind bandKind = BandKind::MasterData;
    QString dataSource;  // MasterData: the source iterated
    QString child;       // name of the child band printed after this one
    bool printOnFirstPage = true; // page header/footer
    bool startNewPage = false;
    std::vector<std::unique_ptr<ReportObject>> objects;

    template <class T> T* add(const QString& objectName)
    {
        auto obj = std::make_unique<T>();
        obj->name = objectName;
        T* raw = obj.get();
        objects.push_back(std::move(obj));
        return raw;
    }
};

struct PageSetup {
    double paperWidth = 210, paperHeight = 297; // mm
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    double printableWidth() const { return paperWidth - marginLeft - marginRight; }
    double printableHeight() const { return paperHeight - marginTop - marginBottom; }
};

class DataSource;

class Report {
public:
    QString name;
    QString title, author, subject; // PDF properties
    PageSetup page;
    std::vector<std::unique_ptr<Band>> bands; // print order
    // Objects placed directly on the page (labels built at run time), measured from the margins.
    std::vector<std::unique_ptr<ReportObject>> pageObjects;
    QMap<QString, QVariant> variables; // names compared without case

    Band* addBand(const QString& bandName, BandKind kind, double heightMm);
    template <class T> T* addPageObject(const QString& objectName)
    {
        auto obj = std::make_unique<T>();
        obj->name = objectName;
        T* raw = obj.get();
        pageObjects.push_back(std::move(obj));
        return raw;
    }

    // Lookup by name, trimmed and without case; nullptr when there is none.
    Component* find(const QString& componentName) const;
    template <class T> T* findAs(const QString& componentName) const { return dynamic_cast<T*>(find(componentName)); }
    Band* findBand(const QString& bandName) const { return findAs<Band>(bandName); }
    // Every component, bands first then their objects, then the page objects.
    std::vector<Component*> components() const;

    void setVariable(const QString& varName, const QVariant& value);
    QVariant variable(const QString& varName, bool* found = nullptr) const;

    // Data sources are owned by the caller and must outlive rendering.
    void setDataSource(const QString& sourceName, const DataSource* source);
    const DataSource* dataSource(const QString& sourceName) const;

    // Empties bands, page objects and variables (a report reused for another label).
    void clear();

private:
    QMap<QString, const DataSource*> sources_; // key lower-cased
};

bool namesEqual(const QString& a, const QString& b);

} // namespace korv::report
