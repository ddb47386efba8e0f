#include "i2c_acsszim/ui/composite_result_page.h"

#include "i2c/ui/caption_keeper.h"

#include "i2c/bit_rows.h"
#include "i2c/colour.h"
#include "i2c_acsszim/export/label_words.h"
#include "i2c/ui//bit_table.h"
#include "i2c/ui/chart_table_link.h"
#include "i2c/ui/breakdown_tabs.h"
#include "i2c/export/chart_export.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/pictures.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_acsszim/ui/composite_settings_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace i2c::acsszim {

namespace {

QLabel* boldLabel(ui::CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y) {
    return ui::makeLabel(captions, source, parent, x, y, ui::LabelStyle::Bold);
}

// Prefix of the four series names. The strings given to addSeries and setPoints and the stem given
// to the export must stay in step.
const QString stem = "lab_i2c_acssz_msv_";
const QRect chartPlace(77, 18, 739, 326);

} // namespace

// The caption keeper is created in the initialiser list because the three build steps use it. The
// settings page is held by reference and read again on each run, so it must outlive this object.
CompositeResultPage::CompositeResultPage(QWidget* page, const CompositeSettingsPage& settings,
                                         ui::ChartActions& actions)
    : QObject(page), settings_(settings), actions_(actions),
      captions_(new ui::CaptionKeeper(page, staticMetaObject.className())) {
    buildChart(page);
    buildTools(page);
    buildBreakdown(page);
}

void CompositeResultPage::buildChart(QWidget* page) {
    boldLabel(*captions_, QT_TR_NOOP("Grafikon"), page, chartPlace.left(), 2);
    chart_ = new ui::SignalChart(ChartModel::Style::Signal, page);
    chart_->setObjectName("lab_i2c_acsszim");
    chart_->setGeometry(chartPlace);
    chart_->setBackground(0xFFFFFF);
    chart_->setLeftRange(0, 4);
    chart_->setBottomRange(0, 120);
    chart_->setTimeLabelsVisible(false);
    chart_->setPanningAllowed(true);
    chart_->addSeries(stem + "smaster", true, 0x000000);
    chart_->addSeries(stem + "sslave", true, 0x000000);
    chart_->addSeries(stem + "sadatvonal", true, 0x000000);
    chart_->addSeries(stem + "sorajel", false, clockSeriesColour);
    ui::addLaneCaptions(*captions_,
                        {QT_TR_NOOP("Master adatvonal meghajtása"), QT_TR_NOOP("Slave adatvonal meghajtása"),
                         QT_TR_NOOP("Adatvonal állapota (SDA)"), QT_TR_NOOP("Órajel (SCL)")},
                        page, 2, chartPlace.left() - 6, *chart_);
}

void CompositeResultPage::buildTools(QWidget* page) {
    const int y = chartPlace.bottom() + 6;
    ui::addChartTools(page, chart_, {"lab_i2c_acssz_", chartPlace.left(), chartPlace.right() + 1, y, true},
                      actions_, [this] {
                          return ui::labelled(ui::packetChartExport(stem, ChartFamily::Composite,
                                                                    [this] { return table_->rows(); }),
                                              packetLabel(settings_.settings()));
                      });

    const int lower = y + 57;
    auto* group = new QGroupBox(page);
    captions_->keep(group, "title", QT_TR_NOOP("Adatcsomag szimuláció"));
    group->setGeometry(8, lower, 590, 58);
    auto* run = new QPushButton(group);
    captions_->keep(run, "text", QT_TR_NOOP("Szimuláció"));
    run->setObjectName("lab_i2c_acssz_szim");
    run->setIcon(ui::pictureIcon("simulate"));
    run->setIconSize({22, 22});
    run->setGeometry(12, 20, 178, 32);
    connect(run, &QPushButton::clicked, this, &CompositeResultPage::lab_i2c_acssz_szimClick);

    boldLabel(*captions_, QT_TR_NOOP("Adatcsomag tartalma"), page, 606, lower - 2);
    // The type column holds a bit's count and name ("addr. (R) bit 10 (A9)") in either language.
    table_ = new ui::BitTable({26, 130, 45}, page);
    table_->setObjectName("lab_i2c_acssz_tabla");
    table_->setGeometry(606, lower + 14, 224, 289);
    ui::linkChartAndTable(*chart_, *table_, {1});
}

void CompositeResultPage::buildBreakdown(QWidget* page) {
    const ui::BreakdownNames names{
        "PageControl34",
        {"lab_i2c_acssz_eredmeny_start", "lab_i2c_acssz_eredmeny_cimw", "lab_i2c_acssz_eredmeny_adatw",
         "lab_i2c_acssz_eredmeny_istart", "lab_i2c_acssz_eredmeny_cimr", "lab_i2c_acssz_eredmeny_adatr",
         "lab_i2c_acssz_eredmeny_stop"},
        "lab_can_acssz_start_szm", "lab_i2c_acssz_startfelt",
        "lab_can_acssz_istart_szm", "lab_can_acssz_istart",
        "lab_can_acssz_stop_szm", "lab_can_acssz_stop",
        {"lab_can_acssz_cimw7", "lab_can_acssz_cimw10", "lab_can_acssz_cimw_tip", "lab_can_acssz_cimw_rw",
         "0/W", "lab_can_acssz_cimw_nyugta", "lab_can_acssz_cimw_szm", "lab_can_acssz_cimw_rw_szm",
         "lab_can_acssz_cimw_nyugta_szm"},
        {"lab_can_acssz_cimr7", "lab_can_acssz_cimr10", "lab_can_acssz_cimr_tip", "lab_can_acssz_cimr_rw",
         "1/R", "lab_can_acssz_cimr_nyugta", "lab_can_acssz_cimr_szm", "lab_can_acssz_cimr_rw_szm",
         "lab_can_acssz_cimr_nyugta_szm"},
        {"lab_can_acssz_adatw_d%1", "lab_can_acssz_adatw_d%1_nyugta", QString(), {"0/ACK", "1/NACK"},
         "lab_can_acssz_adatw_adat_szm", "lab_can_acssz_adatw_nyugta_szm", QString()},
        {"lab_can_acssz_adatr_d%1", "lab_can_acssz_adatr_d%1_nyugta", QString(), {"0/ACK", "1/NACK"},
         "lab_can_acssz_adatr_adat_szm", "lab_can_acssz_adatr_nyugta_szm", QString()}};
    breakdown_ = new ui::BreakdownTabSet(names, {8, chartPlace.bottom() + 6 + 57 + 62, 590, 240}, page);
}

// Defined here and not in the header, since the conversion to QTabWidget* needs the full
// BreakdownTabSet type, which the header only forward-declares.
QTabWidget* CompositeResultPage::breakdown() const { return breakdown_; }

void CompositeResultPage::lab_i2c_acssz_szimClick() {
    table_->prepare();
    CompositeFrame frame = buildCompositeFrame(settings_.settings());
    // The point lists are moved out of the frame. The steps below may use its rows, direction
    // values, tab choice and axis end, but no longer its traces.
    chart_->setPoints(stem + "smaster", std::move(frame.traces.master));
    chart_->setPoints(stem + "sslave", std::move(frame.traces.slave));
    chart_->setPoints(stem + "sadatvonal", std::move(frame.traces.sda));
    chart_->setPoints(stem + "sorajel", std::move(frame.traces.clock));
    writeTable(frame);
    writeBreakdown(frame);
    // A maximum below 0 is raised first, so that the new minimum of -1 cannot end up above the old
    // maximum while the range is being replaced.
    if (chart_->model().bottomAxis().maximum < 0) {
        chart_->setBottomMaximum(0);
    }
    chart_->setBottomRange(-1, frame.axisEnd);
}

// Frame rows go to table rows 1 and up, leaving row 0 untouched. The count passed at the end
// includes that row: 20 frame rows give 21, and an empty frame gives 1.
void CompositeResultPage::writeTable(const CompositeFrame& frame) {
    int row = 0;
    for (const BitRow& r : frame.rows) {
        ++row;
        table_->setRowName(row, 1, r);
        table_->setCellText(row, 2, QString::fromStdString(r.value));
    }
    for (int r = 1; r <= row; ++r) {
        table_->setCellText(r, 0, QString::fromStdString(rowNumberText(r)));
    }
    table_->setRowCount(row + 1);
}

// A direction missing from the frame is skipped, so its fields are not written here. Exactly two
// data bytes are copied per direction, and applyRun comes last, once the values are in place.
void CompositeResultPage::writeBreakdown(const CompositeFrame& frame) {
    const auto fill = [](ui::AddressBreakdown& address, ui::DataBreakdown& data,
                         const DirectionValues& values) {
        address.showAddress(values.width == AddressWidth::TenBit, values.address);
        data.setByte(0, values.data[0]);
        data.setByte(1, values.data[1]);
    };
    if (frame.write) {
        fill(breakdown_->writeAddress(), breakdown_->writeData(), *frame.write);
    }
    if (frame.read) {
        fill(breakdown_->readAddress(), breakdown_->readData(), *frame.read);
    }
    breakdown_->applyRun(frame.tabShown);
}

} // namespace i2c::acsszim
