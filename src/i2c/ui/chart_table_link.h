// Links a bit table to the chart it describes: selecting a row highlights its bit on the chart and
// brings it into view; clicking a bit on the chart selects its row. Rows and marks are matched by
// the elements the table's rows hold (BitTable::setRowElement, setRowName), never by their text.
#pragma once

namespace i2c::ui {

class BitTable;
class SignalChart;

struct TableColumns {
    int type = 0; // "Típus": the row's protocol element, the cell made current
};

void linkChartAndTable(SignalChart& chart, BitTable& table, TableColumns columns);

} // namespace i2c::ui
