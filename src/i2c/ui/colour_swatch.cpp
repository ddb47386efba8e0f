#include "i2c/ui/colour_swatch.h"

#include "i2c/ui/labels.h"
#include "i2c/picture/qt_colour.h"

#include <QEvent>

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

void ColourSwatch::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitCaption();
}

void ColourSwatch::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        fitCaption();
    }
}

void ColourSwatch::fitCaption() {
    fitting_ = true;
    const QFont base = parentWidget() != nullptr ? parentWidget()->font() : font();
    setFont(fittingFont(base, text(), contentsRect().size() - QSize(2, 0), Qt::AlignCenter, 8));
    fitting_ = false;
}

void ColourSwatch::applyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour_));
    p.setColor(QPalette::WindowText, toQColor(captionColour_));
    setPalette(p);
}

} // namespace i2c::ui
