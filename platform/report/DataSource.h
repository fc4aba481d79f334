// What a master band iterates: rows with fields by name. The data layer's datasets are adapted to
// it; reports built from lists in memory use MemoryDataSource.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace korv::report {

class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    // The stored value of a field in a row; an invalid QVariant and *found = false for an unknown field.
    virtual QVariant value(int row, const QString& field, bool* found = nullptr) const = 0;
    // The text the report prints for the value; by default numbers get the German decimal comma.
    virtual QString displayText(int row, const QString& field) const;
};

// Rows held in memory (tests, packing lists, run-time labels).
class MemoryDataSource : public DataSource {
public:
    explicit MemoryDataSource(QStringList fields = {}) : fields_(std::move(fields)) {}
    void setFields(const QStringList& fields) { fields_ = fields; }
    void addRow(const QVariantList& values) { rows_.push_back(values); }
    void clearRows() { rows_.clear(); }

    int rowCount() const override { return int(rows_.size()); }
    QStringList fieldNames() const override { return fields_; }
    QVariant value(int row, const QString& field, bool* found = nullptr) const override;

private:
    QStringList fields_;
    std::vector<QVariantList> rows_;
};

// The text of a value as the report prints it: German decimal comma, no digit grouping;
// decimals >= 0 fixes the number of decimals of a number.
QString formatValue(const QVariant& value, int decimals = -1);

} // namespace korv::report
