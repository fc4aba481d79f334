/*
 * Packs rows into byte records and reads single values back out of them. setLayout fixes the
 * offsets first; each add then measures the row, allocates the record in one piece and fills it in
 * a second pass. Records are plain pointers into blocks owned by the store, so they are valid
 * until clear, setLayout or the destructor. Values of the Variant slot live outside the record, in
 * a vector it refers to by index. Blocks of the standard size pass through a process-wide pool
 * shared by the stores, while the scratch vectors belong to a single store, so one store cannot
 * pack two rows at the same time.
 */
#include "platform/data/DatasetRows.h"

#include "platform/data/Message.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <firebird/Interface.h>

namespace korv::data {

namespace {
// Large enough that a million rows need a few hundred blocks; small enough that a dataset of a
// few rows does not hold much. A record larger than a quarter of it gets a block of its own.
constexpr std::size_t kBlockSize = 256 * 1024;

// Blocks of stores cleared lately, kept for the next ones: a list read again and again writes its
// rows into memory the process has touched already, instead of into fresh pages whose first write
// costs a fault each (dearly on a virtual machine). A few megabytes at most are kept; the rest
// goes back at once.
constexpr std::size_t kKeptBlocks = 32;

// Owns the blocks while they wait for a new user; a block handed out belongs to the store that
// took it. The mutex lets stores on different threads take and give blocks.
struct BlockPool {
    std::mutex lock;
    std::vector<unsigned char*> blocks;
    ~BlockPool()
    {
        for (unsigned char* b : blocks)
            delete[] b;
    }
};

BlockPool& pool()
{
    // Built on first use, which the language makes safe even when several threads arrive together.
    static BlockPool p;
    return p;
}

// The block's contents are not cleared: a reused one still holds bytes of earlier records. Whoever
// builds a record must therefore write its null bits and every slot.
unsigned char* takeBlock()
{
    {
        BlockPool& p = pool();
        const std::lock_guard<std::mutex> g(p.lock);
        if (!p.blocks.empty()) {
            unsigned char* b = p.blocks.back();
            p.blocks.pop_back();
            return b;
        }
    }
    // Reached with the lock already released, so a slow allocation does not hold up other stores.
    return new unsigned char[kBlockSize];
}

void giveBlock(unsigned char* b)
{
    {
        BlockPool& p = pool();
        const std::lock_guard<std::mutex> g(p.lock);
        // The limit of 32 blocks of 256 KiB keeps at most 8 MiB; a block beyond that is freed
        // below, outside the lock.
        if (p.blocks.size() < kKeptBlocks) {
            p.blocks.push_back(b);
            return;
        }
    }
    delete[] b;
}

QMetaType::Type typeOf(RowStore::Slot s)
{
    switch (s) {
    case RowStore::Slot::Int32: return QMetaType::Int;
    case RowStore::Slot::Int64: return QMetaType::LongLong;
    case RowStore::Slot::Double: return QMetaType::Double;
    case RowStore::Slot::Bool: return QMetaType::Bool;
    case RowStore::Slot::Text: return QMetaType::QString;
    case RowStore::Slot::Bytes: return QMetaType::QByteArray;
    // No single type belongs to this slot; fits accepts any value for it before it compares types.
    case RowStore::Slot::Variant: return QMetaType::UnknownType;
    }
    return QMetaType::UnknownType;
}

bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}
} // namespace

// These sizes must match what both add methods write and what value and fixed copy back, since
// setLayout derives the offsets from them.
std::size_t RowStore::fixedSize(Slot s)
{
    switch (s) {
    case Slot::Int32: return 4;
    case Slot::Int64: return 8;
    case Slot::Double: return 8;
    case Slot::Bool: return 1;
    case Slot::Text:
    case Slot::Bytes: return 4; // end of its bytes within the text area
    case Slot::Variant: return 4; // index of the kept QVariant
    }
    return 0;
}

void RowStore::setLayout(std::vector<Slot> kinds)
{
    // Must come first: existing records were written with the old offsets and cannot be read with
    // new ones.
    clear();
    slots_ = std::move(kinds);
    columns_.clear();
    // One bit per column, rounded up to whole bytes: 8 columns take 1 byte, 9 take 2.
    nullBytes_ = static_cast<unsigned>((slots_.size() + 7) / 8);
    unsigned offset = nullBytes_;
    int previousText = -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Slots follow each other without padding, so they may be unaligned and are accessed with
        // memcpy. For Int32, Text, Int64, Text the null byte is followed by offsets 1, 5, 9 and
        // 17, and fixedEnd_ is 21. The last column's previousText is 1, the first text column.
        columns_.push_back({slots_[i], offset, previousText});
        offset += static_cast<unsigned>(fixedSize(slots_[i]));
        if (slots_[i] == Slot::Text || slots_[i] == Slot::Bytes)
            previousText = static_cast<int>(i);
    }
    fixedEnd_ = offset;
}

RowStore::~RowStore()
{
    clear();
}

void RowStore::clear()
{
    for (const Block& b : blocks_) {
        // The size tells where a block came from: standard ones go to the pool, which hands them
        // out as kBlockSize bytes, and the others are deleted.
        if (b.size == kBlockSize)
            giveBlock(b.data);
        else
            delete[] b.data;
    }
    // Swapping with an empty vector releases the capacity too, which a plain clear() would keep.
    std::vector<Block>().swap(blocks_);
    std::vector<QVariant>().swap(variants_);
    // With nothing left to fill, the next small record takes a new block instead of writing into
    // one given away.
    free_ = nullptr;
    freeLeft_ = 0;
}

unsigned char* RowStore::allocate(std::size_t size)
{
    // A record above 65536 bytes leaves free_ and freeLeft_ alone, so small records go on filling
    // the current block.
    if (size > kBlockSize / 4) {
        // Never of the size of the kept blocks: it goes back on its own when cleared.
        const std::size_t own = size == kBlockSize ? size + 1 : size;
        blocks_.push_back({new unsigned char[own], own});
        return blocks_.back().data;
    }
    // The rest of the current block is given up when the record does not fit. As such a record has
    // at most 65536 bytes, less than a quarter of a block is lost.
    if (size > freeLeft_) {
        blocks_.push_back({takeBlock(), kBlockSize});
        free_ = blocks_.back().data;
        freeLeft_ = kBlockSize;
    }
    unsigned char* out = free_;
    free_ += size;
    freeLeft_ -= size;
    return out;
}

bool RowStore::fits(int column, const QVariant& value) const
{
    const Slot s = slots_[static_cast<size_t>(column)];
    // The types must be the same, not merely convertible: an int does not fit an Int64 slot,
    // though add would convert it.
    return s == Slot::Variant || isNullValue(value) || value.typeId() == typeOf(s);
}

RowStore::Record RowStore::add(const std::vector<QVariant>& values)
{
    const size_t n = slots_.size();
    // The texts' bytes of the row in the kept vector: packing a row allocates no list of them.
    std::vector<QByteArray>& texts = own_;
    texts.resize(n);
    std::size_t size = fixedEnd_;
    for (size_t i = 0; i < n; ++i) {
        // A list shorter than the layout counts as null in the columns it lacks; surplus values
        // are ignored.
        const QVariant& v = i < values.size() ? values[i] : QVariant();
        // The vector is reused, so a null column would otherwise keep the text of the row before.
        texts[i].clear();
        if (isNullValue(v))
            continue;
        if (slots_[i] == Slot::Text || slots_[i] == Slot::Bytes) {
            // A QString is encoded straight from the variant's storage. Other types are converted
            // first, so the number 42 in a Text slot is kept as the text 42.
            if (v.typeId() == QMetaType::QString)
                texts[i] = static_cast<const QString*>(v.constData())->toUtf8();
            else
                texts[i] = slots_[i] == Slot::Text ? v.toString().toUtf8() : v.toByteArray();
            size += static_cast<size_t>(texts[i].size());
        }
    }
    // The size is final here: the fixed part plus the text bytes just counted. The second pass
    // must write exactly those bytes.
    unsigned char* rec = allocate(size);
    std::memset(rec, 0, nullBytes_);
    unsigned textEnd = 0;
    for (size_t i = 0; i < n; ++i) {
        const QVariant& v = i < values.size() ? values[i] : QVariant();
        const Column& c = columns_[i];
        unsigned char* p = rec + c.offset;
        const bool null = isNullValue(v);
        // Column 10 sets bit 2 of byte 1, the place where isNull looks for it.
        if (null)
            rec[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
        switch (c.slot) {
        case Slot::Int32: {
            const int x = null ? 0 : v.toInt();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case Slot::Int64: {
            const qint64 x = null ? 0 : v.toLongLong();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case Slot::Double: {
            const double x = null ? 0 : v.toDouble();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case Slot::Bool:
            *p = !null && v.toBool() ? 1 : 0;
            break;
        case Slot::Text:
        case Slot::Bytes: {
            const auto len = static_cast<unsigned>(texts[i].size());
            if (len)
                std::memcpy(rec + fixedEnd_ + textEnd, texts[i].constData(), len);
            // Ends count from the start of the text area. Texts of 2 and 3 bytes store 2 and 5; a
            // null between them would store 2 again, so the next text still finds its start.
            textEnd += len;
            std::memcpy(p, &textEnd, sizeof textEnd);
            break;
        }
        case Slot::Variant: {
            const auto index = static_cast<std::uint32_t>(variants_.size());
            // A null takes an entry as well, so the stored index points at an existing one.
            variants_.push_back(null ? QVariant() : v);
            std::memcpy(p, &index, sizeof index);
            break;
        }
        }
    }
    return rec;
}

RowStore::Record RowStore::add(const Message& message, const BlobContext& blobs)
{
    // Limits the first pass to columns that both sides have; scratch entries exist for these only.
    const int n = std::min(message.count(), columnCount());
    const unsigned char* buf = message.buffer();
    // First the length of every text, so the record is allocated once at its size; values that
    // are not copied byte for byte are read here into a value of the slot's type.
    // A text's bytes lie in the fetched message, or (blobs) in a buffer of their own.
    spans_.assign(static_cast<size_t>(n), Span{});
    // Values read into a QVariant are few (most columns are copied byte for byte): the kept
    // vector is emptied where it was used, not assigned anew for every row.
    if (read_.size() != static_cast<size_t>(n))
        read_.assign(static_cast<size_t>(n), QVariant());
    else
        for (QVariant& v : read_)
            if (v.isValid())
                v = QVariant();
    own_.clear();
    own_.reserve(static_cast<size_t>(n)); // the spans point into it: it must not move
    std::vector<Span>& spans = spans_;
    std::vector<QVariant>& read = read_;
    std::vector<QByteArray>& own = own_;
    std::size_t size = fixedEnd_;
    // Blob reads, which may throw, happen in this pass, before anything is allocated, so a failure
    // leaves no half-written record behind.
    for (int i = 0; i < n; ++i) {
        const MessageColumn& mc = message.column(i);
        if (message.isNull(i))
            continue;
        const Slot s = slots_[static_cast<size_t>(i)];
        const unsigned char* p = buf + mc.offset;
        Span& sp = spans[static_cast<size_t>(i)];
        if (s == Slot::Text || s == Slot::Bytes) {
            if (mc.type == SQL_VARYING) {
                // A varying text starts with its length in two bytes, and its characters follow.
                unsigned short len = 0;
                std::memcpy(&len, p, sizeof len);
                sp = {reinterpret_cast<const char*>(p + 2), len};
            } else if (mc.type == SQL_TEXT) {
                unsigned len = mc.length;
                // Fixed-length text arrives padded with blanks: "ab" in a field of 4 gets length
                // 2. In an octets column a byte equal to a blank is data and stays.
                if (mc.charSet != kCharSetOctets)
                    while (len > 0 && p[len - 1] == ' ')
                        --len;
                sp = {reinterpret_cast<const char*>(p), len};
            } else {
                own.push_back(mc.type == SQL_BLOB ? message.blobBytes(i, blobs) : message.read(i, blobs).toString().toUtf8());
                sp = {own.back().constData(), static_cast<unsigned>(own.back().size())};
            }
            size += sp.length;
            continue;
        }
        // Marks values whose raw bytes can be taken over. A scale other than 0 rules that out: a
        // raw 12345 with scale -2 stands for 123.45 and must go through message.read. For exact
        // columns the entry in read stays invalid, which the second pass takes as the sign to copy
        // from the buffer.
        const bool exact = (s == Slot::Int32 && (mc.type == SQL_LONG || mc.type == SQL_SHORT) && mc.scale == 0)
                        || (s == Slot::Int64 && mc.type == SQL_INT64 && mc.scale == 0)
                        || (s == Slot::Double && mc.type == SQL_DOUBLE) || (s == Slot::Bool && mc.type == SQL_BOOLEAN);
        if (!exact)
            read[static_cast<size_t>(i)] = message.read(i, blobs);
    }

    unsigned char* rec = allocate(size);
    // The null bits start clear; every slot is written below, a null one with zeros.
    std::memset(rec, 0, nullBytes_);
    unsigned textEnd = 0;
    const size_t total = slots_.size();
    for (size_t i = 0; i < total; ++i) {
        const Column& c = columns_[i];
        unsigned char* p = rec + c.offset;
        // The range test comes first, so the message is not asked about a column it lacks. With 3
        // message columns and a layout of 5, columns 3 and 4 become null.
        const bool null = static_cast<int>(i) >= n || message.isNull(static_cast<int>(i));
        if (null)
            rec[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
        if (c.slot == Slot::Text || c.slot == Slot::Bytes) {
            if (!null) {
                const Span& sp = spans[i];
                if (sp.length)
                    std::memcpy(rec + fixedEnd_ + textEnd, sp.data, sp.length);
                textEnd += sp.length;
            }
            // Written for a null too, repeating the running end: the next text column takes its
            // start from here.
            std::memcpy(p, &textEnd, sizeof textEnd);
            continue;
        }
        if (null) {
            if (c.slot == Slot::Variant) {
                const auto index = static_cast<std::uint32_t>(variants_.size());
                // The empty entry keeps the stored index valid. The other slots are zeroed below
                // because a reused block holds old bytes.
                variants_.emplace_back();
                std::memcpy(p, &index, sizeof index);
            } else {
                std::memset(p, 0, fixedSize(c.slot));
            }
            continue;
        }
        const QVariant& v = read[i];
        const unsigned char* src = buf + message.column(static_cast<int>(i)).offset;
        switch (c.slot) {
        case Slot::Int32: {
            int x = 0;
            if (!v.isValid()) {
                // A short fills only two bytes of the message, so it is read at its own size and
                // widened, which keeps the sign.
                if (message.column(static_cast<int>(i)).type == SQL_SHORT) {
                    short s = 0;
                    std::memcpy(&s, src, sizeof s);
                    x = s;
                } else {
                    std::memcpy(&x, src, sizeof x);
                }
            } else {
                x = v.toInt();
            }
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case Slot::Int64:
            if (v.isValid()) {
                const qint64 x = v.toLongLong();
                std::memcpy(p, &x, sizeof x);
            } else {
                std::memcpy(p, src, 8);
            }
            break;
        case Slot::Double:
            if (v.isValid()) {
                const double x = v.toDouble();
                std::memcpy(p, &x, sizeof x);
            } else {
                std::memcpy(p, src, 8);
            }
            break;
        case Slot::Bool:
            *p = (v.isValid() ? v.toBool() : *src != 0) ? 1 : 0;
            break;
        case Slot::Variant: {
            const auto index = static_cast<std::uint32_t>(variants_.size());
            variants_.push_back(v);
            std::memcpy(p, &index, sizeof index);
            break;
        }
        // Text was dealt with before the switch; these cases only complete the list of slots.
        case Slot::Text:
        case Slot::Bytes: break;
        }
    }
    return rec;
}

// Only ends are stored, so the start is the end of the previous text column, or 0 for the first.
// With ends 2 and 5, the second text starts at 2 and is 3 bytes long. The start counts from
// fixedEnd_, which callers add.
void RowStore::textSpan(Record r, int column, unsigned& start, unsigned& length) const
{
    const Column& c = columns_[static_cast<size_t>(column)];
    start = 0;
    if (c.previousText >= 0)
        std::memcpy(&start, r + columns_[static_cast<size_t>(c.previousText)].offset, sizeof start);
    unsigned end = 0;
    std::memcpy(&end, r + c.offset, sizeof end);
    length = end - start;
}

QVariant RowStore::value(Record r, int column) const
{
    // The order matters: isNull reads the record, so the pointer and the column are checked before
    // it. A null value and a bad column both come back as an invalid QVariant.
    if (!r || column < 0 || column >= columnCount() || isNull(r, column))
        return {};
    const Column& c = columns_[static_cast<size_t>(column)];
    const unsigned char* p = r + c.offset;
    switch (c.slot) {
    case Slot::Int32: {
        int x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case Slot::Int64: {
        qint64 x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case Slot::Double: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case Slot::Bool:
        return *p != 0;
    case Slot::Text: {
        unsigned start, length;
        textSpan(r, column, start, length);
        return QString::fromUtf8(reinterpret_cast<const char*>(r + fixedEnd_ + start), length);
    }
    case Slot::Bytes: {
        unsigned start, length;
        textSpan(r, column, start, length);
        // Copies the bytes, so the result outlives the record.
        return QByteArray(reinterpret_cast<const char*>(r + fixedEnd_ + start), length);
    }
    case Slot::Variant: {
        std::uint32_t index;
        std::memcpy(&index, p, sizeof index);
        return variants_[index];
    }
    }
    return {};
}

// Does not check the record, the column number or the slot: the caller must pass a valid record
// and a Text or Bytes column, since textSpan reads the slot as an end offset.
QString RowStore::text(Record r, int column) const
{
    if (isNull(r, column))
        return {};
    unsigned start, length;
    textSpan(r, column, start, length);
    return QString::fromUtf8(reinterpret_cast<const char*>(r + fixedEnd_ + start), length);
}

std::vector<QVariant> RowStore::values(Record r) const
{
    // Yields one entry per column, nulls as invalid variants, which is the form add takes for a
    // record of the same layout.
    std::vector<QVariant> out(slots_.size());
    for (int i = 0; i < columnCount(); ++i)
        out[static_cast<size_t>(i)] = value(r, i);
    return out;
}

} // namespace korv::data
