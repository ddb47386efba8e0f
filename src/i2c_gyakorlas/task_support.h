// What the kinds of task share in making and grading: the seeded dice, SDA's bits as the
// transaction engine put them on the bus.
#pragma once

#include "i2c_advetszim/transaction.h"
#include "i2c_gyakorlas/exercise.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace i2c::gyakorlas {

// The Mersenne twister's numbers are the same on every platform (the standard fixes them); the
// library's distributions are not, so a range is taken from them by hand.
class Dice {
public:
    Dice(std::uint32_t seed, TaskKind kind, Level level)
        : engine_(seed * 2654435761U + static_cast<std::uint32_t>(kind) * 7919U +
                  static_cast<std::uint32_t>(level) * 104729U) {}
    int between(int lowest, int highest) {
        return lowest +
               static_cast<int>(engine_() % static_cast<std::uint32_t>(highest - lowest + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename T, std::size_t N> T pick(const std::array<T, N>& from) {
        return from[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }
    std::vector<int> bytes(int count, bool round) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(round ? between(0, 15) * 16 : between(0, 255));
        }
        return out;
    }

private:
    std::mt19937 engine_;
};

// The 0s and 1s of a written SDA, separators skipped, anything else a '?'.
std::string bitsOnly(const std::string& text);

// The bits given against the bits asked, told in `wrong`: a count that differs, then how many
// bits are wrong and the first of them (from 1). The number of wrong bits is returned.
long long sayBitMistakes(const std::string& given, const std::string& asked,
                         std::vector<Feedback>& wrong);
// Each part right where the count is right and every bit of its role (`roleOf` a bit's index)
// agrees.
template <typename RoleOf>
std::vector<PartGrade> bitPartGrades(const std::string& given, const std::string& asked,
                                     std::initializer_list<TaskPart> parts, RoleOf roleOf) {
    std::vector<PartGrade> out;
    for (TaskPart part : parts) {
        bool right = given.size() == asked.size();
        for (std::size_t i = 0; i < asked.size(); ++i) {
            right = right && (roleOf(i) != part || (i < given.size() && given[i] == asked[i]));
        }
        out.push_back({part, right});
    }
    return out;
}

// What the engine put on SDA: each byte's bits, then its acknowledge.
struct BusBits {
    std::string sda;
    std::vector<bool> acks;
};
BusBits busBits(const Transaction& t);

// A 7-bit address a student can meet: not one of the reserved 0000 xxx or 1111 xxx.
int sevenBitAddress(Dice& d, bool round);
// Both sides given the same addressing, the Master's address and the Slave's.
void setAddress(TransactionSettings& s, bool tenBit, int master, int slave);

// A frame as the transaction engine runs it: a write the Slave takes (or refuses with its last
// byte), or a read the Master ends with NACK.
TransactionSettings frameSettings(const Frame& f, bool slaveRefusesLast);
TransactionSettings verdictSettings(const VerdictTask& v);

// The kinds on the bus and its lines, each in a file of its own: made from the dice and graded.
FrameTask frameTask(Dice& d, Level level);
Grade gradeFrameBits(const FrameTask& t, const FrameBitsAnswer& a, bool hint);
Grade gradeReadFrame(const FrameTask& t, const ReadFrameAnswer& a, bool hint);
VerdictTask verdictTask(Dice& d, Level level);
Grade gradeVerdict(const VerdictTask& t, const VerdictAnswer& a, bool hint);
PullUpTask pullUpTask(Dice& d, Level level);
Grade gradePullUp(const PullUpTask& t, const PullUpAnswer& a, bool hint);
RiseTimeTask riseTimeTask(Dice& d, Level level);
Grade gradeRiseTime(const RiseTimeTask& t, const RiseTimeAnswer& a, bool hint);
ArbitrationTask arbitrationTask(Dice& d, Level level);
Grade gradeArbitration(const ArbitrationTask& t, const ArbitrationAnswer& a, bool hint);
PecTask pecTask(Dice& d, Level level);
Grade gradePec(const PecTask& t, const PecAnswer& a, bool hint);
TimingTask timingTask(Dice& d, Level level);
Grade gradeTiming(const TimingTask& t, const TimingAnswer& a, bool hint);

// The kinds about parts (part_task.cpp): made, answered, graded and run.
RegisterReadTask registerReadTask(Dice& d, Level level);
EepromTask eepromTask(Dice& d, Level level);
RegisterTask registerTask(Dice& d, Level level);
Answer partRightAnswer(const Task& task);
// None where the answer is not of the task's kind.
std::optional<Grade> gradePartTask(const Task& task, const Answer& answer, bool hint);
// The transaction engine run with the part as its Slave: what draws the task's chart and what
// "Mutassa meg" shows; none where the engine cannot run it (a clock's seven bytes, a recording).
std::optional<TransactionSettings> partTransaction(const Task& task);
TransactionSettings registerReadSettings(const RegisterReadTask& t);
// The Master writes `written` (none: it only reads) and then, where readCount is above 0, reads
// that many after a repeated START; the generic Slave's data are `answered`, what the part sends.
TransactionSettings partReadSettings(const devices::PartState& part, int address,
                                     const std::vector<int>& written, int readCount,
                                     const std::vector<int>& answered);

} // namespace i2c::gyakorlas
