// A panel that shows an element colour as its background, with a centred caption.
#pragma once

#include "i2c/colour.h"

#include <QLabel>

namespace i2c::ui {

class ColourSwatch : public QLabel {
    Q_OBJECT

public:
    explicit ColourSwatch(const QString& caption, QWidget* parent = nullptr);

    void setColour(Colour background);
    Colour colour() const { return colour_; }
    void setCaptionColour(Colour caption);
    Colour captionColour() const { return captionColour_; }

private:
    void applyPalette();

    Colour colour_ = windowBackground;
    Colour captionColour_ = 0x000000;
};

} // namespace i2c::ui
