#include "i2c/ui/chart_tool_row.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_tools.h"
#include "i2c/ui/chart_window.h"
#include "i2c/ui/pictures.h"
#include "i2c/ui/signal_chart.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace i2c::ui {

namespace {

QPushButton* toolButton(const QString& name, const QString& picture, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(pictureIcon(picture));
    button->setIconSize({28, 28});
    return button;
}

} // namespace

void probeFromExport(SignalChart& chart, std::function<ChartExport()> exportInfo) {
    chart.setProbeSource([exportInfo = std::move(exportInfo)] {
        const ChartExport what = exportInfo();
        ChartProbe probe;
        probe.base.unitsPerBit = what.unitsPerBit;
        probe.annotation = what.annotation;
        probe.lanes = what.wires;
        return probe;
    });
}

ChartToolButtons makeChartToolButtons(QWidget* parent, SignalChart* chart, const QString& stem,
                                      bool timeScale, ChartActions& actions,
                                      const std::function<ChartExport()>& exportInfo) {
    CaptionKeeper& captions = captionsOf(parent, "ChartTools");
    ChartToolButtons b;
    b.copy = toolButton(stem + "nezetmasol", "camera", parent);
    b.print = toolButton(stem + "nezetnyomtat", "printer", parent);
    b.save = toolButton(stem + "nezetmentes", "save", parent);
    captions.keep(b.copy, "text", QT_TRANSLATE_NOOP("ChartTools", "Nézet másolása        "));
    captions.keep(b.print, "text", QT_TRANSLATE_NOOP("ChartTools", "Nézet nyomtatása     "));
    captions.keep(b.save, "text", QT_TRANSLATE_NOOP("ChartTools", "Nézet mentése        "));
    QObject::connect(b.copy, &QPushButton::clicked, chart, [chart] { copyChartBitmap(*chart); });
    QObject::connect(b.print, &QPushButton::clicked, chart,
                     [chart, &actions] { actions.printChart(*chart); });
    QObject::connect(b.save, &QPushButton::clicked, chart,
                     [chart, &actions, exportInfo] { actions.saveChart(*chart, exportInfo()); });
    if (!timeScale) {
        return b;
    }
    b.compress = toolButton(stem + "tengelycsok", "compress", parent);
    b.stretch = toolButton(stem + "tengelynov", "stretch", parent);
    captions.keep(
        b.compress, "toolTip",
        QT_TRANSLATE_NOOP("ChartTools", "Időtengely összenyomása: kétszer annyi idő látszik"));
    captions.keep(b.stretch, "toolTip",
                  QT_TRANSLATE_NOOP("ChartTools",
                                    "Időtengely nyújtása: fele annyi idő látszik, részletesebben"));
    QObject::connect(b.compress, &QPushButton::clicked, chart,
                     [chart] { scaleTimeSpan(*chart, 2.0); });
    QObject::connect(b.stretch, &QPushButton::clicked, chart,
                     [chart] { scaleTimeSpan(*chart, 0.5); });
    return b;
}

void addChartTools(QWidget* page, SignalChart* chart, const ChartToolRow& row,
                   ChartActions& actions, std::function<ChartExport()> exportInfo,
                   ViewFollower follower) {
    probeFromExport(*chart, exportInfo);
    const ChartToolButtons b =
        makeChartToolButtons(page, chart, row.stem, row.timeScale, actions, exportInfo);
    b.copy->setGeometry(row.left, row.y, 178, 51);
    b.print->setGeometry(row.left + 184, row.y, 178, 51);
    b.save->setGeometry(row.left + 368, row.y, 178, 51);
    if (row.timeScale) {
        b.compress->setGeometry(row.right - 62 - 62 - 4, row.y, 62, 51);
        b.stretch->setGeometry(row.right - 62, row.y, 62, 51);
    }
    // The window button stands in the middle of the room between the two groups.
    const int from = row.left + 368 + 178;
    const int to = row.timeScale ? row.right - 62 - 62 - 4 : row.right;
    const int width = std::min(51, to - from - 6);
    QPushButton* own = toolButton(row.stem + "ablak", "popout", page);
    own->setGeometry(from + (to - from - width) / 2, row.y, width, 51);
    CaptionKeeper& captions = captionsOf(page, "ChartTools");
    captions.keep(own, "toolTip",
                  QT_TRANSLATE_NOOP("ChartTools", "A diagram külön, átméretezhető ablakban (F11)"));
    // One window a chart: opened again, the one already open comes to the front.
    auto window = std::make_shared<QPointer<ChartWindow>>();
    const auto open = [chart, &actions, exportInfo, follower, window] {
        if (window->isNull()) {
            *window = new ChartWindow(*chart, actions, exportInfo, follower);
        }
        (*window)->show();
        (*window)->raise();
        (*window)->activateWindow();
    };
    QObject::connect(own, &QPushButton::clicked, chart, open);
    QObject::connect(chart, &SignalChart::windowRequested, chart, open);
}

} // namespace i2c::ui
