// The timing tab's list of what the voltages measured: each rise and fall against its mode's
// limit, each low level against the noise margin, the peaks beyond the rails. Choosing a row
// tells which; the rows are told again in a new language.
#pragma once

#include "i2c/chart/chart_model.h"
#include "i2c_meres/edge_rows.h"

#include <QWidget>

#include <vector>

namespace i2c::ui {
class BitTable;
class SignalChart;
} // namespace i2c::ui

class QLabel;

namespace i2c::meres {

class EdgeTable : public QWidget {
    Q_OBJECT

public:
    // Control names: stem + "elek" (the table), stem + "elek_cim" (its title).
    EdgeTable(const QString& stem, QWidget* parent = nullptr);
    void showList(EdgeList list);
    const EdgeList& list() const { return list_; }
    ui::BitTable* table() const { return table_; }

signals:
    void rowChosen(const EdgeRow& row);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill();

    QLabel* title_;
    ui::BitTable* table_;
    EdgeList list_;
};

// The chart moved to a chosen row (the edge in the middle of a view a few times as long) and
// the row marked under its lane, beside the markers it shows.
void showEdgeOnChart(ui::SignalChart& chart, const EdgeRow& row,
                     std::vector<DimensionMarker> markers);

} // namespace i2c::meres
