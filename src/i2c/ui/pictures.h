// Our SVG pictures, drawn at the size a control asks for.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace i2c::ui {

// A picture from the resources, e.g. "topology" for ":/pictures/topology.svg".
QPixmap picture(const QString& name, const QSize& size);
QIcon pictureIcon(const QString& name);

// A label that shows a picture at a fixed size.
QLabel* makePicture(const QString& objectName, const QString& pictureName, const QSize& size,
                    QWidget* parent);

} // namespace i2c::ui
