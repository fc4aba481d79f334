#include "platform/data/Field.h"

#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Message.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace korv::data {

Field::Field(Dataset* dataset, const QString& name, FieldType type, FieldKind kind)
    : dataset_(dataset)
    , name_(name)
    , type_(type)
    , kind_(kind)
{
}

const QVariant& Field::ref() const
{
    static const QVariant none;
    const auto* row = dataset_->currentValues();
    if (!row || index_ < 0 || index_ >= static_cast<int>(row->size()))
        return none;
    return (*row)[static_cast<size_t>(index_)];
}

bool Field::isNull() const
{
    const QVariant& v = ref();
    return !v.isValid() || v.isNull();
}

QString Field::asString() const
{
    const QVariant& v = ref();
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
    const QVariant& v = ref();
    if (v.typeId() == QMetaType::Int)
        return *static_cast<const int*>(v.constData());
    if (v.typeId() == QMetaType::Double)
        return static_cast<int>(qRound64(v.toDouble()));
    return v.toInt();
}

qint64 Field::asLargeInt() const
{
    const QVariant& v = ref();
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
    const QVariant& v = ref();
    if (v.typeId() == QMetaType::Double)
        return *static_cast<const double*>(v.constData());
    if (v.typeId() == QMetaType::QString)
        return QLocale::c().toDouble(v.toString().trimmed().replace(',', '.'));
    return v.toDouble();
}

bool Field::asBoolean() const
{
    const QVariant& v = ref();
    if (v.typeId() == QMetaType::Bool)
        return *static_cast<const bool*>(v.constData());
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == "true" || s == "1" || s == "-1";
    }
    return v.toBool();
}

QByteArray Field::asBytes() const
{
    const QVariant& v = ref();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::format(const QVariant& v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    static const QLocale german(QLocale::German, QLocale::Germany);
    switch (v.typeId()) {
    case QMetaType::Bool: {
        if (!displayValues_.isEmpty()) {
            const QStringList parts = displayValues_.split(';');
            return v.toBool() ? parts.value(0) : parts.value(1);
        }
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    case QMetaType::Double:
        if (currency_)
            return german.toString(v.toDouble(), 'f', 2) + QStringLiteral(" €");
        if (type_ == FieldType::DateTime || type_ == FieldType::Date) {
            const double d = v.toDouble();
            const QDateTime dt = QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))), QTime(0, 0))
                                     .addMSecs(qRound64((d - std::floor(d)) * 86400000.0));
            if (type_ == FieldType::Date || dt.time() == QTime(0, 0))
                return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
            return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        }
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

QVariant Field::oldValue() const
{
    if (dataset_->cur_ < 0 || dataset_->state_ == Dataset::State::Insert)
        return {};
    const auto& row = dataset_->rows_[static_cast<size_t>(dataset_->view_[static_cast<size_t>(dataset_->cur_)])];
    return row[static_cast<size_t>(index_)];
}

void Field::setValue(const QVariant& v)
{
    auto* row = dataset_->writableValues(*this);
    QVariant stored = v;
    if (size_ > 0 && v.typeId() == QMetaType::QString)
        stored = cutToChars(v.toString(), size_);
    (*row)[static_cast<size_t>(index_)] = stored;
    if (!dataset_->inCalc_ && index_ < static_cast<int>(dataset_->changed_.size()))
        dataset_->changed_[static_cast<size_t>(index_)] = 1;
    if (!dataset_->inCalc_ && dataset_->cur_ >= 0)
        emit dataset_->rowChanged(dataset_->cur_);
}

} // namespace korv::data
