#include "i2c/ui/chart_tool_row.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_tools.h"
#include "i2c/ui/pictures.h"
#include "i2c/ui/signal_chart.h"

#include <QPushButton>

namespace i2c::ui {

namespace {

QPushButton* toolButton(const QString& name, const QString& picture, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(pictureIcon(picture));
    button->setIconSize({28, 28});
    button->setGeometry(geometry);
    return button;
}

} // namespace

void addChartTools(QWidget* page, SignalChart* chart, const ChartToolRow& row,
                   ChartActions& actions, std::function<ChartExport()> exportInfo) {
    auto& captions = *new CaptionKeeper(page, "ChartTools");
    QPushButton* copy = toolButton(row.stem + "nezetmasol", "camera", {row.left, row.y, 178, 51}, page);
    QPushButton* print = toolButton(row.stem + "nezetnyomtat", "printer", {row.left + 184, row.y, 178, 51}, page);
    QPushButton* save = toolButton(row.stem + "nezetmentes", "save", {row.left + 368, row.y, 178, 51}, page);
    captions.keep(copy, "text", QT_TRANSLATE_NOOP("ChartTools", "Nézet másolása        "));
    captions.keep(print, "text", QT_TRANSLATE_NOOP("ChartTools", "Nézet nyomtatása     "));
    captions.keep(save, "text", QT_TRANSLATE_NOOP("ChartTools", "Nézet mentése        "));
    chart->setProbeSource([exportInfo] {
        const ChartExport what = exportInfo();
        ChartProbe probe;
        probe.base.unitsPerBit = what.unitsPerBit;
        probe.annotation = what.annotation;
        for (const ExportWire& wire : what.wires) {
            probe.lanes.push_back({wire.name, wire.series, wire.lane});
        }
        return probe;
    });
    QObject::connect(copy, &QPushButton::clicked, chart, [chart] { copyChartBitmap(*chart); });
    QObject::connect(print, &QPushButton::clicked, chart, [chart, &actions] { actions.printChart(*chart); });
    QObject::connect(save, &QPushButton::clicked, chart, [chart, &actions, exportInfo] {
        actions.saveChart(*chart, exportInfo());
    });
    if (!row.timeScale) {
        return;
    }
    QPushButton* compress =
        toolButton(row.stem + "tengelycsok", "compress", {row.right - 62 - 62 - 4, row.y, 62, 51}, page);
    QPushButton* stretch = toolButton(row.stem + "tengelynov", "stretch", {row.right - 62, row.y, 62, 51}, page);
    captions.keep(compress, "toolTip", QT_TRANSLATE_NOOP("ChartTools", "Időtengely összenyomása: kétszer annyi idő látszik"));
    captions.keep(stretch, "toolTip",
                  QT_TRANSLATE_NOOP("ChartTools", "Időtengely nyújtása: fele annyi idő látszik, részletesebben"));
    QObject::connect(compress, &QPushButton::clicked, chart, [chart] { scaleTimeSpan(*chart, 2.0); });
    QObject::connect(stretch, &QPushButton::clicked, chart, [chart] { scaleTimeSpan(*chart, 0.5); });
}

} // namespace i2c::ui
