#include "i2c_gyakorlas/task_assignment.h"

#include "i2c_advetszim/real_timing.h"
#include "i2c_gyakorlas/assignment_match.h"
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/device_transfer.h"

#include <utility>

namespace i2c::gyakorlas {

namespace {

// The rate a bench keeps to within this share of the task's.
constexpr double rateTolerance = 0.05;

// The transfers a recording of the lines holds, as grading reads them.
std::vector<devices::BusTransfer> recordedTransfers(const bus::TwoWireCapture& lines,
                                                    bus::SpeedMode mode) {
    capture::Recording r;
    r.capture = lines;
    r.channels = {"SCL", "SDA"};
    r.sclName = "SCL";
    r.sdaName = "SDA";
    const meres::CaptureAnalysis a = meres::analyse(std::move(r), mode);
    std::vector<devices::BusTransfer> out;
    for (const meres::Transfer& t : a.transfers) {
        const std::vector<bus::BusEvent> events(
            a.events.begin() + static_cast<std::ptrdiff_t>(t.firstEvent),
            a.events.begin() + static_cast<std::ptrdiff_t>(t.endEvent));
        out.push_back(meres::busTransfer(t, events));
    }
    return out;
}

// A transfer expected as it was seen: its address and direction, its bytes exactly, every
// acknowledge, and what ended it.
Step expectedAs(const devices::BusTransfer& t, bool last) {
    TransferStep s;
    s.address = t.address;
    s.rw = t.rw;
    s.acknowledged = addressAcknowledged(t);
    if (s.acknowledged) {
        s.data.bytes = std::vector<std::optional<int>>(t.bytes.begin(), t.bytes.end());
        s.lastRefused = t.rw == Direction::Write && !t.bytes.empty() &&
                        t.acks.size() == addressAcks(t) + t.bytes.size() && !t.acks.back();
    }
    s.then = t.stopped ? Ending::Stop : last ? Ending::Any : Ending::RepeatedStart;
    return {s, 1};
}

Assignment onTheBus(const std::vector<devices::BusTransfer>& transfers, bus::SpeedMode mode,
                    double bps) {
    Assignment a;
    a.mode = mode;
    a.rate = RateExpectation{bps, rateTolerance};
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        a.expect.push_back(expectedAs(transfers[i], i + 1 == transfers.size()));
    }
    return a;
}

// A message as the one transfer that carries it, ended by a STOP.
Assignment message(int address, Direction rw, std::vector<int> bytes, bus::SpeedMode mode,
                   double bps) {
    TransferStep s;
    s.address = address;
    s.rw = rw;
    s.data.bytes = std::vector<std::optional<int>>(bytes.begin(), bytes.end());
    s.then = Ending::Stop;
    Assignment a;
    a.mode = mode;
    a.rate = RateExpectation{bps, rateTolerance};
    a.expect.push_back({s, 1});
    return a;
}

} // namespace

bool isSequenceTask(TaskKind kind) {
    switch (kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame:
    case TaskKind::TransactionVerdict:
    case TaskKind::Arbitration:
    case TaskKind::Pec:
        return true;
    default:
        return false;
    }
}

std::optional<bus::TwoWireCapture> taskBus(const Task& task) {
    if (std::optional<TransactionSettings> settings = transactionOf(task)) {
        settings->realTiming = true;
        return chartCapture(drawTransaction(runTransaction(*settings), true), true);
    }
    if (task.kind == TaskKind::Arbitration) {
        const buszesem::ScenarioSettings s =
            arbitrationSettings(std::get<ArbitrationTask>(task.given));
        if (buszesem::contradictionOf(s) == buszesem::Contradiction::None) {
            return buszesem::runScenario(s).lines;
        }
    }
    return std::nullopt;
}

std::optional<Assignment> taskAssignment(const Task& task) {
    if (!isSequenceTask(task.kind)) {
        return std::nullopt;
    }
    if (std::optional<TransactionSettings> settings = transactionOf(task)) {
        settings->realTiming = true;
        const Transaction run = runTransaction(*settings);
        const bus::SpeedMode mode = realTimingFor(run.bitRate).mode;
        return onTheBus(recordedTransfers(chartCapture(drawTransaction(run, true), true), mode),
                        mode, run.bitRate);
    }
    if (const auto* p = std::get_if<PecTask>(&task.given)) {
        // The PEC follows the message's bytes; the receiver acknowledges it like them.
        std::vector<int> bytes = p->data;
        bytes.push_back(p->pec);
        return message(p->address, p->rw, std::move(bytes), bus::SpeedMode::Sm, 100000);
    }
    if (const auto* arbitration = std::get_if<ArbitrationTask>(&task.given)) {
        // The wire carries the winner's message whole (either, where they are the same); the
        // loser may try again once the bus is free, so other transfers may follow.
        const buszesem::ScenarioSettings s = arbitrationSettings(*arbitration);
        const bool second = arbitration->winner == 2;
        Assignment a = message(second ? s.address2 : s.address, Direction::Write,
                               second ? s.data2 : s.data, bus::modeForRate(s.rate), s.rate);
        a.order = Order::Loose;
        return a;
    }
    return std::nullopt;
}

} // namespace i2c::gyakorlas
