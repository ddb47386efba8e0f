#include "i2c/ui/pictures.h"

#include "i2c/ui/picture_pixels.h"
#include "i2c/export/installed_language.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <utility>

namespace i2c::ui {

namespace {

QString pathOf(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

QByteArray builtPixels(const QString& name) {
    const QResource pixels(QStringLiteral(":/rendered/%1.argb").arg(name));
    return pixels.isValid() ? pixels.uncompressedData() : QByteArray();
}

QImage builtPicture(const QString& name, const QSize& size) { return decodePicturePixels(builtPixels(name), size); }

// Drawn when it is first painted: a picture on a page not yet shown costs nothing at start-up.
// A picture with words has its own drawing in another language ("topology.en"), drawn again
// when the language changes. The picture is painted straight from its image: setting it as
// the label's pixmap while painting would ask for a second paint.
class PictureLabel : public QLabel {
public:
    PictureLabel(QString picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const QString wanted = localisedFileName(picture_);
        const qreal ratio = devicePixelRatioF();
        if (wanted != drawn_ || ratio != drawnRatio_) {
            drawn_ = wanted;
            drawnRatio_ = ratio;
            image_ = i2c::ui::picture(wanted == picture_ || QFile::exists(pathOf(wanted)) ? wanted : picture_, size(), ratio);
        }
        QPainter(this).drawImage(0, 0, image_);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            update();
        }
        QLabel::changeEvent(event);
    }

private:
    QString picture_;
    QString drawn_;
    qreal drawnRatio_ = 0;
    QImage image_;
};

} // namespace

QImage picture(const QString& name, const QSize& size, qreal devicePixelRatio) {
    if (devicePixelRatio == 1.0) {
        if (QImage built = builtPicture(name, size); !built.isNull()) {
            return built;
        }
    }
    // On a high-density screen (or at another size) it is drawn for the screen's own pixels.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(pathOf(name));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QIcon pictureIcon(const QString& name) { return QIcon(pathOf(name)); }

QIcon builtPictureIcon(const QString& name) {
    const QByteArray pixels = builtPixels(name);
    const QImage image = decodePicturePixels(pixels, picturePixelsSize(pixels));
    return image.isNull() ? pictureIcon(name) : QIcon(QPixmap::fromImage(image));
}

QLabel* makePicture(const QString& objectName, const QString& pictureName, const QSize& size,
                    QWidget* parent) {
    auto* label = new PictureLabel(pictureName, parent);
    label->setObjectName(objectName);
    label->setFixedSize(size);
    return label;
}

} // namespace i2c::ui
