// The composite view's frame builder: one frame assembled from the packet settings, as four
// traces, one bit-table row per element, the breakdown tabs' flags and values, and the end of
// the time axis.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c_acsszim/frame_traces.h"
#include "i2c_acsszim/packet_type.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace i2c {

// The values of the settings page, with the BIN texts the bits are read from.
struct PacketSettings {
    PacketType type = PacketType::MasterTxRx7;
    int address7 = 8;
    int address10 = 0;
    std::array<int, 2> send{0, 0};
    std::array<int, 2> receive{0, 0};
    std::string address7Bin = "000 1000";
    std::string address10Bin = "00 0000 0000";
    std::array<std::string, 2> sendBin{"0000 0000", "0000 0000"};
    std::array<std::string, 2> receiveBin{"0000 0000", "0000 0000"};
};

enum class BreakdownTab { WriteAddress, WriteData, RepeatedStart, ReadAddress, ReadData };

enum class AddressWidth { SevenBit = 0, TenBit = 1 };

// What one direction of the frame hands to its breakdown tabs.
struct DirectionValues {
    AddressWidth width = AddressWidth::SevenBit;
    int address = 0;
    std::array<int, 2> data{0, 0};
};

struct CompositeFrame {
    FrameTraces traces;
    std::vector<BitRow> rows;
    double axisEnd = 0; // the last point's time, E
    std::array<bool, 5> tabShown{};
    std::optional<DirectionValues> write; // present when the frame writes
    std::optional<DirectionValues> read;  // present when the frame reads
};

CompositeFrame buildCompositeFrame(const PacketSettings& settings);

} // namespace i2c
