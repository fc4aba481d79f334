/*
 * Reads, formats and writes one column of the dataset's current row. Getters fetch the value
 * through ref(), some after trying the kept record, and turn it into the asked type without
 * throwing a refusal of their own. Writing is strict: setValue sends the value through
 * converted(), which gives it the field's storage type or throws, and only then marks and
 * announces the change. Dates are stored as day numbers in a double, so format() needs the field's
 * type to tell them from plain numbers.
 */
#include "platform/data/Field.h"

#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Message.h"

#include <cstdint>

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace korv::data {

// A new field has index -1 and size 0, and the class offers no setter for them; they are left to
// Dataset, its friend.
Field::Field(Dataset* dataset, const QString& name, FieldType type, FieldKind kind)
    : dataset_(dataset)
    , name_(name)
    , key_(nameKey(name))
    , type_(type)
    , kind_(kind)
{
}

QVariant Field::ref() const
{
    return dataset_->currentValue(index_);
}

bool Field::isNull() const
{
    // Both an invalid variant and a typed but null one count as NULL.
    const QVariant v = ref();
    return !v.isValid() || v.isNull();
}

namespace {
// A list walked row by row reads the kept record directly, without a QVariant, when the column
// is kept in the slot the reader wants.
bool keptAs(const RowStore& store, int index, RowStore::Slot kind)
{
    // The range check comes first, as an index of -1 must not reach slot().
    return index >= 0 && index < store.columnCount() && store.slot(index) == kind;
}
} // namespace

QString Field::asString() const
{
    // Without a plain record, or with the column kept in another slot, the read falls through to
    // the variant below.
    if (const RowStore::Record r = dataset_->plainRecord(); r && keptAs(dataset_->store_, index_, RowStore::Slot::Text))
        return dataset_->store_.text(r, index_);
    const QVariant v = ref();
    // The type test makes the cast of constData() valid; the text is taken without a conversion.
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString*>(v.constData());
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

int Field::asInteger() const
{
    if (const RowStore::Record r = dataset_->plainRecord(); r && keptAs(dataset_->store_, index_, RowStore::Slot::Int32))
        return dataset_->store_.int32(r, index_);
    const QVariant v = ref();
    if (v.typeId() == QMetaType::Int)
        return *static_cast<const int*>(v.constData());
    // A fraction is rounded, not cut off: 2.7 gives 3.
    if (v.typeId() == QMetaType::Double)
        return static_cast<int>(qRound64(v.toDouble()));
    return v.toInt();
}

qint64 Field::asLargeInt() const
{
    const QVariant v = ref();
    if (v.typeId() == QMetaType::LongLong)
        return *static_cast<const qint64*>(v.constData());
    if (v.typeId() == QMetaType::Int)
        return *static_cast<const int*>(v.constData());
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

double Field::asFloat() const
{
    if (const RowStore::Record r = dataset_->plainRecord(); r && keptAs(dataset_->store_, index_, RowStore::Slot::Double))
        return dataset_->store_.real(r, index_);
    const QVariant v = ref();
    if (v.typeId() == QMetaType::Double)
        return *static_cast<const double*>(v.constData());
    // Text with a decimal comma is made readable for the C locale: "12,5" becomes 12.5. Text that
    // is no number gives 0.
    if (v.typeId() == QMetaType::QString)
        return QLocale::c().toDouble(v.toString().trimmed().replace(',', '.'));
    return v.toDouble();
}

bool Field::asBoolean() const
{
    const QVariant v = ref();
    if (v.typeId() == QMetaType::Bool)
        return *static_cast<const bool*>(v.constData());
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        // Other text reads as false here, while converted() refuses a word it does not know.
        return s == "true" || s == "1" || s == "-1";
    }
    return v.toBool();
}

QByteArray Field::asBytes() const
{
    const QVariant v = ref();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::format(const QVariant& v) const
{
    // Comes before the formatter, which therefore never has to handle NULL.
    if (!v.isValid() || v.isNull())
        return {};
    if (formatter_)
        return formatter_(v);
    static const QLocale german(QLocale::German, QLocale::Germany);
    switch (v.typeId()) {
    case QMetaType::Bool: {
        if (!displayValues_.isEmpty()) {
            // With only one text given, as in "ja", false shows as an empty string.
            const QStringList parts = displayValues_.split(';');
            return v.toBool() ? parts.value(0) : parts.value(1);
        }
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    case QMetaType::Double:
        if (currency_)
            return german.toString(v.toDouble(), 'f', 2) + QStringLiteral(" €");
        // Day 0 is 30.12.1899 and the fraction is the time of day: 1.25 shows as "31.12.1899
        // 06:00:00". Taking floor keeps the fraction positive before day 0 too, so -0.25 is 18:00
        // on 29.12.1899.
        if (type_ == FieldType::DateTime || type_ == FieldType::Date) {
            const double d = v.toDouble();
            const QDateTime dt = QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))), QTime(0, 0))
                                     .addMSecs(qRound64((d - std::floor(d)) * 86400000.0));
            if (type_ == FieldType::Date || dt.time() == QTime(0, 0))
                return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
            return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        }
        // Fifteen significant digits hide binary rounding residue: 0.30000000000000004 shows as
        // "0,3".
        return german.toString(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return v.toString();
    }
}

QString Field::displayText() const
{
    return format(value());
}

namespace {
// Being noreturn, it lets converted() go on after a call as if the value were valid.
[[noreturn]] void refuse(const Field& f, const QVariant& v, const char* kind)
{
    throw DbError(QStringLiteral("Der Wert \"%1\" ist %2 für das Feld %3.")
                      .arg(v.toString(), QString::fromUtf8(kind), f.displayLabel()));
}

// The C reading goes first, so a lone point is a decimal point: "1.234" gives 1.234, not 1234. On
// failure `ok` is false and the caller must not use the number.
double parseNumber(QString text, bool* ok)
{
    text = text.trimmed();
    double d = QLocale::c().toDouble(text, ok);
    if (!*ok && text.count(',') == 1) {
        // German input: "1.234,5" or "12,5"
        d = QLocale(QLocale::German, QLocale::Germany).toDouble(text, ok);
    }
    return d;
}
} // namespace

QVariant Field::converted(const QVariant& v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    const bool isText = v.typeId() == QMetaType::QString;
    // An emptied entry of a number, date or Boolean field means "no value".
    if (isText && v.toString().trimmed().isEmpty() && type_ != FieldType::String && type_ != FieldType::Memo
        && type_ != FieldType::Unknown)
        return {};
    bool ok = true;
    switch (type_) {
    case FieldType::String:
    case FieldType::Memo: {
        QString text = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        // Text that is too long is shortened without an error; size 0 means no limit is applied.
        return size_ > 0 ? cutToChars(text, size_) : text;
    }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt: {
        qint64 n = 0;
        if (isText) {
            // Text must be a whole number, so "3.5" is refused, whereas the double 3.5 is rounded
            // to 4 below.
            n = v.toString().trimmed().toLongLong(&ok);
        } else if (v.typeId() == QMetaType::Double) {
            n = qRound64(v.toDouble());
        } else {
            n = v.toLongLong(&ok);
        }
        const qint64 lo = type_ == FieldType::SmallInt ? -32768 : type_ == FieldType::Integer ? INT32_MIN : INT64_MIN;
        const qint64 hi = type_ == FieldType::SmallInt ? 32767 : type_ == FieldType::Integer ? INT32_MAX : INT64_MAX;
        // Checked before the narrowing to int, which would otherwise change the number: 40000 is
        // refused for a SmallInt.
        if (!ok || n < lo || n > hi)
            refuse(*this, v, "keine gültige Ganzzahl");
        return type_ == FieldType::BigInt ? QVariant(n) : QVariant(static_cast<int>(n));
    }
    case FieldType::Double:
    case FieldType::DateTime:
    case FieldType::Date:
    case FieldType::Time: {
        double d = 0;
        // Text for a date field must be a day number as well; "24.12.2024" does not parse and is
        // refused.
        if (isText)
            d = parseNumber(v.toString(), &ok);
        else
            d = toDayNumber(v, &ok);
        // Text such as "inf" or "nan" can parse successfully, so finiteness is tested separately.
        if (!ok || !std::isfinite(d))
            refuse(*this, v, type_ == FieldType::Double ? "keine gültige Zahl" : "kein gültiger Tag");
        return d;
    }
    case FieldType::Boolean: {
        if (isText) {
            const QString t = v.toString().trimmed().toLower();
            if (t == "true" || t == "1" || t == "-1" || t == "ja")
                return true;
            if (t == "false" || t == "0" || t == "nein")
                return false;
            refuse(*this, v, "kein gültiger Ja/Nein-Wert");
        }
        return v.toBool();
    }
    case FieldType::Blob:
        // Text is stored as UTF-8, the encoding asString() assumes when it reads bytes back.
        return isText ? v.toString().toUtf8() : v.toByteArray();
    case FieldType::Unknown:
        return v;
    }
    return v;
}

void Field::setValue(const QVariant& v)
{
    // If converted() throws, the assignment does not happen, and neither the mark nor the signal
    // below is reached.
    auto* row = dataset_->writableValues(*this);
    (*row)[static_cast<size_t>(index_)] = converted(v);
    // The column is marked even when the new value equals the old one. Writes made while inCalc_
    // is set are neither marked nor announced.
    if (!dataset_->inCalc_ && index_ < static_cast<int>(dataset_->changed_.size()))
        dataset_->changed_[static_cast<size_t>(index_)] = 1;
    // Emitted last, so a directly connected slot already finds the new value and its mark; with no
    // current row (cur_ below 0) nothing is emitted.
    if (!dataset_->inCalc_ && dataset_->cur_ >= 0)
        emit dataset_->rowChanged(dataset_->cur_);
}

} // namespace korv::data
