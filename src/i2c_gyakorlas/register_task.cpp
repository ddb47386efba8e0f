// The register kind: a shipped sensor's temperature or a clock's time, read off its pointer
// write and read.
#include "i2c/devices/simulated_part.h"
#include "i2c_gyakorlas/part_support.h"
#include "i2c_gyakorlas/part_task.h"
#include "i2c_gyakorlas/task_support.h"

#include <array>
#include <cmath>
#include <string>

namespace i2c::gyakorlas {

using devices::Operation;
using devices::OperationKind;
using devices::SimulatedPart;
using namespace part_run;

namespace {

int bcdOf(int value) {
    return (value / 10) << 4 | value % 10;
}

} // namespace

RegisterTask answeredRegister(std::string part, int address, std::vector<int> data,
                              bool bytesGiven) {
    RegisterTask t{std::move(part), address, 0, std::move(data), bytesGiven, {}, {}, {}};
    const devices::Part* p = taskPart(t.part);
    if (p == nullptr) {
        return t;
    }
    MasterTransfer pointerWrite{Direction::Write, {t.pointer}, 0, false, address};
    MasterTransfer read{Direction::Read, {}, t.data.size(), true, address};
    const PartRun run =
        runOnPart(*p, address, t.data, p->cellOf(t.pointer, 0), {pointerWrite, read});
    if (const Operation* op = firstOf(run.operations, OperationKind::RegisterRead)) {
        t.data = op->bytes;
        t.value = fieldOf<double>(*op, "value");
        t.unit = fieldOf<std::string>(*op, "unit").value_or("");
        t.datetime = fieldOf<std::string>(*op, "datetime").value_or("");
    }
    return t;
}

std::optional<TransactionSettings> registerTransaction(const RegisterTask& r) {
    const devices::Part* p = taskPart(r.part);
    if (p == nullptr || r.data.size() > 4) {
        return std::nullopt; // a clock's seven bytes are more than the engine reads
    }
    SimulatedPart part(*p, r.address);
    part.setMemory(p->cellOf(r.pointer, 0), r.data);
    return partReadSettings(part.state(), r.address, {r.pointer}, static_cast<int>(r.data.size()),
                            r.data);
}

RegisterTask registerTask(Dice& d, Level level) {
    const bool clock = level != Level::Easy && d.chance(45);
    if (!clock) {
        const std::string part = level == Level::Easy ? "LM75"
                                 : level == Level::Medium
                                     ? d.pick(std::array<const char*, 3>{"LM75", "LM75B", "TMP102"})
                                     : d.pick(std::array<const char*, 2>{"LM75B", "TMP102"});
        const devices::Part& p = *taskPart(part);
        const devices::ValueFormula& f = *p.registers.front().value;
        // A reading in the part's steps: above zero when easy, below it often when hard.
        const int lowest =
            static_cast<int>(std::lround((level == Level::Easy ? 0.0 : -40.0) / f.scale));
        const int highest =
            static_cast<int>(std::lround((level == Level::Hard ? 30.0 : 100.0) / f.scale));
        const int steps = d.between(lowest, highest);
        const int raw = (steps & ((1 << f.bits.width()) - 1)) << f.bits.low;
        // The bits below the value are the part's to set; a sensor leaves them 0.
        return answeredRegister(part, wiredAddress(d, p), {raw >> 8 & 0xFF, raw & 0xFF},
                                level == Level::Easy);
    }
    const std::string part =
        level == Level::Medium ? "DS1307" : d.pick(std::array<const char*, 2>{"DS1307", "DS3231"});
    const devices::Part& p = *taskPart(part);
    const int hour = d.between(0, 23);
    int hours = bcdOf(hour);
    if (level == Level::Hard && d.chance(50)) { // the 12-hour form: bit 6 set, bit 5 PM
        const int h12 = hour % 12 == 0 ? 12 : hour % 12;
        hours = 0x40 | (hour >= 12 ? 0x20 : 0) | bcdOf(h12);
    }
    const int month = d.between(1, 12);
    const int century = part == "DS3231" && d.chance(30) ? 0x80 : 0;
    std::vector<int> data{bcdOf(d.between(0, 59)), bcdOf(d.between(0, 59)), hours,
                          d.between(1, 7),         bcdOf(d.between(1, 28)), bcdOf(month) | century,
                          bcdOf(d.between(0, 99))};
    return answeredRegister(part, p.baseAddress, std::move(data), true);
}

Answer registerRightAnswer(const RegisterTask& r) {
    if (r.datetime.empty()) {
        return RegisterAnswer{r.value, std::nullopt};
    }
    return RegisterAnswer{std::nullopt, r.datetime};
}

namespace {

Grade gradeRegister(const RegisterTask& t, const RegisterAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (t.datetime.empty()) {
        const bool right =
            a.value && t.value && std::abs(*a.value - *t.value) <= temperatureTolerance;
        if (!right) {
            wrong.push_back(
                {FeedbackSay::WrongValue, {std::llround(t.value.value_or(0) * 10000)}, t.unit});
        }
        return judged(std::move(wrong), {}, hint, {{TaskPart::Value, right}});
    }
    const bool right = a.datetime == t.datetime;
    if (!right) {
        wrong.push_back({FeedbackSay::WrongDateTime, {}, t.datetime});
    }
    return judged(std::move(wrong), {}, hint, {{TaskPart::DateTime, right}});
}

} // namespace

std::optional<Grade> gradeRegisterTask(const RegisterTask& r, const Answer& answer, bool hint) {
    if (const auto* a = std::get_if<RegisterAnswer>(&answer)) {
        return gradeRegister(r, *a, hint);
    }
    return std::nullopt;
}

} // namespace i2c::gyakorlas
