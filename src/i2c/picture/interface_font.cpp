#include "i2c/picture/interface_font.h"

#include <QFile>
#include <QFontDatabase>

namespace i2c::ui {

QFont interfaceFont() {
    QString family = QStringLiteral("Tahoma");
    // Debian's wine fonts carry a metric-compatible copy; registering it first spares a look at
    // every installed family (which builds the whole font database only for it to be rebuilt
    // when the copy is added). Only the regular face: Wine's bold face is drawn with strokes as
    // thin as the regular one, while the regular face emboldened reads as bold.
    static const bool wine = [] {
        const QString wineCopy = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        return QFile::exists(wineCopy) && QFontDatabase::addApplicationFont(wineCopy) >= 0;
    }();
    if (!wine && !QFontDatabase::families().contains(family)) {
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
