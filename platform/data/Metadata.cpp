#include "platform/data/Metadata.h"

#include "platform/data/Connection.h"
#include "platform/data/Statement.h"

namespace korv::data {

namespace {
ColumnType typeOf(int fieldType, int subType, int scale)
{
    switch (fieldType) {
    case 7: return scale < 0 ? ColumnType::Numeric : ColumnType::SmallInt;
    case 8: return scale < 0 ? ColumnType::Numeric : ColumnType::Integer;
    case 16: return scale < 0 || subType > 0 ? ColumnType::Numeric : ColumnType::BigInt;
    case 10: return ColumnType::Float;
    case 27: return ColumnType::Double;
    case 23: return ColumnType::Boolean;
    case 12: return ColumnType::Date;
    case 13: return ColumnType::Time;
    case 35: return ColumnType::Timestamp;
    case 14: return ColumnType::Char;
    case 37: return ColumnType::VarChar;
    case 261: return subType == 1 ? ColumnType::TextBlob : ColumnType::Blob;
    default: return ColumnType::Unknown;
    }
}
} // namespace

QStringList tableNames(Connection& connection)
{
    Statement s(connection, QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    QStringList names;
    s.openCursor();
    while (s.fetch())
        names << s.value(0).toString();
    return names;
}

bool tableExists(Connection& connection, const QString& table)
{
    Statement s(connection, QStringLiteral(
        "SELECT 1 FROM RDB$RELATIONS WHERE UPPER(TRIM(RDB$RELATION_NAME)) = UPPER(?)"));
    s.setValue(0, table.trimmed());
    s.openCursor();
    const bool found = s.fetch();
    s.closeCursor();
    return found;
}

std::vector<ColumnInfo> tableColumns(Connection& connection, const QString& table)
{
    Statement s(connection, QStringLiteral(
        "SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, COALESCE(f.RDB$FIELD_SUB_TYPE, 0), "
        "COALESCE(f.RDB$FIELD_SCALE, 0), COALESCE(f.RDB$CHARACTER_LENGTH, 0), COALESCE(f.RDB$FIELD_PRECISION, 0), "
        "COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0), rf.RDB$FIELD_POSITION "
        "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
        "WHERE UPPER(TRIM(rf.RDB$RELATION_NAME)) = UPPER(?) ORDER BY rf.RDB$FIELD_POSITION"));
    s.setValue(0, table.trimmed());
    std::vector<ColumnInfo> out;
    s.openCursor();
    while (s.fetch()) {
        ColumnInfo c;
        c.name = s.value(0).toString();
        const int scale = s.value(3).toInt();
        c.type = typeOf(s.value(1).toInt(), s.value(2).toInt(), scale);
        if (c.type == ColumnType::Char || c.type == ColumnType::VarChar)
            c.length = s.value(4).toInt();
        c.precision = s.value(5).toInt();
        c.scale = -scale;
        c.notNull = s.value(6).toInt() != 0;
        c.position = static_cast<int>(out.size());
        out.push_back(c);
    }
    return out;
}

QStringList primaryKeyFields(Connection& connection, const QString& table)
{
    Statement s(connection, QStringLiteral(
        "SELECT TRIM(seg.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS rc "
        "JOIN RDB$INDEX_SEGMENTS seg ON seg.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
        "WHERE rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND UPPER(TRIM(rc.RDB$RELATION_NAME)) = UPPER(?) "
        "ORDER BY seg.RDB$FIELD_POSITION"));
    s.setValue(0, table.trimmed());
    QStringList out;
    s.openCursor();
    while (s.fetch())
        out << s.value(0).toString();
    return out;
}

} // namespace korv::data
