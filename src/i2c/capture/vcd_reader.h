// Reads a value change dump (IEEE 1364 VCD) as the two-wire edge model: any timescale, nested
// scopes, any identifier codes; vector and real changes are skipped, x and z read as high (a
// released line). Streams the file: memory grows with the edges of the two chosen wires only.
#pragma once

#include "i2c/bus/edge_model.h"

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace i2c::capture {

// A recording that cannot be read: the message names the file and, where it helps, the line.
class CaptureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ChannelChoice {
    std::string scl; // empty: the wire named SCL (any case), else the first one-bit wire
    std::string sda; // empty: the wire named SDA (any case), else the second one-bit wire
};

struct Recording {
    bus::TwoWireCapture capture;
    std::vector<std::string> channels; // every one-bit wire, in the order of the header
    std::string sclName, sdaName;
    double samplePeriodUs = 0;         // the timescale; 0 where the format has none
};

// Limits that keep a hostile file from taking the machine.
inline constexpr std::size_t maxVcdVariables = 100000;
inline constexpr std::size_t maxVcdToken = 1 << 20;

// `name` is how messages call the source (its file name).
Recording readVcd(std::istream& in, const std::string& name, const ChannelChoice& choice);
Recording readVcdFile(const std::string& path, const ChannelChoice& choice);

} // namespace i2c::capture
