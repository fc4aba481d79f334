// A query with its rows on the client: opened from SQL text, fetched on demand in blocks,
// navigated row by row, edited through generated INSERT/UPDATE/DELETE on its base table by
// key fields, sorted by named client-side indexes and narrowed by a client-side filter.
// Windows find their datasets by objectName.
#pragma once

#include "platform/data/Connection.h"
#include "platform/data/DatasetRows.h"
#include "platform/data/Field.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace korv::data {

class Statement;

// A named sort order: `fields` in order; those also named in `descFields` sort descending (a
// descending field not in `fields` is appended).
struct DatasetIndex {
    QString name;
    QString fields;     // "A;B"
    QString descFields; // "B"
};

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(Connection* connection = nullptr, QObject* parent = nullptr);
    ~Dataset() override;

    void setConnection(Connection* connection);
    Connection* connection() const { return connection_.data(); }
    // A new text forgets the parameters of the previous one.
    void setSql(const QString& sql)
    {
        sql_ = sql;
        params_.clear();
    }
    QString sql() const { return sql_; }
    // Values of the "?" markers of the text, in order; bound at open() and execute().
    void setParams(const QVariantList& params) { params_ = params; }
    const QVariantList& params() const { return params_; }

    // Rows fetched per block (60 unless set).
    void setFetchBlockSize(int rows) { blockSize_ = rows > 0 ? rows : 1; }
    int fetchBlockSize() const { return blockSize_; }

    void open();
    void close();
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    // Runs the SQL as a statement without rows; the number of rows changed.
    int execute();

    // Rows fetched so far (that pass the filter).
    int recordCount() const { return static_cast<int>(view_.size()); }
    bool isEmpty() const { return view_.empty(); }
    bool allFetched() const { return allFetched_; }
    // Fetches the next block; false when there was nothing more.
    bool fetchMore();
    void fetchAll();

    void first();
    void next();
    void prior();
    void last();
    // 1-based; fetches as far as needed. False when there is no such row.
    bool moveTo(int recNo);
    int recNo() const { return cur_ + 1; }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field* field(int index) const { return fields_[static_cast<size_t>(index)].get(); }
    // Case-free and trimmed; throws DbError when there is no such field.
    Field* fieldByName(const QString& name) const;
    Field* findField(const QString& name) const;
    // A calculated, internally calculated or aggregate field; kept across close and open.
    Field* addField(const QString& name, FieldType type, FieldKind kind, int size = 0);
    // Removes and frees every field, the added ones and those kept from earlier opens with
    // their display properties; the next open makes the query's columns afresh. Pointers to
    // the old fields are invalid afterwards. Only while closed (throws DbError otherwise).
    void removeFields();
    // A value of any fetched row (view position from 0) without moving the current row.
    QVariant value(int row, int fieldIndex) const;
    // Which fetched row stands at a view position, and where a fetched row stands now (-1 when
    // it is not shown): lets a view keep its marks on the same rows across a new order.
    int rowIdAt(int row) const;
    int rowOf(int rowId) const;

    // Editing. post() writes to the database; on failure the input stays and the state too.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // The table written to (default: the table of the first column that comes from one).
    void setUpdateTable(const QString& table) { updateTable_ = table; }
    QString updateTable() const;
    // "A;B": the fields that identify a row (default: the table's primary key).
    void setKeyFields(const QString& fields);
    QStringList keyFields() const { return keyFields_; }

    // Re-reads the current row by its key; false when it no longer exists.
    bool refreshRecord();
    // Re-reads the current row from the first row of `rowSql` (columns matched by name).
    bool refreshRecord(const QString& rowSql);

    // Client-side indexes.
    void addIndex(const DatasetIndex& index);
    bool removeIndex(const QString& name);
    DatasetIndex* findIndex(const QString& name);
    const std::vector<DatasetIndex>& indexes() const { return indexes_; }
    // Makes an index the row order (empty: the order of the query).
    void setIndexName(const QString& name);
    QString indexName() const { return indexName_; }

    // Client-side filter; it sees the row to test as the current row.
    void setFilter(std::function<bool(Dataset&)> filter);
    void setFiltered(bool on);

    // Called for every row (fetched, posted or refreshed) to set calculated fields.
    void setOnCalcFields(std::function<void(Dataset&)> hook) { onCalc_ = std::move(hook); }
    // Called once for every block of fetched rows before their calculated fields are set, with
    // the values of the named query column of the block's rows in their order: a list reads what
    // its rows' calculated fields need with one statement per block instead of one per row. A
    // row calculated on its own (posted, refreshed) does not call it.
    void setOnCalcBlock(const QString& field, std::function<void(const QVariantList&)> hook)
    {
        calcBlockField_ = field;
        onCalcBlock_ = std::move(hook);
    }
    // Called for each field an open makes from a column of the query, once per field: a column
    // whose field the dataset already holds keeps that field with the display properties set on
    // it. The hook gives a new field its display properties before anyone sees it.
    void setOnFieldCreated(std::function<void(Field&)> hook) { onFieldCreated_ = std::move(hook); }

signals:
    void afterOpen();
    void afterClose();
    void afterScroll();
    void stateChanged();
    void rowsAppended(int first, int last);
    void rowChanged(int row);
    void rowsReset();
    // A new order of the same rows (a sort): before and after it, so that a view can move its
    // marks with the rows instead of forgetting them all.
    void rowsAboutToBeReordered();
    void rowsReordered();

private:
    friend class Field;
    // Values of one row while it is edited, calculated or tested by the filter; fetched rows
    // are kept packed in store_.
    using Row = std::vector<QVariant>;
    QVariant currentValue(int index) const;
    RowStore::Record currentRecord() const;
    // The kept record of the current row when the fields read nothing else (no edit buffer, no
    // row being calculated or filtered); null otherwise.
    RowStore::Record plainRecord() const
    {
        return calcRow_ || filterRecord_ || state_ == State::Edit || state_ == State::Insert ? nullptr : currentRecord();
    }
    Row* writableValues(const Field& f);
    RowStore::Record pack(Row& row);
    void layoutStore();
    Connection& conn() const;
    void buildFields();
    int fetchRows(int count, bool announce = true);
    void calc(Row& row);
    bool passes(Row& row);
    bool passes(RowStore::Record record);
    void rebuildView();
    // Sorts the rows shown anew, leaving which rows are shown as it is.
    void reorderView();
    // After a new order or a new set of rows: a row is current whenever there is one.
    void settleCurrent();
    void sortView();
    void sortByKeys();
    // The order of one number key; false when the key is no number.
    bool sortByNumber();
    void scrolled();
    void setState(State s);
    void requireBrowse(const char* what);
    QStringList effectiveKeys() const;
    QString quoted(const QString& identifier) const;
    void readRowInto(Row& row, const QString& sql, const std::vector<QVariant>& params, bool& found);
    // Reads the current row again through the statement; false when it no longer finds it.
    bool rereadCurrentRow(const QString& sql, const std::vector<QVariant>& params);
    void bindParams(Statement& statement) const;

    QPointer<Connection> connection_;
    QString sql_;
    QVariantList params_;
    std::unique_ptr<Statement> stmt_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Field>> oldFields_;
    QHash<QString, Field*> byName_;
    // findField's answers by the name as asked: windows ask for the same few names for every row,
    // and working out a name's key each time cost more than the lookup. Emptied with byName_.
    mutable QHash<QString, Field*> asked_;
    RowStore store_;
    std::vector<RowStore::Record> rows_;
    std::vector<char> deleted_;
    std::vector<int> view_;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool allFetched_ = true;
    int blockSize_ = 60;
    State state_ = State::Inactive;
    Row buffer_;
    std::vector<char> changed_;
    bool appendMode_ = false;
    Row* calcRow_ = nullptr;
    RowStore::Record filterRecord_ = nullptr;
    bool inCalc_ = false;
    QString updateTable_;
    QStringList keyFields_;
    std::vector<DatasetIndex> indexes_;
    QString indexName_;
    struct SortKey {
        int field;
        bool desc;
    };
    std::vector<SortKey> sortKeys_;
    std::function<bool(Dataset&)> filter_;
    bool filtered_ = false;
    std::function<void(Dataset&)> onCalc_;
    QString calcBlockField_;
    std::function<void(const QVariantList&)> onCalcBlock_;
    std::function<void(Field&)> onFieldCreated_;
};

// The first dataset below `root` whose objectName matches `name` (trimmed, without case).
Dataset* findDataset(const QObject* root, const QString& name);

} // namespace korv::data
