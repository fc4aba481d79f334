/*
 * Presents a Dataset as a Qt table by turning the dataset's signals into model notifications. The
 * model answers rowCount and columnCount from its own copies, while cell values are read live from
 * the dataset; a new row count is set between the matching begin and end calls. Handlers fall back
 * to a broader announcement when a narrow one does not hold: appended to rowsReplaced, and that to
 * reset. A sort comes in two halves, aboutToReorder and reordered, which must run as a pair.
 */
#include "platform/data/DatasetModel.h"

#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"

namespace korv::data {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent)
{
    setDataset(dataset);
}

void DatasetModel::setDataset(Dataset* dataset)
{
    // Cuts every link from the old dataset to this model at once. Setting the same dataset twice
    // would otherwise run each handler twice per signal.
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (dataset_) {
        connect(dataset_, &Dataset::rowsReset, this, &DatasetModel::rowsReplaced);
        connect(dataset_, &Dataset::rowsAppended, this, &DatasetModel::appended);
        connect(dataset_, &Dataset::rowsAboutToBeReordered, this, &DatasetModel::aboutToReorder);
        connect(dataset_, &Dataset::rowsReordered, this, &DatasetModel::reordered);
        connect(dataset_, &Dataset::rowChanged, this, [this](int row) {
            // A row past the announced count has no valid index, nor has a table without columns,
            // whose last column would be 0 - 1 = -1.
            if (row >= 0 && row < rows_ && !columns_.empty())
                emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
        });
        connect(dataset_, &QObject::destroyed, this, [this] {
            // dataset_ is a QPointer and empties itself; the copies taken from the dataset do not,
            // so they are dropped here.
            beginResetModel();
            columns_.clear();
            keys_.clear();
            labels_.clear();
            rows_ = 0;
            endResetModel();
        });
    }
    reset();
}

void DatasetModel::visibleColumns(std::vector<int>& columns, QStringList& keys) const
{
    // Both lists run in parallel, and a missing or closed dataset leaves them empty. With fields
    // 0, 1, 2 and field 1 hidden, columns becomes 0, 2.
    columns.clear();
    keys.clear();
    if (!dataset_ || !dataset_->isOpen())
        return;
    for (int i = 0; i < dataset_->fieldCount(); ++i)
        if (Field* f = dataset_->field(i); f->visible()) {
            columns.push_back(i);
            keys.push_back(f->key());
        }
}

void DatasetModel::reset()
{
    // Views lose their selection and current row here, and a closed dataset ends with no columns.
    // labels_ gets one entry per column, which rowsReplaced relies on when indexing it.
    beginResetModel();
    visibleColumns(columns_, keys_);
    labels_.clear();
    for (int c : columns_)
        labels_.push_back(dataset_->field(c)->displayLabel());
    rows_ = dataset_ && dataset_->isOpen() ? dataset_->recordCount() : 0;
    endResetModel();
}

void DatasetModel::rowsReplaced()
{
    const bool open = dataset_ && dataset_->isOpen();
    std::vector<int> columns;
    QStringList keys;
    visibleColumns(columns, keys);
    // Closed, the columns stay for the next open; other columns than before change everything.
    if (open && keys != keys_) {
        reset();
        return;
    }
    if (rows_ > 0) {
        // The range must not be empty, hence the test. rows_ drops before endRemoveRows so that
        // listeners find the new count.
        beginRemoveRows({}, 0, rows_ - 1);
        rows_ = 0;
        endRemoveRows();
    }
    if (!open)
        return;
    // Equal keys can still stand for other field indexes, for instance when a hidden field now
    // precedes them, so the indexes are taken anew.
    columns_ = std::move(columns);
    for (size_t c = 0; c < columns_.size(); ++c) {
        const QString label = dataset_->field(columns_[c])->displayLabel();
        if (label != labels_[static_cast<qsizetype>(c)]) {
            labels_[static_cast<qsizetype>(c)] = label;
            emit headerDataChanged(Qt::Horizontal, static_cast<int>(c), static_cast<int>(c));
        }
    }
    if (const int n = dataset_->recordCount(); n > 0) {
        beginInsertRows({}, 0, n - 1);
        rows_ = n;
        endInsertRows();
    }
}

void DatasetModel::refreshColumns()
{
    reset();
}

void DatasetModel::appended(int first, int last)
{
    // Only a block that starts right after the known rows can be inserted. With rows_ at 100,
    // appended(100, 149) gives 150 rows, while appended(120, 149) leaves a gap and rebuilds the
    // rows.
    if (!dataset_ || first != rows_ || last < first) {
        rowsReplaced();
        return;
    }
    beginInsertRows({}, first, last);
    rows_ = last + 1;
    endInsertRows();
}

void DatasetModel::aboutToReorder()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal, since listeners may still create persistent indexes while handling
    // it. Row ids are noted because row numbers lose their meaning in the new order.
    marks_ = persistentIndexList();
    markRows_.clear();
    markRows_.reserve(static_cast<size_t>(marks_.size()));
    for (const QModelIndex& m : std::as_const(marks_))
        markRows_.push_back(dataset_->rowIdAt(m.row()));
}

void DatasetModel::reordered()
{
    QModelIndexList to;
    to.reserve(marks_.size());
    for (qsizetype i = 0; i < marks_.size(); ++i) {
        // A mark on row 5 with id 812 moves to row 2 if rowOf(812) now gives 2, in the same
        // column. A row no longer found gives an invalid index, which drops the mark.
        const int row = dataset_->rowOf(markRows_[static_cast<size_t>(i)]);
        to.push_back(row < 0 ? QModelIndex() : index(row, marks_[i].column()));
    }
    changePersistentIndexList(marks_, to);
    marks_.clear();
    markRows_.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // A layout change may not alter the number of rows, so a differing count is announced
    // separately, once the layout is settled.
    if (dataset_ && rows_ != dataset_->recordCount())
        rowsReplaced();
}

Field* DatasetModel::fieldAt(int column) const
{
    if (!dataset_ || column < 0 || column >= static_cast<int>(columns_.size()))
        return nullptr;
    // A closed query may have lost its fields since; its kept columns then show nothing.
    const int i = columns_[static_cast<size_t>(column)];
    return i < dataset_->fieldCount() ? dataset_->field(i) : nullptr;
}

int DatasetModel::columnOf(const Field* field) const
{
    for (size_t c = 0; c < columns_.size(); ++c)
        if (fieldAt(static_cast<int>(c)) == field)
            return static_cast<int>(c);
    return -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    Field* f = fieldAt(index.column());
    if (!f || index.row() < 0 || index.row() >= rows_)
        return {};
    // Model columns count visible fields only: with fields 0, 2, 3 visible, model column 1 reads
    // field 2.
    const QVariant v = dataset_->value(index.row(), columns_[static_cast<size_t>(index.column())]);
    switch (role) {
    case Qt::DisplayRole:
        return f->format(v);
    case Qt::EditRole:
        return v;
    case Qt::TextAlignmentRole:
        switch (f->dataType()) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Double:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    Field* f = fieldAt(section);
    // The live label is used only while open; a closed dataset's kept columns show the label last
    // announced.
    if (f && dataset_->isOpen())
        return f->displayLabel();
    return section >= 0 && section < labels_.size() ? QVariant(labels_[section]) : QVariant();
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && dataset_ && dataset_->isOpen() && !dataset_->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        // No rows are inserted here: that is left to the handlers of the dataset's signals.
        dataset_->fetchMore();
    } catch (const DbError& e) {
        emit fetchFailed(e);
    } catch (const std::exception& e) {
        // A calculated field's hook that failed otherwise.
        emit fetchFailed(DbError(QString::fromUtf8(e.what())));
    }
}

} // namespace korv::data
