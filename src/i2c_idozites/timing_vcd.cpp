#include "i2c_idozites/timing_vcd.h"

#include "i2c/chart/vcd.h"

#include <cmath>

namespace i2c::idozites {

Trace laneVolts(const Trace& lane, double laneBase, double vdd) {
    const double voltsPerLevel = vdd / laneHeight;
    Trace out = lane;
    for (TracePoint& p : out) {
        p.level = (p.level - laneBase) * voltsPerLevel;
    }
    return out;
}

bus::Tick timingVcdStep(const TimingScene& s) {
    const double wanted = static_cast<double>(s.plan.period()) / 2000;
    bus::Tick step = 1;
    for (bus::Tick decade = 1; decade <= wanted; decade *= 10) {
        for (const bus::Tick factor : {1, 2, 5}) {
            if (static_cast<double>(decade * factor) <= wanted) {
                step = decade * factor;
            }
        }
    }
    return step;
}

std::string timingVoltageVcd(const TimingScene& s, const std::string& comment) {
    const double vdd = std::max(s.settings.vdd, 0.0);
    const Trace scl = laneVolts(s.sclVolts, sclLaneBase, vdd);
    const Trace sda = laneVolts(s.sdaVolts, sdaLaneBase, vdd);
    const Trace supply = {{0, vdd}, {s.bottom.maximum, vdd}};
    VcdOptions options;
    options.endTime = s.bottom.maximum;
    options.comment = comment;
    return writeVoltageVcd({{"SCL", &scl}, {"SDA", &sda}, {"VDD", &supply}}, options,
                           timingVcdStep(s));
}

} // namespace i2c::idozites
