// A dataset of the data layer as the data source of a master band: every row of the query, the
// values as stored and the texts as the grids show them.
#pragma once

#include "platform/report/DataSource.h"

namespace korv::data {
class Dataset;
}

namespace korv::report {

class DatasetSource : public DataSource {
public:
    // The dataset must outlive the source; a closed dataset has no rows.
    explicit DatasetSource(korv::data::Dataset& dataset);

    // Fetches the remaining rows first: a report prints all of them, not the first block.
    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString& field, bool* found = nullptr) const override;
    QString displayText(int row, const QString& field) const override;

private:
    int fieldIndex(const QString& field) const;
    korv::data::Dataset& dataset_;
};

} // namespace korv::report
