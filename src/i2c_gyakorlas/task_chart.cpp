#include "i2c_gyakorlas/task_chart.h"

#include "i2c/bus/decoder.h"
#include "i2c/bus/frame_table.h"
#include "i2c/bus/line_trace.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/colour.h"
#include "i2c/levels.h"
#include "i2c_advetszim/waveform.h"
#include "i2c_buszesem/scenario.h"

namespace i2c::gyakorlas {

ChartModel emptyTaskChart() {
    ChartModel m;
    m.setBackground(0xFFFFFF);
    m.setTimeLabelsVisible(true);
    m.setPanningAllowed(true);
    m.setLeftRange(0, 3);
    const std::string stem = taskChartStem;
    m.addSeries(stem + "sadatvonal", true, 0x000000);
    m.addSeries(stem + "sorajel", false, clockSeriesColour);
    m.addSeries(stem + "sm", false, sampleSeriesColour);
    return m;
}

namespace {

void fill(ChartModel& m, Trace sda, Trace scl, Trace sample, AxisRange axis) {
    const std::string stem = taskChartStem;
    m.findSeries(stem + "sadatvonal")->points = std::move(sda);
    m.findSeries(stem + "sorajel")->points = std::move(scl);
    m.findSeries(stem + "sm")->points = std::move(sample);
    m.setBottomRange(axis.minimum, axis.maximum);
}

// A recording (or a stretch of one, in its own time) drawn as the program draws one: SDA in the
// colours of its protocol elements.
void fillCapture(ChartModel& m, const bus::TwoWireCapture& c) {
    const ChartLevels levels = levelsOf(ChartFamily::Summary);
    const bus::FrameTable elements =
        bus::frameTable(bus::decode(c), bus::bitSamples(c), bus::sclFalls(c), 0, false);
    fill(m, bus::colouredTrace(c.sda, *levels.sda, elements.spans, c.begin, c.end),
         bus::traceOfLine(c.scl, *levels.scl, c.begin, c.end), {},
         {bus::toUs(c.begin), bus::toUs(c.end)});
}

// The interval a key marks: between the two lanes, with its measurement and the mode's limit.
DimensionMarker keyMarker(double fromUs, double toUs, bus::Parameter p, double ns,
                          bus::SpeedMode mode) {
    const ChartLevels levels = levelsOf(ChartFamily::Summary);
    DimensionMarker marker;
    marker.from = fromUs;
    marker.to = toUs;
    marker.level = (levels.sda->low + levels.scl->high) / 2;
    marker.colour = 0x0000C0;
    marker.measured = bus::Measurement{p, bus::fromUs(fromUs), bus::fromUs(toUs), ns};
    marker.limit = bus::limitsOf(mode)[p];
    return marker;
}

} // namespace

std::optional<ChartModel> taskChart(const Task& task, bool answered) {
    ChartModel m = emptyTaskChart();
    if (task.kind == TaskKind::TimingViolation) {
        const auto& t = std::get<TimingTask>(task.given);
        fillCapture(m, timingRecording(t));
        m.setDecodedRow(true);
        if (answered) {
            m.setMarkers({keyMarker(t.fromUs, t.toUs, t.parameter, t.measuredNs, t.mode)});
        }
        return m;
    }
    if (task.kind == TaskKind::ClockStretch) {
        const auto& t = std::get<ClockStretchTask>(task.given);
        const buszesem::ScenarioRun run = buszesem::runScenario(clockStretchSettings(t));
        fillCapture(m, run.lines);
        // The decoded bytes would tell which byte the stretch follows.
        m.setDecodedRow(answered);
        if (answered) {
            // The stretch is an SCL low phase, measured as the checker measures tLOW.
            m.setMarkers({keyMarker(t.fromUs, t.toUs, bus::Parameter::TLow, t.heldUs() * 1000,
                                    run.mode)});
        }
        return m;
    }
    if (task.kind == TaskKind::Recording && task.recording) {
        fillCapture(m, task.recording->stretch);
        const auto* fault = std::get_if<TimingTask>(&task.given);
        // The decoded row is a transfer's answer; a fault is found with the bytes in view.
        m.setDecodedRow(answered || fault);
        if (answered && fault) {
            m.setMarkers({keyMarker(fault->fromUs, fault->toUs, fault->parameter,
                                    fault->measuredNs, fault->mode)});
        }
        return m;
    }
    const auto* registerRead = std::get_if<RegisterReadTask>(&task.given);
    // Read off the chart: a frame, a NACK's frame, a register read not asked by its bits, a
    // sensor's reading.
    const bool drawn = task.kind == TaskKind::ReadFrame || task.kind == TaskKind::NackCause ||
                       task.kind == TaskKind::Register ||
                       (registerRead != nullptr && !registerRead->byBits) || answered;
    const std::optional<TransactionSettings> settings = transactionOf(task);
    if (!drawn || !settings) {
        return std::nullopt;
    }
    const Transaction t = runTransaction(*settings);
    TransactionCharts c = renderWaveform(t.steps, t.bitTime);
    fill(m, std::move(c.summarySda), std::move(c.summaryScl), std::move(c.summarySample), c.axis);
    // Read off the chart, the frame's decoded row would be its answer.
    m.setDecodedRow(answered);
    return m;
}

} // namespace i2c::gyakorlas
