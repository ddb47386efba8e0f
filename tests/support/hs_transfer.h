// A High-speed transfer written by hand, phase by phase: START, the master code at an F/S pace,
// its NACK, a repeated START, bytes at an Hs pace, STOP. Each phase's times are stated, so that
// a test can plant one fault where it wants it; the bus is given as a two-wire capture or as the
// text of a VCD file.
#pragma once

#include "i2c/bus/edge_model.h"

#include <cstdio>
#include <string>
#include <vector>

namespace i2c::bus::test {

// One clock's times, in ns: SCL low, SCL high, and SDA's change this long after SCL falls.
struct Pace {
    double lowNs, highNs, holdNs;
};

class HsTransfer {
public:
    // The bus is free for `idleNs` before the START, which SCL follows after `holdNs`.
    HsTransfer& start(double holdNs, double idleNs = 2000) {
        t_ += idleNs;
        set(false, false);
        t_ += holdNs;
        set(true, false);
        return *this;
    }
    HsTransfer& byte(int value, bool nack, const Pace& p) {
        for (int i = 7; i >= 0; --i) {
            bit(((value >> i) & 1) != 0, p);
        }
        return bit(nack, p);
    }
    // SDA released in the low phase, SCL up, SDA down `setupNs` later, SCL down `holdNs` after.
    HsTransfer& repeatedStart(const Pace& p, double setupNs, double holdNs) {
        const double low = t_;
        t_ = low + p.holdNs;
        set(false, true);
        t_ = low + p.lowNs;
        set(true, true);
        t_ += setupNs;
        set(false, false);
        t_ += holdNs;
        set(true, false);
        return *this;
    }
    HsTransfer& stop(const Pace& p, double setupNs) {
        const double low = t_;
        t_ = low + p.holdNs;
        set(false, false);
        t_ = low + p.lowNs;
        set(true, true);
        t_ += setupNs;
        set(false, true);
        t_ += 2000;
        return *this;
    }

    TwoWireCapture capture() const {
        TwoWireCapture c;
        for (const Change& ch : changes_) {
            (ch.scl ? c.scl : c.sda).edges.push_back({fromNs(ch.ns), 0, ch.level});
        }
        c.end = fromNs(t_);
        return c;
    }
    // Two-level VCD at a 1 ns timescale, SCL and SDA named.
    std::string vcd() const {
        std::string out = "$timescale 1ns $end\n$scope module bus $end\n$var wire 1 ! SCL $end\n"
                          "$var wire 1 \" SDA $end\n$upscope $end\n$enddefinitions $end\n#0\n1!\n1\"\n";
        double at = -1;
        for (const Change& ch : changes_) {
            if (ch.ns != at) {
                at = ch.ns;
                out += "#" + std::to_string(static_cast<long long>(ch.ns)) + "\n";
            }
            out += std::string(ch.level ? "1" : "0") + (ch.scl ? "!" : "\"") + "\n";
        }
        out += "#" + std::to_string(static_cast<long long>(t_)) + "\n";
        return out;
    }

private:
    struct Change {
        double ns;
        bool scl, level;
    };

    HsTransfer& bit(bool b, const Pace& p) {
        const double low = t_;
        t_ = low + p.holdNs;
        set(false, b);
        t_ = low + p.lowNs;
        set(true, true);
        t_ += p.highNs;
        set(true, false);
        return *this;
    }
    // `scl`: the line that changes (true SCL, false SDA), to `level`, where it is not already.
    void set(bool scl, bool level) {
        bool& now = scl ? scl_ : sda_;
        if (now != level) {
            now = level;
            changes_.push_back({t_, scl, level});
        }
    }

    double t_ = 0;
    bool scl_ = true, sda_ = true;
    std::vector<Change> changes_;
};

} // namespace i2c::bus::test
