#include "i2c_gyakorlas/bus_kind_tasks.h"

#include "i2c/devices/simulated_part.h"
#include "i2c/value_format.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_gyakorlas/exercise.h"

#include <algorithm>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

constexpr std::array<std::pair<NackCause, std::string_view>, 5> causeKeys = {{
    {NackCause::NoDevice, "no-device"},
    {NackCause::EightBitAddress, "8-bit-address"},
    {NackCause::Busy, "busy"},
    {NackCause::DataRefused, "data-refused"},
    {NackCause::MasterLast, "master-last"},
}};

// The EEPROM of the task's bus: a plain 256-byte part with one word-address byte, its write
// cycle as the task states it.
devices::Part taskEeprom(const NackCauseTask& t) {
    devices::Part p;
    p.name = "EEPROM";
    p.family = "eeprom";
    p.baseAddress = t.eepromAddress;
    p.addressing = devices::Addressing::Word;
    p.wordAddressBytes = 1;
    p.memorySize = 256;
    p.pageSize = 8;
    p.writeCycleMs = t.writeCycleMs;
    return p;
}

std::vector<bool> acknowledgesOf(const Transaction& run) {
    std::vector<bool> out;
    for (const TransactionStep& step : run.steps) {
        if (step.kind == StepKind::AddressAck || step.kind == StepKind::DataAck) {
            out.push_back(step.acknowledged);
        }
    }
    return out;
}

// A 7-bit address no device of the task's bus has, neither as itself nor as its address byte.
bool freeAddress(const NackCauseTask& t, int a) {
    return a != t.eepromAddress && a != t.slaveAddress && a != (t.slaveAddress << 1) &&
           a != (t.eepromAddress << 1 & 0x7F) && a >= 0x08 && a <= 0x77;
}

std::vector<int> someBytes(const Between& between, int count, bool round) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(round ? between(0, 15) * 16 : between(0, 255));
    }
    return out;
}

} // namespace

std::string_view nackCauseKey(NackCause cause) {
    return causeKeys[static_cast<std::size_t>(cause)].second;
}

std::optional<NackCause> nackCauseFromKey(std::string_view key) {
    for (const auto& [cause, text] : causeKeys) {
        if (text == key) {
            return cause;
        }
    }
    return std::nullopt;
}

TransactionSettings nackCauseSettings(const NackCauseTask& t) {
    TransactionSettings s;
    s.masterAddress7 = t.address;
    s.masterAddress7Bin = formatAddress7(t.address).bin;
    s.slaveAddress7 = t.slaveAddress;
    const int n = static_cast<int>(std::min<std::size_t>(t.data.size(), 4));
    std::array<int, 4>& values = t.rw == Direction::Write ? s.masterData : s.slaveData;
    std::array<std::string, 4>& bins = t.rw == Direction::Write ? s.masterDataBin : s.slaveDataBin;
    for (std::size_t i = 0; i < 4; ++i) {
        values[i] = static_cast<int>(i) < n ? t.data[i] : 0;
        bins[i] = formatByte(values[i]).bin;
    }
    s.mode = t.rw == Direction::Write ? TransactionMode::Send : TransactionMode::Receive;
    s.masterLength = n;
    s.masterReadCount = n;
    s.slaveLength = n;
    s.slaveNack = true;
    s.slaveNackCount = t.slaveTakes + 1;
    return s;
}

bool eepromAnswers(const NackCauseTask& t) {
    devices::SimulatedPart eeprom(taskEeprom(t), t.eepromAddress);
    // The last write: a byte at a word address, ended by its STOP at 0. What it held does not
    // matter to the write cycle.
    devices::BusTransfer write;
    write.address = t.eepromAddress;
    write.addressed = true;
    write.rw = Direction::Write;
    write.bytes = {0x00, 0x00};
    write.stopped = true;
    eeprom.transfer(write);
    return eeprom.acknowledgesAddress(t.address, bus::fromUs(t.sinceWriteUs));
}

NackCauseTask answeredNackCause(NackCauseTask t) {
    t.acks = acknowledgesOf(runTransaction(nackCauseSettings(t)));
    if (t.acks.empty() || !t.acks.front()) {
        const bool ownByte = (t.address & 1) == 0 && (t.address >> 1 == t.slaveAddress ||
                                                      t.address >> 1 == t.eepromAddress);
        t.cause = t.address == t.eepromAddress && !eepromAnswers(t) ? NackCause::Busy
                  : ownByte                                         ? NackCause::EightBitAddress
                                                                    : NackCause::NoDevice;
    } else {
        t.cause = t.rw == Direction::Write ? NackCause::DataRefused : NackCause::MasterLast;
    }
    return t;
}

NackCauseTask nackCauseTask(const Between& between, Level level) {
    NackCauseTask t;
    const bool easy = level == Level::Easy;
    const bool hard = level == Level::Hard;
    t.eepromAddress = 0x50 + between(0, 7);
    t.writeCycleMs =
        hard ? std::array{3.0, 5.0, 10.0}[static_cast<std::size_t>(between(0, 2))] : 5.0;
    // Low enough that its address byte is a 7-bit address too.
    t.slaveAddress = easy ? between(1, 7) * 8 : between(0x08, 0x3B);
    // The Slave's address byte is never the EEPROM's address: the two causes stay apart.
    t.eepromAddress ^= (t.slaveAddress << 1) == t.eepromAddress ? 1 : 0;
    t.slaveTakes = between(easy ? 1 : 0, easy ? 2 : 3);
    const double cycleUs = t.writeCycleMs * 1000;
    t.sinceWriteUs = easy ? between(1, 20) * 500.0 : between(100, static_cast<int>(cycleUs * 3));
    const bool round = easy;
    const NackCause cause = allNackCauses[static_cast<std::size_t>(between(0, 4))];
    switch (cause) {
    case NackCause::NoDevice:
        do {
            t.address = round ? between(1, 14) * 8 : between(0x08, 0x77);
        } while (!freeAddress(t, t.address));
        t.rw = between(0, 1) == 0 ? Direction::Write : Direction::Read;
        t.data = someBytes(between, between(1, easy ? 2 : 4), round);
        break;
    case NackCause::EightBitAddress:
        t.address = t.slaveAddress << 1;
        t.rw = between(0, 1) == 0 ? Direction::Write : Direction::Read;
        t.data = someBytes(between, between(1, easy ? 2 : 4), round);
        break;
    case NackCause::Busy:
        t.address = t.eepromAddress;
        t.rw = easy ? Direction::Write : (between(0, 1) == 0 ? Direction::Write : Direction::Read);
        // Within the write cycle; at hard, near its end.
        t.sinceWriteUs =
            hard ? between(static_cast<int>(cycleUs * 0.8), static_cast<int>(cycleUs) - 1)
                 : between(1, static_cast<int>(cycleUs / 100) - 1) * 100.0;
        t.data = someBytes(between, between(1, easy ? 2 : 4), round);
        break;
    case NackCause::DataRefused:
        t.address = t.slaveAddress;
        t.rw = Direction::Write;
        t.data = someBytes(between, t.slaveTakes + 1, round);
        break;
    case NackCause::MasterLast:
        t.address = t.slaveAddress;
        t.rw = Direction::Read;
        t.data = someBytes(between, between(1, easy ? 2 : 4), round);
        break;
    }
    return answeredNackCause(t);
}

buszesem::ScenarioSettings clockStretchSettings(const ClockStretchTask& t) {
    buszesem::ScenarioSettings s;
    s.kind = buszesem::ScenarioKind::Stretch;
    s.address = t.address;
    s.data = t.data;
    s.rate = t.rate;
    s.stretchUs = t.extraUs;
    s.stretchAfter = t.afterByte;
    return s;
}

ClockStretchTask answeredClockStretch(ClockStretchTask t) {
    const buszesem::ScenarioRun run = buszesem::runScenario(clockStretchSettings(t));
    for (const buszesem::MemoLine& line : run.memo) {
        if (line.say != buszesem::MemoSay::Stretched || line.times.size() < 3) {
            continue;
        }
        t.masterLowUs = bus::toUs(line.times[2]);
        // The low phase as the lines show it (and the chart draws it): from SCL's fall to the
        // rise the Slave's release lets happen.
        const std::vector<bus::Edge>& scl = run.lines.scl.edges;
        const auto rise = std::find_if(scl.begin(), scl.end(), [&](const bus::Edge& e) {
            return e.level && e.end() >= line.times[1];
        });
        const auto fall = std::find_if(std::make_reverse_iterator(rise), scl.rend(),
                                       [](const bus::Edge& e) { return !e.level; });
        if (rise != scl.end() && fall != scl.rend()) {
            t.fromUs = bus::toUs(fall->at());
            t.toUs = bus::toUs(rise->at());
        }
    }
    return t;
}

ClockStretchTask clockStretchTask(const Between& between, Level level) {
    ClockStretchTask t;
    switch (level) {
    case Level::Easy:
        t.rate = 100000;
        t.address = between(1, 14) * 8;
        t.data = someBytes(between, 1, true);
        t.extraUs = between(1, 10) * 10.0;
        break;
    case Level::Medium:
        t.rate = between(0, 1) == 0 ? 100000 : 400000;
        t.address = between(0x08, 0x77);
        t.data = someBytes(between, between(1, 2), false);
        t.extraUs = between(5, 150);
        break;
    case Level::Hard:
        t.rate = between(0, 1) == 0 ? 400000 : 1000000;
        t.address = between(0x08, 0x77);
        t.data = someBytes(between, between(1, 3), false);
        t.extraUs = between(2, 60);
        break;
    }
    t.afterByte = between(0, static_cast<int>(t.data.size()));
    return answeredClockStretch(t);
}

double stretchToleranceUs(const ClockStretchTask& t) {
    return std::max(0.25e6 / t.rate, valueTolerance * t.heldUs());
}

} // namespace i2c::gyakorlas

namespace i2c::gyakorlas {

namespace {

// The values the feedback says a cause with: the address and the devices, the address the byte
// was made from, the time since the write and the write cycle, the byte refused, the bytes read.
std::vector<long long> causeValues(const NackCauseTask& t) {
    std::vector<long long> out{static_cast<long long>(t.cause)};
    switch (t.cause) {
    case NackCause::NoDevice:
        out.insert(out.end(), {t.address, t.eepromAddress, t.slaveAddress});
        break;
    case NackCause::EightBitAddress:
        out.insert(out.end(), {t.address, t.address >> 1});
        break;
    case NackCause::Busy:
        out.insert(out.end(),
                   {std::llround(t.sinceWriteUs * 1000), std::llround(t.writeCycleMs * 1e6)});
        break;
    case NackCause::DataRefused:
    case NackCause::MasterLast:
        out.push_back(static_cast<long long>(t.acks.size()) - 1);
        break;
    }
    return out;
}

} // namespace

Grade gradeNackCause(const NackCauseTask& t, const NackCauseAnswer& a, bool hint) {
    const bool right = a.cause == t.cause;
    std::vector<Feedback> wrong;
    if (!right) {
        wrong.push_back({FeedbackSay::WrongCause, {static_cast<long long>(t.cause)}});
    }
    // The reason is said either way: it is what the task teaches.
    return judged(std::move(wrong), {{FeedbackSay::WhyNack, causeValues(t)}}, hint,
                  {{TaskPart::Cause, right}});
}

Grade gradeClockStretch(const ClockStretchTask& t, const ClockStretchAnswer& a, bool hint) {
    const double tolerance = stretchToleranceUs(t);
    const bool length = a.heldUs && std::abs(*a.heldUs - t.heldUs()) <= tolerance;
    const bool byte = a.afterByte == t.afterByte;
    std::vector<Feedback> wrong;
    if (!length) {
        wrong.push_back({FeedbackSay::WrongStretch,
                         {std::llround(t.heldUs() * 1000), std::llround(tolerance * 1000)}});
    }
    if (!byte) {
        wrong.push_back({FeedbackSay::WrongStretchByte, {t.afterByte}});
    }
    std::vector<Feedback> why;
    if (!wrong.empty()) {
        why.push_back({FeedbackSay::WhyStretch,
                       {std::llround(t.fromUs * 1000), std::llround(t.toUs * 1000),
                        std::llround(t.masterLowUs * 1000)}});
    }
    return judged(std::move(wrong), std::move(why), hint,
                  {{TaskPart::StretchLength, length}, {TaskPart::StretchByte, byte}});
}

} // namespace i2c::gyakorlas
