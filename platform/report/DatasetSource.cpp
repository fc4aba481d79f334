/*
 * Passes the rows and fields of a dataset on to the report without copying them. Fields are found
 * by name through fieldIndex, and row checks go through rowCount, which loads whatever has not
 * been fetched yet, so even reading one value can trigger the full fetch.
 */
#include "platform/report/DatasetSource.h"

#include "platform/data/Dataset.h"
#include "platform/report/ReportModel.h"

namespace korv::report {

DatasetSource::DatasetSource(korv::data::Dataset& dataset)
    : dataset_(dataset)
{
}

int DatasetSource::rowCount() const
{
    if (!dataset_.isOpen())
        return 0;
    if (!dataset_.allFetched())
        dataset_.fetchAll();
    return dataset_.recordCount();
}

QStringList DatasetSource::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < dataset_.fieldCount(); ++i)
        names << dataset_.field(i)->fieldName();
    return names;
}

int DatasetSource::fieldIndex(const QString& field) const
{
    for (int i = 0; i < dataset_.fieldCount(); ++i)
        if (namesEqual(dataset_.field(i)->fieldName(), field))
            return i;
    return -1;
}

QVariant DatasetSource::value(int row, const QString& field, bool* found) const
{
    const int index = fieldIndex(field);
    if (found)
        *found = index >= 0;
    // The index is tested first, so an unknown field does not cause a fetch.
    if (index < 0 || row < 0 || row >= rowCount())
        return {};
    return dataset_.value(row, index);
}

// The field's own format is used here instead of formatValue, so the printed text can differ from
// what the base class would give for the same value.
QString DatasetSource::displayText(int row, const QString& field) const
{
    const int index = fieldIndex(field);
    if (index < 0 || row < 0 || row >= rowCount())
        return {};
    return dataset_.field(index)->format(dataset_.value(row, index));
}

} // namespace korv::report
