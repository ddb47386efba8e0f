#include "i2c/ui/labels.h"
#include "i2c/picture/interface_font.h"

#include "i2c/ui/signal_chart.h"

#include <QEvent>

#include <QTabWidget>

#include <QTabBar>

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
        label->setFont(boldOf(label->font()));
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

namespace {

class TabFitter : public QObject {
public:
    static constexpr const char* name = "i2c_tab_fitter";
    TabFitter(QTabWidget* tabs, int smallest) : QObject(tabs), tabs_(tabs), smallest_(smallest) {
        setObjectName(QLatin1String(name));
        tabs->installEventFilter(this);
    }
    void fit() {
        // A new font lays the widget out again, which comes back here.
        if (fitting_) {
            return;
        }
        fitting_ = true;
        QTabBar* bar = tabs_->tabBar();
        QFont font = tabs_->font();
        font.setPixelSize(QFontInfo(font).pixelSize());
        bar->setFont(font);
        while (font.pixelSize() > smallest_ && bar->sizeHint().width() > tabs_->width() - 2) {
            font.setPixelSize(font.pixelSize() - 1);
            bar->setFont(font);
        }
        fitting_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == tabs_ && (event->type() == QEvent::Resize || event->type() == QEvent::Polish)) {
            fit();
        }
        return false;
    }

private:
    QTabWidget* tabs_;
    int smallest_;
    bool fitting_ = false;
};

} // namespace

void keepTabsWhole(QTabWidget* tabs, int smallest) {
    // Found by its name: without a meta-object of its own, a search by type would take any child.
    auto* fitter = static_cast<TabFitter*>(
        tabs->findChild<QObject*>(QLatin1String(TabFitter::name), Qt::FindDirectChildrenOnly));
    if (fitter == nullptr) {
        fitter = new TabFitter(tabs, smallest);
    }
    fitter->fit();
}

QFont fittingFont(QFont font, const QString& text, const QSize& box, int flags, int smallest) {
    // A font set in points reports a pixel size of -1, which would end the loop below at once;
    // QFontInfo gives the size in use.
    font.setPixelSize(QFontInfo(font).pixelSize());
    const QRect room(QPoint(0, 0), box);
    auto fits = [&] {
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    // At `smallest` the loop stops even if the text still does not fit.
    while (font.pixelSize() > smallest && !fits()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

} // namespace i2c::ui
