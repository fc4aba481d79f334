// The byte buffer of one Firebird message (a row or a parameter set) with its layout, and the
// conversions between its fields and QVariant: day numbers for date-times, QString for text,
// QByteArray for binary blobs.
#pragma once

#include "platform/data/FbRef.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <firebird/Interface.h>
#include <vector>

namespace korv::data {

// The character set of bytes that are no text (a column's `charSet`).
inline constexpr unsigned kCharSetOctets = 1;

// One column (or parameter) of a message as Firebird describes it.
struct MessageColumn {
    QString name;     // the column of the table it comes from
    QString alias;    // the name in the result (what fieldByName finds)
    QString relation; // the table, empty for expressions
    unsigned type = 0;
    int subType = 0;
    unsigned length = 0; // bytes in the message
    unsigned charSet = 0;
    int scale = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    bool nullable = true;
    int maxChars = 0; // declared length in characters for text, else 0
};

// The transaction a blob is read from or written into.
struct BlobContext {
    Firebird::IAttachment* attachment = nullptr;
    Firebird::ITransaction* transaction = nullptr;
};

class Message {
public:
    // Takes the layout; with `forInput` fixed-length text becomes variable-length, so a value
    // needs no blank padding on its way in.
    void describe(Firebird::IMessageMetadata* meta, bool forInput);
    int count() const { return static_cast<int>(columns_.size()); }
    const MessageColumn& column(int i) const { return columns_[static_cast<size_t>(i)]; }
    unsigned char* buffer() { return data_.data(); }
    const unsigned char* buffer() const { return data_.data(); }
    Firebird::IMessageMetadata* metadata() const { return meta_.get(); }

    bool isNull(int i) const;
    QVariant read(int i, const BlobContext& blobs) const;
    // The bytes of a blob column as stored (text blobs in the connection's UTF-8).
    QByteArray blobBytes(int i, const BlobContext& blobs) const;
    // Throws DbError with a German text when the value cannot become the column's type.
    void write(int i, const QVariant& value, const BlobContext& blobs, bool cutStrings);
    void setNull(int i);
    // Copies field j of `source` (a fetched row) into field i as it stands, without a detour
    // through QVariant, when both hold the same kind of value: the same type and scale, for text
    // variable-length in the same character set with room for every text the source may hold.
    // With `emptyTextAsNull` an empty text becomes Null. False (and nothing written) otherwise.
    bool copyFrom(int i, const Message& source, int j, bool emptyTextAsNull);

private:
    FbRef<Firebird::IMessageMetadata> meta_;
    std::vector<MessageColumn> columns_;
    std::vector<unsigned char> data_;
};

// Characters that fit into a text field of `length` bytes in character set `charSet`.
int charsForBytes(unsigned length, unsigned charSet);
// `text` cut to at most `maxChars` characters (code points, never half a surrogate pair).
QString cutToChars(const QString& text, int maxChars);

// Day numbers (day 0 = 1899-12-30) to and from Firebird's date and time parts.
double dayNumberFromFirebird(int date, unsigned time);
void dayNumberToFirebird(double day, int& date, unsigned& time);
// A QVariant holding a day number, a QDate or a QDateTime, as day number.
double toDayNumber(const QVariant& v, bool* ok = nullptr);

} // namespace korv::data
