// Writing through a Dataset: the edit buffer, INSERT/UPDATE/DELETE on the base table by key
// fields, and the re-reading of one row.
#include "platform/data/Dataset.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Metadata.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>

namespace korv::data {

// Keeps the changes to one row in a buffer until they are written, then brings the fetched rows
// into step with the database. edit() and insert() fill buffer_ and changed_, post() turns them
// into one statement, and cancel() throws them away; the fetched rows stay as they were until the
// write has gone through. view_ holds positions in rows_ and cur_ is a position in view_, so the
// way from the current row to its record takes both steps. Updates, deletes and the refresh
// without a text of its own find their row by the keys from effectiveKeys().
void Dataset::setState(State s)
{
    if (state_ == s)
        return;
    // Set before the signal, so that a slot asking for state() already gets the new one.
    state_ = s;
    emit stateChanged();
}

void Dataset::edit()
{
    // A second call while editing must not refill the buffer, or the input so far would be lost.
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    requireBrowse("edit");
    if (cur_ < 0)
        throw DbError(QStringLiteral("Es gibt keinen Datensatz zum Bearbeiten."));
    // The buffer is a working copy; the stored record keeps the old values, which post() needs to
    // find the row by its old key.
    buffer_ = store_.values(currentRecord());
    changed_.assign(fields_.size(), 0);
    setState(State::Edit);
}

// The new row lives only in the buffer until post(): view_ and cur_ stay untouched, so cancel()
// has nothing to take out, and cur_ still marks the place where the row will go.
void Dataset::insert()
{
    requireBrowse("insert");
    buffer_.assign(fields_.size(), QVariant());
    changed_.assign(fields_.size(), 0);
    appendMode_ = false;
    setState(State::Insert);
}

void Dataset::append()
{
    insert();
    // Must follow insert(), which resets the flag.
    appendMode_ = true;
}

void Dataset::cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_.clear();
    changed_.clear();
    setState(State::Browse);
    // Views showed the buffer's input for this row and have to draw the stored values again.
    if (cur_ >= 0)
        emit rowChanged(cur_);
}

QString Dataset::updateTable() const
{
    const QString wanted = updateTable_.trimmed();
    if (!wanted.isEmpty()) {
        // Table names are compared without case, but written as the database spells them,
        // because identifiers are quoted.
        for (const auto& f : fields_)
            if (f->table_.compare(wanted, Qt::CaseInsensitive) == 0)
                return f->table_;
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
        // No field has this table, so the spelling is worked out: a plain name such as orders
        // becomes ORDERS, as SQL folds unquoted names, while one with a space or other special
        // characters stays as given.
        return plain.match(wanted).hasMatch() ? wanted.toUpper() : wanted;
    }
    for (const auto& f : fields_)
        if (f->kind_ == FieldKind::Data && !f->table_.isEmpty())
            return f->table_;
    return {};
}

void Dataset::setKeyFields(const QString& fields)
{
    keyFields_.clear();
    // Skipping empty parts does not catch blanks, hence the second test: " A ; ;B" gives A and B.
    // Whether the fields exist is checked only when the keys are used.
    for (const QString& f : fields.split(';', Qt::SkipEmptyParts))
        if (!f.trimmed().isEmpty())
            keyFields_ << f.trimmed();
}

// Keys set by hand win over the primary key. The list is empty when there is no table to ask for,
// and the callers must handle that.
QStringList Dataset::effectiveKeys() const
{
    if (!keyFields_.isEmpty())
        return keyFields_;
    const QString table = updateTable();
    if (table.isEmpty())
        return {};
    return primaryKeyFields(conn(), table);
}

QString Dataset::quoted(const QString& identifier) const
{
    QString s = identifier.trimmed();
    // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
    s.replace('"', QStringLiteral("\"\""));
    return '"' + s + '"';
}

void Dataset::post()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    const QString table = updateTable();
    if (table.isEmpty())
        throw DbError(QStringLiteral("Die Abfrage %1 hat keine Tabelle, in die gespeichert werden kann.").arg(objectName()));
    // Columns joined in from other tables and calculated fields are shown but not written; only a
    // column with an origin in the target table counts.
    auto belongs = [&](const Field& f) {
        return f.kind_ == FieldKind::Data && !f.origin_.isEmpty() && f.table_.compare(table, Qt::CaseInsensitive) == 0;
    };
    // A new row needs no key to be written (the database may give it one).
    const QStringList keys = state_ == State::Edit ? effectiveKeys() : QStringList();
    std::vector<Field*> keyFieldsList;
    for (const QString& k : keys) {
        Field* f = findField(k);
        if (!f || !belongs(*f))
            throw DbError(QStringLiteral("Das Schlüsselfeld %1 fehlt in der Abfrage %2; es kann nicht gespeichert werden.").arg(k, objectName()));
        keyFieldsList.push_back(f);
    }
    // Calculated while the row is still in the buffer, so that the record packed after the write
    // carries the calculated values too.
    calc(buffer_);

    QStringList cols;
    std::vector<QVariant> params;
    QString sql;
    bool expectOne = true;
    if (state_ == State::Edit) {
        if (keyFieldsList.empty())
            throw DbError(QStringLiteral("Die Abfrage %1 hat keine Schlüsselfelder; der Datensatz kann nicht gespeichert werden.").arg(objectName()));
        const RowStore::Record old = currentRecord();
        // Only changed fields go into SET. Their values are added before those of the keys,
        // because the markers are filled by position.
        for (const auto& f : fields_)
            if (belongs(*f) && changed_[static_cast<size_t>(f->index_)]) {
                cols << quoted(f->origin_) + QStringLiteral(" = ?");
                params.push_back(buffer_[static_cast<size_t>(f->index_)]);
            }
        if (!cols.isEmpty()) {
            QStringList where;
            for (Field* k : keyFieldsList) {
                // The key value comes from the stored record, not the buffer, so a key may itself
                // be edited: changing ID from 5 to 7 gives SET "ID" = ? WHERE "ID" = ? with 7,
                // then 5.
                const QVariant v = store_.value(old, k->index_);
                if (!v.isValid() || v.isNull())
                    throw DbError(QStringLiteral("Das Schlüsselfeld %1 ist leer; der Datensatz kann nicht gespeichert werden.").arg(k->name_));
                where << quoted(k->origin_) + QStringLiteral(" = ?");
                params.push_back(v);
            }
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoted(table), cols.join(", "), where.join(" AND "));
        }
    } else {
        QStringList marks;
        for (const auto& f : fields_) {
            const QVariant& v = buffer_[static_cast<size_t>(f->index_)];
            // An untouched empty field is left out, so that the database can apply its default; a
            // field changed to null is named and written as null.
            if (belongs(*f) && (changed_[static_cast<size_t>(f->index_)] || (v.isValid() && !v.isNull()))) {
                cols << quoted(f->origin_);
                marks << QStringLiteral("?");
                params.push_back(v);
            }
        }
        if (cols.isEmpty())
            throw DbError(QStringLiteral("Der neue Datensatz hat keine Werte und wird nicht gespeichert."));
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(table), cols.join(", "), marks.join(", "));
    }

    // The text is empty when an edit changed nothing that belongs to the table; the database is
    // then not touched, but the edit still ends normally below.
    if (!sql.isEmpty()) {
        Connection& c = conn();
        std::unique_ptr<Transaction> own;
        if (!c.activeTransaction())
            own = std::make_unique<Transaction>(c);
        // Declared after the own transaction and therefore destroyed before it, also when an
        // exception leaves this block.
        Statement s(c, sql);
        for (size_t i = 0; i < params.size(); ++i)
            s.setValue(static_cast<int>(i), params[i]);
        const int n = s.execute();
        if (expectOne && n != 1) {
            // Nothing is kept: the own transaction rolls back on leaving, an explicit one is the
            // caller's to roll back on this exception.
            if (n == 0)
                throw DbError(QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht oder "
                                             "sein Schlüssel geändert. Es wurde nichts gespeichert."));
            throw DbError(QStringLiteral("Die Schlüsselfelder der Abfrage %1 bestimmen keinen einzelnen Datensatz "
                                         "(%2 Zeilen betroffen). Es wurde nichts gespeichert.").arg(objectName()).arg(n));
        }
        if (own)
            own->commit();
    }

    // Reached only after the write succeeded; an exception above leaves buffer, marks and state as
    // they were, so the user can correct the input and post again.
    if (state_ == State::Edit) {
        const int r = view_[static_cast<size_t>(cur_)];
        rows_[static_cast<size_t>(r)] = pack(buffer_);
    } else {
        rows_.push_back(pack(buffer_));
        deleted_.push_back(0);
        const int r = static_cast<int>(rows_.size()) - 1;
        // The record always goes to the end of rows_; only its place in view_ differs. With ten
        // rows, all shown, and cur_ at 3, the new record gets id 10 and stands at position 3,
        // while the former row there moves to 4; append() puts it at position 10.
        const int pos = appendMode_ || cur_ < 0 ? static_cast<int>(view_.size()) : cur_;
        view_.insert(view_.begin() + pos, r);
        cur_ = pos;
    }
    buffer_.clear();
    changed_.clear();
    setState(State::Browse);
    if (!sortKeys_.empty()) {
        sortView();
        emit rowsReset();
    } else {
        emit rowsReset();
    }
    scrolled();
}

void Dataset::deleteRecord()
{
    // A row not yet posted exists only in the buffer, so dropping the buffer is the whole delete.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    requireBrowse("delete");
    if (cur_ < 0)
        throw DbError(QStringLiteral("Es gibt keinen Datensatz zum Löschen."));
    const QString table = updateTable();
    const QStringList keys = effectiveKeys();
    if (table.isEmpty() || keys.isEmpty())
        throw DbError(QStringLiteral("Die Abfrage %1 hat keine Tabelle oder keine Schlüsselfelder; es kann nicht gelöscht werden.").arg(objectName()));
    const int r = view_[static_cast<size_t>(cur_)];
    QStringList where;
    // Only the row's keys: the query's own parameters belong to its reading (the lines of one
    // head), not to the delete.
    std::vector<QVariant> params;
    for (const QString& k : keys) {
        Field* f = findField(k);
        if (!f || f->origin_.isEmpty())
            throw DbError(QStringLiteral("Das Schlüsselfeld %1 fehlt in der Abfrage %2; es kann nicht gelöscht werden.").arg(k, objectName()));
        const QVariant v = store_.value(rows_[static_cast<size_t>(r)], f->index_);
        if (!v.isValid() || v.isNull())
            throw DbError(QStringLiteral("Das Schlüsselfeld %1 ist leer; es kann nicht gelöscht werden.").arg(k));
        where << quoted(f->origin_) + QStringLiteral(" = ?");
        params.push_back(v);
    }
    {
        Connection& c = conn();
        std::unique_ptr<Transaction> own;
        if (!c.activeTransaction())
            own = std::make_unique<Transaction>(c);
        Statement s(c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), where.join(" AND ")));
        for (size_t i = 0; i < params.size(); ++i)
            s.setValue(static_cast<int>(i), params[i]);
        const int n = s.execute();
        // Zero rows is accepted here, unlike in post(): the row is already gone, which is what was
        // wanted, and it only has to leave the view.
        if (n > 1)
            throw DbError(QStringLiteral("Die Schlüsselfelder der Abfrage %1 bestimmen keinen einzelnen Datensatz "
                                         "(%2 Zeilen betroffen). Es wurde nichts gelöscht.").arg(objectName()).arg(n));
        if (own)
            own->commit();
    }
    // The record is marked, not erased, because view_ and the row ids given out count positions in
    // rows_, which would shift.
    deleted_[static_cast<size_t>(r)] = 1;
    view_.erase(view_.begin() + cur_);
    // The following row moves up into cur_. After deleting the last of five rows, cur_ goes from 4
    // to 3; after the only row, to -1.
    if (cur_ >= static_cast<int>(view_.size()))
        cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = view_.empty();
    emit rowsReset();
    scrolled();
}

void Dataset::readRowInto(Row& row, const QString& sql, const std::vector<QVariant>& params, bool& found)
{
    Statement s(conn(), sql);
    for (size_t i = 0; i < params.size(); ++i)
        s.setValue(static_cast<int>(i), params[i]);
    s.openCursor();
    found = s.fetch();
    if (!found)
        return;
    for (int i = 0; i < s.columnCount(); ++i) {
        const MessageColumn& c = s.column(i);
        // An alias goes first, since it is the name the query gives the column. Columns without a
        // matching data field are skipped, and fields without a column keep what row already held.
        Field* f = findField(c.alias.isEmpty() ? c.name : c.alias);
        if (f && f->kind_ == FieldKind::Data)
            row[static_cast<size_t>(f->index_)] = s.value(i);
    }
    s.closeCursor();
}

bool Dataset::rereadCurrentRow(const QString& sql, const std::vector<QVariant>& params)
{
    // Starting from the stored values lets a text with fewer columns refresh just those. The
    // caller must have made sure that there is a current row.
    Row row = store_.values(currentRecord());
    bool found = false;
    readRowInto(row, sql, params, found);
    if (!found)
        return false;
    calc(row);
    // The row keeps its place in view_: neither sort nor filter runs again for the new values.
    rows_[static_cast<size_t>(view_[static_cast<size_t>(cur_)])] = pack(row);
    emit rowChanged(cur_);
    return true;
}

bool Dataset::refreshRecord(const QString& rowSql)
{
    if (state_ == State::Inactive || cur_ < 0)
        return false;
    // Pending input is dropped, not posted. After a cancelled insert, the row read again is the
    // one that was current before it.
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    return rereadCurrentRow(rowSql, {});
}

bool Dataset::refreshRecord()
{
    if (state_ == State::Inactive || cur_ < 0)
        return false;
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    const QStringList keys = effectiveKeys();
    if (keys.isEmpty())
        throw DbError(QStringLiteral("Die Abfrage %1 hat keine Schlüsselfelder; der Datensatz kann nicht neu gelesen werden.").arg(objectName()));
    const RowStore::Record current = currentRecord();
    QStringList where;
    // The query's own parameters come first in the wrapped statement, then the keys.
    std::vector<QVariant> params(params_.begin(), params_.end());
    for (const QString& k : keys) {
        Field* f = fieldByName(k);
        where << QStringLiteral("KORV_ROW.") + quoted(f->name_) + QStringLiteral(" = ?");
        params.push_back(store_.value(current, f->index_));
    }
    QString inner = sql_.trimmed();
    // A semicolon would end the statement inside the brackets.
    while (inner.endsWith(';'))
        inner.chop(1);
    // For SELECT * FROM LINES WHERE HEAD = ? with parameter 7 and key ID 12, the values bound are
    // 7, then 12. The keys are compared by field name, not origin, because the outer SELECT sees
    // only the names the inner one returns.
    const QString sql = QStringLiteral("SELECT * FROM (%1) KORV_ROW WHERE %2").arg(inner, where.join(" AND "));
    return rereadCurrentRow(sql, params);
}

} // namespace korv::data
