/*
 * Packs an image into a byte array and reads it back in place. Encoding writes a header and then
 * the rows without padding; decoding checks header and length against the wanted size before it
 * wraps the bytes in a QImage.
 */
#include "i2c/ui/picture_pixels.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace i2c::ui {

namespace {

constexpr std::array<char, 4> magic{'I', '2', 'P', 'X'};

// Copied byte for byte in both directions: three 4-byte fields, so the pixels start at offset 12.
struct Header {
    std::array<char, 4> magic;
    std::uint32_t width;
    std::uint32_t height;
};

// The header's size, if the bytes start with one.
std::optional<QSize> headerSize(const QByteArray& bytes) {
    Header header{};
    if (bytes.size() < qsizetype(sizeof header)) {
        return std::nullopt;
    }
    // Copied out because the byte array's data need not be aligned for a Header.
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (header.magic != magic || header.width > 1u << 15 || header.height > 1u << 15) {
        return std::nullopt;
    }
    return QSize(int(header.width), int(header.height));
}

} // namespace

QByteArray encodePicturePixels(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Header header{magic, static_cast<std::uint32_t>(pixels.width()), static_cast<std::uint32_t>(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < pixels.height(); ++y) {
        // Takes width * 4 bytes of each row, leaving out any padding at the end of the scan line.
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    }
    return bytes;
}

QSize picturePixelsSize(const QByteArray& bytes) { return headerSize(bytes).value_or(QSize()); }

QImage decodePicturePixels(QByteArray bytes, const QSize& size) {
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    // The length must match exactly: a 2 x 3 picture needs 12 + 8 * 3 = 36 bytes. Zero sizes pass
    // headerSize but are refused here.
    if (size.isEmpty() || headerSize(bytes) != size ||
        bytes.size() != qsizetype(sizeof(Header)) + rowBytes * size.height()) {
        return {};
    }
    // Owned by the image from here on: the cleanup function deletes it when the last QImage
    // sharing these pixels goes.
    auto* kept = new QByteArray(std::move(bytes));
    // Read in place: bytes that point into the program's own data are not copied.
    const auto* pixels = reinterpret_cast<const uchar*>(kept->constData()) + sizeof(Header);
    return QImage(pixels, size.width(), size.height(), rowBytes, QImage::Format_ARGB32_Premultiplied,
                  [](void* owner) { delete static_cast<QByteArray*>(owner); }, kept);
}

} // namespace i2c::ui
