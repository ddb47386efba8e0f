#include "i2c/ui/picture_pixels.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace i2c::ui {

namespace {

constexpr std::array<char, 4> magic{'I', '2', 'P', 'X'};

struct Header {
    std::array<char, 4> magic;
    std::uint32_t width;
    std::uint32_t height;
};

} // namespace

QByteArray encodePicturePixels(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Header header{magic, static_cast<std::uint32_t>(pixels.width()), static_cast<std::uint32_t>(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < pixels.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    }
    return bytes;
}

QImage decodePicturePixels(QByteArray bytes, const QSize& size) {
    Header header{};
    if (size.isEmpty() || bytes.size() < qsizetype(sizeof header)) {
        return {};
    }
    std::memcpy(&header, bytes.constData(), sizeof header);
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (header.magic != magic || header.width != std::uint32_t(size.width()) ||
        header.height != std::uint32_t(size.height()) ||
        bytes.size() != qsizetype(sizeof header) + rowBytes * size.height()) {
        return {};
    }
    auto* kept = new QByteArray(std::move(bytes));
    auto* pixels = reinterpret_cast<uchar*>(kept->data()) + sizeof header;
    return QImage(pixels, size.width(), size.height(), rowBytes, QImage::Format_ARGB32_Premultiplied,
                  [](void* owner) { delete static_cast<QByteArray*>(owner); }, kept);
}

} // namespace i2c::ui
