/*
 * Replaces bracket expressions in report texts by their values. expandText cuts a text at its
 * brackets and passes each inner part to evaluateExpression, which tries page and time words, then
 * SUM and COUNT, then a field of the current row, and last a report variable. The context supplies
 * the report, the page numbers and the row each source stands on, so it must be up to date before
 * a text is expanded.
 */
#include "platform/report/ReportExpression.h"

#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <QDateTime>

namespace korv::report {

namespace {

// Removes the brackets only as a pair: <Posten."Preis"> becomes Posten."Preis", while a lone "<"
// stays.
QString stripAngles(QString s)
{
    s = s.trimmed();
    if (s.startsWith('<') && s.endsWith('>'))
        s = s.mid(1, s.size() - 2).trimmed();
    return s;
}

// Splits Source."Field" or Source.Field; false when there is no dot outside quotes.
bool splitFieldRef(const QString& ref, QString& source, QString& field)
{
    const QString s = stripAngles(ref);
    const qsizetype dot = s.indexOf('.');
    // Also refuses a dot in first place, which would leave the source name empty.
    if (dot <= 0)
        return false;
    source = s.left(dot).trimmed();
    field = s.mid(dot + 1).trimmed();
    // Posten."Preis" and Posten.Preis both give the field Preis.
    if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"'))
        field = field.mid(1, field.size() - 2);
    return !field.isEmpty();
}

// Function call "NAME(args)"; the argument text without the parentheses.
bool functionCall(const QString& expr, const QString& fn, QString& args)
{
    if (!expr.startsWith(fn, Qt::CaseInsensitive))
        return false;
    const QString rest = expr.mid(fn.size()).trimmed();
    // The name alone is not enough: a variable called Summe starts with SUM too, but the rest "me"
    // has no parentheses, so it is still looked up as a variable.
    if (!rest.startsWith('(') || !rest.endsWith(')'))
        return false;
    args = rest.mid(1, rest.size() - 2);
    return true;
}

// First argument of an aggregate; the optional band name after a comma outside quotes is dropped,
// the sum always runs over every row of the source.
QString firstArgument(const QString& args)
{
    bool quoted = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // A comma inside quotes belongs to the name: <P."a,b">,Band1 gives <P."a,b">.
        if (args.at(i) == '"')
            quoted = !quoted;
        else if (args.at(i) == ',' && !quoted)
            return args.left(i);
    }
    return args;
}

} // namespace

QVariant evaluateExpression(const QString& expression, const ExpressionContext& ctx, bool* ok)
{
    auto result = [&](const QVariant& v, bool good) {
        if (ok)
            *ok = good;
        return v;
    };
    const QString expr = expression.trimmed();
    // The words up to Time need no report and are answered before the check for one; they also win
    // over variables of the same name.
    if (expr.compare("Page#", Qt::CaseInsensitive) == 0 || expr.compare("Page", Qt::CaseInsensitive) == 0)
        return result(ctx.page, true);
    if (expr.compare("TotalPages#", Qt::CaseInsensitive) == 0 || expr.compare("TotalPages", Qt::CaseInsensitive) == 0)
        return result(ctx.totalPages, true);
    if (expr.compare("Date", Qt::CaseInsensitive) == 0)
        return result(QDate::currentDate().toString("dd.MM.yyyy"), true);
    if (expr.compare("Time", Qt::CaseInsensitive) == 0)
        return result(QTime::currentTime().toString("hh:mm:ss"), true);
    if (!ctx.report)
        return result({}, false);

    QString args;
    if (functionCall(expr, "SUM", args)) {
        QString source, field;
        if (!splitFieldRef(firstArgument(args), source, field))
            return result({}, false);
        const DataSource* ds = ctx.report->dataSource(source);
        if (!ds)
            return result({}, false);
        // Summed in long double and rounded to hundredths only when printed, so many small
        // amounts do not drift.
        long double sum = 0;
        for (int r = 0; r < ds->rowCount(); ++r)
            sum += ds->value(r, field).toDouble();
        return result(double(sum), true);
    }
    // Counts the rows of the source, whatever the current row is.
    if (functionCall(expr, "COUNT", args)) {
        const DataSource* ds = ctx.report->dataSource(stripAngles(firstArgument(args)));
        if (!ds)
            return result({}, false);
        return result(ds->rowCount(), true);
    }

    QString source, field;
    if (splitFieldRef(expr, source, field)) {
        if (const DataSource* ds = ctx.report->dataSource(source)) {
            bool found = false;
            // rowOf gives row 0 for a source without an entry in the context. A field that is not
            // found falls through to the variables, so a variable may have a dot in its name.
            QVariant v = ds->value(ctx.rowOf(source), field, &found);
            if (found)
                return result(v, true);
        }
    }
    bool found = false;
    QVariant v = ctx.report->variable(stripAngles(expr), &found);
    return result(v, found);
}

// Goes through the text once. An inserted value is not scanned again, so brackets in the data
// print as they are.
QString expandText(const QString& text, const ExpressionContext& ctx, int decimals)
{
    if (!text.contains('['))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf('[', i);
        if (open < 0) {
            out += text.mid(i);
            break;
        }
        const qsizetype close = text.indexOf(']', open + 1);
        // Without a closing bracket the rest is plain text, copied with its "[".
        if (close < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        const QString expr = text.mid(open + 1, close - open - 1);
        bool ok = false;
        const QVariant v = evaluateExpression(expr, ctx, &ok);
        if (!ok) {
            out += text.mid(open, close - open + 1);
        } else {
            // A field of the current row prints as its source shows it, unless the memo fixes decimals.
            QString source, field;
            const DataSource* ds = nullptr;
            // ds is set within the condition and used only when it is not null. Expressions that
            // do not split into a known source and a field, such as Page#, go to formatValue.
            if (decimals < 0 && splitFieldRef(expr, source, field) && (ds = ctx.report->dataSource(source)))
                out += ds->displayText(ctx.rowOf(source), field);
            else
                out += formatValue(v, decimals);
        }
        i = close + 1;
    }
    return out;
}

} // namespace korv::report
