// Two kinds on one frame: write SDA's bits of a given frame ("frame-bits"), or read a frame
// back from its bits ("read-frame"); the transaction engine puts the frame on the bus.
#include "i2c_gyakorlas/task_support.h"

#include "i2c/value_format.h"
#include "i2c_advetszim/transaction.h"

namespace i2c::gyakorlas {

namespace {

void setBytes(std::array<int, 4>& values, std::array<std::string, 4>& bins,
              const std::vector<int>& bytes) {
    for (std::size_t i = 0; i < 4; ++i) {
        values[i] = i < bytes.size() ? bytes[i] : 0;
        bins[i] = formatByte(values[i]).bin;
    }
}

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

} // namespace

// A frame as the transaction engine runs it: a write the Slave takes (or refuses with its last
// byte), or a read the Master ends with NACK.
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

FrameTask answeredFrame(const Frame& frame, bool slaveRefusesLast) {
    FrameTask t{frame, {}};
    const BusBits bits = busBits(runTransaction(frameSettings(frame, slaveRefusesLast)));
    t.frame.acks = bits.acks;
    t.sda = bits.sda;
    return t;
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

Grade gradeFrameBits(const FrameTask& t, const FrameBitsAnswer& a, bool hint) {
    const std::string given = bitsOnly(a.sda);
    std::vector<Feedback> wrong;
    const long long errors = sayBitMistakes(given, t.sda, wrong);
    if (errors > 0) {
        namedBitMistakes(t, given, wrong);
    }
    std::vector<Feedback> why;
    const std::vector<int> bytes = busBytes(t.frame);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        why.push_back({FeedbackSay::ByteOnBus,
                       {static_cast<long long>(i) + 1, bytes[i], t.frame.acks[i] ? 1 : 0}});
    }
    const std::vector<TaskPart> roles = bitParts(t.frame); // a role for each bit of SDA
    std::vector<PartGrade> parts =
        bitPartGrades(given, t.sda, {TaskPart::Address, TaskPart::Direction, TaskPart::Data, TaskPart::Acks},
                      [&roles](std::size_t i) { return roles[i]; });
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

} // namespace i2c::gyakorlas
