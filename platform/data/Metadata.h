// What the database says about its tables: table list, columns with type and length, and
// primary-key fields. Table names are matched case-free.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace korv::data {

class Connection;

enum class ColumnType { Unknown, Char, VarChar, SmallInt, Integer, BigInt, Numeric, Float, Double, Boolean, Date, Time, Timestamp, Blob, TextBlob };

struct ColumnInfo {
    QString name;
    ColumnType type = ColumnType::Unknown;
    int length = 0;    // characters for Char/VarChar, else 0
    int precision = 0; // Numeric
    int scale = 0;     // Numeric: digits after the point
    bool notNull = false;
    int position = 0;  // from 0
};

// User tables (no views, no system tables), sorted by name.
QStringList tableNames(Connection& connection);
bool tableExists(Connection& connection, const QString& table);
// In column order; empty when the table does not exist.
std::vector<ColumnInfo> tableColumns(Connection& connection, const QString& table);
// In key order; empty when the table has no primary key.
QStringList primaryKeyFields(Connection& connection, const QString& table);

} // namespace korv::data
