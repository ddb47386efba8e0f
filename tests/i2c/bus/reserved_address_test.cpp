#include "i2c/bus/reserved_address.h"

#include <gtest/gtest.h>

#include <string>

namespace i2c::bus {
namespace {

// UM10204 Table 3, by first byte: the seven address bits and R/W.
TEST(ReservedAddress, TheStandardsTable) {
    struct Case {
        int firstByte;
        const char* key; // nullptr: an ordinary address
    };
    const Case cases[] = {
        {0x00, "general-call"},  {0x01, "start-byte"},     {0x02, "cbus"},        {0x03, "cbus"},
        {0x04, "other-bus-format"}, {0x05, "other-bus-format"}, {0x06, "future"}, {0x07, "future"},
        {0x08, "master-code"},   {0x0F, "master-code"},    {0x10, nullptr},       {0xA0, nullptr},
        {0xEF, nullptr},         {0xF0, "ten-bit-header"}, {0xF7, "ten-bit-header"}, {0xF8, "device-id"},
        {0xF9, "device-id"},     {0xFF, "device-id"},
    };
    for (const Case& c : cases) {
        const auto reserved = reservedAddressOf(c.firstByte);
        EXPECT_EQ(reserved ? std::string(reservedKey(*reserved)) : std::string("none"),
                  c.key != nullptr ? c.key : "none")
            << std::hex << c.firstByte;
    }
}

} // namespace
} // namespace i2c::bus
