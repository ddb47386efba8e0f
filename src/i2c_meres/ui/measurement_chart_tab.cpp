// The measurement page's chart tab: the file's line and channel choice, the chart with the parts'
// row, the transfers with their filter, the parts' operations and the chosen transfer's bits.
#include "i2c_meres/ui/measurement_page_shared.h"

#include "i2c/export/bit_row_words.h"
#include "i2c/export/device_words.h"
#include "i2c/export/timing_words.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_table_link.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/export/label_words.h"
#include "i2c_meres/export/transfer_words.h"
#include "i2c_meres/ui/device_row.h"
#include "i2c_meres/ui/voltage_lanes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace i2c::meres {

using namespace measurement;

namespace {

const QRect chartPlace(70, 44, 739, 300);
constexpr int deviceRowHeight = 20;

} // namespace

void MeasurementPage::buildChartTab(QWidget* tab, ui::ChartActions& actions) {
    buildStatusRow(tab);
    buildChart(tab, actions);
    buildLists(tab);
}

// The file's line, the progress and cancel, the choice of SCL and SDA.
void MeasurementPage::buildStatusRow(QWidget* tab) {
    file_ = ui::makeLabel(QString(), tab, chartPlace.left(), 4, ui::LabelStyle::Plain, 739, stem + "fajl");
    setFileLine([] {
        return tr("Nincs megnyitott mérés. Program kezelés → Mérés megnyitása… (Ctrl+O), vagy húzzon ide "
                  "egy VCD, sigrok (.sr) vagy CSV fájlt.");
    });
    // Two lines above the chart (a time window makes the line longer), read from the top.
    file_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    file_->setFixedHeight(chartPlace.top() - file_->y() - 2);
    // Which channel is SCL and which SDA: filled from the recording, on the right of the status.
    const int choicesLeft = chartPlace.right() - 286;
    progress_ = new QProgressBar(tab);
    progress_->setObjectName(stem + "folyamat");
    progress_->setRange(0, 1000);
    progress_->setGeometry(chartPlace.left(), 22, choicesLeft - chartPlace.left() - 146, 18);
    progress_->hide();
    file_->setFixedWidth(choicesLeft - chartPlace.left() - 8);
    const auto choice = [&](const char* caption, const char* name, int x) {
        auto* label = new QLabel(QString::fromUtf8(caption), tab);
        label->setGeometry(x, 4, 30, 22);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QComboBox(tab);
        box->setObjectName(stem + name);
        box->setGeometry(x + 34, 4, 96, 22);
        box->setEnabled(false);
        // Its items are the recording's own channel names, never translated.
        return box;
    };
    sclChoice_ = choice("SCL:", "scl", choicesLeft);
    sdaChoice_ = choice("SDA:", "sda", choicesLeft + 130);
    swap_ = new QToolButton(tab);
    swap_->setObjectName(stem + "csere");
    swap_->setText(QString::fromUtf8("⇄"));
    captions_->keep(swap_, "toolTip", QT_TR_NOOP("Az SCL és az SDA felcserélése"));
    swap_->setGeometry(choicesLeft + 264, 4, 24, 22);
    swap_->setEnabled(false);
    connect(sclChoice_, &QComboBox::activated, this, [this] { chooseChannels(ChannelChange::Scl); });
    connect(sdaChoice_, &QComboBox::activated, this, [this] { chooseChannels(ChannelChange::Sda); });
    connect(swap_, &QToolButton::clicked, this, [this] { chooseChannels(ChannelChange::Swap); });
    cancel_ = new QPushButton(tab);
    captions_->keep(cancel_, "text", QT_TR_NOOP("Megszakítás"));
    cancel_->setObjectName(stem + "megszakit");
    cancel_->setGeometry(choicesLeft - 138, 19, 129, 24);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &MeasurementPage::cancel);
}

// The chart, its lanes' captions, the parts' row under it, its tools.
void MeasurementPage::buildChart(QWidget* tab, ui::ChartActions& actions) {
    chart_ = new ui::SignalChart(ChartModel::Style::Signal, tab);
    chart_->setObjectName(stem + "chart");
    chart_->setGeometry(chartPlace);
    chart_->setBackground(0xFFFFFF);
    chart_->setTimeLabelsVisible(true);
    chart_->setPanningAllowed(true);
    chart_->addSeries(sdaSeries, true, 0);
    chart_->addSeries(sclSeries, false, clockSeriesColour);
    addVoltageSeries(*chart_);
    chart_->setLeftRange(0, levelTop);
    chart_->setBottomRange(0, 100);
    followView(*chart_);
    for (const auto& [text, lane] : {std::pair{"SDA", sdaLane}, std::pair{"SCL", sclLane}}) {
        auto* caption = new QLabel(QString::fromUtf8(text), tab);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int y = chartPlace.top() + chart_->yOfLevel((lane.low + lane.high) / 2);
        caption->setGeometry(0, y - 9, chartPlace.left() - 4, 18);
    }
    // The parts' operations under the decoded row, over the same time axis.
    deviceRow_ = new DeviceRow(*chart_, tab);
    deviceRow_->setObjectName(stem + "eszkozsor");
    deviceRow_->setGeometry(chartPlace.left(), chartPlace.bottom() + 2, chartPlace.width(), deviceRowHeight);
    connect(deviceRow_, &DeviceRow::operationClicked, this, [this](std::size_t i) {
        if (static_cast<int>(i) < operationList_->count()) {
            operationList_->setCurrentRow(static_cast<int>(i));
        }
    });
    ui::addChartTools(tab, chart_, {stem, chartPlace.left(), chartPlace.right() + 1, chartPlace.bottom() + 6 + deviceRowHeight, true},
                      actions, [this] {
                          ui::ChartExport what = measurementChartExport([this] { return table_->rows(); });
                          // The chart shows a decimated picture; a VCD gets every change.
                          if (analysis_) {
                              what.vcdText = [this] { return recordingVcd(*analysis_); };
                              what = ui::labelled(std::move(what),
                                                  recordingLabel(QFileInfo(path_).fileName().toStdString(), *analysis_));
                          }
                          return what;
                      },
                      [this](ui::SignalChart& window) { followView(window); });
}

// The transfers and the parts' operations on the left, the chosen transfer's bits on the right.
void MeasurementPage::buildLists(QWidget* tab) {
    const int top = chartPlace.bottom() + 64 + deviceRowHeight;
    captions_->keep(ui::makeLabel(QString(), tab, 8, top, ui::LabelStyle::Bold), "text",
                    QT_TR_NOOP("Átvitelek (idő, cím, R/W, bájtok, nyugtázások)"));
    buildTransferFilter(tab, top);
    list_ = new QListWidget(tab);
    list_->setObjectName(stem + "lista");
    // The transfers above, the parts' operations under them.
    const int listHeight = (720 - top - 20) / 2 - 12;
    list_->setGeometry(8, top + 46, 380, listHeight - 26);
    const int operationsTop = top + 20 + listHeight + 4;
    captions_->keep(ui::makeLabel(QString(), tab, 8, operationsTop, ui::LabelStyle::Bold), "text",
                    QT_TR_NOOP("Műveletek (a Részegységek lapon választott részegységeké)"));
    operationList_ = new QListWidget(tab);
    operationList_->setObjectName(stem + "muveletek");
    // Under the operations the lab check's button.
    operationList_->setGeometry(8, operationsTop + 20, 380, 720 - operationsTop - 48);
    buildLabCheck(tab, QRect(400, top - 4, 400, 724 - top), QRect(8, 696, 380, 24));
    connect(operationList_, &QListWidget::currentRowChanged, this, &MeasurementPage::lab_i2c_meres_muveletekChange);
    connect(list_, &QListWidget::currentRowChanged, this, &MeasurementPage::lab_i2c_meres_listaChange);
    captions_->keep(ui::makeLabel(QString(), tab, 400, top, ui::LabelStyle::Bold), "text",
                    QT_TR_NOOP("A kiválasztott átvitel bitjei"));
    table_ = new ui::BitTable({40, 80, 190, 70}, tab);
    table_->setObjectName(stem + "tabla");
    ui::linkChartAndTable(*chart_, *table_, {2});
    table_->setHeadings([] {
        using ui::Column;
        return ui::columnHeadings({Column::Number, Column::Time, Column::Type, Column::Value});
    });
    table_->setGeometry(400, top + 20, 400, 720 - top - 20);
}

void MeasurementPage::buildTransferFilter(QWidget* tab, int top) {
    // The address as the student reads it: 7 bits and R/W, or the byte on the bus.
    addressForm_ = new QComboBox(tab);
    addressForm_->setObjectName(stem + "cimforma");
    addressForm_->addItems({QString(), QString()});
    captions_->keep(QT_TR_NOOP("7 bites cím"), [this](const QString& t) { addressForm_->setItemText(0, t); });
    captions_->keep(QT_TR_NOOP("8 bites cím (írás/olvasás bájt)"), [this](const QString& t) { addressForm_->setItemText(1, t); });
    addressForm_->setGeometry(648, top - 3, 152, 22); // over the bit table: the list's label is whole
    connect(addressForm_, &QComboBox::activated, this, [this] {
        retellTransfers();
        fillTransferTableOfRow();
        chart_->rereadAnnotations(); // the decoded row tells its addresses in the chosen form
    });
    const int y = top + 20;
    filterAddress_ = new QLineEdit(tab);
    filterAddress_->setObjectName(stem + "szuro_cim");
    captions_->keep(filterAddress_, "placeholderText", QT_TR_NOOP("cím (hex)"));
    filterAddress_->setGeometry(8, y, 72, 22);
    filterDirection_ = new QComboBox(tab);
    filterDirection_->setObjectName(stem + "szuro_irany");
    filterDirection_->addItems({QStringLiteral("W/R"), QStringLiteral("W"), QStringLiteral("R")});
    filterDirection_->setGeometry(84, y, 56, 22);
    filterNack_ = new QCheckBox(QStringLiteral("NACK"), tab);
    filterNack_->setObjectName(stem + "szuro_nack");
    filterNack_->setGeometry(146, y, 62, 22);
    filterViolation_ = new QCheckBox(tab);
    filterViolation_->setObjectName(stem + "szuro_hiba");
    captions_->keep(filterViolation_, "text", QT_TR_NOOP("hiba"));
    captions_->keep(filterViolation_, "toolTip", QT_TR_NOOP("csak az időzítési hibát tartalmazó átvitelek"));
    filterViolation_->setGeometry(208, y, 56, 22);
    filterOperation_ = new QComboBox(tab);
    filterOperation_->setObjectName(stem + "szuro_muvelet");
    filterOperation_->setGeometry(266, y, 122, 22);
    fillOperationFilter();
    connect(filterAddress_, &QLineEdit::textChanged, this, &MeasurementPage::refillTransfers);
    connect(filterDirection_, &QComboBox::activated, this, &MeasurementPage::refillTransfers);
    connect(filterNack_, &QCheckBox::toggled, this, &MeasurementPage::refillTransfers);
    connect(filterViolation_, &QCheckBox::toggled, this, &MeasurementPage::refillTransfers);
    connect(filterOperation_, &QComboBox::activated, this, &MeasurementPage::refillTransfers);
}

// "any operation", each chosen part, each kind its operations have.
void MeasurementPage::fillOperationFilter() {
    const QVariant was = filterOperation_->currentData();
    filterOperation_->clear();
    filterOperation_->addItem(tr("minden művelet"), QString());
    std::vector<std::string> devices;
    std::vector<devices::OperationKind> kinds;
    for (const devices::Operation& op : operations_) {
        if (std::find(devices.begin(), devices.end(), op.device) == devices.end()) {
            devices.push_back(op.device);
        }
        if (std::find(kinds.begin(), kinds.end(), op.kind) == kinds.end()) {
            kinds.push_back(op.kind);
        }
    }
    for (const std::string& d : devices) {
        filterOperation_->addItem(QString::fromStdString(d), QStringLiteral("d:") + QString::fromStdString(d));
    }
    for (const devices::OperationKind k : kinds) {
        filterOperation_->addItem(ui::operationKindText(k), QStringLiteral("k:%1").arg(static_cast<int>(k)));
    }
    const int again = filterOperation_->findData(was);
    filterOperation_->setCurrentIndex(again >= 0 ? again : 0);
}

TransferFilter MeasurementPage::currentFilter() const {
    TransferFilter f;
    QString typed = filterAddress_->text().trimmed();
    if (typed.endsWith(QLatin1Char('h'), Qt::CaseInsensitive)) {
        typed.chop(1);
    }
    bool number = false;
    const int value = typed.toInt(&number, 16);
    if (number) {
        const bool eightBit = addressForm_->currentIndex() == 1;
        f.address = eightBit ? value >> 1 : value;
        if (eightBit) {
            f.rw = (value & 1) != 0 ? Direction::Read : Direction::Write;
        }
    }
    if (filterDirection_->currentIndex() > 0) {
        f.rw = filterDirection_->currentIndex() == 2 ? Direction::Read : Direction::Write;
    }
    f.nack = filterNack_->isChecked();
    f.violation = filterViolation_->isChecked();
    const QString op = filterOperation_->currentData().toString();
    if (op.startsWith(QStringLiteral("d:"))) {
        f.device = op.mid(2).toStdString();
    } else if (op.startsWith(QStringLiteral("k:"))) {
        f.operation = static_cast<devices::OperationKind>(op.mid(2).toInt());
    }
    return f;
}

void MeasurementPage::refillTransfers() {
    if (!analysis_) {
        return;
    }
    const TransferFilter f = currentFilter();
    if (f.any()) {
        shown_ = filterTransfers(analysis_->transfers, f, analysis_->timing.violations, operations_);
    } else {
        shown_.resize(analysis_->transfers.size());
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            shown_[i] = i;
        }
    }
    list_->blockSignals(true);
    list_->clear();
    const std::size_t listed = std::min<std::size_t>(shown_.size(), maxListed);
    for (std::size_t i = 0; i < listed; ++i) {
        list_->addItem(QString());
    }
    if (shown_.size() > listed) {
        list_->addItem(QString());
    }
    retellTransfers();
    colourCheckedTransfers();
    list_->blockSignals(false);
    if (listed > 0) {
        list_->setCurrentRow(0);
    } else {
        table_->setRowCount(1);
    }
}

// The listed transfers' lines, in the language and the address form of the moment.
void MeasurementPage::retellTransfers() {
    const bool eightBit = addressForm_->currentIndex() == 1;
    const std::size_t listed = std::min<std::size_t>(shown_.size(), maxListed);
    for (std::size_t i = 0; i < listed && static_cast<int>(i) < list_->count(); ++i) {
        list_->item(static_cast<int>(i))->setText(transferText(analysis_->transfers[shown_[i]], eightBit));
    }
    if (shown_.size() > listed && list_->count() > static_cast<int>(listed)) {
        list_->item(static_cast<int>(listed))->setText(moreTransfersText(shown_.size() - listed));
    }
}

void MeasurementPage::fillTransferTableOfRow() {
    const int row = list_->currentRow();
    if (analysis_ && row >= 0 && static_cast<std::size_t>(row) < shown_.size()) {
        fillTransferTable(shown_[static_cast<std::size_t>(row)]);
    }
}

void MeasurementPage::lab_i2c_meres_muveletekChange() {
    const int row = operationList_->currentRow();
    if (!analysis_ || row < 0 || static_cast<std::size_t>(row) >= operations_.size()) {
        return;
    }
    const devices::Operation& op = operations_[static_cast<std::size_t>(row)];
    // Its first transfer's bits in the table; the chart over all of its transfers.
    const auto listed = std::lower_bound(shown_.begin(), shown_.end(), op.firstTransfer);
    if (listed != shown_.end() && *listed == op.firstTransfer && listed - shown_.begin() < list_->count()) {
        list_->setCurrentRow(static_cast<int>(listed - shown_.begin()));
    }
    const double span = std::max(bus::toUs(op.end - op.t), 1e-3);
    chart_->setBottomRange(bus::toUs(op.t) - span * 0.05, bus::toUs(op.end) + span * 0.05);
}

void MeasurementPage::followView(ui::SignalChart& chart) {
    connect(&chart, &ui::SignalChart::viewChanged, this, [this, &chart] { redrawView(chart); });
    // The chart draws a recording one stroke a pixel column where it holds more: its decoded row
    // tells what the decoder read, not what the drawing shows.
    chart.setAnnotationSource([this, &chart]() -> std::vector<bus::Annotation> {
        if (!analysis_) {
            return {};
        }
        bus::AnnotationOptions options;
        options.addressByte = addressForm_->currentIndex() == 1;
        return viewAnnotations(*analysis_, chart.model().bottomAxis(), 4 * static_cast<std::size_t>(chart.width()),
                               options);
    });
    if (addressForm_ != nullptr && &chart != chart_) { // a window of its own follows the choice too
        connect(addressForm_, &QComboBox::activated, &chart, [&chart] { chart.rereadAnnotations(); });
    }
    redrawView(chart);
}

void MeasurementPage::redrawView(ui::SignalChart& chart) {
    if (!analysis_ || redrawing_) {
        return;
    }
    redrawing_ = true;
    const CaptureTraces t = captureTraces(*analysis_, chart.model().bottomAxis(), chart.width());
    chart.setPoints(sdaSeries, t.sda);
    chart.setPoints(sclSeries, t.scl);
    drawVoltages(chart, &*analysis_);
    redrawing_ = false;
}

// The chosen transfer's bits, its times in the interface's language.
void MeasurementPage::fillTransferTable(std::size_t transfer) {
    const std::vector<bus::FrameRow> elements = transferFrameRows(*analysis_, transfer);
    const std::vector<std::vector<std::string>> rows = frameRowsTable(elements, ui::tableTimeCell, ui::bitRowCell);
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            table_->setCellText(static_cast<int>(r), static_cast<int>(c), q(rows[r][c]));
        }
        table_->setRowElement(static_cast<int>(r), elements[r - 1].row, bus::toUs(elements[r - 1].at));
    }
}

void MeasurementPage::lab_i2c_meres_listaChange() {
    if (!analysis_) {
        return;
    }
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
        return;
    }
    const std::size_t index = shown_[static_cast<std::size_t>(row)];
    const Transfer& t = analysis_->transfers[index];
    fillTransferTable(index);
    table_->scrollToTop();
    const double span = std::max(bus::toUs(t.end - t.start), 1e-3);
    chart_->setBottomRange(bus::toUs(t.start) - span * 0.05, bus::toUs(t.end) + span * 0.05);
    showBreakdown(t);
}

} // namespace i2c::meres
