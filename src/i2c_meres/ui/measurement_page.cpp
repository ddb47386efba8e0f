#include "i2c_meres/ui/measurement_page.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/export/read_error_words.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/export/timing_words.h"
#include "i2c_meres/export/transfer_words.h"
#include "i2c/colour.h"
#include "i2c/ui/swatches.h"
#include "i2c_meres/export/analog_words.h"
#include "i2c_meres/export/label_words.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_table_link.h"
#include "i2c/ui/breakdown_tabs.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/timing_verdict_view.h"
#include "i2c/chart/vcd.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/device_transfer.h"
#include "i2c/export/device_words.h"
#include "i2c_meres/ui/device_panel.h"
#include "i2c_meres/ui/device_row.h"
#include "i2c_meres/ui/edge_table.h"
#include "i2c_meres/ui/supply_field.h"
#include "i2c_meres/ui/voltage_lanes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace i2c::meres {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QRect chartPlace(70, 44, 739, 300);
constexpr int deviceRowHeight = 20;
constexpr int maxListed = 10000;
constexpr std::size_t maxMarked = 500;
const QString stem = QStringLiteral("lab_i2c_meres_");

} // namespace

// What the worker and the window share while a file is read.
struct MeasurementPage::Load {
    std::string path;
    capture::TimeWindow window;
    std::optional<bus::Tick> tooLongAt; // the recording did not fit: the first change left out
    std::size_t edgeLimit = capture::maxEdges;
    capture::ChannelChoice channels;
    std::optional<bus::SpeedMode> mode;
    std::atomic<double> fraction{0};
    std::atomic<bool> cancelled{false};
    std::optional<CaptureAnalysis> result;
    std::string error;
    std::optional<capture::ReadError> readError; // told in the interface's language when shown
    // Read already (a capture): analysed, not read.
    std::optional<capture::Recording> given;
    // Checked again against another mode rather than read: the page's analysis, handed over.
    std::optional<CaptureAnalysis> again;
    std::optional<std::size_t> spikesBefore; // set for a check again: the spikes it had
    std::optional<double> vdd;               // of lines recorded as voltages; empty: measured
};

MeasurementPage::MeasurementPage(QWidget* chartTab, QWidget* breakdownTab, QWidget* timingTab,
                                 ui::ChartActions& actions, ui::Messages& messages, QWidget* devicesTab)
    : QObject(chartTab), messages_(messages),
      captions_(new ui::CaptionKeeper(chartTab, staticMetaObject.className())),
      breakdownCaptions_(new ui::CaptionKeeper(breakdownTab, staticMetaObject.className())),
      timingCaptions_(new ui::CaptionKeeper(timingTab, staticMetaObject.className())) {
    buildChartTab(chartTab, actions);
    buildBreakdown(breakdownTab);
    buildTiming(timingTab);
    if (devicesTab != nullptr) {
        devicePanel_ = new DevicePanel(devicesTab, ui::installedParts());
        connect(devicePanel_, &DevicePanel::partsChanged, this, &MeasurementPage::readParts);
        connect(devicePanel_, &DevicePanel::autoRequested, this, [this] {
            if (!analysis_) {
                return;
            }
            devices::TrafficSample sample;
            std::vector<bus::BusEvent> events;
            for (const Transfer& t : analysis_->transfers) {
                events.assign(analysis_->events.begin() + static_cast<std::ptrdiff_t>(t.firstEvent),
                              analysis_->events.begin() + static_cast<std::ptrdiff_t>(t.endEvent));
                sample.add(busTransfer(t, events));
            }
            devicePanel_->chooseFrom(sample.transfers());
        });
    }
    // What the page composed from its last recording, again in the new language.
    captions_->onChange([this] {
        file_->setText(ui::unbrokenQuantities(fileLine_()));
        for (int i = 0; i < operationList_->count() && static_cast<std::size_t>(i) < operations_.size(); ++i) {
            const devices::Operation& op = operations_[static_cast<std::size_t>(i)];
            operationList_->item(i)->setText(ui::numberText(bus::toUs(op.t), 3) + QStringLiteral(" µs: ") + ui::operationText(op));
        }
        deviceRow_->update();
        if (analysis_) {
            retellTransfers();
            const int row = list_->currentRow();
            if (row >= 0 && static_cast<std::size_t>(row) < shown_.size()) {
                fillTransferTable(shown_[static_cast<std::size_t>(row)]);
            }
        }
        fillOperationFilter();
    });
    timingCaptions_->onChange([this] {
        if (analysis_) {
            showTiming();
        }
    });
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(50);
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (load_) {
            progress_->setValue(static_cast<int>(load_->fraction.load() * 1000));
        }
    });
}

MeasurementPage::~MeasurementPage() {
    // The thread object is a child of the page, and Qt aborts the program if a QThread is
    // destroyed while running, so it is waited for here. load_ is set whenever worker_ is: both
    // are assigned together and cleared together.
    if (worker_ != nullptr) {
        load_->cancelled = true;
        worker_->wait();
    }
}

void MeasurementPage::buildChartTab(QWidget* tab, ui::ChartActions& actions) {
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

void MeasurementPage::buildBreakdown(QWidget* tab) {
    const QString e = stem;
    const ui::BreakdownNames names{
        e + "bontas_pc",
        {e + "start_ts", e + "cimw_ts", e + "adatw_ts", e + "istart_ts", e + "cimr_ts", e + "adatr_ts", e + "stop_ts"},
        e + "startszin", e + "startfelt",
        e + "istartszin", e + "ismstartfelt",
        e + "stopszin", e + "stopfelt",
        {e + "cimw7", e + "cimw10", e + "cimwtip", e + "rw_w", "0/W", e + "cimw_nyugta", e + "cimwszin",
         e + "cimw_rwszin", e + "cimw_nyugtaszin"},
        {e + "cimr7", e + "cimr10", e + "cimrtip", e + "rw_r", "1/R", e + "cimr_nyugta", e + "cimrszin",
         e + "cimr_rwszin", e + "cimr_nyugtaszin"},
        {e + "adatw_d%1", e + "adatw_d%1ny", e + "adatw_d%1nyl", {"0/ACK", "0/ACK", "0/ACK", "0/ACK"},
         e + "adatwszin", e + "adatw_nyugtaszin", e + "adatw_adathossz"},
        {e + "adatr_d%1", e + "adatr_d%1ny", e + "adatr_d%1nyl", {"0/ACK", "0/ACK", "0/ACK", "0/ACK"},
         e + "adatrszin", e + "adatr_nyugtaszin", e + "adatr_adathossz"}};
    breakdownCaptions_->keep(ui::makeLabel(QString(), tab, 8, 6, ui::LabelStyle::Bold), "text",
                             QT_TR_NOOP("A kiválasztott átvitel elemei (az első négy adatbájt)"));
    breakdown_ = new ui::BreakdownTabSet(names, QRect(8, 28, 820, 400), tab);
    // The swatches take the colours and captions of the transaction view's same swatches.
    for (auto* swatch : tab->findChildren<ui::ColourSwatch*>()) {
        const std::string suffix = swatch->objectName().mid(stem.size()).toStdString();
        if (const ui::SwatchSpec* spec = ui::findSwatch("lab_i2c_avsz_eredmeny_" + suffix)) {
            swatch->setCaption(spec->caption);
            swatch->setColour(colourOf(spec->kind));
            swatch->setCaptionColour(readableOn(colourOf(spec->kind)));
        }
    }
}

void MeasurementPage::buildTiming(QWidget* tab) {
    timingCaptions_->keep(ui::makeLabel(QString(), tab, 8, 9), "text", QT_TR_NOOP("Üzemmód:"));
    mode_ = new QComboBox(tab);
    mode_->setObjectName(stem + "mod");
    mode_->addItem(QString());
    timingCaptions_->keep(QT_TR_NOOP("a mért sebességből"), [this](const QString& t) { mode_->setItemText(0, t); });
    for (bus::SpeedMode m : bus::allSpeedModes) {
        mode_->addItem(ui::modeName(m));
    }
    timingCaptions_->onChange([this] {
        for (std::size_t i = 0; i < bus::allSpeedModes.size(); ++i) {
            mode_->setItemText(static_cast<int>(i) + 1, ui::modeName(bus::allSpeedModes[i]));
        }
    });
    mode_->setGeometry(90, 6, 260, 22);
    connect(mode_, &QComboBox::activated, this, &MeasurementPage::lab_i2c_meres_modChange);
    verdict_ = new ui::TimingVerdictView(stem + "idozites_", true, tab);
    verdict_->setGeometry(8, 40, 820, 680);
    connect(verdict_, &ui::TimingVerdictView::violationChosen, this, &MeasurementPage::showViolation);
    // A recording with voltages is read again at the supply given.
    supply_ = new SupplyField(stem, tab);
    supply_->setGeometry(370, 6, 300, 22);
    connect(supply_, &SupplyField::changed, this, [this] {
        if (analysis_ && (analysis_->recording.sclAnalog || analysis_->recording.sdaAnalog)) {
            open(path_, window_);
        }
    });
    edges_ = new EdgeTable(stem + "idozites_", tab);
    edges_->setGeometry(8, 446, 820, 274);
    edges_->hide();
    connect(edges_, &EdgeTable::rowChosen, this,
            [this](const EdgeRow& row) { showEdgeOnChart(*chart_, row, violationMarkers(-1)); });
}

void MeasurementPage::open(const QString& path, const capture::TimeWindow& window) {
    startLoad(path, window, std::nullopt);
}

void MeasurementPage::show(capture::Recording recording, const QString& path) {
    startLoad(path, {}, std::move(recording));
}

void MeasurementPage::startLoad(const QString& path, const capture::TimeWindow& window,
                                std::optional<capture::Recording> given) {
    if (worker_ != nullptr) {
        cancel();
        worker_->wait();
    }
    auto load = std::make_shared<Load>();
    load->given = std::move(given);
    load->path = path.toStdString();
    load->window = window;
    load->edgeLimit = edgeLimit_;
    if (path != path_) {
        channels_ = {};
    }
    load->channels = channels_;
    load->vdd = supply_->vdd();
    const int chosen = mode_->currentIndex();
    if (chosen > 0) {
        load->mode = bus::allSpeedModes[static_cast<std::size_t>(chosen - 1)];
    }
    load_ = load;
    progress_->setValue(0);
    progress_->show();
    cancel_->show();
    // A capture was read as it was recorded: it is only decoded here.
    setFileLine([name = QFileInfo(path).fileName(), decoding = load->given.has_value()] {
        return decoding ? tr("Dekódolás: %1").arg(name) : tr("Beolvasás: %1").arg(name);
    });
    startWorker(load);
}

void MeasurementPage::startWorker(const std::shared_ptr<Load>& load) {
    worker_ = QThread::create([load] {
        const auto keepGoing = [&load] { return !load->cancelled.load(); };
        try {
            if (load->again) {
                checkAgain(*load->again, load->mode);
                load->result = std::move(load->again);
                return;
            }
            capture::ReadOptions options([&](double f) {
                load->fraction = f;
                return keepGoing();
            });
            options.window = load->window;
            options.edgeLimit = load->edgeLimit;
            options.vdd = load->vdd;
            options.voltageValues = bus::VoltageRecord::defaultValues; // drawn on the chart
            capture::Recording recording = load->given ? std::move(*load->given)
                                                       : capture::readRecordingFile(load->path, load->channels, options);
            load->result = analyse(std::move(recording), load->mode, true, keepGoing);
        } catch (const capture::CaptureCancelled&) {
        } catch (const capture::TooManyEdges& e) {
            load->tooLongAt = e.reached;
            load->readError = e.error();
        } catch (const capture::CaptureError& e) {
            load->readError = e.error();
        } catch (const std::bad_alloc&) {
            load->error = tr("%1: a felvétel nem fér el a memóriában").arg(q(load->path)).toStdString();
        } catch (const std::exception& e) {
            load->error = load->path + ": " + e.what();
        }
    });
    worker_->setParent(this);
    QThread* thread = worker_;
    connect(worker_, &QThread::finished, this, [this, load, thread] { loadEnded(load, thread); });
    sclChoice_->setEnabled(false);
    sdaChoice_->setEnabled(false);
    swap_->setEnabled(false);
    progressTimer_->start();
    worker_->start();
}

// Only raises the flag and does not wait. The worker stops when it next asks, and loadEnded then
// tidies up as after any other reading.
void MeasurementPage::cancel() {
    if (load_) {
        load_->cancelled = true;
    }
}

void MeasurementPage::loadEnded(const std::shared_ptr<Load>& load, QThread* thread) {
    // Every worker's thread ends here, also one given up for a newer reading.
    thread->deleteLater();
    // The Load was given up for a newer one. Going on would clear worker_ and load_, which belong
    // to the newer reading, and hide its progress.
    if (load != load_) {
        return;
    }
    worker_ = nullptr;
    progressTimer_->stop();
    progress_->hide();
    // A check against another mode runs with the range 0 to 0; a reading needs the scale of 1000
    // back to show its fraction.
    progress_->setRange(0, 1000);
    cancel_->hide();
    // The order matters: a recording that is too long has readError set as well, and only the
    // dialog should appear for it.
    if (load->tooLongAt) {
        offerWindow(q(load->path), load->window, *load->tooLongAt);
    } else if (load->readError) {
        messages_.error(ui::readErrorText(*load->readError));
    } else if (!load->error.empty()) {
        messages_.error(q(load->error));
    }
    // spikesBefore is set only for a check against another mode. An equal count with no filtered
    // lines means that the recording was decoded unfiltered, so the list, the table and the traces
    // still hold.
    if (load->result && load->spikesBefore && *load->spikesBefore == load->result->spikeCount &&
        !load->result->filtered) {
        // Checked again with the same transfers: the chart keeps its view, the timing is new.
        analysis_ = std::move(load->result);
        showTiming();
        chart_->setMarkers(violationMarkers(-1));
        fillChannelChoices();
    } else if (load->result) {
        analysis_ = std::move(load->result);
        // Set before showAnalysis, because the line above the chart is composed from path_ and
        // window_.
        path_ = QString::fromStdString(load->path);
        window_ = load->window;
        showAnalysis();
        fillChannelChoices();
    } else if (analysis_) {
        setFileLine([] { return tr("A beolvasás megszakadt; a korábbi mérés látható."); });
    } else {
        setFileLine([] { return tr("Nincs megnyitott mérés."); });
    }
    // Cleared before finished is emitted, as worker_ was above, so a slot that opens another file
    // finds the page idle.
    load_.reset();
    emit finished();
}

// Fills both boxes from the recording and selects the channels it was decoded with, which also
// undoes a choice that led to nothing. With fewer than two channels there is nothing to choose, so
// the controls stay disabled.
void MeasurementPage::fillChannelChoices() {
    const capture::Recording& r = analysis_->recording;
    for (QComboBox* box : {sclChoice_, sdaChoice_}) {
        box->clear();
        for (const std::string& name : r.channels) {
            // The file's own names, never translated.
            box->addItem(q(name));
        }
    }
    sclChoice_->setCurrentText(q(r.sclName));
    sdaChoice_->setCurrentText(q(r.sdaName));
    for (QWidget* w : std::initializer_list<QWidget*>{sclChoice_, sdaChoice_, swap_}) {
        w->setEnabled(r.channels.size() >= 2);
    }
}

// Reads the file again with other channels, keeping its time window. The two lines never end up on
// the same channel by a choice here: with SCL = D0 and SDA = D1, setting SCL to D1 moves SDA to
// D0.
void MeasurementPage::chooseChannels(ChannelChange changed) {
    if (!analysis_ || worker_ != nullptr) {
        return;
    }
    const capture::Recording& r = analysis_->recording;
    QString scl = sclChoice_->currentText();
    QString sda = sdaChoice_->currentText();
    if (changed == ChannelChange::Swap) {
        // Taken from the recording and not from the boxes, so the swap exchanges the channels that
        // were really decoded.
        scl = q(r.sdaName);
        sda = q(r.sclName);
    } else if (scl == sda) {
        // One line set to the other's channel: the other takes its place.
        (changed == ChannelChange::Scl ? sda : scl) = q(changed == ChannelChange::Scl ? r.sclName : r.sdaName);
    }
    // The choice is the one already shown, so the file is not read again and the boxes are just
    // set back.
    if (scl.toStdString() == r.sclName && sda.toStdString() == r.sdaName) {
        fillChannelChoices();
        return;
    }
    channels_ = {scl.toStdString(), sda.toStdString()};
    open(path_, window_);
}

// Offers to open a part of a recording that did not fit. The dialog is opened without waiting for
// an answer, so loadEnded goes on at once; accepting it later calls open with the chosen window,
// and closing deletes it.
void MeasurementPage::offerWindow(const QString& path, const capture::TimeWindow& tried, bus::Tick reached) {
    auto* dialog = new QDialog(chart_->window());
    dialog->setObjectName(stem + "ablak");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Időablak megnyitása"));
    dialog->setMinimumWidth(520);
    auto* layout = new QVBoxLayout(dialog);
    const QString question =
        tr("A(z) %1 túl hosszú ahhoz, hogy egészben megnyíljon: vonalanként legfeljebb %2 millió "
           "jelváltás fér el, és ez %3 µs-nál betelt. Megnyitható egy időablaka, a felvétel saját "
           "idejében mikroszekundumban. A teljes felvételt a parancssor dolgozza fel "
           "(i2csim-export decode FÁJL).")
            .arg(QFileInfo(path).fileName())
            .arg(capture::maxEdges / 1'000'000)
            .arg(ui::numberText(bus::toUs(reached), 3));
    // Composed in the interface's language here, and set as rich text only for its line spacing:
    // wrapped lines of the interface font otherwise touch.
    auto* text = new QLabel(QStringLiteral("<p style=\"line-height:125%\">%1</p>").arg(question.toHtmlEscaped()), dialog);
    // As rich text the label would read markup in a file name, which is why the question is
    // escaped first.
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    const auto field = [&](const char* name, double value) {
        auto* box = new QDoubleSpinBox(dialog);
        box->setObjectName(stem + name);
        // Decimal comma, as every time on the page.
        QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
        hungarian.setNumberOptions(QLocale::OmitGroupSeparator);
        box->setLocale(hungarian);
        box->setDecimals(3);
        // The upper end keeps the conversion below within 64 bits: 9e12 µs times 1e6 is 9e18
        // ticks, just under the limit of about 9.22e18. The range is set before the value because
        // Qt's default maximum of 99.99 would clamp it.
        box->setRange(0, 9e12);
        box->setSuffix(QStringLiteral(" µs"));
        box->setValue(value);
        return box;
    };
    // In whole nanoseconds, as the fields show them.
    const double from = tried.from > 0 ? static_cast<double>(tried.from / 1000) / 1000 : 0;
    // The first part that fits: up to the last nanosecond before the change that did not.
    auto* fromBox = field("tol", from);
    // Integer division cuts to whole nanoseconds: with reached at 12345678 ticks, 12345677 / 1000
    // is 12345, shown as 12.345 µs. Rounding up instead could take in the change that did not fit.
    auto* toBox = field("ig", std::max(from, static_cast<double>((reached - 1) / 1000) / 1000));
    form->addRow(tr("Kezdete:"), fromBox);
    form->addRow(tr("Vége:"), toBox);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::accepted, this, [this, path, fromBox, toBox] {
        capture::TimeWindow window;
        // A tick is a millionth of a microsecond, so 12.345 µs gives 12345000. Rounding is needed
        // because the decimal fraction is rarely exact in a double.
        window.from = std::llround(fromBox->value() * 1e6);
        // An end before the start becomes an empty span at the start rather than a reversed
        // window.
        window.to = std::max(window.from, static_cast<bus::Tick>(std::llround(toBox->value() * 1e6)));
        open(path, window);
    });
    dialog->open();
}

void MeasurementPage::setFileLine(std::function<QString()> compose) {
    fileLine_ = std::move(compose);
    file_->setText(ui::unbrokenQuantities(fileLine_()));
}

QString MeasurementPage::moreTransfersText(std::size_t more) {
    const auto n = static_cast<long long>(more);
    return ui::groupedCount(tr("… és további %n átvitel", nullptr, ui::pluralCount(n)), n);
}

// The recording's line above the chart: its file and format, the channels, what was read and
// measured. File and channel names are the recording's own.
QString MeasurementPage::analysisLine() const {
    const auto counted = [](const QString& text, std::size_t n) {
        return ui::groupedCount(text, static_cast<long long>(n));
    };
    const CaptureAnalysis& a = *analysis_;
    const std::size_t edges = a.recording.capture.scl.edges.size() + a.recording.capture.sda.edges.size();
    QString rate = tr("a sebesség nem mérhető");
    if (a.bitRate) {
        rate = tr("mért sebesség %1")
                   .arg(*a.bitRate >= 1e6 ? ui::numberText(*a.bitRate / 1e6, 2) + QStringLiteral(" Mbit/s")
                                          : ui::numberText(*a.bitRate / 1e3, 1) + QStringLiteral(" kbit/s"));
    }
    QString line = tr("%1 (%2): SCL = %3, SDA = %4; %5, %6, %7, %8")
                       .arg(QFileInfo(path_).fileName(), QString(capture::formatKey(a.recording.format)).toUpper(),
                            q(a.recording.sclName), q(a.recording.sdaName), counted(tr("%n jelváltás", nullptr, ui::pluralCount(static_cast<long long>(edges))), edges),
                            counted(tr("%n átvitel", nullptr, ui::pluralCount(static_cast<long long>(a.transfers.size()))), a.transfers.size()),
                            rate, ui::modeName(a.mode));
    if (a.spikeCount > 0) {
        line += QStringLiteral("; ") + counted(tr("%n tüske (tSP-nél rövidebb impulzus) kiszűrve", nullptr,
                                                  ui::pluralCount(static_cast<long long>(a.spikeCount))),
                                               a.spikeCount);
    }
    if (const QString analog = analogLinesText(a.recording); !analog.isEmpty()) {
        line += QStringLiteral("; ") + analog;
    }
    for (const LowLevelCheck& low : lowLevelChecks(a.recording, a.mode)) {
        if (!low.ok()) {
            line += QStringLiteral("; ") + lowLevelText(low);
        }
    }
    if (window_.from != INT64_MIN || window_.to != INT64_MAX) {
        line += QStringLiteral("; ") + tr("időablak: %1 – %2 µs")
                                           .arg(ui::numberText(bus::toUs(a.recording.capture.begin), 3),
                                                ui::numberText(bus::toUs(a.recording.capture.end), 3));
    }
    return line;
}

void MeasurementPage::showAnalysis() {
    const CaptureAnalysis& a = *analysis_;
    setFileLine([this] { return analysisLine(); });
    chart_->setMarkers(violationMarkers(-1));
    showTiming();
    refillTransfers();
    // The whole recording is in view at first, the first transfer chosen.
    const AxisRange whole = wholeRecording(a);
    chart_->setBottomRange(whole.minimum, whole.maximum);
    if (devicePanel_ != nullptr) {
        devicePanel_->setSearchable(true);
    }
    readParts();
    recheckAssignment();
}

void MeasurementPage::readParts() {
    operationList_->blockSignals(true);
    operationList_->clear();
    operationList_->blockSignals(false);
    if (!analysis_ || devicePanel_ == nullptr) {
        operations_.clear();
        deviceRow_->setOperations({}, {});
        return;
    }
    DeviceReading reading = readDevices(*analysis_, devicePanel_->chosen());
    operations_ = std::move(reading.operations);
    std::vector<std::uint32_t> colours;
    for (const devices::Operation& op : operations_) {
        std::uint32_t colour = 0x808080;
        for (const devices::ChosenPart& c : devicePanel_->chosen()) {
            if (c.part.name == op.device) {
                colour = c.part.colour;
            }
        }
        colours.push_back(colour);
    }
    operationList_->blockSignals(true);
    const std::size_t listed = std::min<std::size_t>(operations_.size(), maxListed);
    for (std::size_t i = 0; i < listed; ++i) {
        operationList_->addItem(ui::numberText(bus::toUs(operations_[i].t), 3) + QStringLiteral(" µs: ") +
                                ui::operationText(operations_[i]));
    }
    operationList_->blockSignals(false);
    deviceRow_->setOperations(operations_, std::move(colours));
    devicePanel_->showStates(std::move(reading.states));
    fillOperationFilter();
    if (currentFilter().any()) {
        refillTransfers();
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

void MeasurementPage::showBreakdown(const Transfer& t) {
    const bool read = t.rw == Direction::Read;
    // A transfer begun by a repeated START has no START of its own: its first element is the
    // repeated START, shown and named so, before its address.
    const bool byRepeatedStart = t.firstEvent < analysis_->events.size() &&
                                 analysis_->events[t.firstEvent].kind == bus::EventKind::RepeatedStart;
    auto* startPage = breakdown_->findChild<QWidget*>(stem + "start_ts");
    auto* repeatedStartPage = breakdown_->findChild<QWidget*>(stem + "istart_ts");
    breakdown_->setTabVisible(breakdown_->indexOf(startPage), true);
    breakdown_->applyRun({!read, !read, byRepeatedStart, read, read}, byRepeatedStart && !read);
    if (byRepeatedStart) {
        if (breakdown_->currentWidget() == startPage) {
            breakdown_->setCurrentWidget(repeatedStartPage);
        }
        breakdown_->setTabVisible(breakdown_->indexOf(startPage), false);
    }
    ui::AddressBreakdown& address = read ? breakdown_->readAddress() : breakdown_->writeAddress();
    ui::DataBreakdown& data = read ? breakdown_->readData() : breakdown_->writeData();
    address.showAddress(t.tenBit, t.address);
    address.setAck(t.acks.empty() ? QString::fromUtf8("—") : (t.acks[0] ? "0/ACK" : "1/NACK"));
    const int shown = std::min<int>(static_cast<int>(t.bytes.size()), data.byteCount());
    for (int i = 0; i < shown; ++i) {
        data.setByte(i, t.bytes[static_cast<std::size_t>(i)]);
        const std::size_t ack = static_cast<std::size_t>(i) + 1;
        data.setAck(i, ack < t.acks.size() ? (t.acks[ack] ? "0/ACK" : "1/NACK") : QString::fromUtf8("—"));
    }
    data.setLength(std::max(shown, 1));
}

void MeasurementPage::lab_i2c_meres_modChange() {
    if (!analysis_) {
        return;
    }
    if (worker_ != nullptr) {
        return;
    }
    // Checked again in the worker, as a reading is (another mode may filter other spikes, and
    // so decode again): the analysis is handed over and comes back.
    const int chosen = mode_->currentIndex();
    auto load = std::make_shared<Load>();
    load->path = path_.toStdString();
    if (chosen > 0) {
        load->mode = bus::allSpeedModes[static_cast<std::size_t>(chosen - 1)];
    }
    load->window = window_;
    // Lets loadEnded tell whether the new mode filtered other spikes, and so whether the chart and
    // the list must be rebuilt.
    load->spikesBefore = analysis_->spikeCount;
    load->again = std::move(analysis_);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly; the
    // tests of analysis_ elsewhere depend on that.
    analysis_.reset();
    load_ = load;
    // Qt shows a range of 0 to 0 as a busy bar, which fits here because checkAgain reports no
    // fraction.
    progress_->setRange(0, 0);
    progress_->show();
    startWorker(load);
    chart_->setMarkers(violationMarkers(-1));
}

void MeasurementPage::showTiming() {
    const CaptureAnalysis& a = *analysis_;
    ui::TimingVerdictView::Extras extras;
    const std::vector<LowLevelCheck> lows = lowLevelChecks(a.recording, a.mode);
    for (const LowLevelCheck& low : lows) {
        if (!low.ok()) {
            extras.lineFaults << lowLevelText(low);
        }
    }
    if (!extras.lineFaults.isEmpty()) {
        extras.verdict = verdictWithLowLevels(ui::verdictText(a.timing), lows);
    }
    verdict_->showReport(a.timing, extras);
    // Lines read as voltages list what was measured on them under the check.
    const bool voltages = a.recording.sclAnalog || a.recording.sdaAnalog;
    edges_->showList(voltages ? edgeList(a) : EdgeList{});
    edges_->setVisible(voltages);
    verdict_->setGeometry(8, 40, 820, voltages ? 400 : 680);
}

// Builds the chart's markers from the spikes and the violations. Only the violation with index
// chosen carries its text; -1 matches none, so all are drawn without one.
std::vector<DimensionMarker> MeasurementPage::violationMarkers(int chosen) const {
    std::vector<DimensionMarker> out;
    // The pulses the input filter took away, on their own lane, in orange.
    for (std::size_t i = 0; i < analysis_->spikes.size() && i < maxMarked; ++i) {
        const bus::Spike& spike = analysis_->spikes[i];
        // The marker sits 0.15 above its lane's high level: at 3.35 for SDA and 1.55 for SCL.
        const LevelPair& lane = spike.scl ? sclLane : sdaLane;
        out.push_back({bus::toUs(spike.at), bus::toUs(spike.at + spike.width), lane.high + 0.15, std::string(),
                       rgbColour(0xE0, 0x80, 0x00)});
    }
    const std::vector<bus::Violation>& v = analysis_->timing.violations;
    for (std::size_t i = 0; i < v.size() && i < maxMarked; ++i) {
        const bus::Measurement& m = v[i].measurement;
        // Halfway between SDA's high level and the top of the chart, (3.2 + 3.8) / 2 = 3.5, above
        // the spike markers of either lane.
        out.push_back({bus::toUs(m.from), bus::toUs(m.to), (sdaLane.high + levelTop) / 2,
                       static_cast<int>(i) == chosen ? ui::violationText(v[i]).toStdString() : std::string(), rgbColour(0xC0, 0, 0)});
    }
    return out;
}

// Marks the violation chosen in the verdict with its text and centres the chart on it. The index
// is one into timing.violations, and one out of range is ignored.
void MeasurementPage::showViolation(int index) {
    if (!analysis_ || index < 0 || static_cast<std::size_t>(index) >= analysis_->timing.violations.size()) {
        return;
    }
    const bus::Measurement& m = analysis_->timing.violations[static_cast<std::size_t>(index)].measurement;
    std::vector<DimensionMarker> markers = violationMarkers(index);
    // violationMarkers stops after the first maxMarked violations, so a later one is added here;
    // otherwise the chart would move to a place with no marker.
    if (static_cast<std::size_t>(index) >= maxMarked) {
        markers.push_back({bus::toUs(m.from), bus::toUs(m.to), (sdaLane.high + levelTop) / 2,
                           ui::violationText(analysis_->timing.violations[static_cast<std::size_t>(index)]).toStdString(),
                           rgbColour(0xC0, 0, 0)});
    }
    chart_->setMarkers(std::move(markers));
    // The view is eight times the measured time, but at least 2 µs. A measurement from 100 to 105
    // µs gives a span of 40 around 102.5, so 82.5 to 122.5 is shown.
    const double span = std::max(bus::toUs(m.to - m.from) * 8, 2.0);
    const double middle = (bus::toUs(m.from) + bus::toUs(m.to)) / 2;
    chart_->setBottomRange(middle - span / 2, middle + span / 2);
}

// Writes the whole recording as VCD text. Zero columns asks captureTraces for every change, so the
// file does not depend on the chart's width or view.
std::string recordingVcd(const CaptureAnalysis& a) {
    const AxisRange whole = wholeRecording(a);
    const CaptureTraces t = captureTraces(a, whole, 0);
    VcdOptions options;
    // The traces are in µs, so one unit of their time is 1000 ns.
    options.nanosecondsPerUnit = 1000;
    options.endTime = whole.maximum;
    options.comment = "i2csim recording";
    return writeVcd({{"SCL", &t.scl, sclLane}, {"SDA", &t.sda, sdaLane}}, options);
}

// Describes the chart's two wires and the bit table for saving. The table comes as a function, so
// its rows are fetched when needed and not when the description is made.
ui::ChartExport measurementChartExport(std::function<std::vector<QStringList>()> table) {
    ui::ChartExport what;
    what.wires = {{"SCL", sclSeries, sclLane}, {"SDA", sdaSeries, sdaLane}};
    what.nanosecondsPerUnit = 1000;
    what.table = std::move(table);
    return what;
}

} // namespace i2c::meres
