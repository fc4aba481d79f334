/*
 * Converts a report design to indented JSON and back. Writing goes through page, variables, bands
 * with their objects, and the objects placed directly on the page; parsing takes the same path,
 * checks format, page measures and the kind of each band and object, and hands over the result at
 * the end. Several properties are written only when they differ from a default, so the defaults
 * used in parsing must match the values left out in writing. Loading and saving wrap the two
 * conversions with file access.
 */
#include "platform/report/ReportDesignFile.h"

#include "platform/os/PrivateFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korv::report {

namespace {

// Pairs a word used in design files with an enum value held as int, so bands and barcodes can
// share one table type.
struct Named {
    const char* name;
    int value;
};

// These words are the file format: renaming one makes saved designs that use it unreadable. A band
// kind without an entry would be written without "kind", and parseReportDesign would then refuse
// the whole file.
constexpr Named kBandKinds[] = {
    {"ReportTitle", int(BandKind::ReportTitle)}, {"PageHeader", int(BandKind::PageHeader)},
    {"Header", int(BandKind::Header)},           {"MasterData", int(BandKind::MasterData)},
    {"Footer", int(BandKind::Footer)},           {"ReportSummary", int(BandKind::ReportSummary)},
    {"PageFooter", int(BandKind::PageFooter)},   {"Child", int(BandKind::Child)}};

// Searched in both directions by barcodeTypeName and barcodeTypeFromName. A type without an entry
// would be saved as "EAN-13" and come back as that.
constexpr Named kBarcodes[] = {
    {"EAN-13", int(BarcodeType::Ean13)},
    {"EAN-8", int(BarcodeType::Ean8)},
    {"Code128", int(BarcodeType::Code128)},
    {"Code128A", int(BarcodeType::Code128A)},
    {"Code128B", int(BarcodeType::Code128B)},
    {"Code128C", int(BarcodeType::Code128C)},
    {"GS1-128", int(BarcodeType::Gs1_128)},
    {"Interleaved 2of5", int(BarcodeType::Interleaved2of5)},
    {"Code 39", int(BarcodeType::Code39)},
    {"Code 39 Extended", int(BarcodeType::Code39Extended)},
    {"Code 93", int(BarcodeType::Code93)},
    {"Code 93 Extended", int(BarcodeType::Code93Extended)},
    {"QR", int(BarcodeType::QrCode)},
    {"DataMatrix", int(BarcodeType::DataMatrix)}};

// An invalid colour becomes an empty string, which colorFrom turns into its fallback. HexRgb has
// no alpha part, so a half-transparent red is stored as "#ff0000".
QString colorText(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexRgb) : QString();
}

// The fallback covers a missing key, a value that is no string and a text Qt cannot read as a
// colour, so a bad colour does not make the design fail.
QColor colorFrom(const QJsonValue& v, const QColor& fallback)
{
    if (!v.isString())
        return fallback;
    const QColor c(v.toString());
    return c.isValid() ? c : fallback;
}

// Style flags are written only when set; fontFrom reads a missing one as off.
QJsonObject fontJson(const QFont& f)
{
    QJsonObject o;
    o["family"] = f.family();
    o["size"] = f.pointSizeF();
    if (f.bold())
        o["bold"] = true;
    if (f.italic())
        o["italic"] = true;
    if (f.underline())
        o["underline"] = true;
    if (f.strikeOut())
        o["strikeOut"] = true;
    return o;
}

QFont fontFrom(const QJsonObject& o, const QFont& base)
{
    QFont f = base;
    if (o.contains("family"))
        f.setFamily(o["family"].toString());
    // Qt accepts only point sizes above zero and reports -1 for a font sized in pixels, so such a
    // value, like a missing one, leaves the size of the base font.
    if (o["size"].toDouble() > 0)
        f.setPointSizeF(o["size"].toDouble());
    // Unlike family and size, the styles do not fall back to the base font: a missing key switches
    // the style off, even if the base has it on.
    f.setBold(o["bold"].toBool());
    f.setItalic(o["italic"].toBool());
    f.setUnderline(o["underline"].toBool());
    f.setStrikeOut(o["strikeOut"].toBool());
    return f;
}

// Tests single bits, because the alignment holds the vertical flag as well. Whatever is not
// centred, right or justified is written as "left", the same word alignFrom falls back to.
QString alignText(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return "center";
    if (a & Qt::AlignRight)
        return "right";
    if (a & Qt::AlignJustify)
        return "justify";
    return "left";
}

// Combines one horizontal with one vertical flag. Missing or unknown words give left and top, so
// "right" with an empty second word becomes AlignRight | AlignTop.
Qt::Alignment alignFrom(const QString& h, const QString& v)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (h == "center")
        a = Qt::AlignHCenter;
    else if (h == "right")
        a = Qt::AlignRight;
    else if (h == "justify")
        a = Qt::AlignJustify;
    if (v == "center")
        a |= Qt::AlignVCenter;
    else if (v == "bottom")
        a |= Qt::AlignBottom;
    else
        a |= Qt::AlignTop;
    return a;
}

// Writes the fields shared by the object kinds first, then those of its own kind. The "type" word
// set in the switch selects the branch in objectFrom, so a new kind needs a case here and a branch
// there.
QJsonObject objectJson(const ReportObject& o)
{
    QJsonObject j;
    j["name"] = o.name;
    j["left"] = o.left;
    j["top"] = o.top;
    j["width"] = o.width;
    j["height"] = o.height;
    if (!o.visible)
        j["visible"] = false;
    if (o.tag)
        j["tag"] = o.tag;
    if (o.background.isValid())
        j["background"] = colorText(o.background);
    // Width and colour of the frame are stored only together with its sides. Without the key,
    // objectFrom keeps the frame a newly built object has.
    if (o.frame.any()) {
        QJsonObject f;
        f["left"] = o.frame.left;
        f["top"] = o.frame.top;
        f["right"] = o.frame.right;
        f["bottom"] = o.frame.bottom;
        f["width"] = o.frame.width;
        f["color"] = colorText(o.frame.color);
        j["frame"] = f;
    }
    switch (o.kind()) {
    case ComponentKind::Text: {
        const auto& t = static_cast<const TextObject&>(o);
        j["type"] = "Text";
        j["text"] = t.text;
        j["font"] = fontJson(t.font);
        j["color"] = colorText(t.textColor);
        j["align"] = alignText(t.alignment);
        // The vertical part of the same flags alignText reads; top is the remainder, as in
        // alignFrom.
        j["valign"] = (t.alignment & Qt::AlignVCenter) ? "center" : (t.alignment & Qt::AlignBottom) ? "bottom" : "top";
        j["wordWrap"] = t.wordWrap;
        if (t.canGrow)
            j["canGrow"] = true;
        if (t.rotation)
            j["rotation"] = t.rotation;
        j["padding"] = t.padding;
        // A negative value means that no number of decimals is fixed; it is left out and read back
        // as -1.
        if (t.decimals >= 0)
            j["decimals"] = t.decimals;
        break;
    }
    case ComponentKind::RichText: {
        const auto& t = static_cast<const RichTextObject&>(o);
        j["type"] = "RichText";
        j["rtf"] = t.rtf;
        if (t.canGrow)
            j["canGrow"] = true;
        break;
    }
    case ComponentKind::Picture: {
        const auto& p = static_cast<const PictureObject&>(o);
        j["type"] = "Picture";
        j["keepAspect"] = p.keepAspect;
        break;
    }
    case ComponentKind::Line: {
        const auto& l = static_cast<const LineObject&>(o);
        j["type"] = "Line";
        j["color"] = colorText(l.color);
        j["lineWidth"] = l.lineWidth;
        break;
    }
    case ComponentKind::Barcode: {
        const auto& b = static_cast<const BarcodeObject&>(o);
        j["type"] = "Barcode";
        j["barcode"] = barcodeTypeName(b.type);
        j["value"] = b.value;
        if (b.rotation)
            j["rotation"] = b.rotation;
        j["zoom"] = b.zoom;
        if (b.stretched)
            j["stretched"] = true;
        j["showText"] = b.showText;
        break;
    }
    // Bands are written by reportDesignJson, not as objects inside a band. The case completes the
    // switch; its result would have no "type" and objectFrom would refuse it.
    case ComponentKind::Band:
        break;
    }
    return j;
}

// Builds the object of the named type, then fills the shared fields. Null with a message in error
// for an unknown type or barcode name; the caller then gives up the whole design, so no object is
// dropped silently.
std::unique_ptr<ReportObject> objectFrom(const QJsonObject& j, QString& error)
{
    const QString type = j["type"].toString();
    std::unique_ptr<ReportObject> obj;
    if (type == "Text") {
        auto t = std::make_unique<TextObject>();
        t->text = j["text"].toString();
        // The font the new object starts with serves as base, so a design without family or size
        // keeps those of the constructor.
        t->font = fontFrom(j["font"].toObject(), t->font);
        t->textColor = colorFrom(j["color"], Qt::black);
        t->alignment = alignFrom(j["align"].toString(), j["valign"].toString());
        t->wordWrap = j["wordWrap"].toBool(true);
        t->canGrow = j["canGrow"].toBool();
        t->rotation = j["rotation"].toInt();
        t->padding = j["padding"].toDouble(0.5);
        t->decimals = j["decimals"].toInt(-1);
        obj = std::move(t);
    } else if (type == "RichText") {
        auto t = std::make_unique<RichTextObject>();
        t->rtf = j["rtf"].toString();
        t->canGrow = j["canGrow"].toBool();
        obj = std::move(t);
    } else if (type == "Picture") {
        auto p = std::make_unique<PictureObject>();
        p->keepAspect = j["keepAspect"].toBool(true);
        obj = std::move(p);
    } else if (type == "Line") {
        auto l = std::make_unique<LineObject>();
        l->color = colorFrom(j["color"], Qt::black);
        l->lineWidth = j["lineWidth"].toDouble(0.2);
        obj = std::move(l);
    } else if (type == "Barcode") {
        auto b = std::make_unique<BarcodeObject>();
        // An unknown name is an error and not a fallback to some type: a code printed in the wrong
        // symbology could look right on paper and still not scan as intended.
        if (!barcodeTypeFromName(j["barcode"].toString(), b->type)) {
            error = QStringLiteral("Die Barcode-Art \"%1\" des Objekts \"%2\" ist unbekannt.")
                        .arg(j["barcode"].toString(), j["name"].toString());
            return nullptr;
        }
        b->value = j["value"].toString();
        b->rotation = j["rotation"].toInt();
        b->zoom = j["zoom"].toDouble(1.0);
        b->stretched = j["stretched"].toBool();
        b->showText = j["showText"].toBool(true);
        obj = std::move(b);
    } else {
        error = QStringLiteral("Das Objekt \"%1\" hat die unbekannte Art \"%2\".").arg(j["name"].toString(), type);
        return nullptr;
    }
    // Set after the branches because the object must exist first. Missing measures give 0, while a
    // missing "visible" means visible, matching what objectJson leaves out.
    obj->name = j["name"].toString();
    obj->left = j["left"].toDouble();
    obj->top = j["top"].toDouble();
    obj->width = j["width"].toDouble();
    obj->height = j["height"].toDouble();
    obj->visible = j["visible"].toBool(true);
    obj->tag = j["tag"].toInt();
    // Here the fallback is an invalid colour, which stands for no background; objectJson writes no
    // key for it.
    obj->background = colorFrom(j["background"], QColor());
    if (j.contains("frame")) {
        const QJsonObject f = j["frame"].toObject();
        obj->frame.left = f["left"].toBool();
        obj->frame.top = f["top"].toBool();
        obj->frame.right = f["right"].toBool();
        obj->frame.bottom = f["bottom"].toBool();
        obj->frame.width = f["width"].toDouble(0.2);
        obj->frame.color = colorFrom(f["color"], Qt::black);
    }
    return obj;
}

} // namespace

// Takes the first entry with this value; the fallback name keeps the result a word that
// barcodeTypeFromName can read.
QString barcodeTypeName(BarcodeType type)
{
    for (const auto& n : kBarcodes)
        if (n.value == int(type))
            return QString::fromLatin1(n.name);
    return QStringLiteral("EAN-13");
}

// Leaves type untouched when the name is not in the table, so the caller must look at the result
// before using it.
bool barcodeTypeFromName(const QString& name, BarcodeType& type)
{
    for (const auto& n : kBarcodes)
        if (namesEqual(QString::fromLatin1(n.name), name)) {
            type = BarcodeType(n.value);
            return true;
        }
    return false;
}

QByteArray reportDesignJson(const Report& report)
{
    QJsonObject root;
    // parseReportDesign checks this word before it reads the rest; changing it makes it refuse
    // existing files.
    root["format"] = "korvantis-report";
    root["version"] = 1;
    root["name"] = report.name;
    root["title"] = report.title;
    root["author"] = report.author;
    root["subject"] = report.subject;
    QJsonObject page;
    page["width"] = report.page.paperWidth;
    page["height"] = report.page.paperHeight;
    page["marginLeft"] = report.page.marginLeft;
    page["marginTop"] = report.page.marginTop;
    page["marginRight"] = report.page.marginRight;
    page["marginBottom"] = report.page.marginBottom;
    root["page"] = page;
    QJsonObject vars;
    // Values pass through JSON types: a date variable, for instance, is stored as text and comes
    // back as a string, no longer as a date.
    for (auto it = report.variables.cbegin(); it != report.variables.cend(); ++it)
        vars[it.key()] = QJsonValue::fromVariant(it.value());
    root["variables"] = vars;
    QJsonArray bands;
    for (const auto& b : report.bands) {
        QJsonObject jb;
        jb["name"] = b->name;
        for (const auto& n : kBandKinds)
            if (n.value == int(b->bandKind))
                jb["kind"] = QString::fromLatin1(n.name);
        jb["height"] = b->height;
        if (!b->visible)
            jb["visible"] = false;
        if (!b->dataSource.isEmpty())
            jb["dataSource"] = b->dataSource;
        if (!b->child.isEmpty())
            jb["child"] = b->child;
        if (!b->printOnFirstPage)
            jb["printOnFirstPage"] = false;
        if (b->startNewPage)
            jb["startNewPage"] = true;
        QJsonArray objs;
        // The array keeps the order of the objects, and parsing appends them in that order again.
        for (const auto& o : b->objects)
            objs.append(objectJson(*o));
        jb["objects"] = objs;
        bands.append(jb);
    }
    root["bands"] = bands;
    QJsonArray pageObjs;
    for (const auto& o : report.pageObjects)
        pageObjs.append(objectJson(*o));
    root["pageObjects"] = pageObjs;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks and fills a separate report in the order JSON, format word, page, variables, bands, page
// objects. The first fault ends it with a message.
bool parseReportDesign(const QByteArray& json, Report& report, QString* error)
{
    // Sets the message, if one is wanted, and returns false, so that each check below can leave
    // with one statement.
    auto fail = [&](const QString& msg) {
        if (error)
            *error = msg;
        return false;
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // Catches syntax errors only. Valid JSON whose top level is an array passes here, yields an
    // empty root object and is refused by the format check.
    if (doc.isNull())
        return fail(QStringLiteral("Die Report-Vorlage ist kein gültiges JSON (%1 bei Zeichen %2).").arg(pe.errorString()).arg(pe.offset));
    const QJsonObject root = doc.object();
    if (root["format"].toString() != "korvantis-report")
        return fail(QStringLiteral("Die Datei ist keine Report-Vorlage von Korvantis."));

    // Built aside and moved in only when complete, so a faulty file leaves the report as it was.
    Report fresh;
    fresh.name = root["name"].toString();
    fresh.title = root["title"].toString();
    fresh.author = root["author"].toString();
    fresh.subject = root["subject"].toString();
    const QJsonObject page = root["page"].toObject();
    // Missing measures give an A4 page in portrait with margins of 10 mm.
    fresh.page.paperWidth = page["width"].toDouble(210);
    fresh.page.paperHeight = page["height"].toDouble(297);
    fresh.page.marginLeft = page["marginLeft"].toDouble(10);
    fresh.page.marginTop = page["marginTop"].toDouble(10);
    fresh.page.marginRight = page["marginRight"].toDouble(10);
    fresh.page.marginBottom = page["marginBottom"].toDouble(10);
    // Positive paper sizes are not enough: margins may use up the whole sheet, so the printable
    // area is checked too.
    if (fresh.page.paperWidth <= 0 || fresh.page.paperHeight <= 0 || fresh.page.printableWidth() <= 0
        || fresh.page.printableHeight() <= 0)
        return fail(QStringLiteral("Die Seitenmaße der Report-Vorlage \"%1\" sind ungültig.").arg(fresh.name));
    const QJsonObject vars = root["variables"].toObject();
    for (auto it = vars.begin(); it != vars.end(); ++it)
        fresh.setVariable(it.key(), it.value().toVariant());
    for (const QJsonValue& vb : root["bands"].toArray()) {
        const QJsonObject jb = vb.toObject();
        bool known = false;
        // The initial kind is a mere placeholder; "known" decides whether the band is accepted.
        BandKind kind = BandKind::MasterData;
        for (const auto& n : kBandKinds)
            if (namesEqual(QString::fromLatin1(n.name), jb["kind"].toString())) {
                kind = BandKind(n.value);
                known = true;
            }
        if (!known)
            return fail(QStringLiteral("Der Bereich \"%1\" hat die unbekannte Art \"%2\".").arg(jb["name"].toString(), jb["kind"].toString()));
        // The band is created in fresh first and completed through the pointer, so the optional
        // fields below override what addBand set up.
        Band* b = fresh.addBand(jb["name"].toString(), kind, jb["height"].toDouble());
        b->visible = jb["visible"].toBool(true);
        b->dataSource = jb["dataSource"].toString();
        b->child = jb["child"].toString();
        b->printOnFirstPage = jb["printOnFirstPage"].toBool(true);
        b->startNewPage = jb["startNewPage"].toBool();
        for (const QJsonValue& vo : jb["objects"].toArray()) {
            QString err;
            auto obj = objectFrom(vo.toObject(), err);
            if (!obj)
                return fail(err);
            b->objects.push_back(std::move(obj));
        }
    }
    for (const QJsonValue& vo : root["pageObjects"].toArray()) {
        QString err;
        auto obj = objectFrom(vo.toObject(), err);
        if (!obj)
            return fail(err);
        fresh.pageObjects.push_back(std::move(obj));
    }
    // Takes over just the parts a design contains, so other things the report knows, such as its
    // data sources, are not replaced. The old bands and objects go away with the moves: pointers
    // to them taken before the call must not be used afterwards.
    report.name = fresh.name;
    report.title = fresh.title;
    report.author = fresh.author;
    report.subject = fresh.subject;
    report.page = fresh.page;
    report.variables = fresh.variables;
    report.bands = std::move(fresh.bands);
    report.pageObjects = std::move(fresh.pageObjects);
    return true;
}

// Adds the path to the message of either step, as the parser sees only bytes and cannot name the
// file.
bool loadReportDesign(const QString& path, Report& report, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Die Report-Vorlage \"%1\" kann nicht gelesen werden: %2").arg(path, f.errorString());
        return false;
    }
    // Collected in a local string even when the caller wants no message; the parser's text becomes
    // the second part of the one built below.
    QString err;
    if (!parseReportDesign(f.readAll(), report, &err)) {
        if (error)
            *error = QStringLiteral("Die Report-Vorlage \"%1\" kann nicht verwendet werden. %2").arg(path, err);
        return false;
    }
    return true;
}

// The whole JSON is built in memory before the file is touched; a message about a failed write
// comes from writePrivateFile.
bool saveReportDesign(const QString& path, const Report& report, QString* error)
{
    return os::writePrivateFile(path, reportDesignJson(report), error);
}

} // namespace korv::report
