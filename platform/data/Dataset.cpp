// Reading through a Dataset: opening, block fetch, navigation, fields, indexes and filter.
#include "platform/data/Dataset.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/NumberSort.h"
#include "platform/data/Statement.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace korv::data {

namespace {
QString key(const QString& name)
{
    return Field::nameKey(name);
}

// Numbers with a scale become Double, since the engine keeps them as whole numbers: 12.34 with two
// decimals is 1234 and a scale of -2. Text in character set 1 is treated as bytes. A type not
// listed becomes Unknown, which slotOf puts into a Variant slot.
FieldType fieldTypeOf(const MessageColumn& c)
{
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING: return c.charSet == 1 ? FieldType::Blob : FieldType::String;
    case SQL_SHORT: return c.scale ? FieldType::Double : FieldType::SmallInt;
    case SQL_LONG: return c.scale ? FieldType::Double : FieldType::Integer;
    case SQL_INT64: return c.scale ? FieldType::Double : FieldType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE: return FieldType::Double;
    case SQL_BOOLEAN: return FieldType::Boolean;
    case SQL_TIMESTAMP: return FieldType::DateTime;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_BLOB: return c.subType == 1 ? FieldType::Memo : FieldType::Blob;
    default: return FieldType::Unknown;
    }
}

// Dates and times share the Double slot with plain numbers, so sortByNumber can sort them by the
// same path.
RowStore::Slot slotOf(FieldType t)
{
    switch (t) {
    case FieldType::String:
    case FieldType::Memo: return RowStore::Slot::Text;
    case FieldType::SmallInt:
    case FieldType::Integer: return RowStore::Slot::Int32;
    case FieldType::BigInt: return RowStore::Slot::Int64;
    case FieldType::Double:
    case FieldType::DateTime:
    case FieldType::Date:
    case FieldType::Time: return RowStore::Slot::Double;
    case FieldType::Boolean: return RowStore::Slot::Bool;
    case FieldType::Blob: return RowStore::Slot::Bytes;
    case FieldType::Unknown: return RowStore::Slot::Variant;
    }
    return RowStore::Slot::Variant;
}

// Whether the statement's columns are the fields as they stand: the same names, types and
// origins in the same order, followed only by calculated fields.
bool sameColumns(const Statement& stmt, const std::vector<std::unique_ptr<Field>>& fields)
{
    const int n = stmt.columnCount();
    if (static_cast<int>(fields.size()) < n)
        return false;
    for (int i = 0; i < n; ++i) {
        const MessageColumn& c = stmt.column(i);
        const Field& f = *fields[static_cast<size_t>(i)];
        const FieldType t = fieldTypeOf(c);
        // The compared properties are those buildFields would set, so a difference in one of them
        // leads to a rebuild. A repeated column name does so as well: its field was renamed, for
        // example to ID_1, and no longer equals the column's name.
        if (f.kind() != FieldKind::Data || f.fieldName() != (c.alias.isEmpty() ? c.name : c.alias)
            || f.dataType() != t || f.tableName() != c.relation
            || f.originName() != (c.relation.isEmpty() ? QString() : c.name)
            || f.size() != (t == FieldType::String ? c.maxChars : 0) || f.required() != !c.nullable)
            return false;
    }
    // A data field behind the statement's columns is left from a wider query and must be parked,
    // so the fields do not count as the same.
    for (size_t i = static_cast<size_t>(n); i < fields.size(); ++i)
        if (fields[i]->kind() == FieldKind::Data)
            return false;
    return true;
}

// Two nulls are equal and a null is less than a value. Case decides only between texts that are
// otherwise equal, so "abel" comes before "Berta", although a plain comparison by character code
// would put the capital first. Values that QVariant cannot order count as equal.
int compareValues(const QVariant& a, const QVariant& b)
{
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
        return c != 0 ? c : QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    }
    const auto order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0;
}
} // namespace

Dataset::Dataset(Connection* connection, QObject* parent)
    : QObject(parent)
{
    setConnection(connection);
}

Dataset::~Dataset()
{
    // The statement goes before the other members, and without the signals that close() would send
    // from a half-destroyed object.
    stmt_.reset();
}

void Dataset::setConnection(Connection* connection)
{
    if (connection_ == connection)
        return;
    // Closed while connection_ still names the old connection, on which the statement was
    // prepared.
    close();
    if (connection_)
        disconnect(connection_, nullptr, this, nullptr);
    connection_ = connection;
    if (connection_)
        connect(connection_, &Connection::aboutToDisconnect, this, &Dataset::close);
}

Connection& Dataset::conn() const
{
    if (!connection_)
        throw DbError(QStringLiteral("Die Abfrage %1 hat keine Datenbankverbindung.").arg(objectName()));
    return *connection_;
}

// The order is fixed: the statement gives the columns, the columns give the fields, the fields
// give the store its layout, and only then can rows be added. A failure before the cursor is open
// drops the statement, so the dataset stays closed; the fields made by then are kept.
void Dataset::open()
{
    close();
    stmt_ = std::make_unique<Statement>(conn(), sql_);
    if (!stmt_->isSelect()) {
        stmt_.reset();
        throw DbError(QStringLiteral("Die SQL-Anweisung liefert keine Zeilen und kann nicht geöffnet werden: %1").arg(sql_));
    }
    try {
        bindParams(*stmt_);
    } catch (...) {
        stmt_.reset();
        throw;
    }
    buildFields();
    layoutStore();
    try {
        stmt_->openCursor();
    } catch (...) {
        stmt_.reset();
        throw;
    }
    allFetched_ = false;
    // Set before the first block, so that the calculation and filter hooks called by fetchRows
    // find the dataset in Browse.
    state_ = State::Browse;
    try {
        // A cursor cannot outlive an explicit transaction, so inside one everything is read now.
        if (conn().activeTransaction())
            fetchRows(-1, false);
        else
            fetchRows(blockSize_, false);
    } catch (...) {
        // A failed first block (a calculated-fields hook, an unreadable value) leaves it closed.
        state_ = State::Inactive;
        // With the state already Inactive, close() clears the rows but sends no signals: listeners
        // were never told of the opening, so they hear of no closing. The statement is still set,
        // which keeps close() from returning early.
        close();
        throw;
    }
    // The position is settled before the signals go out, so listeners find a valid current row. An
    // empty result has both bof and eof set.
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    emit stateChanged();
    emit afterOpen();
    emit rowsReset();
    emit afterScroll();
}

void Dataset::close()
{
    if (state_ == State::Inactive && !stmt_)
        return;
    // Remembered now because the state is overwritten below; the signals go out at the end, when
    // listeners already see an empty, inactive dataset.
    const bool wasOpen = state_ != State::Inactive;
    stmt_.reset();
    // Swapped, not cleared: the memory of a large result goes back now, not at the next open.
    std::vector<RowStore::Record>().swap(rows_);
    std::vector<char>().swap(deleted_);
    std::vector<int>().swap(view_);
    store_.clear();
    buffer_.clear();
    changed_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    // Makes a later fetchRows return at once.
    allFetched_ = true;
    state_ = State::Inactive;
    if (wasOpen) {
        emit stateChanged();
        emit afterClose();
        emit rowsReset();
    }
}

int Dataset::execute()
{
    // Uses a statement of its own, so a result already open in this dataset keeps its cursor and
    // rows.
    Statement s(conn(), sql_);
    bindParams(s);
    return s.execute();
}

void Dataset::bindParams(Statement& statement) const
{
    // Values are matched by position alone, so the count must agree exactly; a surplus value is
    // refused just like a missing one.
    if (statement.paramCount() != params_.size())
        throw DbError(QStringLiteral("Die SQL-Anweisung erwartet %1 Werte, es wurden %2 übergeben: %3")
                          .arg(statement.paramCount())
                          .arg(params_.size())
                          .arg(sql_));
    for (int i = 0; i < statement.paramCount(); ++i)
        statement.setValue(i, params_[i]);
}

// Puts the statement's columns first, in their order, and the calculated fields behind them.
// fetchRows relies on this: it reads column i into place i of the row, and the calculated values
// follow.
void Dataset::buildFields()
{
    // The same statement opened again (a line list following another record): its fields are
    // those of the last open, and making them anew cost more than reading its few rows.
    if (sameColumns(*stmt_, fields_)) {
        // The dataset is still inactive here, so this only resolves the sort keys again; fetchRows
        // sorts once there are rows.
        if (!indexName_.isEmpty())
            setIndexName(indexName_);
        return;
    }
    // Field objects are kept across re-opening by name, so pointers held by windows and the
    // display properties set on them survive a new search.
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    // Parked fields go behind the current ones, so a current field wins over a parked one of the
    // same name.
    for (auto& f : oldFields_)
        old.push_back(std::move(f));
    oldFields_.clear();
    fields_.clear();
    byName_.clear();
    asked_.clear();
    // Looked up by key, not by walking the lists: a table of fifty columns would otherwise cost
    // thousands of name comparisons at every open.
    QHash<QString, size_t> oldByKey;
    for (size_t i = old.size(); i-- > 0;)
        oldByKey.insert(old[i]->key_, i); // backwards: the first of a name wins
    // Moving a field out leaves a null in the old list, by which the loop further down knows that
    // it was taken.
    auto takeOld = [&](const QString& k) -> std::unique_ptr<Field> {
        const auto it = oldByKey.constFind(k);
        return it == oldByKey.constEnd() ? nullptr : std::move(old[*it]);
    };
    QSet<QString> used;
    for (int i = 0; i < stmt_->columnCount(); ++i) {
        const MessageColumn& c = stmt_->column(i);
        QString name = c.alias.isEmpty() ? c.name : c.alias;
        // A join may bring the same name twice; the later ones are told apart by a number.
        const QString base = name;
        QString k = key(name);
        // For columns ID, ID and ID_1 the fields become ID, ID_1 and ID_1_1: the second takes the
        // free name ID_1, so the third, whose own name is now used, gets a number as well.
        for (int n = 1; used.contains(k); ++n) {
            name = base + "_" + QString::number(n);
            k = key(name);
        }
        used.insert(k);
        auto f = takeOld(k);
        // A calculated field whose name is now a column of the statement gives way: it is
        // destroyed and a data field takes its place, so pointers to it end here.
        const bool made = !f || f->kind_ != FieldKind::Data;
        if (made)
            f = std::make_unique<Field>(this, name, fieldTypeOf(c), FieldKind::Data);
        // What comes from the statement is refreshed on a kept field too, since the same name may
        // now have another type or origin. The creation hook runs for new fields only, so later
        // settings are not overwritten.
        f->type_ = fieldTypeOf(c);
        f->origin_ = c.relation.isEmpty() ? QString() : c.name;
        f->table_ = c.relation;
        f->size_ = (f->type_ == FieldType::String) ? c.maxChars : 0;
        f->required_ = !c.nullable;
        f->index_ = i;
        if (made && onFieldCreated_)
            onFieldCreated_(*f);
        fields_.push_back(std::move(f));
    }
    for (auto& f : old) {
        if (!f)
            continue;
        if (f->kind_ == FieldKind::Data) {
            oldFields_.push_back(std::move(f)); // may come back with another query
            continue;
        }
        // Calculated fields are numbered again because the count of data columns before them may
        // have changed.
        f->index_ = static_cast<int>(fields_.size());
        fields_.push_back(std::move(f));
    }
    for (auto& f : fields_)
        byName_.insert(f->key_, f.get());
    // Index field names are resolved again for the new columns.
    if (!indexName_.isEmpty())
        setIndexName(indexName_);
}

// Allowed only while closed, because the store's layout and the length of each row are fixed from
// the field list at opening. Data fields are refused here since they come from the statement
// itself.
Field* Dataset::addField(const QString& name, FieldType type, FieldKind kind, int size)
{
    if (isOpen())
        throw DbError(QStringLiteral("Das Feld %1 kann nur bei geschlossener Abfrage angelegt werden.").arg(name));
    if (kind == FieldKind::Data)
        throw DbError(QStringLiteral("Das Feld %1 muss ein berechnetes Feld sein.").arg(name));
    if (findField(name))
        throw DbError(QStringLiteral("Das Feld %1 gibt es schon.").arg(name));
    auto f = std::make_unique<Field>(this, name, type, kind);
    f->size_ = size;
    f->index_ = static_cast<int>(fields_.size());
    Field* out = f.get();
    fields_.push_back(std::move(f));
    byName_.insert(key(name), out);
    // The check above has just remembered "not found" for this very name; without clearing that,
    // findField would go on answering null for the new field.
    asked_.clear();
    return out;
}

void Dataset::removeFields()
{
    if (isOpen())
        throw DbError(QStringLiteral("Die Felder der Abfrage %1 können nur bei geschlossener Abfrage entfernt werden.").arg(objectName()));
    // The name tables hold plain pointers into the two field lists, and the sort keys hold field
    // numbers, so all of them are emptied before the fields are destroyed. The index name stays
    // and is resolved again at the next open.
    byName_.clear();
    asked_.clear();
    sortKeys_.clear();
    fields_.clear();
    oldFields_.clear();
}

// One slot for each field in field order, so a field's index is also its slot number. It must
// follow buildFields and come before the first row is added.
void Dataset::layoutStore()
{
    std::vector<RowStore::Slot> kinds;
    kinds.reserve(fields_.size());
    for (const auto& f : fields_)
        kinds.push_back(slotOf(f->type_));
    store_.setLayout(std::move(kinds));
}

RowStore::Record Dataset::pack(Row& row)
{
    // A value of another type (a row re-read by other SQL) takes the field's type first.
    for (size_t i = 0; i < row.size() && i < fields_.size(); ++i)
        if (!store_.fits(static_cast<int>(i), row[i]))
            row[i] = fields_[i]->converted(row[i]);
    return store_.add(row);
}

// Looks in asked_ first, which is filed under the spelling as given and saves building the key.
// Names that were not found are remembered as null too, so whoever changes the field list must
// clear asked_. Two spellings with the same key make two entries for one field.
Field* Dataset::findField(const QString& name) const
{
    const auto it = asked_.constFind(name);
    if (it != asked_.cend())
        return *it;
    Field* f = byName_.value(key(name), nullptr);
    asked_.insert(name, f);
    return f;
}

Field* Dataset::fieldByName(const QString& name) const
{
    Field* f = findField(name);
    if (!f)
        throw DbError(QStringLiteral("Das Feld %1 gibt es in der Abfrage %2 nicht.").arg(name, objectName()));
    return f;
}

// The row is a position in the sorted and filtered view, not the number of the fetched row. For
// the row being edited the unsaved value from the buffer is returned.
QVariant Dataset::value(int row, int fieldIndex) const
{
    if (row < 0 || row >= static_cast<int>(view_.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
        return {};
    if (row == cur_ && state_ == State::Edit)
        return buffer_[static_cast<size_t>(fieldIndex)];
    return store_.value(rows_[static_cast<size_t>(view_[static_cast<size_t>(row)])], fieldIndex);
}

// A row id is the row's place in rows_ and survives sorting and filtering, while its position in
// the view changes. With view_ holding 4, 0, 2, position 1 has id 0, rowOf(2) gives 2, and
// rowOf(3) gives -1 because that row is not shown.
int Dataset::rowIdAt(int row) const
{
    return row >= 0 && row < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(row)] : -1;
}

int Dataset::rowOf(int rowId) const
{
    const auto it = std::find(view_.begin(), view_.end(), rowId);
    return it == view_.end() ? -1 : static_cast<int>(it - view_.begin());
}

RowStore::Record Dataset::currentRecord() const
{
    if (cur_ < 0 || cur_ >= static_cast<int>(view_.size()))
        return nullptr;
    return rows_[static_cast<size_t>(view_[static_cast<size_t>(cur_)])];
}

// The order of the checks decides which row a hook sees. During a calculation, or a filter on a
// row not yet stored, it is that row; during a filter over stored rows it is the record being
// tested; after that comes the edit buffer, and only then the current row. Field reads inside a
// hook therefore do not depend on where the cursor stands.
QVariant Dataset::currentValue(int index) const
{
    if (index < 0)
        return {};
    if (calcRow_)
        return static_cast<size_t>(index) < calcRow_->size() ? (*calcRow_)[static_cast<size_t>(index)] : QVariant();
    if (filterRecord_)
        return store_.value(filterRecord_, index);
    if (state_ == State::Edit || state_ == State::Insert)
        return static_cast<size_t>(index) < buffer_.size() ? buffer_[static_cast<size_t>(index)] : QVariant();
    return store_.value(currentRecord(), index);
}

Dataset::Row* Dataset::writableValues(const Field& f)
{
    // Checked before the state, because rows are also calculated while the dataset is only
    // browsing.
    if (calcRow_) {
        if (!f.isCalculated())
            throw DbError(QStringLiteral("Beim Berechnen darf nur ein berechnetes Feld gesetzt werden, nicht %1.").arg(f.name_));
        return calcRow_;
    }
    if (state_ != State::Edit && state_ != State::Insert)
        throw DbError(QStringLiteral("Das Feld %1 kann nur beim Bearbeiten geändert werden.").arg(f.name_));
    if (f.readOnly_)
        throw DbError(QStringLiteral("Das Feld %1 kann nicht geändert werden.").arg(f.name_));
    return &buffer_;
}

void Dataset::calc(Row& row)
{
    if (!onCalc_)
        return;
    // Field access is redirected to this row for the length of the hook. The pointer is cleared on
    // an exception as well, since the row is often a local of the caller and later reads would go
    // to freed memory.
    calcRow_ = &row;
    inCalc_ = true;
    try {
        onCalc_(*this);
    } catch (...) {
        calcRow_ = nullptr;
        inCalc_ = false;
        throw;
    }
    calcRow_ = nullptr;
    inCalc_ = false;
}

bool Dataset::passes(RowStore::Record record)
{
    if (!filtered_ || !filter_)
        return true;
    // For rows already in the store: the filter reads the record in place, without unpacking it.
    // The other overload serves rows that are still being fetched and not yet packed.
    filterRecord_ = record;
    bool ok = false;
    try {
        ok = filter_(*this);
    } catch (...) {
        filterRecord_ = nullptr;
        throw;
    }
    filterRecord_ = nullptr;
    return ok;
}

bool Dataset::passes(Row& row)
{
    if (!filtered_ || !filter_)
        return true;
    // Calculated values are already in the row at this point of a fetch, so the filter can use
    // them.
    calcRow_ = &row;
    bool ok = false;
    try {
        ok = filter_(*this);
    } catch (...) {
        calcRow_ = nullptr;
        throw;
    }
    calcRow_ = nullptr;
    return ok;
}

// Reads up to count rows, or all that are left when count is negative. The result counts rows
// read, including those the filter hides, so it can be positive although the view did not grow.
// With announce false the caller sends the signals itself, as open() does.
int Dataset::fetchRows(int count, bool announce)
{
    if (!stmt_ || allFetched_)
        return 0;
    const int firstView = static_cast<int>(view_.size());
    const size_t nData = static_cast<size_t>(stmt_->columnCount());
    int fetched = 0;
    Message& msg = stmt_->row();
    // Without calculated fields and filter a row goes from the message into the store as it is.
    const bool direct = !onCalc_ && !(filtered_ && filter_);
    // With a block hook the rows of a block are read first, then handed to the hook, then
    // calculated; a fetch of every row goes in blocks of the block size.
    const Field* blockField = onCalcBlock_ && onCalc_ ? findField(calcBlockField_) : nullptr;
    const size_t blockIndex = blockField ? static_cast<size_t>(blockField->index()) : 0;
    std::vector<Row> pending;
    // Hidden rows are stored too, so a changed filter can show them without asking the database
    // again. deleted_ grows in step with rows_, and the view gets the row's id, which is its place
    // in rows_.
    auto keep = [&](RowStore::Record record, bool shown) {
        rows_.push_back(record);
        deleted_.push_back(0);
        if (shown)
            view_.push_back(static_cast<int>(rows_.size()) - 1);
    };
    // With a block size of 100 and 250 rows to read, the hook gets 100, 100 and then 50 keys, the
    // last from the call behind the loop. It runs before the rows are calculated, so the
    // calculation can use what it loaded for the whole block.
    auto flush = [&] {
        if (pending.empty())
            return;
        QVariantList keys;
        keys.reserve(static_cast<qsizetype>(pending.size()));
        for (const Row& r : pending)
            keys.append(r[blockIndex]);
        onCalcBlock_(keys);
        for (Row& r : pending) {
            calc(r);
            const bool shown = passes(r);
            keep(pack(r), shown);
        }
        pending.clear();
    };
    // The rows kept are announced also when a fetch fails on the way: a view shows what was read.
    auto announceNew = [&] {
        // With a sort order the new rows may land anywhere between the old ones, so a range of
        // appended rows would be wrong and the whole view is announced as reset.
        if (!sortKeys_.empty() && static_cast<int>(view_.size()) > firstView) {
            sortView();
            if (announce)
                emit rowsReset();
        } else if (announce && static_cast<int>(view_.size()) > firstView) {
            emit rowsAppended(firstView, static_cast<int>(view_.size()) - 1);
        }
    };
    try {
        while (count < 0 || fetched < count) {
            if (!stmt_->fetch()) {
                allFetched_ = true;
                break;
            }
            const BlobContext ctx = stmt_->blobContext();
            RowStore::Record record = nullptr;
            bool shown = true;
            if (direct) {
                try {
                    record = store_.add(msg, ctx);
                } catch (const Firebird::FbException& e) {
                    throw conn().report(toDbError(e, QStringLiteral("Ein Wert konnte nicht gelesen werden.")));
                }
            } else {
                // Sized for all fields, not just the columns read, so the calculated values have
                // their places behind the data.
                Row row(fields_.size());
                try {
                    for (size_t i = 0; i < nData; ++i)
                        row[i] = msg.read(static_cast<int>(i), ctx);
                } catch (const Firebird::FbException& e) {
                    throw conn().report(toDbError(e, QStringLiteral("Ein Wert konnte nicht gelesen werden.")));
                }
                if (blockField) {
                    pending.push_back(std::move(row));
                    // A row counts as soon as it is read, even while it waits in pending;
                    // otherwise the loop would read past the wanted count.
                    ++fetched;
                    if (static_cast<int>(pending.size()) >= blockSize_)
                        flush();
                    continue;
                }
                calc(row);
                shown = passes(row);
                record = pack(row);
            }
            keep(record, shown);
            ++fetched;
        }
        flush();
    } catch (const DbError&) {
        // A cursor that failed is not asked again (a damaged page would fail it at every try):
        // the rows read so far stay, and the query counts as read to its end.
        allFetched_ = true;
        stmt_->closeCursor();
        announceNew();
        throw;
    }
    if (allFetched_)
        stmt_->closeCursor();
    announceNew();
    return fetched;
}

bool Dataset::fetchMore()
{
    // True means that rows were read, not that the filter let one through.
    return fetchRows(blockSize_) > 0;
}

void Dataset::fetchAll()
{
    fetchRows(-1);
}

void Dataset::scrolled()
{
    emit afterScroll();
}

void Dataset::requireBrowse(const char* what)
{
    if (state_ == State::Inactive)
        throw DbError(QStringLiteral("Die Abfrage %1 ist nicht geöffnet (%2).").arg(objectName(), QLatin1String(what)));
    // Moving away stores an unsaved row first. If post throws, the move does not happen, because
    // the callers change the position only after this check.
    if (state_ == State::Edit || state_ == State::Insert)
        post();
}

void Dataset::first()
{
    requireBrowse("first");
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    scrolled();
}

void Dataset::next()
{
    requireBrowse("next");
    // At the last loaded row one more block is read before the end is assumed.
    if (cur_ + 1 >= static_cast<int>(view_.size()))
        fetchMore();
    if (cur_ + 1 < static_cast<int>(view_.size())) {
        ++cur_;
        bof_ = false;
        eof_ = false;
        scrolled();
    } else {
        // The position stays on the last row and no scroll is signalled. eof thus appears only on
        // the attempt to go beyond the last row, so a loop that runs until eof also handles that
        // row.
        eof_ = true;
    }
}

void Dataset::prior()
{
    requireBrowse("prior");
    if (cur_ > 0) {
        --cur_;
        bof_ = false;
        eof_ = false;
        scrolled();
    } else {
        bof_ = true;
    }
}

void Dataset::last()
{
    requireBrowse("last");
    // The last row is known only when the cursor is used up, so this reads the whole remaining
    // result.
    fetchAll();
    cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = true;
    bof_ = view_.empty();
    scrolled();
}

bool Dataset::moveTo(int recNo)
{
    requireBrowse("moveTo");
    // Record numbers start at 1 and count rows in the view. A block whose rows are all filtered
    // out still counts as read, so the loop goes on until the view is long enough or nothing is
    // left. When the number is not reached, the rows read stay and the position is unchanged.
    while (recNo > static_cast<int>(view_.size()) && fetchMore()) {
    }
    if (recNo < 1 || recNo > static_cast<int>(view_.size()))
        return false;
    cur_ = recNo - 1;
    bof_ = eof_ = false;
    scrolled();
    return true;
}

void Dataset::addIndex(const DatasetIndex& index)
{
    indexes_.push_back(index);
    // The name may have been chosen before its index existed; the order then takes effect now.
    if (key(index.name) == key(indexName_))
        setIndexName(indexName_);
}

DatasetIndex* Dataset::findIndex(const QString& name)
{
    for (auto& i : indexes_)
        if (key(i.name) == key(name))
            return &i;
    return nullptr;
}

bool Dataset::removeIndex(const QString& name)
{
    for (auto it = indexes_.begin(); it != indexes_.end(); ++it)
        if (key(it->name) == key(name)) {
            indexes_.erase(it);
            // The index is already erased, so the sort keys become empty and an open view returns
            // to the order of fetching.
            if (key(name) == key(indexName_))
                setIndexName({});
            return true;
        }
    return false;
}

// With fields "A;B;C" and descFields "B;D" the keys are A ascending, B descending, C ascending and
// D descending: a descending field not listed in fields is added at the end. Names without a field
// are skipped. An unknown index name is kept but gives no sort keys.
void Dataset::setIndexName(const QString& name)
{
    indexName_ = name.trimmed();
    sortKeys_.clear();
    if (const DatasetIndex* idx = indexName_.isEmpty() ? nullptr : findIndex(indexName_)) {
        QStringList desc;
        for (const QString& d : idx->descFields.split(';', Qt::SkipEmptyParts))
            desc << key(d);
        QStringList seen;
        for (const QString& n : idx->fields.split(';', Qt::SkipEmptyParts)) {
            if (Field* f = findField(n)) {
                sortKeys_.push_back({f->index_, desc.contains(key(n))});
                seen << key(n);
            }
        }
        for (const QString& d : desc)
            if (!seen.contains(d))
                if (Field* f = findField(d))
                    sortKeys_.push_back({f->index_, true});
    }
    if (isOpen())
        reorderView();
}

void Dataset::setFilter(std::function<bool(Dataset&)> filter)
{
    filter_ = std::move(filter);
    // A filter that is not switched on does not affect the view, so it is only stored.
    if (isOpen() && filtered_)
        rebuildView();
}

void Dataset::setFiltered(bool on)
{
    if (filtered_ == on)
        return;
    filtered_ = on;
    if (isOpen())
        rebuildView();
}

void Dataset::sortView()
{
    // The current row is remembered by its id and found again afterwards, so the cursor stays on
    // the same record while its position changes. Without sort keys the ids themselves are sorted;
    // they were given in the order of fetching, so this restores that order.
    const int keep = cur_ >= 0 && cur_ < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(cur_)] : -1;
    if (sortKeys_.empty())
        std::sort(view_.begin(), view_.end());
    else
        sortByKeys();
    if (keep >= 0)
        cur_ = static_cast<int>(std::find(view_.begin(), view_.end(), keep) - view_.begin());
}

bool Dataset::sortByNumber()
{
    // One number key, the usual title click on a number column: each row's value is read once
    // into a key beside its row and the keys are sorted in linear time. The rows are taken in the
    // order they were fetched, which the sort keeps for equal values; rows without a value come
    // first ascending and last descending.
    const int f = sortKeys_[0].field;
    const bool desc = sortKeys_[0].desc;
    const RowStore::Slot slot = store_.slot(f);
    // Nothing has been changed yet when this returns false, so sortByKeys can go on with its
    // general way.
    if (slot != RowStore::Slot::Int32 && slot != RowStore::Slot::Int64 && slot != RowStore::Slot::Double)
        return false;
    // view_ may still be in the order of an earlier sort. Marking its rows and then walking rows_
    // visits them in the order of fetching.
    std::vector<char> shown(rows_.size());
    for (const int row : view_)
        shown[static_cast<size_t>(row)] = 1;
    std::vector<NumberKey> keys;
    keys.reserve(view_.size());
    std::vector<int> empty;
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (!shown[row])
            continue;
        const RowStore::Record r = rows_[row];
        if (store_.isNull(r, f)) {
            empty.push_back(static_cast<int>(row));
            continue;
        }
        std::uint64_t k = 0;
        switch (slot) {
        // Both whole-number slots are widened to 64 bits so that they share one key function.
        case RowStore::Slot::Int32: k = orderKey(std::int64_t{store_.int32(r, f)}); break;
        case RowStore::Slot::Int64: k = orderKey(std::int64_t{store_.int64(r, f)}); break;
        default: k = orderKey(store_.real(r, f)); break;
        }
        // Inverting the bits turns the order round without touching equal values: of 5 and 9, ~9
        // is the smaller, so 9 comes first. Reversing the sorted list instead would also reverse
        // rows with the same value.
        keys.push_back({desc ? ~k : k, static_cast<int>(row)});
    }
    sortByKey(keys);
    // Each shown row is either in empty or in keys, so the view is filled exactly. For fetched
    // values 3, null, 1, 3 in rows 0 to 3, ascending gives rows 1, 2, 0, 3 and descending gives 0,
    // 3, 2, 1.
    auto out = view_.begin();
    if (!desc)
        out = std::copy(empty.begin(), empty.end(), out);
    for (const NumberKey& k : keys)
        *out++ = k.row;
    if (desc)
        std::copy(empty.begin(), empty.end(), out);
    return true;
}

void Dataset::sortByKeys()
{
    if (sortKeys_.size() == 1 && sortByNumber())
        return;
    // Nulls first, texts without case and then with it, equal rows in the order they were
    // fetched. Each key's values are read once per row instead of once per comparison: plain
    // numbers and texts in their own arrays, every other kind as a QVariant.
    const size_t n = view_.size();
    // One sort key with its values by position in view_. Besides the null marks only the array
    // that fits the slot is filled; the others stay empty.
    struct Key {
        RowStore::Slot slot;
        bool desc;
        std::vector<char> null;
        std::vector<qint64> whole;
        std::vector<double> real;
        std::vector<QString> text;
        std::vector<QVariant> other;
    };
    std::vector<Key> keys;
    keys.reserve(sortKeys_.size());
    for (const SortKey& k : sortKeys_) {
        Key key{store_.slot(k.field), k.desc, std::vector<char>(n), {}, {}, {}, {}};
        switch (key.slot) {
        case RowStore::Slot::Int32: key.whole.resize(n); break;
        case RowStore::Slot::Double: key.real.resize(n); break;
        case RowStore::Slot::Text: key.text.resize(n); break;
        // Int64 goes this way too, as a QVariant, because here it is only one of several keys; on
        // its own it is handled by sortByNumber.
        default: key.other.resize(n); break;
        }
        for (size_t p = 0; p < n; ++p) {
            const RowStore::Record r = rows_[static_cast<size_t>(view_[p])];
            key.null[p] = store_.isNull(r, k.field);
            if (key.null[p])
                continue;
            switch (key.slot) {
            case RowStore::Slot::Int32: key.whole[p] = store_.int32(r, k.field); break;
            case RowStore::Slot::Double: key.real[p] = store_.real(r, k.field); break;
            case RowStore::Slot::Text: key.text[p] = store_.text(r, k.field); break;
            default: key.other[p] = store_.value(r, k.field); break;
            }
        }
        keys.push_back(std::move(key));
    }
    // a and b are positions in the view as it stood when the values were read, not row ids. view_
    // must therefore stay unchanged until the sort is done, which is why a separate list of
    // positions is sorted.
    auto before = [this, &keys](int a, int b) {
        for (const Key& k : keys) {
            const bool an = k.null[size_t(a)];
            const bool bn = k.null[size_t(b)];
            int c = 0;
            if (an || bn) {
                c = an == bn ? 0 : (an ? -1 : 1);
            } else {
                switch (k.slot) {
                case RowStore::Slot::Int32: {
                    const qint64 x = k.whole[size_t(a)], y = k.whole[size_t(b)];
                    c = x < y ? -1 : (x > y ? 1 : 0);
                    break;
                }
                case RowStore::Slot::Double: {
                    const double x = k.real[size_t(a)], y = k.real[size_t(b)];
                    c = x < y ? -1 : (x > y ? 1 : 0);
                    break;
                }
                case RowStore::Slot::Text: {
                    const QString& x = k.text[size_t(a)];
                    const QString& y = k.text[size_t(b)];
                    c = QString::compare(x, y, Qt::CaseInsensitive);
                    if (c == 0)
                        c = QString::compare(x, y, Qt::CaseSensitive);
                    break;
                }
                default: c = compareValues(k.other[size_t(a)], k.other[size_t(b)]); break;
                }
            }
            // The first key that differs decides. Descending turns round the nulls as well, so
            // they come last there, as in sortByNumber.
            if (c != 0)
                return k.desc ? c > 0 : c < 0;
        }
        // std::sort does not keep equal elements in order, so the row id breaks the tie, ascending
        // even for a descending key.
        return view_[size_t(a)] < view_[size_t(b)];
    };
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // One text key without nulls, the usual title click on a text column: compared straight from
    // its array.
    const bool single = keys.size() == 1 && std::find(keys[0].null.begin(), keys[0].null.end(), 1) == keys[0].null.end();
    const bool desc = single && keys[0].desc;
    const std::vector<int>& view = view_;
    auto tie = [&view](int a, int b) { return view[size_t(a)] < view[size_t(b)]; };
    if (single && keys[0].slot == RowStore::Slot::Text) {
        const QString* t = keys[0].text.data();
        std::sort(order.begin(), order.end(), [t, desc, &tie](int a, int b) {
            int c = QString::compare(t[a], t[b], Qt::CaseInsensitive);
            if (c == 0)
                c = QString::compare(t[a], t[b], Qt::CaseSensitive);
            return c == 0 ? tie(a, b) : (desc ? c > 0 : c < 0);
        });
    } else {
        std::sort(order.begin(), order.end(), before);
    }
    std::vector<int> sorted(n);
    // Turns sorted positions back into row ids: a view of 7, 3, 5 with the order 2, 0, 1 becomes
    // 5, 7, 3.
    for (size_t i = 0; i < n; ++i)
        sorted[i] = view_[static_cast<size_t>(order[i])];
    view_.swap(sorted);
}

// Tests every loaded row that is not deleted against the filter and sorts the result. Rows not yet
// fetched are tested when they arrive. An unsaved row is posted first, since the filter reads
// stored records here and would miss the buffer.
void Dataset::rebuildView()
{
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    const int keep = cur_ >= 0 && cur_ < static_cast<int>(view_.size()) ? view_[static_cast<size_t>(cur_)] : -1;
    view_.clear();
    for (size_t r = 0; r < rows_.size(); ++r)
        if (!deleted_[r] && passes(rows_[r]))
            view_.push_back(static_cast<int>(r));
    // The old position means nothing in the new view; -1 keeps sortView from following the wrong
    // row.
    cur_ = -1;
    sortView();
    if (keep >= 0) {
        auto it = std::find(view_.begin(), view_.end(), keep);
        // If the filter has removed the row that was current, the position stays at -1 and
        // settleCurrent moves it to the first row.
        if (it != view_.end())
            cur_ = static_cast<int>(it - view_.begin());
    }
    settleCurrent();
    emit rowsReset();
    scrolled();
}

void Dataset::settleCurrent()
{
    // Gives a view with rows a current row. bof is then set on the first row, and eof only when
    // there is no row at all.
    if (cur_ < 0 && !view_.empty())
        cur_ = 0;
    bof_ = cur_ <= 0;
    eof_ = view_.empty();
}

void Dataset::reorderView()
{
    // An unsaved row is stored first, as before any new order; that may change the rows shown.
    if (state_ == State::Edit || state_ == State::Insert) {
        // This posts, sorts and announces a reset by itself, so the reorder signals below are not
        // sent in addition.
        rebuildView();
        return;
    }
    // Sent while the old order is still in place, so that a view can note which rows its positions
    // mean before they move.
    emit rowsAboutToBeReordered();
    sortView();
    settleCurrent();
    emit rowsReordered();
    scrolled();
}

Dataset* findDataset(const QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    const QString wanted = key(name);
    // Searches children at any depth but not the root itself; of several datasets with the same
    // name the first one found is returned.
    for (Dataset* d : root->findChildren<Dataset*>())
        if (key(d->objectName()) == wanted)
            return d;
    return nullptr;
}

} // namespace korv::data
