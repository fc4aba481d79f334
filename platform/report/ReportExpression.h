// The bracket expressions of report texts: [Source."Field"], variables, [SUM(<Source."Field">)],
// [COUNT(Source)], [Page#], [TotalPages#], [Date], [Time].
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace korv::report {

class Report;

struct ExpressionContext {
    const Report* report = nullptr;
    int page = 1;
    int totalPages = 1;
    QHash<QString, int> rows; // current row per data source, key lower-cased
    int rowOf(const QString& source) const { return rows.value(source.trimmed().toLower(), 0); }
};

// Value of one expression (the text between the brackets); ok = false when it names nothing known.
QVariant evaluateExpression(const QString& expression, const ExpressionContext& ctx, bool* ok = nullptr);

// The text with every [expression] replaced by its value. An expression that names nothing known
// stays as written, so a design fault shows on the page instead of vanishing.
QString expandText(const QString& text, const ExpressionContext& ctx, int decimals = -1);

} // namespace korv::report
