// The bit table and the chart choose each other by the elements the table's rows hold: what the
// cells say (their language, their time format) plays no part.
#include "i2c/ui/bit_table.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c_advetszim/ui/transaction_result_pages.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

// Every cell of a row overwritten with what no chart names.
void scrawlOver(i2c::ui::BitTable& table, int row) {
    for (int c = 0; c < table.columnCount(); ++c) {
        table.setCellText(row, c, QStringLiteral("?"));
    }
}

TEST(ChartTableLinkTest, ARowWithATimeFindsItsBitWhateverItsCellsSay) {
    FormFixture f;
    f.find<QTabWidget>("lab_i2c_pc")->setCurrentIndex(4);
    i2c::buszesem::BusEventsPage& page = f.form->busEventsPage();
    page.choose(i2c::buszesem::ScenarioKind::Arbitration);
    page.lab_i2c_busz_szimClick();
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_busz_tabla");
    i2c::ui::SignalChart* chart = page.chart();
    const int row = 12;
    table->setCurrentCell(row - 1, 3);
    const int mark = chart->highlightedMark();
    ASSERT_GE(mark, 0);
    EXPECT_TRUE(i2c::sameElement(chart->marks()[static_cast<std::size_t>(mark)].row, page.run().rows[row - 1].row));

    table->setCurrentCell(0, 3);
    scrawlOver(*table, row);
    table->setCurrentCell(row - 1, 3);
    EXPECT_EQ(chart->highlightedMark(), mark);
    // A click on the bit selects its row again.
    table->setCurrentCell(0, 3);
    emit chart->markClicked(mark);
    EXPECT_EQ(table->currentRow(), row - 1);
}

TEST(ChartTableLinkTest, RowsWithoutTimesPairUpInOrderWhateverTheirCellsSay) {
    FormFixture f;
    f.form->transactionResult().lab_i2c_avsz_szimClick();
    auto* table = f.find<i2c::ui::BitTable>("lab_i2c_avsz_tabla");
    i2c::ui::SignalChart* chart = f.form->transactionResult().masterSlaveChart();
    const int row = 12;
    scrawlOver(*table, row);
    table->setCurrentCell(row - 1, 2);
    EXPECT_EQ(chart->highlightedMark(), row - 1) << "every row of the run is on the chart, in order";
}

} // namespace
