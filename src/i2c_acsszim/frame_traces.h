// The four traces of a packet chart: the master's and the slave's drive of SDA, SDA, SCL.
#pragma once

#include "i2c/trace.h"

namespace i2c {

struct FrameTraces {
    Trace master;
    Trace slave;
    Trace sda;
    Trace clock;

    friend bool operator==(const FrameTraces&, const FrameTraces&) = default;
};

} // namespace i2c
