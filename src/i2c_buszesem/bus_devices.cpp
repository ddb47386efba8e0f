#include "i2c_buszesem/bus_devices.h"

#include "i2c/bus/decoder.h"
#include "i2c/bus/reserved_address.h"

namespace i2c::buszesem {

void appendByte(std::vector<MasterStep>& program, int byte, std::size_t plan, bool stopOnNack) {
    for (int i = 7; i >= 0; --i) {
        program.push_back({StepKind::Bit, ((byte >> i) & 1) != 0, true, true, false, 8 - i, plan});
    }
    program.push_back({StepKind::Bit, true, false, stopOnNack, false, 9, plan});
}

void appendReadByte(std::vector<MasterStep>& program, bool last, std::size_t plan) {
    for (int i = 1; i <= 8; ++i) {
        program.push_back({StepKind::Bit, true, false, false, false, i, plan});
    }
    program.push_back({StepKind::Bit, last, true, false, false, 9, plan});
}

std::vector<int> addressBytes(int address, bool tenBit, Direction rw) {
    const int r = rw == Direction::Read ? 1 : 0;
    if (!tenBit) {
        return {address << 1 | r};
    }
    const int header = 0xF0 | ((address >> 8) & 0x03) << 1;
    if (rw == Direction::Write) {
        return {header, address & 0xFF};
    }
    return {header, address & 0xFF, header | 1};
}

void appendAddress(std::vector<MasterStep>& program, int address, bool tenBit, Direction rw, std::size_t plan) {
    const std::vector<int> bytes = addressBytes(address, tenBit, rw);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 2) {
            appendStep(program, StepKind::RepeatedStart, plan);
        }
        appendByte(program, bytes[i], plan);
    }
}

void appendStep(std::vector<MasterStep>& program, StepKind kind, std::size_t plan) {
    MasterStep s;
    s.kind = kind;
    s.plan = plan;
    program.push_back(s);
}

Master::Master(std::vector<bus::ClockPlan> plans, std::vector<MasterStep> program, Tick startAt)
    : plans_(std::move(plans)), program_(std::move(program)), wake_(startAt) {
    if (program_.empty()) {
        appendStep(program_, StepKind::Stop, 0);
    }
    planIndex_ = program_.front().plan;
}

bool Master::sending() const {
    return (phase_ == Phase::WaitHigh || phase_ == Phase::High) && step().kind == StepKind::Bit &&
           step().sends && !lost_;
}

void Master::onWake(Tick at) {
    wake_ = never;
    switch (phase_) {
    case Phase::Idle:
        // The bus clear starts with a pulse; everything else with START.
        phase_ = Phase::StartHold;
        if (step().kind == StepKind::ClearPulse) {
            drive_.scl = false;
        } else {
            drive_.sda = false;
            wake_ = at + plan().hdSta;
        }
        break;
    case Phase::StartSetup:
        drive_.sda = false;
        phase_ = Phase::StartHold;
        wake_ = at + plan().hdSta;
        break;
    case Phase::StartHold:
        drive_.scl = false;
        break;
    case Phase::High:
        // The fall of the line starts the low phase of every master (see onLines).
        drive_.scl = false;
        break;
    case Phase::LowSetData: {
        const MasterStep& s = step();
        drive_.sda = s.kind == StepKind::Stop ? false
                     : s.kind == StepKind::Bit ? (!s.sends || lost_ || s.value)
                                               : true;
        phase_ = Phase::LowRelease;
        wake_ = lowBegin_ + plan().low;
        break;
    }
    case Phase::LowRelease:
        if (clearDecided(at)) {
            break;
        }
        drive_.scl = true;
        phase_ = Phase::WaitHigh;
        break;
    case Phase::StopSetup:
        drive_.sda = true;
        phase_ = Phase::Done;
        if (current_ + 1 < program_.size()) { // another transfer after the bus free time
            phase_ = Phase::Idle;
            wake_ = at + plan().buf;
        }
        break;
    case Phase::LastLow:
        release(Phase::Off);
        break;
    case Phase::WaitHigh:
    case Phase::Done:
    case Phase::Off:
        break;
    }
}

void Master::onLines(Tick at, Lines before, Lines now) {
    sdaHigh_ = now.sda;
    switch (bus::conditionOf(before.scl, before.sda, now.scl, now.sda)) {
    case bus::LineCondition::SclFall:
        // Clock synchronisation: whoever pulls SCL low first starts every master's low phase.
        if (phase_ == Phase::StartHold || phase_ == Phase::High) {
            enterLow(at);
        }
        break;
    case bus::LineCondition::SclRise:
        // A master that released SCL waits here while another device still holds it low.
        if (phase_ == Phase::WaitHigh) {
            enterHigh(at, now);
        }
        break;
    case bus::LineCondition::Start:
    case bus::LineCondition::Stop:
    case bus::LineCondition::None:
        break;
    }
}

void Master::enterLow(Tick at) {
    if (clocked_) {
        ++current_;
        clocked_ = false;
    }
    if (current_ >= program_.size()) {
        release(Phase::Done);
        return;
    }
    planIndex_ = step().plan;
    // Having lost, it clocks on to the end of the byte and then leaves the bus: the low phase it
    // has just begun is held for its own tLOW like every other, never let go in the instant it
    // began (a fall no drive would show).
    if (lost_ && (step().kind != StepKind::Bit || step().bitOfByte == 9)) {
        drive_ = Drive{};
        drive_.scl = false;
        lowBegin_ = at;
        phase_ = Phase::LastLow;
        wake_ = at + plan().low;
        return;
    }
    drive_.scl = false;
    lowBegin_ = at;
    phase_ = Phase::LowSetData;
    wake_ = at + plan().hold;
}

void Master::enterHigh(Tick at, Lines now) {
    clocked_ = true;
    phase_ = Phase::High;
    wake_ = at + plan().high;
    const MasterStep& s = step();
    switch (s.kind) {
    case StepKind::Bit:
        if (s.sends && !lost_ && s.value && !now.sda) {
            // It sent 1 and reads 0: another master sends 0 here and wins.
            lost_ = true;
            lostAt_ = at;
        } else if (!s.sends && now.sda && s.pollOnNack && polls_ < maxPolls && current_ >= 8) {
            // Acknowledge polling: STOP, and the same address again after the bus free time.
            ++polls_;
            std::vector<MasterStep> again;
            appendStep(again, StepKind::Stop, s.plan);
            again.insert(again.end(), program_.begin() + static_cast<std::ptrdiff_t>(current_ - 8),
                         program_.begin() + static_cast<std::ptrdiff_t>(current_ + 1));
            program_.insert(program_.begin() + static_cast<std::ptrdiff_t>(current_ + 1), again.begin(), again.end());
        } else if (!s.sends && now.sda && s.stopOnNack) {
            program_.resize(current_ + 1);
            appendStep(program_, StepKind::Stop, s.plan);
        }
        break;
    case StepKind::ClearPulse:
        ++pulses_;
        break;
    case StepKind::RepeatedStart:
        phase_ = Phase::StartSetup;
        wake_ = at + plan().suSta;
        break;
    case StepKind::Stop:
        phase_ = Phase::StopSetup;
        wake_ = at + plan().suSto;
        break;
    }
}

bool Master::clearDecided(Tick at) {
    if (step().kind != StepKind::ClearPulse || pulses_ == 0) {
        return false;
    }
    if (sdaHigh_) {
        // Released: the recovery ends with a STOP, SDA pulled low in this low phase and let go
        // once SCL is high again.
        while (step().kind == StepKind::ClearPulse) {
            ++current_;
        }
        lowBegin_ = at;
        phase_ = Phase::LowSetData;
        wake_ = at + plan().hold;
        return true;
    }
    if (pulses_ >= maxClearPulses) {
        // SDA is still low after the last pulse: the bus cannot be freed from here.
        clearFailed_ = true;
        release(Phase::Off);
        return true;
    }
    return false;
}

void Master::release(Phase phase) {
    drive_ = Drive{};
    phase_ = phase;
    wake_ = never;
}

Slave::Slave(const SlaveConfig& config) : c_(config) {
    if (c_.part) {
        part_.emplace(*c_.part);
    }
    if (c_.stuckBits > 0) {
        state_ = State::Stuck;
        stuckLeft_ = c_.stuckBits;
        drive_.sda = false;
    }
}

void Slave::onWake(Tick at) {
    if (sdaAt_ <= at) {
        drive_.sda = sdaLevel_;
        sdaAt_ = never;
    }
    if (sclAt_ <= at) {
        drive_.scl = true;
        stretchedTo_ = at;
        sclAt_ = never;
    }
}

void Slave::onLines(Tick at, Lines before, Lines now) {
    switch (bus::conditionOf(before.scl, before.sda, now.scl, now.sda)) {
    case bus::LineCondition::Start:
        startedRepeated_ = state_ != State::Idle && state_ != State::Stuck;
        handOver(at, false);
        if (part_) {
            under_ = devices::BusTransfer{};
            under_->start = at;
            under_->repeatedStart = startedRepeated_;
            readCount_ = 0;
        }
        state_ = State::Address;
        bits_ = 0;
        byte_ = 0;
        byteIndex_ = 0;
        generalCallNow_ = false;
        addressGoesOn_ = false;
        readNext_ = false;
        break;
    case bus::LineCondition::Stop:
        handOver(at, true);
        state_ = State::Idle;
        tenBitChosen_ = false;
        break;
    case bus::LineCondition::SclRise:
        if (state_ == State::Address || state_ == State::Data || state_ == State::Read) {
            sampled(now.sda);
        }
        stuckPulsed_ = state_ == State::Stuck;
        break;
    case bus::LineCondition::SclFall:
        fell(at);
        break;
    case bus::LineCondition::None:
        break;
    }
}

void Slave::sampled(bool sda) {
    if (state_ == State::Read) {
        if (++bits_ == 9) {
            masterAcked_ = !sda; // the master's acknowledge of the byte it read
        }
        return;
    }
    if (++bits_ > 8) {
        return; // the acknowledge bit
    }
    byte_ = (byte_ << 1) | (sda ? 1 : 0);
    if (bits_ < 8) {
        return;
    }
    if (state_ == State::Address && part_) {
        under_->address = byte_ >> 1;
        under_->rw = (byte_ & 1) != 0 ? Direction::Read : Direction::Write;
        under_->addressed = true;
        ackDue_ = partAcknowledges();
        if (ackDue_ && under_->rw == Direction::Read) {
            answer_ = devices::answerOf(part_->state(), maxAnswer);
        }
    } else if (state_ == State::Data && part_) {
        under_->bytes.push_back(byte_);
        ackDue_ = true; // state_ is Ignore after a refused address
    } else if (state_ == State::Address) {
        ackDue_ = plainAddressAcknowledged();
    } else {
        received_.back().push_back(byte_);
        ackDue_ = !generalCallNow_ || byteIndex_ != 1 || generalCallTakes(byte_);
    }
    if (!ackDue_) {
        state_ = State::Ignore;
    }
}

bool Slave::plainAddressAcknowledged() {
    if (!c_.tenBit) {
        const bool own = (byte_ & 1) == 0 && (byte_ >> 1) == c_.address;
        generalCallNow_ = byte_ == 0 && c_.generalCall;
        if (own || generalCallNow_) {
            received_.emplace_back();
        }
        return own || generalCallNow_;
    }
    if (addressGoesOn_) {
        // The second byte of a 10-bit address: the low eight bits.
        addressGoesOn_ = false;
        tenBitChosen_ = byte_ == (c_.address & 0xFF);
        if (tenBitChosen_) {
            received_.emplace_back();
        }
        return tenBitChosen_;
    }
    if (!bus::isTenBitHeader(byte_) || ((byte_ >> 1) & 0x03) != ((c_.address >> 8) & 0x03)) {
        tenBitChosen_ = false;
        return false;
    }
    if ((byte_ & 1) == 0) {
        // Every slave whose two high bits these are answers the header; the second byte chooses.
        addressGoesOn_ = true;
        return true;
    }
    // A header with R reads from the slave its whole address chose, after a repeated START.
    readNext_ = startedRepeated_ && tenBitChosen_;
    return readNext_;
}

void Slave::fell(Tick at) {
    if (state_ == State::Stuck) {
        // Each of its bits ends with the fall of a clock pulse: a fall from the idle bus is none.
        if (!stuckPulsed_) {
            return;
        }
        stuckPulsed_ = false;
        if (--stuckLeft_ == 0) {
            state_ = State::Idle;
            sdaAt_ = at + c_.hold;
            sdaLevel_ = true;
        }
        return;
    }
    if (state_ == State::Read) {
        if (bits_ < 8) {
            sendBit(at);
        } else if (bits_ == 8) {
            sdaAt_ = at + c_.hold; // the master's acknowledge bit
            sdaLevel_ = true;
        } else {
            ++readCount_;
            bits_ = 0;
            if (masterAcked_ && readCount_ < answer_.size()) {
                sendBit(at);
            } else {
                state_ = State::Ignore;
            }
        }
        return;
    }
    if (state_ != State::Address && state_ != State::Data) {
        return;
    }
    if (bits_ == 8 && ackDue_) {
        sdaAt_ = at + c_.hold;
        sdaLevel_ = false;
        acking_ = true;
        return;
    }
    if (bits_ == 9) {
        if (acking_) {
            sdaAt_ = at + c_.hold;
            sdaLevel_ = true;
            acking_ = false;
        }
        if (byteIndex_ == c_.stretchAfter) {
            // Not ready for the next byte: it keeps SCL low past the bus's own low time.
            drive_.scl = false;
            stretchedFrom_ = at;
            sclAt_ = at + c_.nominalLow + c_.stretchHold;
        }
        ++byteIndex_;
        bits_ = 0;
        byte_ = 0;
        const bool read = state_ == State::Address &&
                          ((under_ && under_->rw == Direction::Read) || (!part_ && readNext_));
        if (read && !part_) {
            answer_ = c_.answer;
            readCount_ = 0;
        }
        readNext_ = false;
        state_ = read ? State::Read : addressGoesOn_ ? State::Address : State::Data;
        if (read) {
            sendBit(at);
        }
    }
}

// Whether the part acknowledges the transfer as far as it has come (the transfer reaches the
// part itself once, whole, when it ends): its address, and then every byte written.
bool Slave::partAcknowledges() const { return part_->acknowledgesAddress(under_->address, under_->start); }

// The next bit of the byte read, most significant first, SDA changed after the fall.
void Slave::sendBit(Tick at) {
    const int byte = readCount_ < answer_.size() ? answer_[readCount_] : 0xFF;
    sdaAt_ = at + c_.hold;
    sdaLevel_ = ((byte >> (7 - bits_)) & 1) != 0;
}

void Slave::handOver(Tick at, bool stopped) {
    if (!part_ || !under_ || !under_->addressed) {
        under_.reset();
        return;
    }
    under_->end = at;
    under_->stopped = stopped;
    const std::size_t read = under_->rw == Direction::Read ? readCount_ : 0;
    if (under_->rw == Direction::Read && !under_->acks.empty()) {
        under_->acks.clear();
    }
    std::vector<devices::Operation> ops = part_->transfer(*under_, read).operations;
    if (const std::optional<Tick> busy = part_->state().busyUntil) {
        cycleEnd_ = busy;
    }
    operations_.insert(operations_.end(), ops.begin(), ops.end());
    under_.reset();
}

std::optional<devices::PartState> Slave::partState() const {
    return part_ ? std::optional(part_->state()) : std::nullopt;
}

void Slave::finish() {
    if (part_) {
        std::vector<devices::Operation> ops = part_->finish();
        operations_.insert(operations_.end(), ops.begin(), ops.end());
    }
}

bool generalCallTakes(int secondByte) {
    return secondByte == 0x06 || secondByte == 0x04 || (secondByte & 1) != 0;
}

} // namespace i2c::buszesem
