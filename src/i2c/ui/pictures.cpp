#include "i2c/ui/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace i2c::ui {

namespace {

QString pathOf(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

// Drawn from its SVG when it is first painted: a picture on a page not yet shown costs nothing
// at start-up.
class PictureLabel : public QLabel {
public:
    PictureLabel(QString picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!drawn_) {
            drawn_ = true;
            setPixmap(i2c::ui::picture(picture_, size()));
        }
        QLabel::paintEvent(event);
    }

private:
    QString picture_;
    bool drawn_ = false;
};

} // namespace

QPixmap picture(const QString& name, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(pathOf(name));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon pictureIcon(const QString& name) { return QIcon(pathOf(name)); }

QLabel* makePicture(const QString& objectName, const QString& pictureName, const QSize& size,
                    QWidget* parent) {
    auto* label = new PictureLabel(pictureName, parent);
    label->setObjectName(objectName);
    label->setFixedSize(size);
    return label;
}

} // namespace i2c::ui
