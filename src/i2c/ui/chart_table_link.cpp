/*
 * Keeps the current row of a bit table and the highlighted mark of a chart in step, in both
 * directions. Each handler works out the row-to-mark list anew from the table's present texts and
 * the chart's present marks, so no stored list can go stale when either is refilled. A row change
 * ends in highlightMark; a click on the chart moves the table's selection with the table's signals
 * blocked, so it does not come back as a second highlight.
 */
#include "i2c/ui/chart_table_link.h"

#include "i2c/bus/chart_reading.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/export/bit_row_words.h"

#include <QSignalBlocker>


namespace i2c::ui {

namespace {

// Reads a number as the table displays it: plain and no-break spaces are dropped and a decimal
// comma becomes a point, so "1 234,5" gives 1234.5. Text that is not a number gives no value.
std::optional<double> timeOfCell(const QString& text) {
    QString plain = text;
    plain.remove(QChar(' ')).remove(QChar(0x00A0)).replace(QChar(','), QChar('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// For each body row (row 1 first), the chart's mark it shows, or -1.
std::vector<int> marksOfRows(const SignalChart& chart, const BitTable& table, TableColumns columns) {
    std::vector<std::string> types;
    std::vector<std::optional<double>> times;
    for (int row = 1; row < table.rowCount(); ++row) {
        const QString type = table.cellText(row, columns.type);
        // The first row without a type ends the reading, so rows below a gap are not matched even
        // if they hold text.
        if (type.isEmpty()) {
            break;
        }
        types.push_back(type.toStdString());
        // A missing time is stored as an empty optional rather than left out, which keeps both
        // lists the same length and index i meaning the same row.
        times.push_back(columns.time >= 0 ? timeOfCell(table.cellText(row, columns.time)) : std::nullopt);
    }
    // The table names its rows in the interface's language, and so the marks are named here.
    std::vector<bus::ChartMark> shown = chart.marks();
    // The renaming works on a local copy of the marks; the chart's own stay as they are.
    for (bus::ChartMark& m : shown) {
        m.row.type = bitRowCell(m.row);
    }
    return bus::rowMarks(shown, types, times);
}

} // namespace

// Both handlers hold references to the chart and the table. Qt drops a connection when its sender
// or context object is destroyed, and here these are the same two widgets, so neither handler
// outlives what it uses.
void linkChartAndTable(SignalChart& chart, BitTable& table, TableColumns columns) {
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&table, &QTableWidget::currentCellChanged, &chart,
                     [&chart, &table, columns](int gridRow, int, int, int) {
                         // Grid row 0 is body row 1: the heading is the grid's header.
                         const std::vector<int> marks = marksOfRows(chart, table, columns);
                         // The grid row is -1 when there is no current cell and can lie past the
                         // list's end; both cases pass -1 on. With three entries, grid rows 0 to 2
                         // look up a mark and row 3 does not.
                         const bool shown = gridRow >= 0 && gridRow < static_cast<int>(marks.size());
                         chart.highlightMark(shown ? marks[static_cast<std::size_t>(gridRow)] : -1);
                     });
    QObject::connect(&chart, &SignalChart::markClicked, &table, [&chart, &table, columns](int mark) {
        const std::vector<int> marks = marksOfRows(chart, table, columns);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // The first row showing the mark wins. If no row shows it, the table keeps its
            // selection.
            if (marks[i] == mark) {
                const int gridRow = static_cast<int>(i);
                // The chart already shows its choice: the table only follows.
                const QSignalBlocker quiet(table);
                table.setCurrentCell(gridRow, columns.type);
                table.selectRow(gridRow);
                // A cell without an item gives null; the row is still selected and only the
                // scrolling is left out.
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
