// Our SVG pictures, drawn at the size a control asks for.
#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QString>

namespace i2c::ui {

// A picture from the resources, e.g. "topology" for ":/pictures/topology.svg", at a size in
// device-independent pixels, for a screen of the given pixel ratio. At its own size on an
// ordinary screen it comes as drawn when the program was built; otherwise it is drawn now.
QImage picture(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0);
QIcon pictureIcon(const QString& name);
// The picture as drawn when the program was built, at its own size only, for the window's
// icon (the window system scales it): no SVG is read for it at start-up. The SVG's icon where
// it was not built.
QIcon builtPictureIcon(const QString& name);

// A label that shows a picture at a fixed size.
QLabel* makePicture(const QString& objectName, const QString& pictureName, const QSize& size,
                    QWidget* parent);

} // namespace i2c::ui
