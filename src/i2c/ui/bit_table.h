// String grid of protocol bits: a fixed heading row 0 above numbered body rows.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/chart_reading.h"

#include <QTableWidget>

#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace i2c::ui {

class BitTable : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int preparedRows = 150;
    static constexpr int rowHeight = 15;

    explicit BitTable(const std::vector<int>& columnWidths, QWidget* parent = nullptr);

    // Rows are counted as the grid shows them: row 0 is the heading, 1 … the body.
    int rowCount() const;
    void setRowCount(int rows);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // A body cell that names its row ("cím (W) 7. bit"): written in the installed language now,
    // and again after each change of language.
    void setRowName(int row, int column, const BitRow& name);
    // The element a body row shows, and its time (µs) where the table has a time column: what a
    // chart linked to the table matches the row by. A row named by setRowName shows that name's.
    void setRowElement(int row, const BitRow& element, std::optional<double> atUs = std::nullopt);
    // The body rows' elements from row 1, up to the first row that has none.
    std::vector<bus::TableRow> elements() const;
    // The heading row, made in the installed language now and again after each change of
    // language.
    void setHeadings(std::function<QStringList()> headings);
    // The heading row and every body row that holds a text, as the grid shows them.
    std::vector<QStringList> rows() const;
    // Empties every body cell and prepares the given number of rows (heading included).
    void prepare(int rows = preparedRows);
    // The table is as high as the given number of rows (heading included) at the height its
    // font gives a row, whichever font it is drawn in: rowHeight in the interface font, more in
    // a wider fallback.
    void keepRowsInView(int rows);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void writeCell(int row, int column, const QString& text);
    void fitRowsInView();

    int rowsInView_ = 0;

    std::map<std::pair<int, int>, BitRow> names_; // (row, column): the row named there
    std::map<int, bus::TableRow> elements_;       // body row: the element it shows
    std::function<QStringList()> headings_;
};

} // namespace i2c::ui
