#include "i2c/ui/picture_pixels.h"
#include "i2c/ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/settle.h"

#include <algorithm>
#include <cstdlib>

namespace i2c::ui {
namespace {

// The largest difference of one colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    // Both images go to one format first, so the channels are compared on the same scale. The
    // loops run over the first image's size and rely on the second being no smaller.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

QImage drawnFromSvg(const QString& path, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST(PicturePixels, ComeBackAsTheyWereAndOnlyAtTheirOwnSize) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(200, 10, 30, 128));
    image.setPixel(0, 0, qRgba(1, 2, 3, 255));
    image.setPixel(2, 1, qRgba(0, 0, 0, 0));
    const QByteArray bytes = encodePicturePixels(image);
    const QImage back = decodePicturePixels(bytes, {3, 2});
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
    // Compares with the converted image, not the original: premultiplying changes the
    // half-transparent colour, for example red 200 at alpha 128 becomes about 100.
    EXPECT_EQ(back, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    QByteArray otherMark = bytes;
    otherMark[0] = 'X';
    // 2 x 3 has as many pixels as 3 x 2, so the byte count alone cannot refuse it; the stored size
    // has to be compared. The one-byte cases hold the length to an exact match.
    const struct {
        const char* what;
        QByteArray bytes;
        QSize size;
    } refused[] = {
        {"another size", bytes, {2, 3}},
        {"another width", bytes, {4, 2}},
        {"cut short", bytes.left(bytes.size() - 1), {3, 2}},
        {"a byte too many", bytes + "x", {3, 2}},
        {"another mark", otherMark, {3, 2}},
        {"only a header", bytes.left(12), {3, 2}},
        {"nothing", QByteArray(), {3, 2}},
        {"an empty size", bytes, {0, 0}},
    };
    for (const auto& c : refused) {
        EXPECT_TRUE(decodePicturePixels(c.bytes, c.size).isNull()) << c.what;
    }
}

TEST(Pictures, EveryPictureIsDrawnWhenTheProgramIsBuilt) {
    const QStringList svgs = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    // Without a lower bound, an empty resource folder would skip the loop and the test would pass.
    ASSERT_GE(svgs.size(), 10);
    for (const QString& file : svgs) {
        const QString name = QFileInfo(file).completeBaseName();
        const QString path = QStringLiteral(":/pictures/") + file;
        const QSize size = QSvgRenderer(path).defaultSize();
        const QResource built(QStringLiteral(":/rendered/%1.argb").arg(name));
        ASSERT_TRUE(built.isValid()) << name.toStdString();
        // The resource may be stored compressed, so its data is unpacked before decoding. The size
        // expected is the SVG's own, which ties the built file to the drawing.
        const QImage pixels = decodePicturePixels(built.uncompressedData(), size);
        ASSERT_FALSE(pixels.isNull()) << name.toStdString();
        // At its own size the picture comes as built, and it is the drawing it was made from.
        EXPECT_EQ(picture(name, size), pixels) << name.toStdString();
        // Against a fresh drawing each channel may differ by up to 8 of 255, while the picture
        // returned above must equal the built pixels exactly.
        EXPECT_LE(largestDifference(pixels, drawnFromSvg(path, size)), 8) << name.toStdString();
    }
}

TEST(Pictures, TheWindowIconIsTheBuiltPictureAtItsOwnSize) {
    const QIcon icon = builtPictureIcon(QStringLiteral("i2csim"));
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    EXPECT_EQ(largestDifference(icon.pixmap(64, 64).toImage(), picture(QStringLiteral("i2csim"), {64, 64})), 0);
    // A picture that was not built keeps its SVG icon.
    EXPECT_TRUE(builtPictureIcon(QStringLiteral("no-such-picture")).availableSizes().isEmpty());
    EXPECT_EQ(picturePixelsSize(encodePicturePixels(QImage(5, 7, QImage::Format_ARGB32))), QSize(5, 7));
    // The four characters alone carry no size, so the result must be invalid.
    EXPECT_FALSE(picturePixelsSize("I2PX").isValid());
}

TEST(Pictures, OtherSizesAndDenseScreensAreDrawnForTheirPixels) {
    const QImage dense = picture(QStringLiteral("info"), {69, 73}, 2.0);
    EXPECT_EQ(dense.size(), QSize(138, 146));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    // The image is 138 x 146 real pixels, and (69, 73) is the first pixel beyond a picture drawn
    // at single density in the top left corner. It would be transparent there.
    EXPECT_NE(dense.pixel(69, 73), 0u);
    const QImage other = picture(QStringLiteral("info"), {35, 37});
    EXPECT_EQ(other.size(), QSize(35, 37));
    EXPECT_EQ(largestDifference(other, drawnFromSvg(QStringLiteral(":/pictures/info.svg"), {35, 37})), 0);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // The base class returns false, so the paint event still reaches the label after being
        // counted.
        return QObject::eventFilter(watched, event);
    }
};

TEST(Pictures, ALabelIsPaintedOnceWithItsPicture) {
    QWidget window;
    window.resize(200, 200);
    QLabel* label = makePicture(QStringLiteral("Image10"), QStringLiteral("info"), {69, 73}, &window);
    PaintCounter counter;
    label->installEventFilter(&counter);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    // No second paint is left waiting.
    settle(window);
    EXPECT_EQ(counter.paints, 1);
    // What is on screen is the picture over the window's background.
    QImage expected(69, 73, QImage::Format_ARGB32_Premultiplied);
    expected.fill(label->palette().color(QPalette::Window));
    QPainter(&expected).drawImage(0, 0, picture(QStringLiteral("info"), {69, 73}));
    EXPECT_LE(largestDifference(label->grab().toImage(), expected), 1);
}

} // namespace
} // namespace i2c::ui
