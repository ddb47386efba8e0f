#include "i2c/ui/labels.h"

#include "i2c/ui/signal_chart.h"

#include "i2c/ui/caption_keeper.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace i2c::ui {

QLabel* makeLabel(const QString& text, QWidget* parent, int x, int y, LabelStyle style,
                  int wrapWidth, const QString& name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (style == LabelStyle::Bold) {
        // A font rather than a style sheet: a sheet makes Qt style the label the slow way.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    if (wrapWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
    }
    // Accents of capitals can rise above the font's ascent (Ü in Wine's Tahoma): the label
    // grows upwards by that much, its baseline staying where it was placed.
    const QFontMetrics metrics(label->font());
    const int above = std::max(0, -metrics.tightBoundingRect(text).top() - metrics.ascent());
    label->setContentsMargins(0, above, 0, 0);
    label->move(x, y - above);
    label->adjustSize();
    return label;
}

QLabel* makeLabel(CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y,
                  LabelStyle style, int wrapWidth, const QString& name) {
    QLabel* label = makeLabel(captions.text(source), parent, x, y, style, wrapWidth, name);
    captions.keep(label, "text", source);
    return label;
}

void addLaneCaptions(CaptionKeeper& captions, const std::vector<const char*>& sources, QWidget* parent, int x,
                     int width, const SignalChart& chart) {
    const AxisRange levels = chart.model().leftAxis();
    const double laneLevels = levels.span() / static_cast<double>(sources.size());
    for (std::size_t lane = 0; lane < sources.size(); ++lane) {
        auto* caption = new QLabel(parent);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        captions.keep(caption, "text", sources[lane]);
        const double level = levels.maximum - laneLevels * (static_cast<double>(lane) + 0.5);
        const int middle = chart.y() + chart.yOfLevel(level);
        caption->setGeometry(x, middle - 24, width, 48);
    }
}

QFont fittingFont(QFont font, const QString& text, const QSize& box, int flags, int smallest) {
    font.setPixelSize(QFontInfo(font).pixelSize());
    const QRect room(QPoint(0, 0), box);
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    while (font.pixelSize() > smallest && !fits()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

} // namespace i2c::ui
