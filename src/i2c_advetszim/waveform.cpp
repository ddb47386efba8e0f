/*
 * Turns a list of transaction steps into the point traces of the two timing charts. Each step is
 * drawn from a shared time cursor, and most handlers move it on, so the order of the list fixes
 * both the timing and the order of points in a trace. The clock of a byte is drawn first and
 * leaves the cursor in place; the bit and acknowledge handlers then walk the same stretch. Nothing
 * derives SDA from the two drivers, so a handler that changes one must draw SDA as well.
 */
#include "i2c_advetszim/waveform.h"

#include "i2c/element_kind.h"
#include "i2c/levels.h"

namespace i2c {

namespace {

using K = ElementKind;

// A point gives the level of the stretch that ends at it, not the one that begins there: C(3T,
// true) followed by C(7T, false) means SCL falls at 3T. A trace therefore needs a point at the old
// level just before each change, or the new level reaches back to the previous point.
class Renderer {
public:
    explicit Renderer(double bitTime) : T(bitTime) {
        const ChartLevels ms = levelsOf(ChartFamily::MasterSlave);
        const ChartLevels summary = levelsOf(ChartFamily::Summary);
        m_ = *ms.master;
        s_ = *ms.slave;
        d_ = *ms.sda;
        c_ = *ms.scl;
        k_ = *ms.sample;
        sd_ = *summary.sda;
        sc_ = *summary.scl;
        sk_ = *summary.sample;
    }

    TransactionCharts take() { return std::move(out_); }

    // Room for every point up front: a byte clock adds 18 clock and 27 mark points, a bit step
    // at most a few per bit.
    void reserveFor(std::size_t steps) {
        // The factors hold per byte, not per step: a data byte of clock, bits and acknowledge
        // steps reserves 24 clock and 36 mark points, against 19 and 27 used.
        for (Trace* t : {&out_.master, &out_.slave, &out_.sda, &out_.summarySda}) {
            t->reserve(steps * 8);
        }
        for (Trace* t : {&out_.scl, &out_.summaryScl}) {
            t->reserve(steps * 8);
        }
        for (Trace* t : {&out_.sample, &out_.summarySample}) {
            t->reserve(steps * 12);
        }
    }

    void step(const TransactionStep& st) {
        switch (st.kind) {
        case StepKind::Start:
            start();
            break;
        case StepKind::ByteClock:
            byteClock();
            break;
        case StepKind::AddressBits:
            addressBits(st);
            break;
        case StepKind::RwBit:
            rwBit(st.direction == Direction::Read);
            break;
        case StepKind::AddressAck:
            addressAck(st);
            break;
        case StepKind::DataBits:
            dataBits(st);
            break;
        case StepKind::DataAck:
            dataAck(st);
            break;
        case StepKind::RepeatedStart:
            repeatedStart();
            break;
        case StepKind::Stop:
            stop();
            break;
        }
    }

private:
    void M(double x, bool high, K k) { addPointAt(out_.master, x, m_.of(high), colourOf(k)); }
    void S(double x, bool high, K k) { addPointAt(out_.slave, x, s_.of(high), colourOf(k)); }
    // Feeds both charts from one call, so their SDA traces cannot drift apart.
    void D(double x, bool high, K k) {
        addPointAt(out_.sda, x, d_.of(high), colourOf(k));
        addPointAt(out_.summarySda, x, sd_.of(high), colourOf(k));
    }
    void C(double x, bool high) {
        addPointAt(out_.scl, x, c_.of(high), useSeriesColour);
        addPointAt(out_.summaryScl, x, sc_.of(high), useSeriesColour);
    }
    void Kmark(double x, bool high) {
        addPointAt(out_.sample, x, k_.of(high), useSeriesColour);
        addPointAt(out_.summarySample, x, sk_.of(high), useSeriesColour);
    }

    void start() {
        M(-2 * T, true, K::Plain);
        M(0, true, K::Plain);
        S(-2 * T, true, K::Plain);
        S(0, true, K::Plain);
        D(-2 * T, true, K::Plain);
        D(0, true, K::Plain);
        C(-2 * T, true);
        C(3 * T, true);
        Kmark(-2 * T, false);
        M(T, true, K::Start);
        M(2 * T, false, K::Start);
        D(T, true, K::Start);
        D(2 * T, false, K::Start);
        // SDA falls at T and SCL at 3T; the first byte is then measured from 6T.
        t_ = 6 * T;
    }

    // Nine clock pulses, each with a sampling spike 0.0001 T wide in the middle of its high
    // phase. The cursor is kept, not recomputed: t + 18T - 18T can round below t.
    void byteClock() {
        const double begin = t_;
        double t = begin;
        for (int i = 0; i < 9; ++i) {
            // One SCL period is 2T, low then high. From a cursor of 6T the first pulse is high
            // from 7T to 8T and the ninth from 23T to 24T.
            t += T;
            C(t, false);
            t += T;
            C(t, true);
            Kmark(t - 0.5 * T - 0.0001 * T, false);
            Kmark(t - 0.5 * T, true);
            Kmark(t - 0.5 * T + 0.0001 * T, false);
        }
        t_ = begin;
    }

    void addressBits(const TransactionStep& st) {
        M(t_ + 0.5 * T, false, K::Idle);
        D(t_ + 0.5 * T, false, K::Idle);
        // From a cursor of 6T the first bit ends at 8.5T, so it spans 6.5T to 8.5T with the
        // sampling spike at 7.5T in its middle.
        t_ += 2.5 * T;
        bool first = true;
        for (const AddressBit& bit : st.addressBits) {
            if (first) {
                // Level of the first 0.0001T of the bit, drawn in the Idle colour; the 10-bit
                // header keeps this sliver low whatever its first bit is.
                const bool lead = st.addressByte == AddressByte::TenBitHeader ? false : bit.bit;
                M(t_ - 1.9999 * T, lead, K::Idle);
                D(t_ - 1.9999 * T, lead, K::Idle);
                first = false;
            }
            M(t_, bit.bit, K::Address);
            D(t_, bit.bit, K::Address);
            t_ += 2 * T;
        }
    }

    void rwBit(bool read) {
        M(t_, read, K::ReadWrite);
        S(t_, true, K::Plain);
        D(t_, read, K::ReadWrite);
        t_ += 2 * T;
    }

    void addressAck(const TransactionStep& st) {
        // Without an acknowledge the cursor stays at the end of the ninth bit, so a following Stop
        // raises SCL 1T after it instead of 3.5T.
        if (!st.acknowledged) {
            D(t_ + 0.5 * T, true, K::Idle);
            M(t_ + 0.5 * T, true, K::Idle);
            return;
        }
        M(t_, true, K::Plain);
        // Closes the Slave's high stretch before its acknowledge. Other address bytes get this
        // point from rwBit().
        if (st.addressByte == AddressByte::TenBitLow) {
            S(t_ - 2 * T, true, K::Plain);
        }
        S(t_, false, K::Ack);
        D(t_, false, K::Ack);
        t_ += 2.5 * T;
        C(t_, false);
        // The Slave lets go of the line after its acknowledge, as the Master and SDA do.
        M(t_ + 0.5 * T, true, K::Idle);
        S(t_ + 0.5 * T, true, K::Plain);
        D(t_ + 0.5 * T, true, K::Idle);
    }

    void dataBits(const TransactionStep& st) {
        const bool master = st.direction == Direction::Write;
        auto driver = [&](double x, bool high, K k) {
            if (master) {
                M(x, high, k);
            } else {
                S(x, high, k);
            }
        };
        // The side that is not driving gets no points here; dataAck() closes its high stretch
        // afterwards.
        t_ += 2.5 * T;
        const K colour = st.busIdle ? K::Plain : K::Data;
        for (std::size_t i = 0; i < 8; ++i) {
            // Bits absent from a short vector are drawn as 0.
            const bool bit = i < st.dataBits.size() && st.dataBits[i];
            if (i == 0) {
                driver(t_ - 1.9999 * T, bit, K::Idle);
                D(t_ - 1.9999 * T, bit, K::Idle);
            }
            driver(t_, bit, colour);
            D(t_, bit, colour);
            t_ += 2 * T;
        }
    }

    void dataAck(const TransactionStep& st) {
        const bool nack = !st.acknowledged;
        if (st.direction == Direction::Write) {
            // The receiver stays high up to the end of the eighth bit; without this point its
            // acknowledge level would cover the data bits too.
            S(t_ - 2 * T, true, K::Plain);
            M(t_, true, K::Plain);
            S(t_, nack, K::Ack);
        } else {
            M(t_ - 2 * T, true, K::Plain);
            S(t_, true, K::Plain);
            M(t_, nack, K::Ack);
        }
        D(t_, nack, K::Ack);
        t_ += 2.5 * T;
        C(t_, false);
        M(t_ + 0.5 * T, true, K::Idle);
        S(t_ + 0.5 * T, true, K::Plain);
        D(t_ + 0.5 * T, true, K::Idle);
    }

    void repeatedStart() {
        // From a cursor of 27T, SCL rises at 28T, SDA falls at 30T and SCL falls at 32T. The
        // cursor ends at 35T, 3T after the SCL fall as in start().
        t_ += 3 * T;
        M(t_ - T, true, K::Idle);
        D(t_ - T, true, K::Idle);
        C(t_ - 2 * T, false);
        C(t_ + 2 * T, true);
        M(t_, true, K::Start);
        D(t_, true, K::Start);
        M(t_ + T, false, K::Start);
        D(t_ + T, false, K::Start);
        M(t_ + 2.5 * T, false, K::Idle);
        S(t_ + 2.5 * T, true, K::Idle);
        D(t_ + 2.5 * T, false, K::Idle);
        t_ += 3 * T;
        M(t_, false, K::Idle);
        D(t_, false, K::Idle);
        t_ += 2 * T;
    }

    // SCL rises at t + T on both charts, before SDA rises at t + 2.5T: a clean STOP.
    void stop() {
        S(t_ + 5.5 * T, true, K::Plain);
        C(t_ + T, false);
        C(t_ + 5.5 * T, true);
        M(t_ + 1.5 * T, false, K::Idle);
        D(t_ + 1.5 * T, false, K::Idle);
        M(t_ + 2.5 * T, false, K::Stop);
        M(t_ + 3.5 * T, true, K::Stop);
        D(t_ + 2.5 * T, false, K::Stop);
        D(t_ + 3.5 * T, true, K::Stop);
        D(t_ + 5.5 * T, true, K::Plain);
        M(t_ + 5.5 * T, true, K::Plain);
        Kmark(t_ + 5.5 * T, false);
        // Set only here, so a list without a Stop step keeps the default axis. The five
        // Master/Slave traces and the three summary traces all end at this right edge.
        out_.axis = {-2 * T, t_ + 5.5 * T};
    }

    const double T;
    // Start of the next step, in the same unit as T; within a byte it marks the end of the bit
    // about to be drawn.
    double t_ = 0;
    TransactionCharts out_;
    LevelPair m_, s_, d_, c_, k_, sd_, sc_, sk_;
};

} // namespace

// Expects each ByteClock before the bits it clocks, since both start from the same cursor.
TransactionCharts renderWaveform(const std::vector<TransactionStep>& steps, double bitTime) {
    Renderer r(bitTime);
    r.reserveFor(steps.size());
    for (const TransactionStep& step : steps) {
        r.step(step);
    }
    return r.take();
}

} // namespace i2c
