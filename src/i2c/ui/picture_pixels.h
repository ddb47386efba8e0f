// The pixels of a picture drawn when the program is built, as it is compiled in: a page shows
// them as they are, without drawing the SVG (which loads fonts and shapes text on the way).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace i2c::ui {

// "I2PX", width and height as 32-bit words, then one premultiplied ARGB word a pixel, row by
// row, in the machine's own byte order (the file is made and read on the same machine).
QByteArray encodePicturePixels(const QImage& image);

// The size the bytes say their picture has; an invalid size if they are not a picture's.
QSize picturePixelsSize(const QByteArray& bytes);

// The image the bytes hold, if it has exactly this size; a null image otherwise. The image
// keeps the bytes it is made of: nothing is converted or copied again to draw it.
QImage decodePicturePixels(QByteArray bytes, const QSize& size);

} // namespace i2c::ui
