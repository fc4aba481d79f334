// The fetched rows of a Dataset, packed: one contiguous record per row (null bits, a fixed slot
// per column, then the bytes of its texts), records laid end to end in large blocks. A million
// rows cost a few hundred allocations instead of millions, hold little more than their values,
// and are freed at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace korv::data {

class Message;
struct BlobContext;

class RowStore {
public:
    // How a column's value is kept. Text is kept as UTF-8, as the connection delivers it.
    enum class Slot : std::uint8_t { Int32, Int64, Double, Bool, Text, Bytes, Variant };
    using Record = const unsigned char*;

    RowStore() = default;
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Sets the columns and drops every record.
    void setLayout(std::vector<Slot> kinds);
    // Drops every record (the memory goes back at once).
    void clear();
    int columnCount() const { return static_cast<int>(slots_.size()); }

    // Whether a value can be kept in the column's slot as it is (null always can).
    bool fits(int column, const QVariant& value) const;
    // A record of `values` (one per column); a value that does not fit its slot is taken in the
    // slot's type.
    Record add(const std::vector<QVariant>& values);
    // A record of the row in `message`: its columns are the first of the layout, the rest null.
    // Throws what reading a blob throws.
    Record add(const Message& message, const BlobContext& blobs);

    bool isNull(Record r, int column) const { return (r[column / 8] >> (column % 8)) & 1u; }
    QVariant value(Record r, int column) const;
    Slot slot(int column) const { return slots_[static_cast<size_t>(column)]; }
    // Typed reads of a column of that slot, without a QVariant (a null value reads as 0 or as
    // the null text). Inline: a sort reads them for every row.
    int int32(Record r, int column) const { return fixed<int>(r, column); }
    qint64 int64(Record r, int column) const { return fixed<qint64>(r, column); }
    double real(Record r, int column) const { return fixed<double>(r, column); }
    QString text(Record r, int column) const;
    std::vector<QVariant> values(Record r) const;

private:
    struct Column {
        Slot slot;
        unsigned offset;  // of the fixed slot within the record
        int previousText; // the column before it whose bytes lie in the text area, -1 for none
    };
    unsigned char* allocate(std::size_t size);
    // Start and length of a text or byte column's bytes within the record.
    void textSpan(Record r, int column, unsigned& start, unsigned& length) const;
    static std::size_t fixedSize(Slot s);
    template <class T>
    T fixed(Record r, int column) const
    {
        if (isNull(r, column))
            return T{};
        T x;
        std::memcpy(&x, r + columns_[static_cast<size_t>(column)].offset, sizeof x);
        return x;
    }

    std::vector<Column> columns_;
    std::vector<Slot> slots_;
    unsigned nullBytes_ = 0;
    unsigned fixedEnd_ = 0; // where the text area of a record begins
    struct Block {
        unsigned char* data;
        std::size_t size;
    };
    std::vector<Block> blocks_;
    unsigned char* free_ = nullptr;
    std::size_t freeLeft_ = 0;
    std::vector<QVariant> variants_;
    // Reused for every fetched row, so that packing a row allocates nothing but its record.
    struct Span {
        const char* data = nullptr;
        unsigned length = 0;
    };
    std::vector<Span> spans_;
    std::vector<QVariant> read_;
    std::vector<QByteArray> own_;
};

} // namespace korv::data
