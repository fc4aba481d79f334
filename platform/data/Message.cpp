#include "platform/data/Message.h"

#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <cmath>
#include <cstring>

namespace korv::data {

namespace {
constexpr int kFirebirdDayOfDayZero = 15018; // 1899-12-30 counted from 1858-11-17
constexpr double kTimeUnitsPerDay = 864000000.0; // 1/10000 s
constexpr unsigned kCharSetUnicodeFss = 3;
constexpr unsigned kCharSetUtf8 = 4;
constexpr int kBlobSegment = 32768;

QString kindPhrase(unsigned type)
{
    switch (type) {
    case SQL_SHORT: case SQL_LONG: case SQL_INT64: return QStringLiteral("keine gültige Ganzzahl");
    case SQL_FLOAT: case SQL_DOUBLE: return QStringLiteral("keine gültige Zahl");
    case SQL_BOOLEAN: return QStringLiteral("kein gültiger Ja/Nein-Wert");
    case SQL_TIMESTAMP: case SQL_TYPE_DATE: case SQL_TYPE_TIME: return QStringLiteral("kein gültiges Datum");
    default: return QStringLiteral("kein passender Wert");
    }
}

[[noreturn]] void badValue(const MessageColumn& c, const QVariant& v)
{
    const QString name = c.alias.isEmpty() ? c.name : c.alias;
    QString text = QStringLiteral("Der Wert \"%1\" ist %2").arg(v.toString(), kindPhrase(c.type));
    if (!name.isEmpty())
        text += QStringLiteral(" für das Feld %1").arg(name);
    else if (c.type == SQL_SHORT || c.type == SQL_LONG || c.type == SQL_INT64)
        text += QStringLiteral(" für dieses Feld (zu groß oder keine Zahl)");
    throw DbError(text + QStringLiteral(". Es wurde nichts gespeichert."));
}

qint64 toInt64(const MessageColumn& c, const QVariant& v)
{
    bool ok = false;
    qint64 result = 0;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        double d = v.toDouble() * std::pow(10.0, -c.scale);
        if (!std::isfinite(d))
            badValue(c, v);
        return std::llround(d);
    }
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (c.scale == 0) {
            result = s.toLongLong(&ok);
            if (ok)
                return result;
        }
        QString t = s;
        double d = t.toDouble(&ok);
        if (!ok && t.count(',') == 1 && !t.contains('.'))
            d = t.replace(',', '.').toDouble(&ok);
        if (!ok)
            badValue(c, v);
        return std::llround(d * std::pow(10.0, -c.scale));
    }
    default:
        if (c.scale != 0) {
            double d = v.toDouble(&ok);
            if (!ok)
                badValue(c, v);
            return std::llround(d * std::pow(10.0, -c.scale));
        }
        result = v.toLongLong(&ok);
        if (!ok)
            badValue(c, v);
        return result;
    }
}

double toDouble(const MessageColumn& c, const QVariant& v)
{
    bool ok = false;
    double d = 0;
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        d = s.toDouble(&ok);
        if (!ok && s.count(',') == 1 && !s.contains('.'))
            d = s.replace(',', '.').toDouble(&ok);
    } else {
        d = v.toDouble(&ok);
    }
    if (!ok)
        badValue(c, v);
    return d;
}

bool toBool(const MessageColumn& c, const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == "true" || s == "1" || s == "-1" || s == "ja")
            return true;
        if (s == "false" || s == "0" || s == "nein" || s.isEmpty())
            return false;
        badValue(c, v);
    }
    return v.toBool();
}

QByteArray readBlob(const BlobContext& ctx, ISC_QUAD id)
{
    Status st;
    FbRef<Firebird::IBlob> blob(ctx.attachment->openBlob(&st, ctx.transaction, &id, 0, nullptr));
    QByteArray out;
    std::vector<char> chunk(kBlobSegment);
    for (;;) {
        unsigned got = 0;
        int rc = blob->getSegment(&st, static_cast<unsigned>(chunk.size()), chunk.data(), &got);
        if (rc == Firebird::IStatus::RESULT_NO_DATA)
            break;
        out.append(chunk.data(), static_cast<qsizetype>(got));
    }
    blob->close(&st);
    blob.take();
    return out;
}

ISC_QUAD writeBlob(const BlobContext& ctx, const QByteArray& bytes)
{
    if (!ctx.attachment || !ctx.transaction)
        throw DbError(QStringLiteral("Ein Blob-Wert kann hier nicht geschrieben werden (keine Transaktion)."));
    Status st;
    ISC_QUAD id{};
    FbRef<Firebird::IBlob> blob(ctx.attachment->createBlob(&st, ctx.transaction, &id, 0, nullptr));
    for (qsizetype pos = 0; pos < bytes.size(); pos += kBlobSegment) {
        const auto n = static_cast<unsigned>(std::min<qsizetype>(kBlobSegment, bytes.size() - pos));
        blob->putSegment(&st, n, bytes.constData() + pos);
    }
    blob->close(&st);
    blob.take();
    return id;
}

QByteArray textBytes(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.typeId() == QMetaType::Double)
        return QByteArray::number(v.toDouble(), 'g', 17);
    return v.toString().toUtf8();
}
} // namespace

int charsForBytes(unsigned length, unsigned charSet)
{
    if (charSet == kCharSetUtf8)
        return static_cast<int>(length / 4);
    if (charSet == kCharSetUnicodeFss)
        return static_cast<int>(length / 3);
    return static_cast<int>(length);
}

QString cutToChars(const QString& text, int maxChars)
{
    if (maxChars < 0 || text.size() <= maxChars)
        return text;
    qsizetype units = 0;
    int chars = 0;
    while (units < text.size() && chars < maxChars) {
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
        ++chars;
    }
    return text.left(units);
}

double dayNumberFromFirebird(int date, unsigned time)
{
    return static_cast<double>(date - kFirebirdDayOfDayZero) + static_cast<double>(time) / kTimeUnitsPerDay;
}

void dayNumberToFirebird(double day, int& date, unsigned& time)
{
    double whole = std::floor(day);
    double units = std::round((day - whole) * kTimeUnitsPerDay);
    if (units >= kTimeUnitsPerDay) {
        whole += 1;
        units = 0;
    }
    date = static_cast<int>(whole) + kFirebirdDayOfDayZero;
    time = static_cast<unsigned>(units);
}

double toDayNumber(const QVariant& v, bool* ok)
{
    static const QDate dayZero(1899, 12, 30);
    if (ok)
        *ok = true;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return static_cast<double>(dayZero.daysTo(v.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return static_cast<double>(dayZero.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case QMetaType::QString: {
        bool good = false;
        double d = v.toString().trimmed().toDouble(&good);
        if (ok)
            *ok = good;
        return d;
    }
    default: {
        bool good = false;
        double d = v.toDouble(&good);
        if (ok)
            *ok = good;
        return d;
    }
    }
}

void Message::describe(Firebird::IMessageMetadata* meta, bool forInput)
{
    Status st;
    columns_.clear();
    meta->addRef();
    meta_.reset(meta);
    const unsigned n = meta->getCount(&st);
    if (forInput && n > 0) {
        bool change = false;
        for (unsigned i = 0; i < n; ++i)
            change = change || meta->getType(&st, i) == SQL_TEXT || meta->getType(&st, i) == SQL_NULL;
        if (change) {
            FbRef<Firebird::IMetadataBuilder> builder(meta->getBuilder(&st));
            for (unsigned i = 0; i < n; ++i) {
                const unsigned t = meta->getType(&st, i);
                if (t == SQL_TEXT) {
                    builder->setType(&st, i, SQL_VARYING);
                } else if (t == SQL_NULL) {
                    // "? IS NULL" and similar: the value travels as text, Firebird converts it.
                    builder->setType(&st, i, SQL_VARYING);
                    builder->setLength(&st, i, 32000);
                    builder->setCharSet(&st, i, kCharSetUtf8);
                }
            }
            meta_.reset(builder->getMetadata(&st));
        }
    }
    Firebird::IMessageMetadata* m = meta_.get();
    columns_.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        MessageColumn& c = columns_[i];
        c.name = QString::fromUtf8(m->getField(&st, i));
        c.alias = QString::fromUtf8(m->getAlias(&st, i));
        c.relation = QString::fromUtf8(m->getRelation(&st, i));
        c.type = m->getType(&st, i);
        c.subType = m->getSubType(&st, i);
        c.length = m->getLength(&st, i);
        c.charSet = m->getCharSet(&st, i);
        c.scale = m->getScale(&st, i);
        c.offset = m->getOffset(&st, i);
        c.nullOffset = m->getNullOffset(&st, i);
        c.nullable = m->isNullable(&st, i);
        if (c.type == SQL_TEXT || c.type == SQL_VARYING)
            c.maxChars = charsForBytes(c.length, c.charSet);
    }
    data_.assign(n ? m->getMessageLength(&st) : 0, 0);
}

bool Message::isNull(int i) const
{
    const MessageColumn& c = columns_[static_cast<size_t>(i)];
    return *reinterpret_cast<const short*>(data_.data() + c.nullOffset) != 0;
}

void Message::setNull(int i)
{
    const MessageColumn& c = columns_[static_cast<size_t>(i)];
    *reinterpret_cast<short*>(data_.data() + c.nullOffset) = -1;
}

bool Message::copyFrom(int i, const Message& source, int j, bool emptyTextAsNull)
{
    const MessageColumn& c = columns_[static_cast<size_t>(i)];
    const MessageColumn& q = source.columns_[static_cast<size_t>(j)];
    if (c.type != q.type || c.scale != q.scale)
        return false;
    short* nullFlag = reinterpret_cast<short*>(data_.data() + c.nullOffset);
    const unsigned char* from = source.data_.data() + q.offset;
    unsigned char* to = data_.data() + c.offset;
    if (source.isNull(j)) {
        *nullFlag = -1;
        return true;
    }
    switch (c.type) {
    case SQL_VARYING: {
        if (c.charSet != q.charSet || q.length > c.length)
            return false;
        unsigned short len = 0;
        std::memcpy(&len, from, sizeof len);
        if (len == 0 && emptyTextAsNull) {
            *nullFlag = -1;
            return true;
        }
        std::memcpy(to, from, sizeof len + len);
        break;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_BOOLEAN:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        if (c.length != q.length)
            return false;
        std::memcpy(to, from, c.length);
        break;
    default:
        // Fixed-length text, blobs (whose ids belong to a transaction) and the rest go through
        // their values.
        return false;
    }
    *nullFlag = 0;
    return true;
}

QByteArray Message::blobBytes(int i, const BlobContext& blobs) const
{
    const MessageColumn& c = columns_[static_cast<size_t>(i)];
    ISC_QUAD id;
    std::memcpy(&id, data_.data() + c.offset, sizeof id);
    return readBlob(blobs, id);
}

QVariant Message::read(int i, const BlobContext& blobs) const
{
    const MessageColumn& c = columns_[static_cast<size_t>(i)];
    const unsigned char* p = data_.data() + c.offset;
    if (*reinterpret_cast<const short*>(data_.data() + c.nullOffset))
        return {};
    auto scaled = [&](qint64 raw) -> QVariant {
        if (c.scale == 0)
            return raw;
        return static_cast<double>(raw) / std::pow(10.0, -c.scale);
    };
    switch (c.type) {
    case SQL_VARYING: {
        unsigned short len = 0;
        std::memcpy(&len, p, sizeof len);
        if (c.charSet == kCharSetOctets)
            return QByteArray(reinterpret_cast<const char*>(p + 2), len);
        return QString::fromUtf8(reinterpret_cast<const char*>(p + 2), len);
    }
    case SQL_TEXT: {
        qsizetype len = c.length;
        if (c.charSet == kCharSetOctets)
            return QByteArray(reinterpret_cast<const char*>(p), len);
        while (len > 0 && p[len - 1] == ' ')
            --len;
        return QString::fromUtf8(reinterpret_cast<const char*>(p), len);
    }
    case SQL_SHORT: {
        ISC_SHORT v;
        std::memcpy(&v, p, sizeof v);
        return c.scale == 0 ? QVariant(int(v)) : scaled(v);
    }
    case SQL_LONG: {
        ISC_LONG v;
        std::memcpy(&v, p, sizeof v);
        return c.scale == 0 ? QVariant(int(v)) : scaled(v);
    }
    case SQL_INT64: {
        ISC_INT64 v;
        std::memcpy(&v, p, sizeof v);
        return c.scale == 0 ? QVariant(qint64(v)) : scaled(v);
    }
    case SQL_FLOAT: {
        float v;
        std::memcpy(&v, p, sizeof v);
        return double(v);
    }
    case SQL_DOUBLE: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP v;
        std::memcpy(&v, p, sizeof v);
        return dayNumberFromFirebird(v.timestamp_date, v.timestamp_time);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE v;
        std::memcpy(&v, p, sizeof v);
        return dayNumberFromFirebird(v, 0);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<double>(v) / kTimeUnitsPerDay;
    }
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        QByteArray bytes = readBlob(blobs, id);
        if (c.subType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    default:
        return {};
    }
}

void Message::write(int i, const QVariant& value, const BlobContext& blobs, bool cutStrings)
{
    const MessageColumn& c = columns_[static_cast<size_t>(i)];
    unsigned char* p = data_.data() + c.offset;
    short* nullFlag = reinterpret_cast<short*>(data_.data() + c.nullOffset);
    if (!value.isValid() || value.isNull()) {
        *nullFlag = -1;
        return;
    }
    *nullFlag = 0;
    switch (c.type) {
    case SQL_VARYING:
    case SQL_TEXT: {
        if (c.type == SQL_VARYING && c.charSet == kCharSetUtf8 && value.typeId() == QMetaType::QString) {
            // A text that fits as it stands goes into the buffer directly: at most three bytes
            // per UTF-16 unit, and the column holds four per character. Long documents write
            // thousands of texts, each of which would otherwise be copied once more on the heap.
            const QString text = value.toString();
            if (text.size() <= c.maxChars) {
                QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
                char* start = reinterpret_cast<char*>(p + 2);
                const auto len = static_cast<unsigned short>(utf8.appendToBuffer(start, text) - start);
                std::memcpy(p, &len, sizeof len);
                return;
            }
        }
        QByteArray bytes;
        if (c.charSet == kCharSetOctets) {
            bytes = textBytes(value);
        } else {
            QString text = value.typeId() == QMetaType::QString ? value.toString() : QString::fromUtf8(textBytes(value));
            if (cutStrings)
                text = cutToChars(text, c.maxChars);
            bytes = text.toUtf8();
        }
        if (bytes.size() > static_cast<qsizetype>(c.length)) {
            if (!cutStrings)
                throw DbError(QStringLiteral("Der Text ist zu lang für das Feld %1 (höchstens %2 Zeichen). Es wurde nichts gespeichert.")
                                  .arg(c.alias.isEmpty() ? c.name : c.alias)
                                  .arg(c.maxChars));
            bytes.truncate(static_cast<qsizetype>(c.length));
        }
        if (c.type == SQL_VARYING) {
            const auto len = static_cast<unsigned short>(bytes.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + 2, bytes.constData(), len);
        } else {
            std::memset(p, ' ', c.length);
            std::memcpy(p, bytes.constData(), static_cast<size_t>(bytes.size()));
        }
        return;
    }
    case SQL_SHORT: {
        qint64 v = toInt64(c, value);
        if (v < -32768 || v > 32767)
            badValue(c, value);
        auto s = static_cast<ISC_SHORT>(v);
        std::memcpy(p, &s, sizeof s);
        return;
    }
    case SQL_LONG: {
        qint64 v = toInt64(c, value);
        if (v < INT32_MIN || v > INT32_MAX)
            badValue(c, value);
        auto s = static_cast<ISC_LONG>(v);
        std::memcpy(p, &s, sizeof s);
        return;
    }
    case SQL_INT64: {
        ISC_INT64 v = toInt64(c, value);
        std::memcpy(p, &v, sizeof v);
        return;
    }
    case SQL_FLOAT: {
        auto v = static_cast<float>(toDouble(c, value));
        std::memcpy(p, &v, sizeof v);
        return;
    }
    case SQL_DOUBLE: {
        double v = toDouble(c, value);
        std::memcpy(p, &v, sizeof v);
        return;
    }
    case SQL_BOOLEAN:
        *p = toBool(c, value) ? 1 : 0;
        return;
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: {
        bool ok = false;
        double day = toDayNumber(value, &ok);
        if (!ok || !std::isfinite(day))
            badValue(c, value);
        int date = 0;
        unsigned time = 0;
        dayNumberToFirebird(day, date, time);
        if (c.type == SQL_TIMESTAMP) {
            ISC_TIMESTAMP ts{date, time};
            std::memcpy(p, &ts, sizeof ts);
        } else if (c.type == SQL_TYPE_DATE) {
            ISC_DATE d = date;
            std::memcpy(p, &d, sizeof d);
        } else {
            ISC_TIME t = time;
            std::memcpy(p, &t, sizeof t);
        }
        return;
    }
    case SQL_BLOB: {
        QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        ISC_QUAD id = writeBlob(blobs, bytes);
        std::memcpy(p, &id, sizeof id);
        return;
    }
    default:
        badValue(c, value);
    }
}

} // namespace korv::data
