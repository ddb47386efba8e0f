// A panel that shows an element colour as its background, with a centred caption.
#pragma once

#include "i2c/colour.h"

#include <QLabel>

#include <functional>
#include <string>
#include <string_view>

namespace i2c::ui {

class ColourSwatch : public QLabel {
    Q_OBJECT

public:
    explicit ColourSwatch(const QString& caption, QWidget* parent = nullptr);
    // A swatch captioned by one of the element and swatch tables' captions (UTF-8, Hungarian),
    // shown in the interface's language and shown again after each language change.
    static ColourSwatch* captioned(std::string_view caption, QWidget* parent);
    // A swatch whose caption `compose` makes in the interface's language, now and again after
    // each language change.
    static ColourSwatch* captioned(std::function<QString()> compose, QWidget* parent);
    void setCaption(std::string_view caption);
    // The interface's language for a caption of those tables.
    static QString captionText(std::string_view caption);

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

    void showCaption();

    bool fitting_ = false;
    std::string caption_; // the table's caption; empty for a caption given as it is shown
    std::function<QString()> compose_; // or what composes it

    Colour colour_ = windowBackground;
    Colour captionColour_ = 0x000000;
};

} // namespace i2c::ui
