#include "i2c/ui/colour_swatch.h"

#include "i2c/ui/labels.h"
#include "i2c/picture/qt_colour.h"

#include <QCoreApplication>
#include <QEvent>

namespace i2c::ui {

ColourSwatch::ColourSwatch(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and the swatch would show what
    // lies behind it.
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    applyPalette();
}

namespace {

// The captions of the swatch table, marked for the catalogue (the legend's element words are
// marked where they are made, legendCaption).
[[maybe_unused]] constexpr const char* tableCaptions[] = {
    QT_TRANSLATE_NOOP("ColourSwatch", "start színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "cím (W) színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "R/W színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "nyugta színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "adat színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "ismételt start színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "cím (R) színminta"),
    QT_TRANSLATE_NOOP("ColourSwatch", "stop színminta"),
};

} // namespace

// The translation call needs a zero-terminated string, which a string_view does not promise, hence
// the copy. A caption with no catalogue entry comes back unchanged.
QString ColourSwatch::captionText(std::string_view caption) {
    const std::string source(caption);
    return QCoreApplication::translate("ColourSwatch", source.c_str());
}

ColourSwatch* ColourSwatch::captioned(std::function<QString()> compose, QWidget* parent) {
    auto* swatch = new ColourSwatch(compose(), parent);
    swatch->compose_ = std::move(compose);
    return swatch;
}

// The constructor gets the translated text, and the source is stored afterwards for later language
// changes. No fitting happens here; it waits for a resize or a direct call.
ColourSwatch* ColourSwatch::captioned(std::string_view caption, QWidget* parent) {
    auto* swatch = new ColourSwatch(captionText(caption), parent);
    swatch->caption_ = std::string(caption);
    return swatch;
}

// This also gives a swatch built with a ready-made caption a source text, so from then on it
// follows language changes.
void ColourSwatch::setCaption(std::string_view caption) {
    caption_ = std::string(caption);
    showCaption();
}

void ColourSwatch::showCaption() {
    setText(compose_ ? compose_() : captionText(caption_));
    fitCaption();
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
    if (event->type() == QEvent::LanguageChange && (compose_ || !caption_.empty())) {
        showCaption();
    }
}

void ColourSwatch::fitCaption() {
    fitting_ = true;
    // Fitting starts from the parent's font, because the swatch's own may already be reduced. A
    // caption cut from 14 to 9 pixels in a narrow swatch can thus return to 14 when it widens.
    const QFont base = parentWidget() != nullptr ? parentWidget()->font() : font();
    // Two pixels come off the width, which leaves one on each side of the centred text.
    setFont(fittingFont(base, text(), contentsRect().size() - QSize(2, 0), Qt::AlignCenter, 8));
    fitting_ = false;
}

void ColourSwatch::applyPalette() {
    // Starting from the current palette changes just these two roles and keeps the others.
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour_));
    p.setColor(QPalette::WindowText, toQColor(captionColour_));
    setPalette(p);
}

} // namespace i2c::ui
