// A table model over a Dataset for grids: one column per visible field with its display label
// as header, rows fetched in blocks as the view scrolls, and the current row followed.
// A query closed and opened again with the same visible fields (a new search) keeps its columns:
// only the rows are replaced, so the view keeps the widths, order and hidden columns the user
// set, and does not lay its headers out anew at every search.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

namespace korv::data {

class Dataset;
class DbError;
class Field;

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* dataset = nullptr, QObject* parent = nullptr);

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return dataset_; }
    // The field shown in a column.
    Field* fieldAt(int column) const;
    int columnOf(const Field* field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // Called by the view as it scrolls: a failed fetch never leaves here (the view is Qt's code,
    // which no exception may cross); the rows read so far stay, and fetchFailed tells of it.
    void fetchMore(const QModelIndex& parent) override;

    // Rebuilds the columns after fields were shown, hidden or relabelled.
    void refreshColumns();

signals:
    // A fetch of more rows for the view failed; the query reads no further.
    void fetchFailed(const korv::data::DbError& error);

private:
    void reset();
    // The dataset's rows were replaced: the same columns keep their places, others reset all.
    void rowsReplaced();
    void appended(int first, int last);
    // A sort: the same rows in a new order, announced as a new layout with the marks of the view
    // (current row, selection) carried along with their rows.
    void aboutToReorder();
    void reordered();
    void visibleColumns(std::vector<int>& columns, QStringList& keys) const;
    QPointer<Dataset> dataset_;
    std::vector<int> columns_; // field indexes of the visible fields
    QStringList keys_;         // their name keys: what makes two column sets the same
    QStringList labels_;       // their headers as last announced
    int rows_ = 0;
    QModelIndexList marks_;     // the view's marks while a new order is made
    std::vector<int> markRows_; // the fetched rows they stood on
};

} // namespace korv::data
