// Two Masters start at once: the student names the winner and the clock the loser drops out
// at, as the shared bus runs it.
#include "i2c_gyakorlas/task_support.h"

#include "i2c_buszesem/bus_devices.h"
#include "i2c_buszesem/scenario.h"

#include <algorithm>

namespace i2c::gyakorlas {

namespace {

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

// The same address for both: the data decide, at a byte both send. Never one message a longer
// copy of the other (the standard does not let a STOP meet a data bit).
void decidedInData(Dice& d, ArbitrationTask& a) {
    a.address2 = a.address1;
    a.tenBit2 = a.tenBit1;
    const std::size_t at = static_cast<std::size_t>(
        d.between(0, static_cast<int>(std::min(a.data1.size(), a.data2.size())) - 1));
    for (std::size_t i = 0; i < at; ++i) {
        a.data2[i] = a.data1[i];
    }
    if (a.data2[at] == a.data1[at]) {
        a.data2[at] ^= 1 << d.between(0, 7);
    }
}

// Hard, with a 10-bit address: a 7-bit address against a 10-bit header (the 7-bit one, below
// 78h, always wins in the first byte), two headers that differ in A9 A8, the same header with
// low bytes that differ (decided in the second address byte), or the same 10-bit address.
void tenBitAddresses(Dice& d, ArbitrationTask& a) {
    a.address1 = d.between(0, 0x3FF);
    a.tenBit1 = true;
    switch (d.between(0, 3)) {
    case 0:
        a.address2 = sevenBitAddress(d, false);
        if (d.chance(50)) {
            std::swap(a.address1, a.address2);
            a.tenBit1 = false;
            a.tenBit2 = true;
        }
        break;
    case 1:
        a.tenBit2 = true;
        a.address2 = ((a.address1 >> 8) + d.between(1, 3)) % 4 << 8 | d.between(0, 0xFF);
        break;
    case 2:
        a.tenBit2 = true;
        a.address2 = (a.address1 & 0x300) | ((a.address1 & 0xFF) ^ d.between(1, 0xFF));
        break;
    default:
        decidedInData(d, a);
        break;
    }
}

} // namespace

ArbitrationTask arbitrationTask(Dice& d, Level level) {
    ArbitrationTask a;
    const bool easy = level == Level::Easy;
    const int length = easy ? 1 : level == Level::Medium ? d.between(1, 2) : d.between(2, 4);
    a.address1 = sevenBitAddress(d, easy);
    a.data1 = d.bytes(length, easy);
    a.data2 = d.bytes(level == Level::Hard ? d.between(1, 4) : length, easy);
    // Easy: the addresses differ; harder: the same address, decided in the data; hard: also
    // 10-bit addresses.
    if (level == Level::Hard && d.chance(40)) {
        tenBitAddresses(d, a);
    } else if (!easy && d.chance(level == Level::Hard ? 70 : 40)) {
        decidedInData(d, a);
    } else {
        do {
            a.address2 = sevenBitAddress(d, easy);
        } while (a.address2 == a.address1);
    }
    return answeredArbitration(a.address1, a.data1, a.address2, a.data2, a.tenBit1, a.tenBit2);
}

buszesem::ScenarioSettings arbitrationSettings(const ArbitrationTask& a) {
    buszesem::ScenarioSettings s;
    s.kind = buszesem::ScenarioKind::Arbitration;
    s.address = a.address1;
    s.data = a.data1;
    s.address2 = a.address2;
    s.data2 = a.data2;
    s.tenBit = a.tenBit1;
    s.tenBit2 = a.tenBit2;
    s.rate = s.rate2 = 100000;
    return s;
}

std::string arbitrationBits(int address, const std::vector<int>& data, bool tenBit) {
    std::vector<int> bytes = buszesem::addressBytes(address, tenBit, Direction::Write);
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

ArbitrationTask answeredArbitration(int address1, std::vector<int> data1, int address2,
                                    std::vector<int> data2, bool tenBit1, bool tenBit2) {
    ArbitrationTask a;
    a.address1 = address1;
    a.data1 = std::move(data1);
    a.address2 = address2;
    a.data2 = std::move(data2);
    a.tenBit1 = tenBit1;
    a.tenBit2 = tenBit2;
    arbitrate(a);
    return a;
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

} // namespace i2c::gyakorlas
