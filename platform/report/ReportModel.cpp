/*
 * Name handling and storage behind the report model. Components and variables are searched in
 * sequence through one comparison that trims and ignores case, while data sources are kept under
 * an already normalised key and looked up directly. Pointers returned by the adding and finding
 * methods stay owned by the report, and those to bands and page objects dangle once it is cleared.
 */
#include "platform/report/ReportModel.h"

#include "platform/report/PictureReader.h"


namespace korv::report {

namespace {
// Trimmed as the names of the program are: only characters up to U+0020 count as blanks.
QString trimNames(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}
} // namespace

bool namesEqual(const QString& a, const QString& b)
{
    return trimNames(a).compare(trimNames(b), Qt::CaseInsensitive) == 0;
}

QStringList TextObject::lines() const
{
    // Without this, split would give one empty line for an empty text. A list of one empty string
    // is therefore read back as no lines.
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace("\r\n", "\n");
    return t.split('\n');
}

void TextObject::setLines(const QStringList& l)
{
    text = l.join("\r\n");
}

QFont TextObject::defaultFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(10);
    return f;
}

bool PictureObject::loadData(const QByteArray& bytes)
{
    QImage img;
    // Decoded into a local image, so a failed read leaves the current one untouched.
    if (readPicture(bytes, img) != PictureRead::Ok)
        return false;
    image = img;
    return true;
}

Band* Report::addBand(const QString& bandName, BandKind kind, double heightMm)
{
    auto band = std::make_unique<Band>();
    band->name = bandName;
    band->bandKind = kind;
    band->height = heightMm;
    Band* raw = band.get();
    bands.push_back(std::move(band));
    return raw;
}

// The first match wins: a band, then its own objects, then the next band, with page objects last.
// components() uses a different order.
Component* Report::find(const QString& componentName) const
{
    for (const auto& b : bands) {
        if (namesEqual(b->name, componentName))
            return b.get();
        for (const auto& o : b->objects)
            if (namesEqual(o->name, componentName))
                return o.get();
    }
    for (const auto& o : pageObjects)
        if (namesEqual(o->name, componentName))
            return o.get();
    return nullptr;
}

std::vector<Component*> Report::components() const
{
    std::vector<Component*> all;
    for (const auto& b : bands)
        all.push_back(b.get());
    for (const auto& b : bands)
        for (const auto& o : b->objects)
            all.push_back(o.get());
    for (const auto& o : pageObjects)
        all.push_back(o.get());
    return all;
}

// An existing entry keeps its first spelling: setting "Summe" and then " SUMME" leaves one entry,
// "Summe", with the second value.
void Report::setVariable(const QString& varName, const QVariant& value)
{
    for (auto it = variables.begin(); it != variables.end(); ++it)
        if (namesEqual(it.key(), varName)) {
            it.value() = value;
            return;
        }
    variables.insert(trimNames(varName), value);
}

QVariant Report::variable(const QString& varName, bool* found) const
{
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        if (namesEqual(it.key(), varName)) {
            if (found)
                *found = true;
            return it.value();
        }
    if (found)
        *found = false;
    return {};
}

void Report::setDataSource(const QString& sourceName, const DataSource* source)
{
    sources_.insert(trimNames(sourceName).toLower(), source);
}

const DataSource* Report::dataSource(const QString& sourceName) const
{
    return sources_.value(trimNames(sourceName).toLower(), nullptr);
}

// Registered data sources, name, titles and page setup stay for the next use.
void Report::clear()
{
    bands.clear();
    pageObjects.clear();
    variables.clear();
}

} // namespace korv::report
