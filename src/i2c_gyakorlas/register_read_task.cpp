// The register-read kind: a register device's pointer write, a repeated START and the bytes read.
#include "i2c/devices/simulated_part.h"
#include "i2c_gyakorlas/part_support.h"
#include "i2c_gyakorlas/part_task.h"
#include "i2c_gyakorlas/task_support.h"

#include <cstddef>
#include <string>

namespace i2c::gyakorlas {

using devices::OperationKind;
using devices::SimulatedPart;
using part_run::numbersOf;

RegisterReadTask answeredRegisterRead(int address, int pointer, std::vector<int> data,
                                      bool byBits) {
    RegisterReadTask t{address, pointer, std::move(data), byBits, {}};
    const Transaction run = runTransaction(registerReadSettings(t));
    t.sda = busBits(run).sda;
    // The bytes as the device layer read them off the bus.
    for (const TransactionLine& line : run.memo) {
        if (line.operation && line.operation->kind == OperationKind::RegisterRead) {
            t.pointer = line.operation->registerAddress.value_or(t.pointer);
            t.data = line.operation->bytes;
        }
    }
    return t;
}

TransactionSettings registerReadSettings(const RegisterReadTask& t) {
    SimulatedPart part(registerDevice(t.address), t.address);
    part.setMemory(t.pointer, t.data);
    return partReadSettings(part.state(), t.address, {t.pointer}, static_cast<int>(t.data.size()),
                            t.data);
}

RegisterReadTask registerReadTask(Dice& d, Level level) {
    const int address = d.between(0x08, 0x77);
    const int count = level == Level::Easy     ? d.between(1, 2)
                      : level == Level::Medium ? d.between(1, 2)
                                               : d.between(2, 4);
    // Hard: sometimes a read that runs past FFh, where the pointer wraps.
    const int pointer =
        level == Level::Hard && d.chance(30) ? 0x100 - d.between(1, count - 1) : d.between(0, 255);
    std::vector<int> data = d.bytes(count, level == Level::Easy);
    const bool byBits = level == Level::Medium || (level == Level::Hard && d.chance(50));
    return answeredRegisterRead(address, pointer, std::move(data), byBits);
}

Answer registerReadRightAnswer(const RegisterReadTask& r) {
    if (r.byBits) {
        return FrameBitsAnswer{r.sda};
    }
    return RegisterReadAnswer{r.pointer, r.data};
}

namespace {

// A register read by bits: each byte on the bus (address W, pointer, address R, the data) is a
// part of its own kind: the address bytes, the pointer, the data and the acknowledges.
Grade gradeRegisterBits(const RegisterReadTask& t, const FrameBitsAnswer& a, bool hint) {
    const std::string given = bitsOnly(a.sda);
    std::vector<Feedback> wrong;
    const long long errors = sayBitMistakes(given, t.sda, wrong);
    const auto roleOf = [](std::size_t bit) {
        const std::size_t byte = bit / 9;
        return bit % 9 == 8             ? TaskPart::Acks
               : byte == 0 || byte == 2 ? TaskPart::Address
               : byte == 1              ? TaskPart::Pointer
                                        : TaskPart::Data;
    };
    std::vector<PartGrade> parts = bitPartGrades(
        given, t.sda, {TaskPart::Address, TaskPart::Pointer, TaskPart::Data, TaskPart::Acks}, roleOf);
    std::vector<Feedback> why;
    if (errors > 0) {
        for (std::size_t at = 0; at + 9 <= t.sda.size(); at += 9) {
            why.push_back(
                {FeedbackSay::ByteOnBus,
                 {static_cast<long long>(at / 9) + 1, std::stoi(t.sda.substr(at, 8), nullptr, 2),
                  t.sda[at + 8] == '0' ? 1 : 0}});
        }
    }
    return judged(std::move(wrong), std::move(why), hint, std::move(parts));
}

Grade gradeRegisterRead(const RegisterReadTask& t, const RegisterReadAnswer& a, bool hint) {
    std::vector<Feedback> wrong;
    if (a.pointer != t.pointer) {
        wrong.push_back({FeedbackSay::WrongPointer, {t.pointer}});
    }
    if (a.data != t.data) {
        wrong.push_back({FeedbackSay::WrongData, numbersOf(t.data)});
    }
    return judged(
        std::move(wrong), {}, hint,
        {{TaskPart::Pointer, a.pointer == t.pointer}, {TaskPart::Data, a.data == t.data}});
}

} // namespace

std::optional<Grade> gradeRegisterReadTask(const RegisterReadTask& r, const Answer& answer,
                                           bool hint) {
    if (const auto* a = std::get_if<FrameBitsAnswer>(&answer); a && r.byBits) {
        return gradeRegisterBits(r, *a, hint);
    }
    if (const auto* a = std::get_if<RegisterReadAnswer>(&answer); a && !r.byBits) {
        return gradeRegisterRead(r, *a, hint);
    }
    return std::nullopt;
}

} // namespace i2c::gyakorlas
