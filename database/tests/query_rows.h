// Readers of what a test database holds, shared by the database tests' fixtures.
#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace korv::test {

// The rows of a select as texts ("NULL" for null), columns joined by "|", in select order.
inline QStringList queryRows(korv::data::Connection& conn, const QString& sql)
{
    korv::data::Statement s(conn, sql);
    QStringList out;
    s.openCursor();
    while (s.fetch()) {
        QStringList cols;
        for (int i = 0; i < s.columnCount(); ++i) {
            const QVariant v = s.value(i);
            cols << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        out << cols.join(u'|');
    }
    return out;
}

// One field of every row of a select, as the dataset renders it, in select order.
inline QStringList fieldValues(korv::data::Connection& conn, const QString& sql, const QString& field,
                               const QVariantList& params = {})
{
    korv::data::Dataset q(&conn);
    q.setSql(sql);
    q.setParams(params);
    q.open();
    QStringList r;
    for (q.first(); !q.eof(); q.next())
        r << q.fieldByName(field)->asString();
    return r;
}

} // namespace korv::test
