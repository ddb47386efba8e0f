#include "i2c_gyakorlas/task_chart.h"

#include "i2c/bus/decoder.h"
#include "i2c/bus/frame_table.h"
#include "i2c/bus/line_trace.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/colour.h"
#include "i2c/levels.h"
#include "i2c_advetszim/waveform.h"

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

} // namespace

std::optional<ChartModel> taskChart(const Task& task, bool answered) {
    ChartModel m = emptyTaskChart();
    if (task.kind == TaskKind::TimingViolation) {
        const auto& t = std::get<TimingTask>(task.given);
        const bus::TwoWireCapture c = timingRecording(t);
        const ChartLevels levels = levelsOf(ChartFamily::Summary);
        // SDA in the colours of its protocol elements, as a recording is drawn.
        const bus::FrameTable elements =
            bus::frameTable(bus::decode(c), bus::bitSamples(c), bus::sclFalls(c), 0, false);
        fill(m, bus::colouredTrace(c.sda, *levels.sda, elements.spans, 0, c.end),
             bus::traceOfLine(c.scl, *levels.scl, 0, c.end), {}, {0, bus::toUs(c.end)});
        m.setDecodedRow(true);
        if (answered) {
            DimensionMarker fault;
            fault.from = t.fromUs;
            fault.to = t.toUs;
            fault.level = (levels.sda->low + levels.scl->high) / 2; // between the two lanes
            fault.colour = 0x0000C0;
            fault.measured = bus::Measurement{t.parameter, bus::fromUs(t.fromUs),
                                              bus::fromUs(t.toUs), t.measuredNs};
            fault.limit = bus::limitsOf(t.mode)[t.parameter];
            m.setMarkers({fault});
        }
        return m;
    }
    const auto* registerRead = std::get_if<RegisterReadTask>(&task.given);
    // Read off their charts: a frame, a register read not asked by its bits, a sensor's reading.
    const bool drawn = task.kind == TaskKind::ReadFrame || task.kind == TaskKind::Register ||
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
