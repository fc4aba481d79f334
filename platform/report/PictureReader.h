// Pictures from bytes (files, blobs of the pictures table, report pictures) read within limits:
// decoding costs memory and time by the size a picture declares, not by the size of its file, and
// a few hundred bytes may declare millions of pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace korv::report {

struct PictureLimits {
    int maxSide = 10000;           // pixels on either side
    qint64 maxPixels = 40'000'000; // width × height: 160 MB once decoded
};
// The limits of every picture the program reads; tests lower them.
inline PictureLimits pictureLimits;

enum class PictureRead { Ok, NotAPicture, TooLarge };

// Reads the picture in `bytes`. The size its header declares is read first and a picture beyond
// the limits is refused (TooLarge) before anything of it is decoded; a format that declares no
// size is decoded within a memory limit of the same size. `format` is the format found in the
// bytes ("jpeg", "png", ...), `declared` the declared size (invalid when none was declared).
PictureRead readPicture(const QByteArray& bytes, QImage& image, QByteArray* format = nullptr,
                        QSize* declared = nullptr);

} // namespace korv::report
