#include "i2c/ui/colour_swatch.h"

#include "i2c/ui/qt_colour.h"

namespace i2c::ui {

ColourSwatch::ColourSwatch(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    applyPalette();
}

void ColourSwatch::setColour(Colour background) {
    colour_ = background;
    applyPalette();
}

void ColourSwatch::setCaptionColour(Colour caption) {
    captionColour_ = caption;
    applyPalette();
}

void ColourSwatch::applyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour_));
    p.setColor(QPalette::WindowText, toQColor(captionColour_));
    setPalette(p);
}

} // namespace i2c::ui
