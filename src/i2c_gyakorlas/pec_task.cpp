// The SMBus packet error code of a short message.
#include "i2c_gyakorlas/task_support.h"

#include "i2c/bus/smbus_pec.h"

namespace i2c::gyakorlas {

PecTask pecTask(Dice& d, Level level) {
    PecTask p;
    const bool easy = level == Level::Easy;
    p.address = sevenBitAddress(d, easy);
    p.rw = !easy && d.chance(30) ? Direction::Read : Direction::Write;
    p.data = d.bytes(easy ? 1 : level == Level::Medium ? 2 : d.between(3, 4), easy);
    return answeredPec(p.address, p.rw, p.data);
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

} // namespace i2c::gyakorlas
