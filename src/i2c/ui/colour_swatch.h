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
    // Sets the caption a pixel smaller at a time, down to 8 pixels, until it fits the swatch;
    // called on every resize, and by whoever places a swatch that is not yet shown.
    void fitCaption();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyPalette();

    bool fitting_ = false;

    Colour colour_ = windowBackground;
    Colour captionColour_ = 0x000000;
};

} // namespace i2c::ui
