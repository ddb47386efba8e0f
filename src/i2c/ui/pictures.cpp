#include "i2c/ui/pictures.h"

#include "i2c/ui/text_translation.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <utility>

namespace i2c::ui {

namespace {

QString pathOf(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

// Drawn from its SVG when it is first painted: a picture on a page not yet shown costs nothing
// at start-up. A picture with words has its own drawing in another language ("topology.en"),
// drawn again when the language changes.
class PictureLabel : public QLabel {
public:
    PictureLabel(QString picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        const QString wanted = translated(picture_);
        if (wanted != drawn_) {
            drawn_ = wanted;
            setPixmap(i2c::ui::picture(QFile::exists(pathOf(wanted)) ? wanted : picture_, size()));
        }
        QLabel::paintEvent(event);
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
