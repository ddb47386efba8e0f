// The measurement page's breakdown and timing tabs: the chosen transfer's elements, the timing
// check with its violations marked on the chart, the edges measured on lines read as voltages.
#include "i2c_meres/ui/measurement_page_shared.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/colour.h"
#include "i2c/export/timing_words.h"
#include "i2c/ui/breakdown_tabs.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/swatches.h"
#include "i2c/ui/timing_verdict_view.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/export/analog_words.h"
#include "i2c_meres/ui/edge_table.h"
#include "i2c_meres/ui/supply_field.h"

#include <QComboBox>

#include <algorithm>

namespace i2c::meres {

using namespace measurement;

namespace {

constexpr std::size_t maxMarked = 500;

} // namespace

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

std::vector<DimensionMarker> MeasurementPage::violationMarkers(int chosen) const {
    std::vector<DimensionMarker> out;
    // The pulses the input filter took away, on their own lane, in orange.
    for (std::size_t i = 0; i < analysis_->spikes.size() && i < maxMarked; ++i) {
        const bus::Spike& spike = analysis_->spikes[i];
        const LevelPair& lane = spike.scl ? sclLane : sdaLane;
        out.push_back({bus::toUs(spike.at), bus::toUs(spike.at + spike.width), lane.high + 0.15, std::string(),
                       rgbColour(0xE0, 0x80, 0x00)});
    }
    const std::vector<bus::Violation>& v = analysis_->timing.violations;
    for (std::size_t i = 0; i < v.size() && i < maxMarked; ++i) {
        const bus::Measurement& m = v[i].measurement;
        out.push_back({bus::toUs(m.from), bus::toUs(m.to), (sdaLane.high + levelTop) / 2,
                       static_cast<int>(i) == chosen ? ui::violationText(v[i]).toStdString() : std::string(), rgbColour(0xC0, 0, 0)});
    }
    return out;
}

void MeasurementPage::showViolation(int index) {
    if (!analysis_ || index < 0 || static_cast<std::size_t>(index) >= analysis_->timing.violations.size()) {
        return;
    }
    const bus::Measurement& m = analysis_->timing.violations[static_cast<std::size_t>(index)].measurement;
    std::vector<DimensionMarker> markers = violationMarkers(index);
    if (static_cast<std::size_t>(index) >= maxMarked) {
        markers.push_back({bus::toUs(m.from), bus::toUs(m.to), (sdaLane.high + levelTop) / 2,
                           ui::violationText(analysis_->timing.violations[static_cast<std::size_t>(index)]).toStdString(),
                           rgbColour(0xC0, 0, 0)});
    }
    chart_->setMarkers(std::move(markers));
    const double span = std::max(bus::toUs(m.to - m.from) * 8, 2.0);
    const double middle = (bus::toUs(m.from) + bus::toUs(m.to)) / 2;
    chart_->setBottomRange(middle - span / 2, middle + span / 2);
}

} // namespace i2c::meres
