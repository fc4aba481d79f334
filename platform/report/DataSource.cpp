/*
 * Looks up report values by row and field name and turns them into printable text. The default
 * displayText fetches a value through the virtual value() and passes it to formatValue, so a
 * derived source that supplies only values still gets German number formatting.
 */
#include "platform/report/DataSource.h"

#include "platform/report/ReportModel.h"

#include <QRegularExpression>

namespace korv::report {

QString DataSource::displayText(int row, const QString& field) const
{
    return formatValue(value(row, field));
}

// The first field whose name matches wins. *found speaks for the field alone: it is true even when
// the row is out of range or too short to hold that column, and the value is then invalid.
QVariant MemoryDataSource::value(int row, const QString& field, bool* found) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        if (!namesEqual(fields_.at(i), field))
            continue;
        if (found)
            *found = true;
        if (row < 0 || row >= rowCount() || i >= rows_[size_t(row)].size())
            return {};
        return rows_[size_t(row)].at(i);
    }
    if (found)
        *found = false;
    return {};
}

QString formatValue(const QVariant& value, int decimals)
{
    if (!value.isValid() || value.isNull())
        return {};
    const auto type = value.typeId();
    const bool isFloat = type == QMetaType::Double || type == QMetaType::Float;
    const bool isInt = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || type == QMetaType::ULongLong || type == QMetaType::Short;
    // An integer without a fixed number of decimals falls through to toString below.
    if (isFloat || (isInt && decimals >= 0)) {
        const double d = value.toDouble();
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0,3.
        QString s = decimals >= 0 ? QString::number(d, 'f', decimals) : QString::number(d, 'g', 15);
        s.replace('.', ',');
        // With two decimals -0.001 becomes "-0,00"; having no digit from 1 to 9, it loses its
        // sign.
        if (s.startsWith("-") && s.count(QRegularExpression("[1-9]")) == 0)
            s.remove(0, 1); // no "-0,00"
        return s;
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Ja") : QStringLiteral("Nein");
    return value.toString();
}

} // namespace korv::report
