#include "platform/report/PictureReader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <limits>

namespace korv::report {

namespace {

bool withinLimits(const QSize& size)
{
    const PictureLimits& l = pictureLimits;
    return size.width() <= l.maxSide && size.height() <= l.maxSide
        && qint64(size.width()) * size.height() <= l.maxPixels;
}

} // namespace

PictureRead readPicture(const QByteArray& bytes, QImage& image, QByteArray* format, QSize* declared)
{
    image = QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Asked before reading: afterwards the reader no longer names it.
    QByteArray found = reader.format().toLower();
    if (found == "jpg")
        found = "jpeg";
    if (format)
        *format = found;
    const QSize size = reader.size();
    if (declared)
        *declared = size;
    if (size.isValid() && !withinLimits(size))
        return PictureRead::TooLarge;
    // The reader's own limit (in megabytes of decoded pixels) guards the formats that declare no
    // size before decoding, and a declared size that the data then exceeds.
    const qint64 limitMB = (pictureLimits.maxPixels * 4 + 1024 * 1024 - 1) / (1024 * 1024);
    const int before = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(int(std::min<qint64>(limitMB, std::numeric_limits<int>::max())));
    QImage picture = reader.read();
    QImageReader::setAllocationLimit(before);
    if (picture.isNull()) {
        const bool limit = reader.error() == QImageReader::InvalidDataError
            && reader.errorString().contains(QStringLiteral("limit"), Qt::CaseInsensitive);
        return limit ? PictureRead::TooLarge : PictureRead::NotAPicture;
    }
    if (!withinLimits(picture.size()))
        return PictureRead::TooLarge;
    image = std::move(picture);
    return PictureRead::Ok;
}

} // namespace korv::report
