#include "i2c_meres/ui/edge_table.h"

#include "i2c/colour.h"
#include "i2c/picture/interface_font.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/export/edge_words.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace i2c::meres {

namespace {

const std::vector<int> columnWidths = {44, 250, 70, 80, 280, 60};
constexpr Colour edgeMarkerColour = 0x800000; // navy, as the timing page's markers

} // namespace

EdgeTable::EdgeTable(const QString& stem, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(this);
    title_->setObjectName(stem + "elek_cim");
    title_->setFont(ui::boldOf(title_->font()));
    layout->addWidget(title_);
    table_ = new ui::BitTable(columnWidths, this);
    table_->setObjectName(stem + "elek");
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setHeadings([] { return edgeTableHeadings(); });
    layout->addWidget(table_, 1);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The grid's rows are the body's: its heading is apart.
        if (row >= 0 && static_cast<std::size_t>(row) < list_.rows.size()) {
            emit rowChosen(list_.rows[static_cast<std::size_t>(row)]);
        }
    });
    fill();
}

void EdgeTable::showList(EdgeList list) {
    list_ = std::move(list);
    fill();
}

void EdgeTable::fill() {
    title_->setText(tr("A feszültségből mért élek, alacsony szintek és túllövések"));
    const QSignalBlocker quiet(table_);
    const int rows = static_cast<int>(list_.rows.size()) + (list_.unlisted > 0 ? 1 : 0);
    table_->setRowCount(rows + 1);
    for (int r = 0; r < static_cast<int>(list_.rows.size()); ++r) {
        const EdgeRow& row = list_.rows[static_cast<std::size_t>(r)];
        const QStringList cells = edgeRowCells(row);
        for (int c = 0; c < cells.size(); ++c) {
            table_->setCellText(r + 1, c, cells[c]);
            if (QTableWidgetItem* item = table_->item(r, c)) {
                item->setForeground(row.ok ? QColor(Qt::black) : QColor(0xC0, 0, 0));
            }
        }
    }
    if (list_.unlisted > 0) {
        table_->setCellText(rows, 1, unlistedEdgesText(list_.unlisted));
    }
}

void EdgeTable::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        fill();
    }
}

void showEdgeOnChart(ui::SignalChart& chart, const EdgeRow& row,
                     std::vector<DimensionMarker> markers) {
    const double from = bus::toUs(row.from);
    const double to = bus::toUs(row.to);
    const LevelPair& lane = row.scl ? sclLane : sdaLane;
    DimensionMarker marker{from, to, lane.low - 0.2, std::string(), edgeMarkerColour};
    if (row.kind == EdgeRow::Kind::Edge) {
        marker.measured = bus::Measurement{row.parameter, row.from, row.to, row.value};
        marker.limit = row.limit;
    }
    markers.push_back(marker);
    chart.setMarkers(std::move(markers));
    const double span = std::max((to - from) * 6, 2.0);
    const double middle = (from + to) / 2;
    chart.setBottomRange(middle - span / 2, middle + span / 2);
}

} // namespace i2c::meres
