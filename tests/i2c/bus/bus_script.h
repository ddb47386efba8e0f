// Ideal two-wire captures written step by step, as a test states them: half a bit period per
// phase, SDA changed in the middle of SCL's low phase.
#pragma once

#include "i2c/bus/edge_model.h"

namespace i2c::bus::test {

class BusScript {
public:
    explicit BusScript(double halfBitNs = 5000) : h_(fromNs(halfBitNs)) {}

    // The capture begins with SDA low: inside a transfer whose START it does not hold.
    BusScript& sdaLowAtStart() { c_.sda.initial = false; return *this; }

    Tick now() const { return t_; }
    BusScript& wait(double ns) { t_ += fromNs(ns); return *this; }
    BusScript& scl(bool level) { set(c_.scl, level); return *this; }
    BusScript& sda(bool level) { set(c_.sda, level); return *this; }
    // SCL and SDA change at one instant.
    BusScript& both(bool sclLevel, bool sdaLevel) { set(c_.scl, sclLevel); set(c_.sda, sdaLevel); return *this; }

    BusScript& start() { sda(false); t_ += h_; scl(false); t_ += h_ / 2; return *this; }
    BusScript& bit(bool b) {
        sda(b);
        t_ += h_ / 2;
        scl(true);
        t_ += h_;
        scl(false);
        t_ += h_ / 2;
        return *this;
    }
    BusScript& byte(int value, bool nack = false) {
        for (int i = 7; i >= 0; --i) {
            bit(((value >> i) & 1) != 0);
        }
        return bit(nack);
    }
    // SDA goes high while SCL is low, SCL rises, then SDA falls after `setupNs`.
    BusScript& repeatedStart(double setupNs = -1) {
        sda(true);
        t_ += h_ / 2;
        scl(true);
        t_ += setupNs < 0 ? h_ : fromNs(setupNs);
        return start();
    }
    BusScript& stop() {
        sda(false);
        t_ += h_ / 2;
        scl(true);
        t_ += h_;
        sda(true);
        t_ += h_;
        return *this;
    }
    TwoWireCapture capture() const {
        TwoWireCapture out = c_;
        out.end = t_;
        return out;
    }

private:
    void set(Line& line, bool level) {
        const bool current = line.edges.empty() ? line.initial : line.edges.back().level;
        if (current != level) {
            line.edges.push_back({t_, 0, level});
        }
    }

    Tick h_;
    Tick t_ = 0;
    TwoWireCapture c_;
};

} // namespace i2c::bus::test
