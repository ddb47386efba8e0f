#include "i2c_meres/ui/measurement_page.h"

#include "i2c_meres/ui/measurement_page_shared.h"

#include "i2c/chart/vcd.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/export/device_words.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/device_transfer.h"
#include "i2c_meres/export/analog_words.h"
#include "i2c_meres/ui/device_panel.h"
#include "i2c_meres/ui/device_row.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace i2c::meres {

using namespace measurement;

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
    if (worker_ != nullptr) {
        load_->cancelled = true;
        worker_->wait();
    }
}

void MeasurementPage::open(const QString& path, const capture::TimeWindow& window) {
    startLoad(path, window, std::nullopt);
}

void MeasurementPage::show(capture::Recording recording, const QString& path) {
    startLoad(path, {}, std::move(recording));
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

std::string recordingVcd(const CaptureAnalysis& a) {
    const AxisRange whole = wholeRecording(a);
    const CaptureTraces t = captureTraces(a, whole, 0);
    VcdOptions options;
    options.nanosecondsPerUnit = 1000;
    options.endTime = whole.maximum;
    options.comment = "i2csim recording";
    return writeVcd({{"SCL", &t.scl, sclLane}, {"SDA", &t.sda, sdaLane}}, options);
}

ui::ChartExport measurementChartExport(std::function<std::vector<QStringList>()> table) {
    ui::ChartExport what;
    what.wires = {{"SCL", sclSeries, sclLane}, {"SDA", sdaSeries, sdaLane}};
    what.nanosecondsPerUnit = 1000;
    what.table = std::move(table);
    return what;
}

} // namespace i2c::meres
