#include "i2c/ui/chart_table_link.h"

#include "i2c/bus/chart_reading.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/signal_chart.h"

#include <QSignalBlocker>


namespace i2c::ui {

namespace {

// For each body row (row 1 first), the chart's mark it shows, or -1.
std::vector<int> marksOfRows(const SignalChart& chart, const BitTable& table) {
    return bus::rowMarks(chart.marks(), table.elements());
}

} // namespace

void linkChartAndTable(SignalChart& chart, BitTable& table, TableColumns columns) {
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&table, &QTableWidget::currentCellChanged, &chart,
                     [&chart, &table](int gridRow, int, int, int) {
                         // Grid row 0 is body row 1: the heading is the grid's header.
                         const std::vector<int> marks = marksOfRows(chart, table);
                         const bool shown = gridRow >= 0 && gridRow < static_cast<int>(marks.size());
                         chart.highlightMark(shown ? marks[static_cast<std::size_t>(gridRow)] : -1);
                     });
    QObject::connect(&chart, &SignalChart::markClicked, &table, [&chart, &table, columns](int mark) {
        const std::vector<int> marks = marksOfRows(chart, table);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] == mark) {
                const int gridRow = static_cast<int>(i);
                // The chart already shows its choice: the table only follows.
                const QSignalBlocker quiet(table);
                table.setCurrentCell(gridRow, columns.type);
                table.selectRow(gridRow);
                if (QTableWidgetItem* cell = table.item(gridRow, columns.type)) {
                    table.scrollToItem(cell);
                }
                table.viewport()->update();
                return;
            }
        }
    });
}

} // namespace i2c::ui
