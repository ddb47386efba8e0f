#include "i2c/picture/interface_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

namespace i2c::ui {

namespace {

// Debian's wine fonts carry a metric-compatible copy; registering it first spares a look at
// every installed family (which builds the whole font database only for it to be rebuilt when
// the copy is added). Only the regular face: Wine's bold face is drawn with strokes as thin as
// the regular one.
bool wineTahoma() {
    static const bool wine = [] {
        const QString wineCopy = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        return QFile::exists(wineCopy) && QFontDatabase::addApplicationFont(wineCopy) >= 0;
    }();
    return wine;
}

} // namespace

QFont boldOf(QFont font) {
    static const bool condensedBold = QFontDatabase::styles(QStringLiteral("DejaVu Sans"))
                                          .contains(QStringLiteral("Condensed Bold"));
    if (wineTahoma() && condensedBold && font.family() == QLatin1String("Tahoma") &&
        !QFontDatabase::styles(QStringLiteral("Tahoma")).contains(QStringLiteral("Bold"))) {
        const int pixels = QFontInfo(font).pixelSize();
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStretch(QFont::SemiCondensed);
        font.setPixelSize(pixels);
    }
    font.setBold(true);
    return font;
}

QFont interfaceFont() {
    QString family = QStringLiteral("Tahoma");
    if (!wineTahoma() && !QFontDatabase::families().contains(family)) {
        family = QStringLiteral("DejaVu Sans");
    }
    QFont font(family);
    font.setPixelSize(11);
    // Unhinted: at these sizes the glyphs look as they do with the light hinting the desktop
    // asks for (which only nudged them vertically), and they are drawn without the
    // auto-hinter's analysis of every glyph of every size (some 6 % of the work of starting).
    font.setHintingPreference(QFont::PreferNoHinting);
    // Nor kerned or shaped where the script does not need it (Hungarian and English text), as
    // Windows draws its interface in Tahoma: the descriptions' text is then laid out with
    // about a sixth less work.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace i2c::ui
