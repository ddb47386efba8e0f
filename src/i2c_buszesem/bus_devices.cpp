#include "i2c_buszesem/bus_devices.h"

#include "i2c/bus/decoder.h"

namespace i2c::buszesem {

void appendByte(std::vector<MasterStep>& program, int byte, std::size_t plan, bool stopOnNack) {
    for (int i = 7; i >= 0; --i) {
        program.push_back({StepKind::Bit, ((byte >> i) & 1) != 0, true, true, 8 - i, plan});
    }
    program.push_back({StepKind::Bit, true, false, stopOnNack, 9, plan});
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
        state_ = State::Address;
        bits_ = 0;
        byte_ = 0;
        byteIndex_ = 0;
        generalCallNow_ = false;
        break;
    case bus::LineCondition::Stop:
        state_ = State::Idle;
        break;
    case bus::LineCondition::SclRise:
        if (state_ == State::Address || state_ == State::Data) {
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
    if (++bits_ > 8) {
        return; // the acknowledge bit
    }
    byte_ = (byte_ << 1) | (sda ? 1 : 0);
    if (bits_ < 8) {
        return;
    }
    if (state_ == State::Address) {
        const bool own = (byte_ & 1) == 0 && (byte_ >> 1) == c_.address;
        generalCallNow_ = byte_ == 0 && c_.generalCall;
        ackDue_ = own || generalCallNow_;
        if (ackDue_) {
            received_.emplace_back();
        }
    } else {
        received_.back().push_back(byte_);
        ackDue_ = !generalCallNow_ || byteIndex_ != 1 || generalCallTakes(byte_);
    }
    if (!ackDue_) {
        state_ = State::Ignore;
    }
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
        state_ = State::Data;
    }
}

bool generalCallTakes(int secondByte) {
    return secondByte == 0x06 || secondByte == 0x04 || (secondByte & 1) != 0;
}

} // namespace i2c::buszesem
