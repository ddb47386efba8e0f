#include "i2c_gyakorlas/exercise.h"

#include "i2c_gyakorlas/task_support.h"

#include "i2c/bus/pull_up.h"
#include "i2c/bus/smbus_pec.h"
#include "i2c/value_format.h"
#include "i2c_advetszim/transaction.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_gyakorlas/recording_task.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

namespace i2c::gyakorlas {

namespace {

constexpr std::array<std::pair<TaskKind, std::string_view>, 14> kindKeys = {{
    {TaskKind::FrameBits, "frame-bits"},
    {TaskKind::ReadFrame, "read-frame"},
    {TaskKind::TransactionVerdict, "transaction-verdict"},
    {TaskKind::PullUp, "pull-up"},
    {TaskKind::Arbitration, "arbitration"},
    {TaskKind::Pec, "pec"},
    {TaskKind::TimingViolation, "timing-violation"},
    {TaskKind::RiseTime, "rise-time"},
    {TaskKind::NackCause, "nack-cause"},
    {TaskKind::ClockStretch, "clock-stretch"},
    {TaskKind::RegisterRead, "register-read"},
    {TaskKind::Eeprom, "eeprom"},
    {TaskKind::Register, "register"},
    {TaskKind::Recording, "recording"},
}};
constexpr std::array<std::pair<Level, std::string_view>, 3> levelKeys = {
    {{Level::Easy, "easy"}, {Level::Medium, "medium"}, {Level::Hard, "hard"}}};

// A 7-bit address a student can meet: not one of the reserved 0000 xxx or 1111 xxx.
int sevenBitAddress(Dice& d, bool round) {
    return round ? d.between(1, 14) * 8 : d.between(0x08, 0x77);
}

void setBytes(std::array<int, 4>& values, std::array<std::string, 4>& bins,
              const std::vector<int>& bytes) {
    for (std::size_t i = 0; i < 4; ++i) {
        values[i] = i < bytes.size() ? bytes[i] : 0;
        bins[i] = formatByte(values[i]).bin;
    }
}

void setAddress(TransactionSettings& s, bool tenBit, int master, int slave) {
    s.masterTenBit = s.slaveTenBit = tenBit;
    (tenBit ? s.masterAddress10 : s.masterAddress7) = master;
    (tenBit ? s.slaveAddress10 : s.slaveAddress7) = slave;
    s.masterAddress7Bin = formatAddress7(s.masterAddress7).bin;
    s.masterAddress10Bin = formatAddress10(s.masterAddress10).bin;
    s.slaveAddress10Bin = formatAddress10(s.slaveAddress10).bin;
}

// A frame as the transaction engine runs it: a write the Slave takes (or refuses with its last
// byte), or a read the Master ends with NACK.
TransactionSettings frameSettings(const Frame& f, bool slaveRefusesLast);

TransactionSettings verdictSettings(const VerdictTask& v) {
    TransactionSettings s;
    setAddress(s, v.tenBit, v.masterAddress, v.slaveAddress);
    s.mode = v.send && v.receive ? TransactionMode::Both
             : v.send            ? TransactionMode::Send
                                 : TransactionMode::Receive;
    s.masterLength = v.masterLength;
    s.masterReadCount = v.masterReadCount;
    s.slaveLength = v.slaveLength;
    s.slaveNack = v.slaveNackAfter.has_value();
    s.slaveNackCount = v.slaveNackAfter.value_or(4);
    return s;
}

TransactionSettings frameSettings(const Frame& f, bool slaveRefusesLast) {
    TransactionSettings s;
    setAddress(s, f.tenBit, f.address, f.address);
    const int n = static_cast<int>(f.data.size());
    if (f.rw == Direction::Write) {
        s.mode = TransactionMode::Send;
        s.masterLength = n;
        setBytes(s.masterData, s.masterDataBin, f.data);
        s.slaveNack = slaveRefusesLast;
        s.slaveNackCount = n;
    } else {
        s.mode = TransactionMode::Receive;
        s.masterReadCount = n;
        s.slaveLength = n;
        setBytes(s.slaveData, s.slaveDataBin, f.data);
        s.slaveNack = false;
    }
    return s;
}

} // namespace

BusBits busBits(const Transaction& t) {
    BusBits out;
    for (const TransactionStep& step : t.steps) {
        switch (step.kind) {
        case StepKind::AddressBits:
            for (const AddressBit& b : step.addressBits) {
                out.sda += b.bit ? '1' : '0';
            }
            break;
        case StepKind::RwBit:
            out.sda += step.direction == Direction::Read ? '1' : '0';
            break;
        case StepKind::DataBits:
            for (bool b : step.dataBits) {
                out.sda += b ? '1' : '0';
            }
            break;
        case StepKind::AddressAck:
        case StepKind::DataAck:
            out.sda += step.acknowledged ? '0' : '1';
            out.acks.push_back(step.acknowledged);
            break;
        default:
            break;
        }
    }
    return out;
}

namespace {

FrameTask frameTask(Dice& d, Level level) {
    Frame f;
    const bool easy = level == Level::Easy;
    f.tenBit = level == Level::Hard && d.chance(70);
    f.address = f.tenBit ? d.between(0, 1023) : sevenBitAddress(d, easy);
    f.rw = easy ? Direction::Write
                : (d.chance(level == Level::Hard ? 60 : 40) ? Direction::Read : Direction::Write);
    const int count = easy ? 1 : level == Level::Medium ? d.between(1, 2) : d.between(2, 4);
    f.data = d.bytes(count, easy);
    return answeredFrame(f, f.rw == Direction::Write && !easy && d.chance(35));
}

VerdictTask verdictTask(Dice& d, Level level) {
    VerdictTask v;
    const bool easy = level == Level::Easy;
    // Hard: sometimes 10-bit addresses, the Slave's differing in its upper bits (the first
    // address byte refused) or only in its lower byte (the first acknowledged, the second not).
    v.tenBit = level == Level::Hard && d.chance(40);
    v.masterAddress = v.tenBit ? d.between(0, 1023) : sevenBitAddress(d, easy);
    if (!d.chance(easy ? 25 : 35)) {
        v.slaveAddress = v.masterAddress;
    } else if (v.tenBit) {
        v.slaveAddress = v.masterAddress ^ (1 << d.between(0, 9));
    } else {
        v.slaveAddress = sevenBitAddress(d, easy);
    }
    const int mode = easy ? d.between(1, 2) : d.between(1, 3);
    v.send = mode != 2;
    v.receive = mode != 1;
    v.masterLength = d.between(1, easy ? 2 : 4);
    v.masterReadCount = d.between(1, easy ? 2 : 4);
    v.slaveLength = level == Level::Hard ? d.between(1, 4) : v.masterReadCount;
    if (!easy && d.chance(50)) {
        v.slaveNackAfter = d.between(1, 4);
    }
    return answeredVerdict(v);
}

PullUpTask pullUpTask(Dice& d, Level level) {
    PullUpTask p;
    using bus::SpeedMode;
    switch (level) {
    case Level::Easy:
        p.mode = d.chance(50) ? SpeedMode::Sm : SpeedMode::Fm;
        p.vdd = d.pick(std::array{2.5, 3.3, 5.0});
        p.cbPf = d.between(5, 40) * 10;
        p.iolMa = 3;
        break;
    case Level::Medium:
        p.mode = d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus});
        p.vdd = d.pick(std::array{1.8, 2.5, 3.3, 5.0});
        p.cbPf = d.between(5, p.mode == SpeedMode::FmPlus ? 55 : 40) * 10;
        p.iolMa = p.mode == SpeedMode::FmPlus ? 20 : 3;
        break;
    case Level::Hard:
        // Near the limits: a low supply (VOL follows it below 2 V), a bus near its largest
        // capacitance, a weaker driver; sometimes no resistor fits at all.
        p.mode = d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus});
        p.vdd = d.pick(std::array{1.2, 1.5, 1.8, 2.0, 2.5, 3.0, 3.6, 5.5});
        // Near the mode's largest bus capacitance, never above it.
        p.cbPf = d.between(p.mode == SpeedMode::FmPlus ? 45 : 30,
                           p.mode == SpeedMode::FmPlus ? 54 : 39) *
                     10 +
                 d.between(0, 9);
        p.iolMa = p.mode == SpeedMode::FmPlus ? d.pick(std::array{10.0, 15.0, 20.0})
                                              : d.pick(std::array{2.0, 3.0});
        break;
    }
    // At 2 V or less the standard rates an output at 2 mA (VOL2 = 0,2 · VDD), and gives
    // Standard-mode no rating there at all.
    if (p.vdd <= 2.0) {
        if (p.mode == SpeedMode::Sm) {
            p.mode = SpeedMode::Fm;
        }
        p.iolMa = bus::ratedLow(p.mode, p.vdd).iolMa;
    }
    return answeredPullUp(p.mode, p.vdd, p.cbPf, p.iolMa);
}

// Who won and at which clock, as the shared bus ran it.
void arbitrate(ArbitrationTask& a) {
    const buszesem::ScenarioSettings s = arbitrationSettings(a);
    if (buszesem::contradictionOf(s) == buszesem::Contradiction::SameTransfers) {
        return;
    }
    const buszesem::ScenarioRun run = buszesem::runScenario(s);
    if (!run.arbitration || !run.arbitration->row) {
        return;
    }
    a.winner = run.devices[run.arbitration->winner].name == "M1" ? 1 : 2;
    int clocks = 0;
    for (std::size_t i = 0; i <= *run.arbitration->row && i < run.rows.size(); ++i) {
        const RowName name = run.rows[i].row.name;
        clocks += name == RowName::Start || name == RowName::RepeatedStart || name == RowName::Stop
                      ? 0
                      : 1;
    }
    a.lostAtClock = clocks;
}

ArbitrationTask arbitrationTask(Dice& d, Level level) {
    ArbitrationTask a;
    const bool easy = level == Level::Easy;
    const int length = easy ? 1 : level == Level::Medium ? d.between(1, 2) : d.between(2, 4);
    a.address1 = sevenBitAddress(d, easy);
    a.data1 = d.bytes(length, easy);
    a.data2 = d.bytes(level == Level::Hard ? d.between(1, 4) : length, easy);
    // Easy: the addresses differ; harder: the same address, decided in the data. Never one a
    // longer copy of the other (the standard does not let a STOP meet a data bit).
    const bool sameAddress = !easy && d.chance(level == Level::Hard ? 70 : 40);
    if (sameAddress) {
        a.address2 = a.address1;
        const std::size_t at = static_cast<std::size_t>(
            d.between(0, static_cast<int>(std::min(a.data1.size(), a.data2.size())) - 1));
        for (std::size_t i = 0; i < at; ++i) {
            a.data2[i] = a.data1[i];
        }
        if (a.data2[at] == a.data1[at]) {
            a.data2[at] ^= 1 << d.between(0, 7);
        }
    } else {
        do {
            a.address2 = sevenBitAddress(d, easy);
        } while (a.address2 == a.address1);
    }
    return answeredArbitration(a.address1, a.data1, a.address2, a.data2);
}

PecTask pecTask(Dice& d, Level level) {
    PecTask p;
    const bool easy = level == Level::Easy;
    p.address = sevenBitAddress(d, easy);
    p.rw = !easy && d.chance(30) ? Direction::Read : Direction::Write;
    p.data = d.bytes(easy ? 1 : level == Level::Medium ? 2 : d.between(3, 4), easy);
    return answeredPec(p.address, p.rw, p.data);
}

// Easy: standard mode, a low or high phase far too short; harder: every plantable parameter,
// faster modes, faults nearer the limit.
TimingTask timingTask(Dice& d, Level level) {
    using bus::SpeedMode;
    const bool easy = level == Level::Easy;
    const SpeedMode mode = easy ? SpeedMode::Sm
                           : level == Level::Medium
                               ? d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm})
                               : d.pick(std::array{SpeedMode::Fm, SpeedMode::FmPlus});
    const int rate = static_cast<int>(bus::limitsOf(mode).fSclMax()) / (easy ? 1 : d.between(1, 2));
    std::vector<int> bytes{sevenBitAddress(d, easy) << 1};
    for (int i = 0, n = easy ? 1 : d.between(1, level == Level::Hard ? 3 : 2); i < n; ++i) {
        bytes.push_back(d.between(0, 255));
    }
    const double share = easy ? 0.5 : level == Level::Medium ? 0.7 : d.between(85, 95) / 100.0;
    const int first = d.between(0, easy ? 8 : 12);
    const bus::Parameter chosen =
        easy ? (d.chance(50) ? bus::Parameter::TLow : bus::Parameter::THigh)
             : plantableParameters[static_cast<std::size_t>(
                   d.between(0, static_cast<int>(std::size(plantableParameters)) - 1))];
    // Where the chosen one cannot be broken alone, the next parameter is taken.
    for (std::size_t n = 0; n < std::size(plantableParameters); ++n) {
        const auto at =
            std::find(std::begin(plantableParameters), std::end(plantableParameters), chosen) -
            std::begin(plantableParameters);
        const bus::Parameter p = plantableParameters[(static_cast<std::size_t>(at) + n) %
                                                     std::size(plantableParameters)];
        if (auto t = plantedTiming(mode, rate, bytes, p, first, share)) {
            return *t;
        }
        if (auto t = plantedTiming(mode, rate, bytes, p, 0, share)) {
            return *t;
        }
    }
    return *plantedTiming(SpeedMode::Sm, 100000, {0xA0, 0x00}, bus::Parameter::TLow, 0, 0.5);
}

bool near(double given, double right) {
    return std::abs(given - right) <= valueTolerance * std::abs(right);
}

long long tenths(double ohms) {
    return std::llround(ohms * 10);
}

} // namespace

Grade judged(std::vector<Feedback> wrong, std::vector<Feedback> why, bool hint,
             std::vector<PartGrade> parts) {
    Grade g;
    g.parts = std::move(parts);
    const auto right =
        std::count_if(g.parts.begin(), g.parts.end(), [](const PartGrade& p) { return p.right; });
    g.correct = wrong.empty();
    g.points = g.parts.empty() ? (g.correct ? 1.0 : 0.0)
                               : static_cast<double>(right) / static_cast<double>(g.parts.size());
    g.points *= hint ? 0.5 : 1.0;
    g.feedback = g.correct ? std::vector<Feedback>{{FeedbackSay::AllRight}} : std::move(wrong);
    if (!g.correct && right > 0) {
        g.feedback.push_back(
            {FeedbackSay::PartlyRight, {right, static_cast<long long>(g.parts.size())}});
    }
    g.feedback.insert(g.feedback.end(), why.begin(), why.end());
    if (hint) {
        g.feedback.push_back({FeedbackSay::HintUsed});
    }
    return g;
}

namespace {

// What each bit of a frame's SDA answers: the address, the direction, the data or an
// acknowledge.
std::vector<TaskPart> bitParts(const Frame& f) {
    std::vector<TaskPart> out;
    const std::size_t addressBytes = f.tenBit ? (f.rw == Direction::Read ? 3 : 2) : 1;
    for (std::size_t byte = 0; byte < addressBytes + f.data.size(); ++byte) {
        const bool lowAddress = f.tenBit && byte == 1;
        for (int bit = 0; bit < 8; ++bit) {
            out.push_back(byte >= addressBytes      ? TaskPart::Data
                          : bit == 7 && !lowAddress ? TaskPart::Direction
                                                    : TaskPart::Address);
        }
        out.push_back(TaskPart::Acks);
    }
    return out;
}

} // namespace

std::string bitsOnly(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '0' || c == '1') {
            out += c;
        } else if (c != ' ' && c != '_' && c != '|') {
            out += '?';
        }
    }
    return out;
}

namespace {

// What a wrong SDA shows of the mistake: the address written as a byte without its shift, the
// acknowledge of which byte.
void namedBitMistakes(const FrameTask& t, const std::string& given, std::vector<Feedback>& out) {
    const Frame& f = t.frame;
    if (!f.tenBit && given.size() >= 8) {
        std::string unshifted;
        for (int bit = 7; bit >= 0; --bit) {
            unshifted += (f.address >> bit & 1) != 0 ? '1' : '0';
        }
        if (given.compare(0, 8, unshifted) == 0 && t.sda.compare(0, 8, unshifted) != 0) {
            out.push_back({FeedbackSay::AddressNotShifted,
                           {f.address, f.address << 1 | (f.rw == Direction::Read ? 1 : 0)}});
        }
    }
    for (std::size_t i = 8; i < t.sda.size(); i += 9) {
        if (i < given.size() && given[i] != t.sda[i]) {
            out.push_back({FeedbackSay::WrongAckOf,
                           {static_cast<long long>(i / 9) + 1, t.sda[i] == '0' ? 1 : 0}});
        }
    }
}

Grade gradeFrameBits(const FrameTask& t, const FrameBitsAnswer& a, bool hint) {
    const std::string given = bitsOnly(a.sda);
    std::vector<Feedback> wrong;
    if (given.size() != t.sda.size()) {
        wrong.push_back(
            {FeedbackSay::BitCount,
             {static_cast<long long>(given.size()), static_cast<long long>(t.sda.size())}});
    }
    long long errors = 0;
    long long first = 0;
    for (std::size_t i = 0; i < t.sda.size(); ++i) {
        if (i >= given.size() || given[i] != t.sda[i]) {
            ++errors;
            first = first == 0 ? static_cast<long long>(i) + 1 : first;
        }
    }
    if (errors > 0) {
        wrong.push_back({FeedbackSay::WrongBits, {errors, first}});
        namedBitMistakes(t, given, wrong);
    }
    std::vector<Feedback> why;
    const std::vector<int> bytes = busBytes(t.frame);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        why.push_back({FeedbackSay::ByteOnBus,
                       {static_cast<long long>(i) + 1, bytes[i], t.frame.acks[i] ? 1 : 0}});
    }
    const std::vector<TaskPart> roles = bitParts(t.frame);
    std::vector<PartGrade> parts;
    for (TaskPart part : {TaskPart::Address, TaskPart::Direction, TaskPart::Data, TaskPart::Acks}) {
        bool right = true;
        for (std::size_t i = 0; i < roles.size() && i < t.sda.size(); ++i) {
            right = right && (roles[i] != part || (i < given.size() && given[i] == t.sda[i]));
        }
        parts.push_back({part, right && given.size() == t.sda.size()});
    }
    return judged(std::move(wrong), errors > 0 ? std::move(why) : std::vector<Feedback>{}, hint,
                  std::move(parts));
}

Grade gradeReadFrame(const FrameTask& t, const ReadFrameAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    const int rwBit = t.frame.rw == Direction::Read ? 1 : 0;
    if (a.address && !t.frame.tenBit && *a.address != t.frame.address &&
        *a.address >> 1 == t.frame.address) {
        wrong.push_back({FeedbackSay::AddressWithRw, {*a.address, t.frame.address, rwBit}});
    } else if (a.address != t.frame.address) {
        wrong.push_back({FeedbackSay::WrongAddress, {t.frame.address}});
    }
    if (a.rw != t.frame.rw) {
        wrong.push_back({FeedbackSay::WrongDirection, {t.frame.rw == Direction::Read ? 1 : 0}});
    }
    if (a.data != t.frame.data) {
        wrong.push_back({FeedbackSay::WrongData,
                         std::vector<long long>(t.frame.data.begin(), t.frame.data.end())});
    }
    if (a.acks != t.frame.acks && a.acks.size() == t.frame.acks.size()) {
        for (std::size_t i = 0; i < a.acks.size(); ++i) {
            if (a.acks[i] != t.frame.acks[i]) {
                wrong.push_back({FeedbackSay::WrongAckOf,
                                 {static_cast<long long>(i) + 1, t.frame.acks[i] ? 1 : 0}});
            }
        }
    } else if (a.acks != t.frame.acks) {
        std::vector<long long> acks;
        for (bool ack : t.frame.acks) {
            acks.push_back(ack ? 1 : 0);
        }
        wrong.push_back({FeedbackSay::WrongAcks, acks});
    }
    return judged(std::move(wrong), {}, hint,
                  {{TaskPart::Address, a.address == t.frame.address},
                   {TaskPart::Direction, a.rw == t.frame.rw},
                   {TaskPart::Data, a.data == t.frame.data},
                   {TaskPart::Acks, a.acks == t.frame.acks}});
}

Grade gradeVerdict(const VerdictTask& t, const VerdictAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.ok != t.ok) {
        wrong.push_back({FeedbackSay::WrongVerdict, {t.ok ? 1 : 0}});
    }
    if (a.slaveReceived != t.slaveReceived) {
        wrong.push_back({FeedbackSay::WrongCount, {0, t.slaveReceived}});
    }
    if (a.masterReceived != t.masterReceived) {
        wrong.push_back({FeedbackSay::WrongCount, {1, t.masterReceived}});
    }
    std::vector<Feedback> why;
    if (!wrong.empty()) {
        for (const TransactionLine& line : verdictReasons(t)) {
            Feedback f{FeedbackSay::WhyTransaction, {static_cast<long long>(line.say)}};
            f.numbers.insert(f.numbers.end(), line.numbers.begin(), line.numbers.end());
            why.push_back(std::move(f));
        }
    }
    return judged(std::move(wrong), std::move(why), hint,
                  {{TaskPart::Verdict, a.ok == t.ok},
                   {TaskPart::SlaveCount, a.slaveReceived == t.slaveReceived},
                   {TaskPart::MasterCount, a.masterReceived == t.masterReceived}});
}

Grade gradePullUp(const PullUpTask& t, const PullUpAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (!a.rpMinOhm || !near(*a.rpMinOhm, t.rpMinOhm)) {
        wrong.push_back({FeedbackSay::RpMinOff, {tenths(t.rpMinOhm)}});
    }
    if (!a.rpMaxOhm || !near(*a.rpMaxOhm, t.rpMaxOhm)) {
        wrong.push_back({FeedbackSay::RpMaxOff, {tenths(t.rpMaxOhm)}});
    }
    std::vector<double> given = a.e12;
    std::sort(given.begin(), given.end());
    if (given != t.e12) {
        wrong.push_back(t.e12.empty()
                            ? Feedback{FeedbackSay::NoneFits}
                            : Feedback{FeedbackSay::WrongE12,
                                       std::vector<long long>(t.e12.begin(), t.e12.end())});
    }
    return judged(std::move(wrong), {}, hint,
                  {{TaskPart::RpMin, a.rpMinOhm && near(*a.rpMinOhm, t.rpMinOhm)},
                   {TaskPart::RpMax, a.rpMaxOhm && near(*a.rpMaxOhm, t.rpMaxOhm)},
                   {TaskPart::E12, given == t.e12}});
}

Grade gradeArbitration(const ArbitrationTask& t, const ArbitrationAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.winner != t.winner) {
        wrong.push_back({FeedbackSay::WrongWinner, {t.winner.value_or(0)}});
    }
    if (a.lostAtClock != t.lostAtClock && t.lostAtClock) {
        wrong.push_back({FeedbackSay::WrongClock, {*t.lostAtClock}});
    }
    std::vector<Feedback> why;
    if (!wrong.empty() && t.winner && t.lostAtClock) {
        why.push_back({FeedbackSay::WhyArbitration, {*t.lostAtClock, 3 - *t.winner}});
    }
    std::vector<PartGrade> parts{{TaskPart::Winner, a.winner == t.winner}};
    if (t.lostAtClock) {
        parts.push_back({TaskPart::Clock, a.lostAtClock == t.lostAtClock});
    }
    return judged(std::move(wrong), std::move(why), hint, std::move(parts));
}

Grade gradeTiming(const TimingTask& t, const TimingAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.parameter != t.parameter) {
        wrong.push_back({FeedbackSay::WrongParameter, {static_cast<long long>(t.parameter)}});
    }
    const AxisRange window = faultWindowUs(t);
    const bool placed = a.atUs && *a.atUs >= window.minimum && *a.atUs <= window.maximum;
    if (!placed) {
        wrong.push_back({FeedbackSay::WrongPlace,
                         {std::llround(t.fromUs * 1000), std::llround(t.toUs * 1000)}});
    }
    std::vector<Feedback> why;
    if (!wrong.empty()) {
        why.push_back({FeedbackSay::WhyTiming,
                       {static_cast<long long>(t.parameter), std::llround(t.measuredNs),
                        std::llround(t.limitNs)}});
    }
    return judged(std::move(wrong), std::move(why), hint,
                  {{TaskPart::Parameter, a.parameter == t.parameter}, {TaskPart::Place, placed}});
}

Grade gradeRiseTime(const RiseTimeTask& t, const RiseTimeAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    const bool rise = a.trNs && near(*a.trNs, t.trNs);
    if (!rise) {
        wrong.push_back({FeedbackSay::WrongRiseTime, {std::llround(t.trNs * 1000)}});
    }
    if (a.holds != t.holds) {
        wrong.push_back(
            {FeedbackSay::WrongHolds, {t.holds ? 1 : 0, std::llround(t.trMaxNs * 1000)}});
    }
    return judged(std::move(wrong), {}, hint,
                  {{TaskPart::RiseTime, rise}, {TaskPart::ModeHolds, a.holds == t.holds}});
}

Grade gradePec(const PecTask& t, const PecAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.pec != t.pec) {
        wrong.push_back({FeedbackSay::WrongPec, {t.pec}});
    }
    std::vector<Feedback> why;
    if (!wrong.empty()) {
        std::vector<long long> message{t.address << 1 | (t.rw == Direction::Read ? 1 : 0)};
        message.insert(message.end(), t.data.begin(), t.data.end());
        why.push_back({FeedbackSay::WhyPec, message});
    }
    return judged(std::move(wrong), std::move(why), hint, {{TaskPart::Pec, a.pec == t.pec}});
}

} // namespace

// A chosen E12 resistor on a bus of some capacitance: sometimes the rise holds, sometimes it is
// too slow for the mode.
RiseTimeTask riseTimeTask(Dice& d, Level level) {
    using bus::SpeedMode;
    static constexpr std::array<double, 12> e12{1000, 1200, 1500, 1800, 2200, 2700,
                                                3300, 3900, 4700, 5600, 6800, 8200};
    const bool easy = level == Level::Easy;
    const SpeedMode mode =
        easy ? d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm})
             : d.pick(std::array{SpeedMode::Sm, SpeedMode::Fm, SpeedMode::FmPlus});
    const double vdd = d.pick(std::array{1.8, 2.5, 3.3, 5.0});
    const double cbPf = easy ? d.between(5, 40) * 10.0 : d.between(50, 400);
    const double decade = mode == SpeedMode::FmPlus ? 0.1 : 1.0;
    const double rpOhm = e12[static_cast<std::size_t>(d.between(0, 11))] * decade;
    return answeredRiseTime(mode, vdd, cbPf, rpOhm);
}

buszesem::ScenarioSettings arbitrationSettings(const ArbitrationTask& a) {
    buszesem::ScenarioSettings s;
    s.kind = buszesem::ScenarioKind::Arbitration;
    s.address = a.address1;
    s.data = a.data1;
    s.address2 = a.address2;
    s.data2 = a.data2;
    s.rate = s.rate2 = 100000;
    return s;
}

AxisRange faultWindowUs(const TimingTask& task) {
    const double bit = 1e6 / task.rate;
    return {task.fromUs - bit, task.toUs + bit};
}

RiseTimeTask answeredRiseTime(bus::SpeedMode mode, double vdd, double cbPf, double rpOhm) {
    RiseTimeTask t{.mode = mode, .vdd = vdd, .cbPf = cbPf, .rpOhm = rpOhm};
    const bus::PullUpResult r = bus::sizePullUp({mode, vdd, cbPf, std::nullopt, rpOhm});
    t.trNs = r.trNs.value_or(0);
    t.trMaxNs = bus::limitsOf(mode).sclRise().max.value_or(0);
    // The mode's limit read as the limits table states it: the rise within tr(max).
    t.holds = t.trNs <= t.trMaxNs;
    return t;
}

std::string arbitrationBits(int address, const std::vector<int>& data) {
    std::vector<int> bytes{address << 1};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::string out;
    for (int byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            out += (byte >> bit & 1) != 0 ? '1' : '0';
        }
        out += '0';
    }
    return out;
}

FrameTask answeredFrame(const Frame& frame, bool slaveRefusesLast) {
    FrameTask t{frame, {}};
    const BusBits bits = busBits(runTransaction(frameSettings(frame, slaveRefusesLast)));
    t.frame.acks = bits.acks;
    t.sda = bits.sda;
    return t;
}

VerdictTask answeredVerdict(VerdictTask v) {
    const Transaction t = runTransaction(verdictSettings(v));
    v.ok = t.ok;
    // The bytes each side received as the run says them (what the window shows), not the
    // Slave's target: a Master that sends fewer than the Slave would take sends what it has.
    v.slaveReceived = 0;
    v.masterReceived = 0;
    for (const TransactionLine& line : t.memo) {
        if (line.say == TransactionSay::SlaveReceived && !line.numbers.empty()) {
            v.slaveReceived = line.numbers.front();
        } else if (line.say == TransactionSay::MasterReceived && !line.numbers.empty()) {
            v.masterReceived = line.numbers.front();
        }
    }
    return v;
}

std::vector<TransactionLine> verdictReasons(const VerdictTask& v) {
    std::vector<TransactionLine> out;
    for (const TransactionLine& line : runTransaction(verdictSettings(v)).memo) {
        // A described part's operations are the device layer's to tell; a verdict task's Slave
        // is the plain one.
        if (line.say != TransactionSay::Break && line.say != TransactionSay::PartOperation) {
            out.push_back(line);
        }
    }
    return out;
}

PullUpTask answeredPullUp(bus::SpeedMode mode, double vdd, double cbPf, double iolMa) {
    PullUpTask p;
    p.mode = mode;
    p.vdd = vdd;
    p.cbPf = cbPf;
    p.iolMa = iolMa;
    const bus::PullUpResult r = bus::sizePullUp({mode, vdd, cbPf, iolMa, std::nullopt});
    p.rpMinOhm = r.rpMin.value_or(0);
    p.rpMaxOhm = r.rpMax.value_or(0);
    p.e12 = bus::e12Between(p.rpMinOhm, p.rpMaxOhm);
    return p;
}

ArbitrationTask answeredArbitration(int address1, std::vector<int> data1, int address2,
                                    std::vector<int> data2) {
    ArbitrationTask a;
    a.address1 = address1;
    a.data1 = std::move(data1);
    a.address2 = address2;
    a.data2 = std::move(data2);
    arbitrate(a);
    return a;
}

PecTask answeredPec(int address, Direction rw, std::vector<int> data) {
    PecTask p;
    p.address = address;
    p.rw = rw;
    p.data = std::move(data);
    std::vector<int> message{address << 1 | (rw == Direction::Read ? 1 : 0)};
    message.insert(message.end(), p.data.begin(), p.data.end());
    p.pec = bus::smbusPec(message);
    return p;
}

std::string_view kindKey(TaskKind kind) {
    for (const auto& [k, key] : kindKeys) {
        if (k == kind) {
            return key;
        }
    }
    return {};
}

std::optional<TaskKind> kindFromKey(std::string_view key) {
    for (const auto& [k, text] : kindKeys) {
        if (text == key) {
            return k;
        }
    }
    return std::nullopt;
}

std::string_view levelKey(Level level) {
    return levelKeys[static_cast<std::size_t>(level)].second;
}

std::optional<Level> levelFromKey(std::string_view key) {
    for (const auto& [l, text] : levelKeys) {
        if (text == key) {
            return l;
        }
    }
    return std::nullopt;
}

TaskKind mixedKind(std::uint32_t seed) {
    // Three steps a seed, round the kinds (three shares no factor with their number): any as
    // many seeds in a row as there are kinds hold every kind once, in an order that does not
    // follow the list.
    const std::uint64_t n = std::size(allTaskKinds);
    return allTaskKinds[(static_cast<std::uint64_t>(seed) * 3 + 5) % n];
}

Task makeTask(TaskKind kind, std::uint32_t seed, Level level) {
    Dice d(seed, kind, level);
    Task t{kind, seed, level, FrameTask{}};
    switch (kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame:
        t.given = frameTask(d, level);
        break;
    case TaskKind::TransactionVerdict:
        t.given = verdictTask(d, level);
        break;
    case TaskKind::PullUp:
        t.given = pullUpTask(d, level);
        break;
    case TaskKind::Arbitration:
        t.given = arbitrationTask(d, level);
        break;
    case TaskKind::Pec:
        t.given = pecTask(d, level);
        break;
    case TaskKind::TimingViolation:
        t.given = timingTask(d, level);
        break;
    case TaskKind::RiseTime:
        t.given = riseTimeTask(d, level);
        break;
    case TaskKind::NackCause:
        t.given = nackCauseTask([&d](int lo, int hi) { return d.between(lo, hi); }, level);
        break;
    case TaskKind::ClockStretch:
        t.given = clockStretchTask([&d](int lo, int hi) { return d.between(lo, hi); }, level);
        break;
    case TaskKind::RegisterRead:
        t.given = registerReadTask(d, level);
        break;
    case TaskKind::Eeprom:
        t.given = eepromTask(d, level);
        break;
    case TaskKind::Register:
        t.given = registerTask(d, level);
        break;
    case TaskKind::Recording:
        // Made from its recording only (recordingTask): without one it asks nothing.
        break;
    }
    return t;
}

Between taskDice(std::uint32_t seed, TaskKind kind, Level level) {
    auto d = std::make_shared<Dice>(seed, kind, level);
    return [d](int lowest, int highest) { return d->between(lowest, highest); };
}

std::vector<int> busBytes(const Frame& frame) {
    const std::string sda =
        busBits(runTransaction(frameSettings(frame, !frame.acks.empty() && !frame.acks.back() &&
                                                        frame.rw == Direction::Write)))
            .sda;
    std::vector<int> out;
    for (std::size_t at = 0; at + 9 <= sda.size(); at += 9) {
        out.push_back(std::stoi(sda.substr(at, 8), nullptr, 2));
    }
    return out;
}

bool SeriesEntry::practice() const {
    return shownFirst;
}

double SeriesEntry::points() const {
    return practice() || attempts.empty() ? 0.0 : attempts.front().grade.points;
}

const Grade& SeriesEntry::attempt(const Answer& answer, bool hintTaken, long long atSeconds) {
    if (attempts.empty() && !shownFirst) {
        hint = hint || hintTaken;
    }
    attempts.push_back({answer, hintTaken, atSeconds, gyakorlas::grade(task, answer, hintTaken)});
    this->answer = answer;
    grade = attempts.back().grade;
    return attempts.back().grade;
}

void SeriesEntry::shown() {
    if (attempts.empty()) {
        shownFirst = true;
    }
}

double Series::points() const {
    double sum = 0;
    for (const SeriesEntry& e : entries) {
        sum += e.points();
    }
    return sum;
}

int Series::right() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const SeriesEntry& e) {
        return !e.practice() && !e.attempts.empty() && e.attempts.front().grade.correct;
    }));
}

int Series::answered() const {
    return static_cast<int>(std::count_if(
        entries.begin(), entries.end(), [](const SeriesEntry& e) { return !e.attempts.empty(); }));
}

bool Series::answersShown() const {
    return !exam || handedIn;
}

Series makeSeries(std::optional<TaskKind> kind, Level level, std::uint32_t firstSeed, int count) {
    Series s;
    s.kind = kind;
    s.level = level;
    s.firstSeed = firstSeed;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
        s.entries.push_back({makeTask(kind.value_or(mixedKind(seed)), seed, level)});
    }
    return s;
}

std::optional<TransactionSettings> transactionOf(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        return frameSettings(f, f.rw == Direction::Write && !f.acks.empty() && !f.acks.back());
    }
    case TaskKind::TransactionVerdict:
        return verdictSettings(std::get<VerdictTask>(task.given));
    case TaskKind::NackCause:
        return nackCauseSettings(std::get<NackCauseTask>(task.given));
    default:
        return partTransaction(task);
    }
}

Answer rightAnswer(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
        return FrameBitsAnswer{std::get<FrameTask>(task.given).sda};
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        return ReadFrameAnswer{f.address, f.rw, f.data, f.acks};
    }
    case TaskKind::TransactionVerdict: {
        const auto& v = std::get<VerdictTask>(task.given);
        return VerdictAnswer{v.ok, v.slaveReceived, v.masterReceived};
    }
    case TaskKind::PullUp: {
        const auto& p = std::get<PullUpTask>(task.given);
        return PullUpAnswer{p.rpMinOhm, p.rpMaxOhm, p.e12};
    }
    case TaskKind::Arbitration: {
        const auto& a = std::get<ArbitrationTask>(task.given);
        return ArbitrationAnswer{a.winner, a.lostAtClock};
    }
    case TaskKind::Pec:
        return PecAnswer{std::get<PecTask>(task.given).pec};
    case TaskKind::TimingViolation: {
        const auto& t = std::get<TimingTask>(task.given);
        return TimingAnswer{t.parameter, (t.fromUs + t.toUs) / 2};
    }
    case TaskKind::RiseTime: {
        const auto& r = std::get<RiseTimeTask>(task.given);
        return RiseTimeAnswer{r.trNs, r.holds};
    }
    case TaskKind::NackCause:
        return NackCauseAnswer{std::get<NackCauseTask>(task.given).cause};
    case TaskKind::ClockStretch: {
        const auto& c = std::get<ClockStretchTask>(task.given);
        return ClockStretchAnswer{c.heldUs(), c.afterByte};
    }
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        return partRightAnswer(task);
    case TaskKind::Recording:
        return rightAnswer(answeredAs(task));
    }
    return FrameBitsAnswer{};
}

static Grade gradeUnderstood(const Task& task, const Answer& answer, bool hintTaken) {
    switch (task.kind) {
    case TaskKind::FrameBits:
        if (const auto* a = std::get_if<FrameBitsAnswer>(&answer)) {
            return gradeFrameBits(std::get<FrameTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::ReadFrame:
        if (const auto* a = std::get_if<ReadFrameAnswer>(&answer)) {
            return gradeReadFrame(std::get<FrameTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::TransactionVerdict:
        if (const auto* a = std::get_if<VerdictAnswer>(&answer)) {
            return gradeVerdict(std::get<VerdictTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::PullUp:
        if (const auto* a = std::get_if<PullUpAnswer>(&answer)) {
            return gradePullUp(std::get<PullUpTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::Arbitration:
        if (const auto* a = std::get_if<ArbitrationAnswer>(&answer)) {
            return gradeArbitration(std::get<ArbitrationTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::Pec:
        if (const auto* a = std::get_if<PecAnswer>(&answer)) {
            return gradePec(std::get<PecTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::TimingViolation:
        if (const auto* a = std::get_if<TimingAnswer>(&answer)) {
            return gradeTiming(std::get<TimingTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::RiseTime:
        if (const auto* a = std::get_if<RiseTimeAnswer>(&answer)) {
            return gradeRiseTime(std::get<RiseTimeTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::NackCause:
        if (const auto* a = std::get_if<NackCauseAnswer>(&answer)) {
            return gradeNackCause(std::get<NackCauseTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::ClockStretch:
        if (const auto* a = std::get_if<ClockStretchAnswer>(&answer)) {
            return gradeClockStretch(std::get<ClockStretchTask>(task.given), *a, hintTaken);
        }
        break;
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        if (auto g = gradePartTask(task, answer, hintTaken)) {
            return *g;
        }
        break;
    case TaskKind::Recording:
        return gradeUnderstood(answeredAs(task, answer), answer, hintTaken);
    }
    return {false, 0, {{FeedbackSay::NotAnswered}}};
}

Grade grade(const Task& task, const Answer& answer, bool hintTaken) {
    Grade g = gradeUnderstood(task, answer, hintTaken);
    std::vector<std::string> unreadable =
        std::visit([](const auto& a) { return a.unreadable; }, answer);
    if (const auto* bits = std::get_if<FrameBitsAnswer>(&answer);
        bits && bitsOnly(bits->sda).find('?') != std::string::npos) {
        unreadable.push_back(bits->sda);
    }
    if (!unreadable.empty()) {
        // Not understood is not wrong: it is said, and it scores nothing.
        std::vector<Feedback> said;
        for (const std::string& text : unreadable) {
            said.push_back({FeedbackSay::NotUnderstood, {}, text});
        }
        std::erase_if(g.feedback, [](const Feedback& f) { return f.say == FeedbackSay::AllRight; });
        g.feedback.insert(g.feedback.begin(), said.begin(), said.end());
        g.correct = false;
        g.points = 0;
    }
    return g;
}

} // namespace i2c::gyakorlas
