// One column of a Dataset, found by name: typed access to the current row's value and the
// display properties that grids and detail controls use.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

namespace korv::data {

class Dataset;

enum class FieldKind { Data, Calculated, InternalCalc, Aggregate };
enum class FieldType { Unknown, String, SmallInt, Integer, BigInt, Double, Boolean, DateTime, Date, Time, Blob, Memo };

class Field {
public:
    Field(Dataset* dataset, const QString& name, FieldType type, FieldKind kind);

    Dataset* dataset() const { return dataset_; }
    QString fieldName() const { return name_; }
    // How names are compared: trimmed, without case.
    static QString nameKey(const QString& name) { return name.trimmed().toLower(); }
    // nameKey() of this field's name, worked out once.
    const QString& key() const { return key_; }
    // The table column it comes from (empty for expressions and calculated fields).
    QString originName() const { return origin_; }
    QString tableName() const { return table_; }
    FieldType dataType() const { return type_; }
    FieldKind kind() const { return kind_; }
    bool isCalculated() const { return kind_ != FieldKind::Data; }
    // Declared length in characters for text, 0 otherwise.
    int size() const { return size_; }
    bool required() const { return required_; }
    int index() const { return index_; }

    // Display properties.
    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString& label) { label_ = label; }
    // "ja;nein": the texts shown for true and false of a Boolean field.
    void setDisplayValues(const QString& values) { displayValues_ = values; }
    bool currency() const { return currency_; }
    void setCurrency(bool c) { currency_ = c; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { readOnly_ = r; }
    // A text of the field's own for a value that is not null, in place of the standard one
    // (a postal code with its leading zero, a day number as a date); none by default.
    using DisplayFormatter = std::function<QString(const QVariant&)>;
    void setDisplayFormatter(DisplayFormatter f) { formatter_ = std::move(f); }
    bool hasDisplayFormatter() const { return bool(formatter_); }

    // The value of the current row (of the edit buffer while editing).
    QVariant value() const { return ref(); }
    bool isNull() const;
    QString asString() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    double asFloat() const;
    bool asBoolean() const;
    QByteArray asBytes() const;
    // The text a grid shows: Boolean display texts, numbers with German decimal comma.
    QString displayText() const;

    // Needs edit or insert state (or, for calculated fields, the calculated-fields hook).
    // The value takes the field's type: text is cut to the declared length, text for a number
    // is read (German "12,5" too), an emptied entry of a non-text field becomes NULL; a value
    // that does not fit throws DbError and leaves the field as it was.
    void setValue(const QVariant& v);
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsBytes(const QByteArray& v) { setValue(v); }
    void clear() { setValue(QVariant()); }

    // `v` in this field's type, as setValue stores it.
    QVariant converted(const QVariant& v) const;
    // Formats a value of this field as a grid shows it.
    QString format(const QVariant& v) const;

private:
    friend class Dataset;
    QVariant ref() const;
    Dataset* dataset_;
    QString name_;
    QString key_; // nameKey(name_), kept: every open looks the fields up by it
    QString origin_;
    QString table_;
    FieldType type_;
    FieldKind kind_;
    int size_ = 0;
    bool required_ = false;
    int index_ = -1;
    QString label_;
    QString displayValues_;
    bool currency_ = false;
    bool visible_ = true;
    bool readOnly_ = false;
    DisplayFormatter formatter_;
};

} // namespace korv::data
