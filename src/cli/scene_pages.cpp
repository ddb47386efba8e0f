// The scenes of the commands that draw a page of the windows: frame, packet, transaction and
// scenario.
#include "cli/scene_parts.h"

#include "i2c_acsszim/export/label_words.h"
#include "i2c_advetszim/export/label_words.h"
#include "i2c_buszesem/export/label_words.h"

#include "i2c/export/bit_row_words.h"
#include "i2c/export/timing_words.h"
#include "i2c_advetszim/export/transaction_words.h"
#include "i2c_advetszim/real_timing.h"
#include "i2c_advetszim/table_rows.h"
#include "i2c_buszesem/export/scenario_chart_export.h"
#include "i2c_buszesem/export/scenario_words.h"

#include <QCoreApplication>

#include <array>
#include <string>

namespace cli {

using namespace i2c;

namespace {

using namespace i2c;

QJsonArray points(const Trace& trace) {
    QJsonArray out;
    for (const TracePoint& p : trace) {
        out.append(QJsonArray{p.time, p.level,
                              p.colour == useSeriesColour
                                  ? QJsonValue()
                                  : QJsonValue(static_cast<qint64>(p.colour))});
    }
    return out;
}

QJsonArray rowsJson(const std::vector<QStringList>& table) {
    QJsonArray out;
    for (std::size_t r = 1; r < table.size(); ++r) {
        out.append(QJsonArray::fromStringList(table[r]));
    }
    return out;
}

void addSeries(ChartModel& m, const std::string& name, bool colourEach, Colour colour,
               Trace points) {
    m.addSeries(name, colourEach, colour).points = std::move(points);
}

void fourTraces(ChartModel& m, const std::string& stem, FrameTraces& t) {
    addSeries(m, stem + "smaster", true, 0, t.master);
    addSeries(m, stem + "sslave", true, 0, t.slave);
    addSeries(m, stem + "sadatvonal", true, 0, t.sda);
    addSeries(m, stem + "sorajel", false, clockSeriesColour, t.clock);
}

QJsonObject traceJson(const FrameTraces& t) {
    return {{"master", points(t.master)},
            {"slave", points(t.slave)},
            {"sda", points(t.sda)},
            {"scl", points(t.clock)}};
}

QString frameStem(PacketType type) {
    return QString::fromLatin1(simplifiedTabPrefix(type));
}

using i2c::ui::Column;

// The element tabs of the packet and transaction pages, in their order.
const char* const tabCaptions[7] = {QT_TRANSLATE_NOOP("ExportScene", "start feltétel"),
                                    QT_TRANSLATE_NOOP("ExportScene", "cím (W)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "adat (W)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "ismételt start"),
                                    QT_TRANSLATE_NOOP("ExportScene", "cím (R)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "adat (R)"),
                                    QT_TRANSLATE_NOOP("ExportScene", "stop feltétel")};

QJsonArray tabsJson(const std::array<bool, 5>& shown, bool readFirst) {
    const std::array<int, 7> order = readFirst ? std::array<int, 7>{0, 4, 5, 3, 1, 2, 6}
                                               : std::array<int, 7>{0, 1, 2, 3, 4, 5, 6};
    QJsonArray out;
    for (int i : order) {
        const bool visible = i == 0 || i == 6 || shown[static_cast<std::size_t>(i - 1)];
        out.append(
            QJsonObject{{"caption", QCoreApplication::translate("ExportScene", tabCaptions[i])},
                        {"visible", visible}});
    }
    return out;
}

} // namespace

ExportScene frameScene(const ExportRequest& r) {
    ExportScene s;
    FrameTraces t = buildSimplifiedFrame(r.frameType, r.frame);
    const QString stem = frameStem(r.frameType);
    const double end = simplifiedFrameEnd(r.frameType);
    s.json = {{"traces", traceJson(t)}, {"axis", QJsonArray{0.0, end}}, {"table", QJsonArray()}};
    s.model.setBackground(windowBackground);
    fourTraces(s.model, stem.toStdString(), t);
    s.model.setLeftRange(0, 4);
    s.model.setBottomRange(0, end);
    s.size = {725, 412};
    s.name = stem + "chart";
    s.wires = ui::labelled(ui::packetChartExport(stem, ChartFamily::Simplified),
                           simplifiedLabel(r.frameType, r.frame));
    return s;
}

ExportScene packetScene(const ExportRequest& r) {
    ExportScene s;
    CompositeFrame f = buildCompositeFrame(r.packet);
    s.table.push_back(i2c::ui::columnHeadings({Column::Number, Column::Type, Column::Value}));
    int n = 0;
    for (const BitRow& row : f.rows) {
        s.table.push_back({q(rowNumberText(++n)), i2c::ui::bitRowText(row), q(row.value)});
    }
    s.json = {{"traces", traceJson(f.traces)},
              {"axis", QJsonArray{-1.0, f.axisEnd}},
              {"table", rowsJson(s.table)},
              {"tabs", tabsJson(f.tabShown, false)}};
    const std::string stem = "lab_i2c_acssz_msv_";
    s.model.setBackground(0xFFFFFF);
    fourTraces(s.model, stem, f.traces);
    s.model.setLeftRange(0, 4);
    s.model.setBottomRange(-1, f.axisEnd);
    s.size = {739, 326};
    s.name = "lab_i2c_acsszim";
    s.wires = ui::labelled(
        ui::packetChartExport(q(stem), ChartFamily::Composite, [table = s.table] { return table; }),
        packetLabel(r.packet));
    return s;
}

ExportScene transactionScene(const ExportRequest& r) {
    ExportScene s;
    const Transaction t = runTransaction(r.transaction);
    TransactionCharts c = drawTransaction(t, r.transaction.realTiming);
    s.table.push_back(
        i2c::ui::columnHeadings({Column::Number, Column::Sender, Column::Type, Column::Value}));
    int n = 0;
    for (const TransactionRow& row : renderTable(t.steps)) {
        s.table.push_back(
            {q(rowNumberText(++n)), q(row.sender), i2c::ui::bitRowText(row.row), q(row.row.value)});
    }
    const QJsonArray memo = QJsonArray::fromStringList(advetszim::transactionMemo(t.memo));
    const ByteCounts& k = t.counts;
    s.json = {
        {"traces", QJsonObject{{"master", points(c.master)},
                               {"slave", points(c.slave)},
                               {"sda", points(c.sda)},
                               {"scl", points(c.scl)},
                               {"sample", points(c.sample)}}},
        {"summary", QJsonObject{{"sda", points(c.summarySda)},
                                {"scl", points(c.summaryScl)},
                                {"sample", points(c.summarySample)}}},
        {"axis", QJsonArray{c.axis.minimum, c.axis.maximum}},
        {"table", rowsJson(s.table)},
        {"memo", memo},
        {"counts", QJsonObject{{"mk", k.mk},
                               {"sv", k.sv},
                               {"mksv", k.mksv},
                               {"msvalos", k.msvalos},
                               {"sk", k.sk},
                               {"mv", k.mv},
                               {"skmv", k.skmv},
                               {"smvalos", k.smvalos}}},
        {"ok", t.ok},
        {"tabs", tabsJson(t.tabShown, t.readFirstTabOrder)},
        {"timing", timingCheckJson(checkDrawnTiming(c, t.bitRate, r.transaction.realTiming))}};
    const std::string stem = "lab_i2c_avsz_msv_";
    s.model.setBackground(0xFFFFFF);
    addSeries(s.model, stem + "smaster", true, 0, c.master);
    addSeries(s.model, stem + "sslave", true, 0, c.slave);
    addSeries(s.model, stem + "sadatvonal", true, 0, c.sda);
    addSeries(s.model, stem + "sorajel", false, clockSeriesColour, c.scl);
    addSeries(s.model, stem + "sm", false, sampleSeriesColour, c.sample);
    for (const char* line : {"sadatvonal", "sorajel"}) {
        s.model.findSeries(stem + line)->sloped = r.transaction.realTiming;
    }
    s.model.setLeftRange(0, 5);
    s.model.setBottomRange(c.axis.minimum, c.axis.maximum);
    s.model.setTimeLabelsVisible(true);
    s.size = {739, 496};
    s.name = "lab_i2c_avsz_msv_chart";
    s.wires = ui::labelled(ui::transactionChartExport(q(stem), ChartFamily::MasterSlave,
                                                      [table = s.table] { return table; }),
                           transactionLabel(r.transaction));
    return s;
}

namespace {

using namespace i2c;

// A level list as steps: each [t, level] holds from t until the next point.
QJsonArray stepsJson(const bus::Line& line) {
    QJsonArray out{QJsonArray{0.0, line.initial ? 1 : 0}};
    for (const bus::Edge& e : line.edges) {
        out.append(QJsonArray{bus::toUs(e.at()), e.level ? 1 : 0});
    }
    return out;
}

QJsonObject linesJson(const bus::TwoWireCapture& c) {
    return {{"scl", stepsJson(c.scl)}, {"sda", stepsJson(c.sda)}};
}

} // namespace

std::string_view eventKindKey(bus::EventKind kind) {
    switch (kind) {
    case bus::EventKind::Start:
        return "start";
    case bus::EventKind::RepeatedStart:
        return "repeated-start";
    case bus::EventKind::Stop:
        return "stop";
    case bus::EventKind::Address:
        return "address";
    case bus::EventKind::Data:
        return "data";
    case bus::EventKind::Ack:
        return "ack";
    case bus::EventKind::Nack:
        return "nack";
    }
    return "";
}

namespace {

using namespace i2c;

QJsonObject eventJson(const bus::BusEvent& e) {
    const bool byte = e.kind == bus::EventKind::Address || e.kind == bus::EventKind::Data;
    return {{"t", bus::toUs(e.at)},
            {"kind", QLatin1StringView(eventKindKey(e.kind).data(),
                                       static_cast<qsizetype>(eventKindKey(e.kind).size()))},
            {"value", byte ? QJsonValue(e.value) : QJsonValue()},
            {"rw", byte ? QJsonValue(e.rw == Direction::Read ? "R" : "W") : QJsonValue()},
            {"tenBit", e.tenBit}};
}

} // namespace

ExportScene scenarioScene(const ExportRequest& r) {
    using namespace buszesem;
    ExportScene s;
    const ScenarioRun run = runScenario(r.scenario);
    const ScenarioChart chart = chartOf(run);
    for (const std::vector<std::string>& row :
         tableText(run, i2c::ui::tableTimeCell, i2c::ui::bitRowCell)) {
        QStringList cells;
        for (const std::string& cell : row) {
            cells << q(cell);
        }
        s.table.push_back(cells);
    }
    s.table.front() = i2c::ui::columnHeadings(
        {Column::Number, Column::Time, Column::Sender, Column::Type, Column::Value});
    QJsonArray devices;
    QJsonObject drives;
    for (std::size_t i = 0; i < run.devices.size(); ++i) {
        const DeviceInfo& d = run.devices[i];
        devices.append(QJsonObject{{"name", q(d.name)},
                                   {"role", d.role == Role::Master ? "master" : "slave"}});
        drives[q(d.name)] = linesJson(run.drives[i]);
    }
    QJsonArray events;
    for (const ScenarioEvent& e : run.events) {
        QJsonObject o = eventJson(e.event);
        o["by"] = q(devicesText(e.by, run.devices));
        events.append(o);
    }
    const QJsonArray memo = QJsonArray::fromStringList(buszesem::memoLines(run));
    s.json = {{"kind", q(std::string(scenarioKey(run.settings.kind)))},
              {"mode", q(std::string(bus::modeKey(run.mode)))},
              {"devices", devices},
              {"drives", drives},
              {"lines", linesJson(run.lines)},
              {"events", events},
              {"table", rowsJson(s.table)},
              {"memo", memo}};
    if (run.settings.kind == ScenarioKind::Arbitration && !run.arbitration) {
        // The very same message from both: nobody lost.
        s.json["arbitration"] = QJsonObject{{"winner", QJsonValue()},
                                            {"lostAt", QJsonValue()},
                                            {"row", QJsonValue()},
                                            {"bit", QJsonValue()}};
    }
    if (run.arbitration) {
        const auto& row = run.arbitration->row;
        s.json["arbitration"] = QJsonObject{
            {"winner", q(run.devices[run.arbitration->winner].name)},
            {"lostAt", bus::toUs(run.arbitration->lostAt)},
            {"row", row ? QJsonValue(static_cast<qint64>(*row + 1)) : QJsonValue()},
            {"bit", row ? QJsonValue(i2c::ui::bitRowText(run.rows[*row].row)) : QJsonValue()}};
    }
    s.model.setBackground(0xFFFFFF);
    s.model.setMarkers(i2c::ui::labelledMarkers(chart.markers));
    for (const ScenarioLane& lane : chart.lanes) {
        Series series = laneSeriesOf(lane.device, lane.clock);
        series.points = lane.points;
        s.model.series().push_back(std::move(series));
    }
    s.model.setLeftRange(chart.left.minimum, chart.left.maximum);
    s.model.setBottomRange(chart.bottom.minimum, chart.bottom.maximum);
    s.model.setTimeLabelsVisible(true);
    s.size = {739, 400};
    s.name = "lab_i2c_busz_chart";
    s.wires = ui::labelled(scenarioChartExport(chart, [table = s.table] { return table; }),
                           scenarioLabel(run.settings));
    s.wires.vcdComment =
        QString("i2csim scenario %1").arg(q(std::string(scenarioKey(run.settings.kind))));
    return s;
}

} // namespace cli
