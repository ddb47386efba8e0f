#include "i2c/ui/chart_tool_row.h"

#include "i2c/ui/chart_tools.h"
#include "i2c/ui/pictures.h"
#include "i2c/ui/signal_chart.h"

#include <QPushButton>

namespace i2c::ui {

namespace {

QPushButton* toolButton(const QString& name, const QString& caption, const QString& picture,
                        const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setIcon(pictureIcon(picture));
    button->setIconSize({28, 28});
    button->setGeometry(geometry);
    return button;
}

} // namespace

void addChartTools(QWidget* page, SignalChart* chart, const ChartToolRow& row,
                   ChartActions& actions, std::function<ChartExport()> exportInfo) {
    const QString t1 = QString::fromUtf8("Nézet másolása        ");
    const QString t2 = QString::fromUtf8("Nézet nyomtatása     ");
    const QString t3 = QString::fromUtf8("Nézet mentése        ");
    QPushButton* copy = toolButton(row.stem + "nezetmasol", t1, "camera", {row.left, row.y, 178, 51}, page);
    QPushButton* print =
        toolButton(row.stem + "nezetnyomtat", t2, "printer", {row.left + 184, row.y, 178, 51}, page);
    QPushButton* save =
        toolButton(row.stem + "nezetmentes", t3, "save", {row.left + 368, row.y, 178, 51}, page);
    chart->setProbeSource([exportInfo] {
        const ChartExport what = exportInfo();
        ChartProbe probe;
        probe.base.unitsPerBit = what.unitsPerBit;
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
    QPushButton* compress = toolButton(row.stem + "tengelycsok", QString(), "compress",
                                       {row.right - 62 - 62 - 4, row.y, 62, 51}, page);
    QPushButton* stretch =
        toolButton(row.stem + "tengelynov", QString(), "stretch", {row.right - 62, row.y, 62, 51}, page);
    compress->setToolTip(QString::fromUtf8("Időtengely összenyomása: kétszer annyi idő látszik"));
    stretch->setToolTip(QString::fromUtf8("Időtengely nyújtása: fele annyi idő látszik, részletesebben"));
    QObject::connect(compress, &QPushButton::clicked, chart, [chart] { scaleTimeSpan(*chart, 2.0); });
    QObject::connect(stretch, &QPushButton::clicked, chart, [chart] { scaleTimeSpan(*chart, 0.5); });
}

} // namespace i2c::ui
