/*
 * Saves an image through Qt and then checks the depth in the file itself, because Qt picks it from
 * the image's format and colour table. A mismatch throws but leaves the file in place.
 */
#include "tools/BmpFile.h"

#include <QFile>
#include <stdexcept>

namespace {

// The bits-per-pixel field of a BITMAPINFOHEADER that follows the 14-byte file header.
constexpr int kBitCountOffset = 14 + 14;

} // namespace

void WriteBmp(const QImage& picture, const QString& path, int bitsPerPixel) {
    if (!picture.save(path, "BMP")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read back " + path.toStdString());
    }
    const QByteArray header = file.read(kBitCountOffset + 2);
    if (header.size() != kBitCountOffset + 2 || !header.startsWith("BM")) {
        throw std::runtime_error("not a BMP: " + path.toStdString());
    }
    // The field is little-endian: bytes 0x18 0x00 give 24. The casts keep bytes from 0x80 up from
    // being sign-extended.
    const int written = static_cast<unsigned char>(header[kBitCountOffset]) |
                        static_cast<unsigned char>(header[kBitCountOffset + 1]) << 8;
    if (written != bitsPerPixel) {
        throw std::runtime_error(path.toStdString() + " has " + std::to_string(written) +
                                 " bits per pixel");
    }
}
