// "Did the transaction succeed?": a Master and a Slave set up as the transaction window sets
// them; the student gives the verdict and the bytes each side received.
#include "i2c_gyakorlas/task_support.h"

#include "i2c_advetszim/transaction.h"

namespace i2c::gyakorlas {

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

} // namespace i2c::gyakorlas
