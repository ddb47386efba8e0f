#include "i2c_buszesem/scenario.h"

#include "i2c/bus/frame_table.h"
#include "i2c/bus/smbus_pec.h"
#include "i2c/bus/timing_texts.h"
#include "i2c/bus/reserved_address.h"
#include "i2c_buszesem/bus_simulation.h"

#include <algorithm>
#include <cstdio>

namespace i2c::buszesem {

namespace {

using bus::Tick;

// Ties a kind to the key that stands for it in text; the same table serves both directions of the
// lookup.
struct KindText {
    ScenarioKind kind;
    const char* key;
};

constexpr std::array<KindText, 8> kindTexts = {{
    {ScenarioKind::Stretch, "stretch"},   {ScenarioKind::Arbitration, "arbitration"},
    {ScenarioKind::GeneralCall, "general-call"}, {ScenarioKind::StartByte, "start-byte"},
    {ScenarioKind::HsEntry, "hs-entry"}, {ScenarioKind::BusClear, "bus-clear"},
    {ScenarioKind::Pec, "pec"}, {ScenarioKind::Eeprom, "eeprom"},
}};

const KindText& textOf(ScenarioKind kind) { return kindTexts[static_cast<std::size_t>(kind)]; }

// The master's pace at a rate: SCL low and high split by the mode's minimums, and SDA changed
// a quarter of the low phase after SCL has fallen, so that every change is seen apart.
bus::ClockPlan planAt(bus::SpeedMode mode, double rate) {
    bus::ClockPlan p = bus::planClock(mode, rate, 0, 0);
    p.hold = p.low / 4;
    return p;
}

std::vector<MasterStep> writeProgram(int address, const std::vector<int>& data, std::size_t plan,
                                     bool tenBit = false) {
    std::vector<MasterStep> program;
    appendAddress(program, address, tenBit, Direction::Write, plan);
    for (int byte : data) {
        appendByte(program, byte, plan);
    }
    appendStep(program, StepKind::Stop, plan);
    return program;
}

// The word address as the part takes it: one byte, or two (high first) for a 16-bit one.
std::vector<int> wordAddressBytes(const ScenarioSettings& s) {
    if (s.part && s.part->wordAddressBytes == 2) {
        return {(s.wordAddress >> 8) & 0xFF, s.wordAddress & 0xFF};
    }
    return {s.wordAddress & 0xFF};
}

// Takes its timing from the plan of the master that will address it: SDA changes after the same
// hold, and the plan's low time is what the slave counts as a normal low phase. Pass the plan of
// the transfer, not that of what precedes it.
SlaveConfig slaveAt(int address, const bus::ClockPlan& plan) {
    SlaveConfig c;
    c.address = address;
    c.hold = plan.hold;
    c.nominalLow = plan.low;
    return c;
}

// The devices of a run before it starts.
struct Cast {
    bus::SpeedMode mode = bus::SpeedMode::Sm;
    std::vector<bus::ClockPlan> plans; // plans[0] paces M1
    std::vector<Master> masters;
    std::vector<Slave> slaves;
    std::vector<DeviceInfo> devices;
};

// The name is made before the master is added, so the first is M1. The device entry and the master
// go in together; castOf adds its masters before any slave, which lets a master's index serve as
// its device index too.
void addMaster(Cast& c, std::vector<bus::ClockPlan> plans, std::vector<MasterStep> program, Tick start) {
    c.devices.push_back({"M" + std::to_string(c.masters.size() + 1), Role::Master});
    c.masters.emplace_back(std::move(plans), std::move(program), start);
}

void addSlave(Cast& c, const SlaveConfig& config) {
    c.devices.push_back({"S" + std::to_string(c.slaves.size() + 1), Role::Slave});
    c.slaves.emplace_back(config);
}

Cast castOf(const ScenarioSettings& s) {
    Cast c;
    const ScenarioKind kind = s.kind;
    // Hs-mode is entered from Standard- or Fast-mode: the master code goes at the rate's own.
    c.mode = bus::modeForRate(kind == ScenarioKind::HsEntry ? std::min(s.rate, 400000.0) : s.rate);
    if (kind == ScenarioKind::Arbitration) {
        c.mode = bus::modeForRate(std::max(s.rate, s.rate2));
    }
    const bus::ClockPlan plan = planAt(c.mode, s.rate);
    const Tick start = plan.period();
    switch (kind) {
    case ScenarioKind::Stretch: {
        addMaster(c, {plan}, writeProgram(s.address, s.data, 0), start);
        SlaveConfig slave = slaveAt(s.address, plan);
        slave.stretchAfter = s.stretchAfter;
        slave.stretchHold = bus::fromUs(s.stretchUs);
        addSlave(c, slave);
        break;
    }
    case ScenarioKind::Arbitration: {
        const bus::ClockPlan second = planAt(c.mode, s.rate2);
        addMaster(c, {plan}, writeProgram(s.address, s.data, 0, s.tenBit), start);
        addMaster(c, {second}, writeProgram(s.address2, s.data2, 0, s.tenBit2), start);
        SlaveConfig one = slaveAt(s.address, plan);
        one.tenBit = s.tenBit;
        one.hold = std::min(plan.hold, second.hold);
        addSlave(c, one);
        if (s.address2 != s.address || s.tenBit2 != s.tenBit) {
            SlaveConfig two = one;
            two.address = s.address2;
            two.tenBit = s.tenBit2;
            addSlave(c, two);
        }
        break;
    }
    case ScenarioKind::GeneralCall: {
        std::vector<MasterStep> program;
        appendByte(program, 0x00, 0);
        appendByte(program, s.secondByte, 0);
        appendStep(program, StepKind::Stop, 0);
        addMaster(c, {plan}, std::move(program), start);
        for (int address : {s.address, s.address2}) {
            SlaveConfig slave = slaveAt(address, plan);
            slave.generalCall = true;
            addSlave(c, slave);
        }
        break;
    }
    case ScenarioKind::StartByte: {
        std::vector<MasterStep> program;
        appendByte(program, 0x01, 0, false);
        appendStep(program, StepKind::RepeatedStart, 0);
        const std::vector<MasterStep> transfer = writeProgram(s.address, s.data, 0);
        program.insert(program.end(), transfer.begin(), transfer.end());
        addMaster(c, {plan}, std::move(program), start);
        addSlave(c, slaveAt(s.address, plan));
        break;
    }
    case ScenarioKind::HsEntry: {
        const bus::ClockPlan hs = planAt(bus::SpeedMode::Hs, s.hsRate);
        std::vector<MasterStep> program;
        appendByte(program, 0x08 | (s.masterCode & 0x07), 0, false);
        appendStep(program, StepKind::RepeatedStart, 0);
        const std::vector<MasterStep> transfer = writeProgram(s.address, s.data, 1);
        program.insert(program.end(), transfer.begin(), transfer.end());
        addMaster(c, {plan, hs}, std::move(program), start);
        addSlave(c, slaveAt(s.address, hs));
        break;
    }
    case ScenarioKind::BusClear: {
        // Nine pulses, and the low phase after the ninth where SDA is looked at once more.
        std::vector<MasterStep> program;
        for (int i = 0; i <= maxClearPulses; ++i) {
            appendStep(program, StepKind::ClearPulse, 0);
        }
        appendStep(program, StepKind::Stop, 0);
        addMaster(c, {plan}, std::move(program), start);
        SlaveConfig slave = slaveAt(s.address, plan);
        slave.stuckBits = s.stuckBits;
        addSlave(c, slave);
        break;
    }
    case ScenarioKind::Eeprom: {
        // A page write, acknowledge polling through the write cycle, then a random read of the
        // same bytes: word address written, repeated START, the bytes read, the last NACKed.
        std::vector<MasterStep> program;
        appendByte(program, s.address << 1, 0);
        for (const int byte : wordAddressBytes(s)) {
            appendByte(program, byte, 0);
        }
        for (const int byte : s.data) {
            appendByte(program, byte, 0);
        }
        appendStep(program, StepKind::Stop, 0);
        appendByte(program, s.address << 1, 0);
        program.back().pollOnNack = true;
        for (const int byte : wordAddressBytes(s)) {
            appendByte(program, byte, 0);
        }
        appendStep(program, StepKind::RepeatedStart, 0);
        appendByte(program, s.address << 1 | 1, 0);
        for (std::size_t i = 0; i < s.data.size(); ++i) {
            appendReadByte(program, i + 1 == s.data.size(), 0);
        }
        appendStep(program, StepKind::Stop, 0);
        addMaster(c, {plan}, std::move(program), start);
        SlaveConfig slave = slaveAt(s.address, plan);
        if (s.part) {
            slave.part = devices::SimulatedPart(*s.part, s.address).state();
        }
        addSlave(c, slave);
        break;
    }
    case ScenarioKind::Pec: {
        std::vector<int> message{s.address << 1};
        message.insert(message.end(), s.data.begin(), s.data.end());
        std::vector<int> data = s.data;
        data.push_back(bus::smbusPec(message));
        addMaster(c, {plan}, writeProgram(s.address, data, 0), start);
        addSlave(c, slaveAt(s.address, plan));
        break;
    }
    }
    c.plans = {plan};
    return c;
}

// Finds the devices whose own SDA went to the given level at exactly this tick. A START is a fall
// and a STOP a rise, so the level tells the two apart. The result is a bit set in the order of the
// drives, and may be empty.
DeviceSet sdaChangers(const std::vector<bus::TwoWireCapture>& drives, Tick at, bool level) {
    DeviceSet by = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        for (const bus::Edge& e : drives[i].sda.edges) {
            if (e.at() == at && e.level == level) {
                by |= 1U << i;
            }
        }
    }
    return by;
}

// The byte a scenario gives a name of its own, which the lines alone read as an address or data:
// the START byte, the master code, the packet error code. Its event and its name.
std::optional<std::pair<std::size_t, RowName>> namedByte(ScenarioKind kind, const std::vector<ScenarioEvent>& events) {
    const auto first = [&](bus::EventKind k) {
        return std::find_if(events.begin(), events.end(), [k](const ScenarioEvent& e) { return e.event.kind == k; });
    };
    const auto index = [&](auto it) { return static_cast<std::size_t>(it - events.begin()); };
    // Both bytes come first after a START, the place where an address is expected, so the decoder
    // reports them as an Address event; the true address is a later one.
    if (kind == ScenarioKind::StartByte || kind == ScenarioKind::HsEntry) {
        const auto address = first(bus::EventKind::Address);
        if (address != events.end()) {
            return std::pair(index(address), kind == ScenarioKind::StartByte ? RowName::StartByteBit : RowName::MasterCodeBit);
        }
    }
    if (kind == ScenarioKind::Pec) {
        const auto last = std::find_if(events.rbegin(), events.rend(),
                                       [](const ScenarioEvent& e) { return e.event.kind == bus::EventKind::Data; });
        if (last != events.rend()) {
            // A reverse iterator's base lies one past its element, hence the minus one: if the
            // last data byte is event 5, base is at 6 and the index comes out as 5.
            return std::pair(index(last.base() - 1), RowName::PecBit);
        }
    }
    return std::nullopt;
}

// The table read off the lines, each row with the devices that drove it: a bit's senders as
// sampled, a START's or STOP's the devices whose SDA changed there; an event takes its rows'.
void tabulate(ScenarioRun& run, const std::vector<Sample>& samples, Tick idleAfterStop) {
    std::vector<bus::BitSample> bits;
    bits.reserve(samples.size());
    for (const Sample& s : samples) {
        bits.push_back({s.at, s.sda});
    }
    std::vector<bus::BusEvent> events;
    for (const ScenarioEvent& e : run.events) {
        events.push_back(e.event);
    }
    // The table refers back by index: row.event counts in events, which runs parallel to
    // run.events, and row.sample counts in bits, which runs parallel to samples. Neither list may
    // be filtered or reordered before this call.
    bus::FrameTable table = bus::frameTable(events, bits, bus::sclFalls(run.lines), idleAfterStop);
    const auto named = namedByte(run.settings.kind, run.events);
    int namedBits = 0;
    for (bus::FrameRow& row : table.rows) {
        DeviceSet by = 0;
        if (row.sample != bus::noIndex) {
            by = samples[row.sample].by;
        } else if (row.event != bus::noIndex) {
            const bus::BusEvent& e = events[row.event];
            by = sdaChangers(run.drives, e.at, e.kind == bus::EventKind::Stop);
        }
        if (row.event != bus::noIndex) {
            // Gathers the senders of all the event's rows. A byte whose first bits both M1 and M2
            // drove, and whose rest M1 sent alone, ends up with both.
            run.events[row.event].by |= by;
        }
        // The bits of a named byte, most significant first: bit 8 … bit 1.
        if (named && row.event == named->first && row.sample != bus::noIndex) {
            row.row = namedBitRow(named->second, 8 - namedBits++, samples[row.sample].sda);
        }
        run.rows.push_back({row.at, by, std::move(row.row), row.kind});
    }
    run.elements = std::move(table.spans);
}

// Judges by the decoded lines, not by what the devices meant to do; a recording without any NACK
// event, even one without bytes, counts as acknowledged.
bool everyByteAcknowledged(const ScenarioRun& run) {
    return std::none_of(run.events.begin(), run.events.end(),
                        [](const ScenarioEvent& e) { return e.event.kind == bus::EventKind::Nack; });
}

void stretchMemo(ScenarioRun& run, const Cast& c) {
    const ScenarioSettings& s = run.settings;
    const Slave& slave = c.slaves.front();
    const long long byte = s.stretchAfter;
    run.memo.push_back({MemoSay::StretchWrites, {s.address, static_cast<long long>(s.data.size()), static_cast<long long>(s.rate)}});
    const Tick low = c.plans.front().low;
    // Both ends must be known before they are compared. With a low time of 5 µs, a hold of 5 µs is
    // reported as no stretch and one of 25 µs as a stretch; if the slave never came to stretching,
    // neither line is written.
    if (slave.stretchedFrom() && slave.stretchedTo() && *slave.stretchedTo() - *slave.stretchedFrom() <= low) {
        // Held no longer than the master's own low time: no stretch at all.
        run.memo.push_back({MemoSay::NoStretch, {byte}, {low}});
    } else if (slave.stretchedFrom() && slave.stretchedTo()) {
        run.memo.push_back({MemoSay::Stretched, {byte},
                            {*slave.stretchedFrom(), *slave.stretchedTo(), low, *slave.stretchedTo() - *slave.stretchedFrom()}});
        run.memo.push_back({MemoSay::StretchWaits});
    }
}

void arbitrationMemo(ScenarioRun& run, const Cast& c) {
    const ScenarioSettings& s = run.settings;
    const bus::ClockPlan one = planAt(run.mode, s.rate);
    const bus::ClockPlan two = planAt(run.mode, s.rate2);
    run.memo.push_back({MemoSay::ArbitrationStart,
                        {s.address, static_cast<long long>(s.rate), s.address2, static_cast<long long>(s.rate2)}});
    run.memo.push_back({MemoSay::ClockSync, {}, {std::max(one.low, two.low), std::min(one.high, two.high)}});
    for (std::size_t m = 0; m < c.masters.size(); ++m) {
        const Master& loser = c.masters[m];
        if (!loser.lostAt()) {
            continue;
        }
        const std::size_t winner = 1 - m;
        run.arbitration = Arbitration{winner, *loser.lostAt(), std::nullopt};
        // The deciding bit is named as the table names it: its row and its time.
        const auto row = std::find_if(run.rows.begin(), run.rows.end(),
                                      [&](const ScenarioRow& r) { return r.at == *loser.lostAt(); });
        if (row != run.rows.end()) {
            run.arbitration->row = static_cast<std::size_t>(row - run.rows.begin());
            run.memo.push_back({MemoSay::LostAt,
                                {static_cast<long long>(*run.arbitration->row + 1)},
                                {*loser.lostAt()},
                                {run.devices[m].name, run.devices[winner].name}});
        }
        run.memo.push_back({MemoSay::Won, {}, {}, {run.devices[winner].name}});
    }
    if (!run.arbitration) {
        run.memo.push_back({MemoSay::NobodyLost});
    }
}

void generalCallMemo(ScenarioRun& run) {
    const int b = run.settings.secondByte;
    run.memo.push_back({MemoSay::GeneralCallSends, {b}});
    run.memo.push_back({MemoSay::BothAcknowledge});
    if (b == 0x06) {
        run.memo.push_back({MemoSay::ResetAndLoad});
    } else if (b == 0x04) {
        run.memo.push_back({MemoSay::LoadWithoutReset});
    } else if ((b & 1) != 0) {
        run.memo.push_back({MemoSay::HardwareCall, {b >> 1}});
        // The master's address as a first byte would carry it: one of the standard's reserved.
        if (bus::reservedAddressOf(b & 0xFE)) {
            run.memo.push_back({MemoSay::ReservedMasterAddress, {b >> 1}});
        }
    } else if (b == 0x00) {
        run.memo.push_back({MemoSay::NotAllowedCode});
    } else {
        run.memo.push_back({MemoSay::MeaninglessCode, {b}});
    }
}

void startByteMemo(ScenarioRun& run) {
    run.memo.push_back({MemoSay::StartByteSent});
    run.memo.push_back({MemoSay::StartByteUnanswered});
    run.memo.push_back({MemoSay::StartByteThen, {run.settings.address, static_cast<long long>(run.settings.data.size())}});
}

void hsMemo(ScenarioRun& run) {
    const ScenarioSettings& s = run.settings;
    const int code = 0x08 | (s.masterCode & 0x07);
    const bool standard = bus::modeForRate(s.rate) == bus::SpeedMode::Sm;
    run.memo.push_back({MemoSay::MasterCodeSent, {standard ? 1 : 0, static_cast<long long>(s.rate), code}});
    run.memo.push_back({MemoSay::MasterCodeUnanswered});
    run.memo.push_back({MemoSay::HsContinues, {static_cast<long long>(s.hsRate), s.address, standard ? 1 : 0}});
}

void busClearMemo(ScenarioRun& run, const Cast& c) {
    const Master& m = c.masters.front();
    run.memo.push_back({MemoSay::BusStuck, {run.settings.stuckBits}});
    run.memo.push_back({MemoSay::BusPulses});
    if (m.clearFailed()) {
        run.memo.push_back({MemoSay::BusStillStuck});
    } else {
        run.memo.push_back({MemoSay::BusFreed, {m.clearPulses()}});
    }
}

// Checks the packet as the slave would: the PEC is computed again over the received bytes but the
// last and compared with that last one.
void pecMemo(ScenarioRun& run, const Cast& c) {
    const ScenarioSettings& s = run.settings;
    std::vector<int> message{s.address << 1};
    message.insert(message.end(), s.data.begin(), s.data.end());
    run.memo.push_back({MemoSay::PecWrite, {s.address, static_cast<long long>(s.data.size())}});
    run.memo.push_back({MemoSay::PecValue, {s.address << 1, bus::smbusPec(message)}});
    const std::vector<std::vector<int>>& got = c.slaves.front().received();
    // The last byte is split off below, so an empty message must not get there; in that case no
    // verdict is written.
    if (!got.empty() && !got.front().empty()) {
        // The address byte is put in front again, because the check must cover the same bytes as
        // the sender's sum.
        std::vector<int> check{s.address << 1};
        check.insert(check.end(), got.front().begin(), got.front().end() - 1);
        const bool same = bus::smbusPec(check) == got.front().back();
        run.memo.push_back({same ? MemoSay::PecMatches : MemoSay::PecDiffers});
    }
}

void eepromMemo(ScenarioRun& run, Cast& c) {
    const ScenarioSettings& s = run.settings;
    if (!s.part) {
        run.memo.push_back({MemoSay::EepromNoPart, {}, {}, {"24C02"}});
        return;
    }
    run.memo.push_back({MemoSay::EepromWrites, {s.address, s.wordAddress, static_cast<long long>(s.data.size())}, {}, {s.part->name}});
    Slave& slave = c.slaves.front();
    slave.finish();
    run.operations = slave.operations();
    run.partState = slave.partState();
    const Master& m = c.masters.front();
    run.writeCycleEnd = slave.writeCycleEnd();
    bus::Tick cycleEnd = 0;
    if (run.writeCycleEnd) {
        cycleEnd = *run.writeCycleEnd;
    }
    run.memo.push_back({MemoSay::EepromPolls, {m.polls()}, {cycleEnd}});
    // The part's own words for what it did; its polls the line above has counted.
    for (std::size_t i = 0; i < run.operations.size(); ++i) {
        if (run.operations[i].kind != devices::OperationKind::AckPolling) {
            run.memo.push_back({MemoSay::PartOperation, {static_cast<long long>(i)}});
        }
    }
}

void writeMemo(ScenarioRun& run, Cast& c) {
    run.memo.push_back({MemoSay::Opening, {static_cast<long long>(run.settings.kind), static_cast<long long>(run.mode)}});
    switch (run.settings.kind) {
    case ScenarioKind::Stretch:
        stretchMemo(run, c);
        break;
    case ScenarioKind::Arbitration:
        arbitrationMemo(run, c);
        break;
    case ScenarioKind::GeneralCall:
        generalCallMemo(run);
        break;
    case ScenarioKind::StartByte:
        startByteMemo(run);
        break;
    case ScenarioKind::HsEntry:
        hsMemo(run);
        break;
    case ScenarioKind::BusClear:
        busClearMemo(run, c);
        break;
    case ScenarioKind::Pec:
        pecMemo(run, c);
        break;
    case ScenarioKind::Eeprom:
        eepromMemo(run, c);
        break;
    }
    const bool expectsNack = run.settings.kind == ScenarioKind::StartByte || run.settings.kind == ScenarioKind::Eeprom ||
                             run.settings.kind == ScenarioKind::HsEntry ||
                             (run.settings.kind == ScenarioKind::GeneralCall &&
                              !generalCallTakes(run.settings.secondByte));
    if (!expectsNack && run.settings.kind != ScenarioKind::BusClear) {
        run.memo.push_back({everyByteAcknowledged(run) ? MemoSay::EveryByteAcknowledged : MemoSay::NotEveryByteAcknowledged});
    }
    run.memo.push_back({MemoSay::ReadBack});
}

} // namespace

std::string_view scenarioKey(ScenarioKind kind) { return textOf(kind).key; }

// The match is exact, case included; an unknown key gives nullopt and not a default kind.
std::optional<ScenarioKind> scenarioFromKey(std::string_view key) {
    for (const KindText& t : kindTexts) {
        if (key == t.key) {
            return t.kind;
        }
    }
    return std::nullopt;
}


Contradiction contradictionOf(const ScenarioSettings& s) {
    if (s.kind == ScenarioKind::Stretch && s.stretchAfter > static_cast<int>(s.data.size())) {
        return Contradiction::StretchBeyondData;
    }
    if (s.kind == ScenarioKind::Arbitration) {
        std::vector<int> one = addressBytes(s.address, s.tenBit, Direction::Write);
        one.insert(one.end(), s.data.begin(), s.data.end());
        std::vector<int> two = addressBytes(s.address2, s.tenBit2, Direction::Write);
        two.insert(two.end(), s.data2.begin(), s.data2.end());
        // The very same message is legal: both send every bit alike and both finish. One that
        // only begins like the other would pit a STOP against a data bit.
        const std::size_t shorter = std::min(one.size(), two.size());
        if (one.size() != two.size() &&
            std::equal(one.begin(), one.begin() + static_cast<std::ptrdiff_t>(shorter), two.begin())) {
            return Contradiction::SameTransfers;
        }
    }
    if (s.kind == ScenarioKind::HsEntry && s.hsRate <= s.rate) {
        return Contradiction::HsRateNotAbove;
    }
    return Contradiction::None;
}

// The order matters: the simulation leaves its results in the cast's masters and slaves, tabulate
// needs the decoded events, and writeMemo needs both the table and the cast.
ScenarioRun runScenario(const ScenarioSettings& settings) {
    Cast cast = castOf(settings);
    const Tick tail = cast.plans.front().period();
    const BusRecording rec = simulate(cast.masters, cast.slaves, tail);
    ScenarioRun run;
    run.settings = settings;
    run.mode = settings.kind == ScenarioKind::HsEntry ? bus::SpeedMode::Hs : cast.mode;
    run.devices = cast.devices;
    run.drives = rec.drives;
    run.lines = rec.lines;
    for (const bus::BusEvent& e : bus::decode(rec.lines)) {
        // The senders are unknown at this point; tabulate fills them in from the rows.
        run.events.push_back({e, 0});
    }
    tabulate(run, rec.samples, tail / 4);
    writeMemo(run, cast);
    // The run is still returned when the simulation did not come to rest; the closing memo line
    // tells the reader that it was cut off.
    if (!rec.settled) {
        run.memo.push_back({MemoSay::StepLimit});
    }
    return run;
}

std::vector<std::vector<std::string>> tableText(const ScenarioRun& run, const bus::TimeCell& time, const RowCell& type) {
    std::vector<std::vector<std::string>> out{{"Nr.", "Idő (µs)", "Küldő", "Típus", "Ért."}};
    int n = 0;
    for (const ScenarioRow& row : run.rows) {
        out.push_back({rowNumberText(++n), bus::timeCell(time, bus::toUs(row.at)),
                       devicesText(row.by, run.devices), type(row.row), row.row.value});
    }
    return out;
}

// Lists names in device order, whatever the order of acting: bits 0 and 2 over M1, M2, S1 give
// "M1, S1". Bits beyond the list are ignored.
std::string devicesText(DeviceSet set, const std::vector<DeviceInfo>& devices) {
    std::string out;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if ((set & (1U << i)) != 0) {
            out += (out.empty() ? "" : ", ") + devices[i].name;
        }
    }
    return out.empty() ? "—" : out;
}

} // namespace i2c::buszesem
