// The picture of a scenario: for every device the lines it drives (SDA above SCL), and under
// them the bus's SDA and SCL, SDA in the colours of the protocol elements, time in µs.
#pragma once

#include "i2c/chart/chart_model.h"
#include "i2c/levels.h"
#include "i2c_buszesem/scenario.h"

#include <array>
#include <string>
#include <vector>

namespace i2c::buszesem {

struct ScenarioLane {
    std::string device;  // "M1", …; empty for the bus lines
    std::string caption; // "M1 SDA", …, "SDA", "SCL"
    std::string series;  // "lab_i2c_busz_m1_sda", …, "lab_i2c_busz_sda", "lab_i2c_busz_scl"
    std::string wire;    // "M1_SDA", …, "SDA", "SCL" (VCD)
    LevelPair lane;
    bool clock = false;  // SCL lanes take the clock colour, SDA lanes the element colours
    Trace points;
};

struct ScenarioChart {
    std::vector<ScenarioLane> lanes; // top to bottom
    AxisRange bottom, left;
    // The bit that decided an arbitration, over both masters' SDA lanes and the bus's SDA.
    std::vector<DimensionMarker> markers;
    // Each transfer ends with its SMBus packet error code.
    bool pecBeforeStop = false;
};

// Each lane is laneHeight high with a gap below it; the bottom lane is SCL.
inline constexpr double laneHeight = 1.0;
inline constexpr double laneStep = 1.6;
// The chart has room for four devices.
inline constexpr int maxDevices = 4;

ScenarioChart chartOf(const ScenarioRun& run);

// Series name of a lane: "lab_i2c_busz_" + "m1_sda" …; for the bus lines "sda" and "scl".
std::string laneSeries(const std::string& device, bool scl);
// The empty series of a lane as the chart draws it: SCL in the clock colour, SDA in the colours
// of the protocol elements. The device is empty for the bus lines.
Series laneSeriesOf(const std::string& device, bool scl);
// Every device name a chart can show, in the order of the lanes.
inline constexpr std::array<const char*, maxDevices> deviceSlots = {"M1", "M2", "S1", "S2"};

} // namespace i2c::buszesem
