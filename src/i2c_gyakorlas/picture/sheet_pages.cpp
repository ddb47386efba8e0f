#include "i2c_gyakorlas/picture/sheet_pages.h"

#include "i2c/export/chart_export.h"
#include "i2c/picture/chart_painter.h"
#include "i2c/picture/interface_font.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace i2c::gyakorlas {

namespace {

// The chart is laid out at the window's size and scaled to the paper, so that its labels,
// ticks and decoded row keep their proportions.
constexpr int chartWidth = 700;
constexpr int chartHeight = 190;

QFont chartFont() {
    QFont font = ui::interfaceFont();
    font.setPixelSize(11);
    return font;
}

void markInterval(QPainter& p, const PlotMapping& map, const AxisRange& marked) {
    const double middle = (map.x(marked.minimum) + map.x(marked.maximum)) / 2;
    const double half = std::max(3.0, (map.x(marked.maximum) - map.x(marked.minimum)) / 2);
    const QRectF band(middle - half, map.plot.top, 2 * half, map.plot.height);
    p.fillRect(band, QColor(0, 0, 0, 50));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(band);
}

} // namespace

SheetPages::SheetPages(QPagedPaintDevice& device) : device_(device), painter_(&device) {
    layout_.printable = QRectF(0, 0, device.width(), device.height());
}

QFont SheetPages::font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    return font;
}

double SheetPages::mm(double millimetres) const {
    return millimetres * device_.logicalDpiX() / 25.4;
}

SheetBlock SheetPages::text(const QString& html, double width) const {
    auto document = std::make_shared<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device_);
    document->setDefaultFont(font());
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->setTextWidth(width > 0 ? width : this->width());
    return {document->size().height(), [document](QPainter& p, const QRectF& at) {
                p.save();
                p.translate(at.topLeft());
                document->drawContents(&p);
                p.restore();
            }};
}

SheetBlock SheetPages::chart(const ChartModel& model,
                             const std::vector<bus::Annotation>& annotations,
                             std::optional<AxisRange> marked) {
    const double scale = width() / chartWidth;
    const ChartModel printable = printableChart(model);
    return {chartHeight * scale,
            [this, printable, annotations, scale, marked](QPainter& p, const QRectF& at) {
                p.save();
                p.translate(at.topLeft());
                p.scale(scale, scale);
                p.setFont(chartFont());
                const QRect target(0, 0, chartWidth, chartHeight);
                ui::paintChart(p, printable, target, annotations);
                const PixelRect plot =
                    plotRectOf(chartWidth, chartHeight, printable.timeLabelsVisible(),
                               p.fontMetrics().height(), printable.decodedRow());
                if (marked) {
                    markInterval(p, {plot, printable.bottomAxis(), printable.leftAxis()}, *marked);
                }
                p.restore();
                const PixelRect onPaper{at.left() + plot.left * scale, at.top() + plot.top * scale,
                                        plot.width * scale, plot.height * scale};
                layout_.charts.push_back({layout_.pages - 1,
                                          at,
                                          {onPaper, printable.bottomAxis(), printable.leftAxis()}});
            }};
}

std::vector<bus::Annotation> decodedRowOf(const ChartModel& model) {
    if (!model.decodedRow()) {
        return {};
    }
    const ui::ChartExport wires =
        ui::transactionChartExport(QString::fromLatin1(taskChartStem), ChartFamily::Summary, {});
    return bus::annotationsOf(ui::wireMarks(model, wires.wires));
}

QImage chartImage(const ChartModel& model, double scale) {
    QImage image(static_cast<int>(chartWidth * scale), static_cast<int>(chartHeight * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setFont(chartFont());
    ui::paintChart(p, model, QRect(0, 0, chartWidth, chartHeight), decodedRowOf(model));
    return image;
}

SheetBlock SheetPages::gap(double millimetres) const {
    return {mm(millimetres), [](QPainter&, const QRectF&) {}};
}

void SheetPages::newPage() {
    device_.newPage();
    ++layout_.pages;
    y_ = 0;
}

void SheetPages::place(const std::vector<SheetBlock>& group) {
    double total = 0;
    for (const SheetBlock& b : group) {
        total += b.height;
    }
    const double page = layout_.printable.height();
    if (y_ > 0 && y_ + total > page) {
        newPage();
    }
    for (const SheetBlock& b : group) {
        if (y_ > 0 && y_ + b.height > page) {
            newPage();
        }
        b.paint(painter_, QRectF(0, y_, width(), b.height));
        y_ += b.height;
    }
}

ChartModel printableChart(ChartModel model) {
    const std::string stem = taskChartStem;
    const struct {
        const char* name;
        Colour grey;
        int width;
    } inks[] = {{"sadatvonal", 0x000000, 2}, {"sorajel", 0x505050, 1}, {"sm", 0x808080, 1}};
    for (const auto& ink : inks) {
        if (i2c::Series* s = model.findSeries(stem + ink.name)) {
            s->colourEachPoint = false;
            s->seriesColour = ink.grey;
            s->penWidth = ink.width;
            for (TracePoint& point : s->points) {
                point.colour = useSeriesColour;
            }
        }
    }
    return model;
}

} // namespace i2c::gyakorlas
