#include "i2c_meres/ui/voltage_lanes.h"

#include "i2c/colour.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_meres/capture_chart.h"

namespace i2c::meres {

namespace {

constexpr Colour readLevelColour = 0xC8C8C8;

} // namespace

QString voltageReferenceSeries(int i) {
    return QStringLiteral("lab_i2c_meres_ref%1").arg(i);
}

void addVoltageSeries(ui::SignalChart& chart) {
    for (int i = 0; i < voltageReferenceCount; ++i) {
        chart.addSeries(voltageReferenceSeries(i), false, 0x808080).dashed = true;
    }
    chart.addSeries(sdaVoltageSeries, true, 0).sloped = true;
    chart.addSeries(sclVoltageSeries, false, clockSeriesColour).sloped = true;
}

void drawVoltages(ui::SignalChart& chart, const CaptureAnalysis* a) {
    const VoltageTraces v = a != nullptr
                                ? voltageTraces(*a, chart.model().bottomAxis(), chart.width())
                                : VoltageTraces{};
    const bool sdaVolts = a != nullptr && a->recording.sdaAnalog;
    const bool sclVolts = a != nullptr && a->recording.sclAnalog;
    chart.setSeriesLook(sdaSeries, !sdaVolts, sdaVolts ? readLevelColour : 0, sdaVolts ? 1 : 2);
    chart.setSeriesLook(sclSeries, false, sclVolts ? readLevelColour : clockSeriesColour,
                        sclVolts ? 1 : 2);
    chart.setPoints(sdaVoltageSeries, v.sda);
    chart.setPoints(sclVoltageSeries, v.scl);
    for (int i = 0; i < voltageReferenceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        chart.setPoints(voltageReferenceSeries(i),
                        at < v.references.size() ? v.references[at].points : Trace{});
    }
}

} // namespace i2c::meres
