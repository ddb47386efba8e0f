#include "i2c/ui/bit_table.h"

#include "i2c/colour.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/picture/qt_colour.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

namespace i2c::ui {

BitTable::BitTable(const std::vector<int>& columnWidths, QWidget* parent)
    : QTableWidget(preparedRows - 1, static_cast<int>(columnWidths.size()), parent) {
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setFixedHeight(rowHeight + 2);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < static_cast<int>(columnWidths.size()); ++c) {
        setColumnWidth(c, columnWidths[static_cast<std::size_t>(c)]);
        // Every column gets its heading item here because writeCell uses it without a null check.
        setHorizontalHeaderItem(c, new QTableWidgetItem());
    }
    setShowGrid(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // The narrow columns show their whole texts ("1/NACK" in 44 pixels).
    setTextElideMode(Qt::ElideNone);
    // Under a style sheet the palette's base colour no longer reaches the cells: the sheet
    // names it.
    // A chosen row (a table linked to its chart) wears the chart's highlight colour, with or
    // without the focus.
    setStyleSheet(QStringLiteral("QTableWidget { background-color: %1; }"
                                 " QTableWidget::item { padding: 0px 1px; }"
                                 " QTableWidget::item:selected { background-color: #ffe08a; color: black; }")
                      .arg(toQColor(readOnlyFieldBackground).name()));
    horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background-color: %1; border: 1px solid #a0a0a0;"
                " border-left: none; border-top: none; padding-left: 2px; }")
            .arg(toQColor(windowBackground).name()));
}

// Hides the base class's function, which is not virtual: a call through a QTableWidget pointer
// gives one less, without the heading.
int BitTable::rowCount() const { return QTableWidget::rowCount() + 1; }

void BitTable::setRowCount(int rows) {
    QTableWidget::setRowCount(std::max(0, rows - 1));
    names_.erase(names_.lower_bound({std::max(1, rows), 0}), names_.end());
    elements_.erase(elements_.lower_bound(std::max(1, rows)), elements_.end());
}

QString BitTable::cellText(int row, int column) const {
    // A cell never written has no item and reads as empty text.
    const QTableWidgetItem* cell =
        row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell != nullptr ? cell->text() : QString();
}

void BitTable::setCellText(int row, int column, const QString& text) {
    // Forgets the name, or a language change would write it over this text.
    names_.erase({row, column});
    writeCell(row, column, text);
}

void BitTable::setRowName(int row, int column, const BitRow& name) {
    writeCell(row, column, bitRowText(name));
    if (row > 0 && row < rowCount() && column >= 0 && column < columnCount()) {
        names_[{row, column}] = name;
        elements_.try_emplace(row, bus::TableRow{name, std::nullopt});
    }
}

void BitTable::setRowElement(int row, const BitRow& element, std::optional<double> atUs) {
    if (row > 0 && row < rowCount()) {
        elements_[row] = {element, atUs};
    }
}

std::vector<bus::TableRow> BitTable::elements() const {
    std::vector<bus::TableRow> out;
    for (auto e = elements_.find(1); e != elements_.end() && e->first == static_cast<int>(out.size()) + 1; ++e) {
        out.push_back(e->second);
    }
    return out;
}

void BitTable::setHeadings(std::function<QStringList()> headings) {
    headings_ = std::move(headings);
    const QStringList shown = headings_();
    for (int c = 0; c < shown.size(); ++c) {
        writeCell(0, c, shown[c]);
    }
}

void BitTable::keepRowsInView(int rows) {
    rowsInView_ = rows;
    fitRowsInView();
}

void BitTable::fitRowsInView() {
    if (rowsInView_ > 0) {
        setFixedHeight(horizontalHeader()->height() + (rowsInView_ - 1) * verticalHeader()->defaultSectionSize() +
                       2 * frameWidth());
    }
}

bool BitTable::event(QEvent* event) {
    const bool handled = QTableWidget::event(event);
    // The row height follows the font the table is polished with.
    if (event->type() == QEvent::Polish) {
        fitRowsInView();
    }
    return handled;
}

void BitTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitRowsInView();
    }
    if (event->type() == QEvent::LanguageChange) {
        if (headings_) {
            setHeadings(std::move(headings_));
        }
        for (const auto& [cell, name] : names_) {
            writeCell(cell.first, cell.second, bitRowText(name));
        }
    }
    QTableWidget::changeEvent(event);
}

void BitTable::writeCell(int row, int column, const QString& text) {
    if (row < 0 || column < 0 || column >= columnCount()) {
        return;
    }
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    if (row >= rowCount()) {
        // Writing row 30 of a table of 21 makes it 31 rows, heading included, and the cell is item
        // 29 of the base table.
        setRowCount(row + 1);
    }
    QTableWidgetItem* cell = item(row - 1, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem();
        // The table takes ownership of the item.
        setItem(row - 1, column, cell);
    }
    cell->setText(text);
}

std::vector<QStringList> BitTable::rows() const {
    std::vector<QStringList> out;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c = 0; c < columnCount(); ++c) {
            cells << cellText(r, c);
            any = any || !cells.back().isEmpty();
        }
        // Rows without any text are skipped, so an index in the result need not be the row's
        // number in the table.
        if (any) {
            out.push_back(cells);
        }
    }
    return out;
}

void BitTable::prepare(int rows) {
    clearContents();
    names_.clear();
    elements_.clear();
    setRowCount(rows);
    // A new run is read from its first row.
    scrollToTop();
}

} // namespace i2c::ui
