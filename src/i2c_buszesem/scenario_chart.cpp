#include "i2c_buszesem/scenario_chart.h"

#include "i2c/bus/line_trace.h"
#include "i2c/colour.h"

#include <algorithm>
#include <cctype>

namespace i2c::buszesem {

namespace {

LevelPair laneAt(int fromBottom) {
    const double base = 0.3 + laneStep * fromBottom;
    return {base, base + laneHeight};
}

std::string lower(std::string s) {
    // Taken as unsigned char, because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

// M1's clock gives "lab_i2c_busz_m1_scl"; an empty device stands for the bus and gives
// "lab_i2c_busz_scl".
std::string laneSeries(const std::string& device, bool scl) {
    return "lab_i2c_busz_" + (device.empty() ? std::string() : lower(device) + "_") + (scl ? "scl" : "sda");
}

Series laneSeriesOf(const std::string& device, bool scl) {
    Series s;
    s.name = laneSeries(device, scl);
    s.colourEachPoint = !scl;
    s.seriesColour = scl ? clockSeriesColour : 0x000000;
    return s;
}

ScenarioChart chartOf(const ScenarioRun& run) {
    ScenarioChart chart;
    chart.pecBeforeStop = run.settings.kind == ScenarioKind::Pec;
    const int devices = std::min(static_cast<int>(run.devices.size()), maxDevices);
    const int lanes = 2 * devices + 2;
    const bus::Tick end = run.lines.end;
    auto add = [&](const std::string& device, bool scl, const bus::Line& line, int fromBottom) {
        ScenarioLane l;
        l.device = device;
        l.caption = device.empty() ? (scl ? "SCL" : "SDA") : device + (scl ? " SCL" : " SDA");
        l.series = laneSeries(device, scl);
        l.wire = device.empty() ? l.caption : device + (scl ? "_SCL" : "_SDA");
        l.lane = laneAt(fromBottom);
        l.clock = scl;
        // A device that never drives its SDA takes no part in the message: its lane stays in the
        // idle colour instead of wearing the elements of others.
        const bool idle = !device.empty() && line.edges.empty() && line.initial;
        const std::vector<ElementSpan> spans = scl    ? std::vector<ElementSpan>{}
                                               : idle ? std::vector<ElementSpan>{{0, ElementKind::Idle}}
                                                      : run.elements;
        l.points = bus::colouredTrace(line, l.lane, spans, 0, end);
        chart.lanes.push_back(std::move(l));
    };
    for (int d = 0; d < devices; ++d) {
        const auto i = static_cast<std::size_t>(d);
        const int top = lanes - 1 - 2 * d;
        add(run.devices[i].name, false, run.drives[i].sda, top);
        add(run.devices[i].name, true, run.drives[i].scl, top - 1);
    }
    add("", false, run.lines.sda, 1);
    add("", true, run.lines.scl, 0);
    chart.bottom = {0, bus::toUs(end)};
    chart.left = {0, laneStep * lanes};
    if (run.arbitration) {
        // The deciding bit: from the SCL fall that opened it to the one that closed it.
        const auto& scl = run.lines.scl.edges;
        const auto after = std::find_if(scl.begin(), scl.end(), [&](const bus::Edge& e) {
            return !e.level && e.at() > run.arbitration->lostAt;
        });
        const auto before = std::find_if(std::make_reverse_iterator(after), scl.rend(), [](const bus::Edge& e) { return !e.level; });
        const double from = before != scl.rend() ? bus::toUs(before->at()) : bus::toUs(run.arbitration->lostAt);
        const double to = after != scl.end() ? bus::toUs(after->at()) : bus::toUs(run.arbitration->lostAt);
        for (const ScenarioLane& lane : chart.lanes) {
            const bool master = !lane.device.empty() && lane.device[0] == 'M';
            if (!lane.clock && (master || lane.device.empty())) {
                // Low in its own lane, so that the label above the bracket stays in that lane
                // and never reaches the lane above.
                DimensionMarker marker{from, to, lane.lane.low + 0.2, "", 0x0000C0};
                marker.event = MarkerEvent::Arbitration;
                chart.markers.push_back(marker);
            }
        }
    }
    return chart;
}

} // namespace i2c::buszesem
