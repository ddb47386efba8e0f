#include "i2c/ui/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace i2c::ui {

namespace {

QString pathOf(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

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
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFixedSize(size);
    label->setPixmap(picture(pictureName, size));
    return label;
}

} // namespace i2c::ui
