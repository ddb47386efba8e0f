#include "i2c/devices/part_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace i2c::devices {
namespace {

const std::string shipped = I2CSIM_TEST_DATA "/../../resources/devices";

TEST(PartDescriptions, EveryShippedFileLoads) {
    const PartCatalogue c = loadCatalogue({shipped});
    for (const DescriptionError& e : c.errors) {
        ADD_FAILURE() << e.file << " " << e.key << " " << e.detail;
    }
    for (const char* name : {"24C01", "24C02", "24C04", "24C08", "24C16", "24C32", "24C64", "24C128", "24C256", "24C512", "24AA025UID",
                             "24AA02UID", "24lc02b", "24LC64", "CAT24C256", "DS1307", "DS3231", "LM75", "TMP102", "PCF8574", "PCF8574A",
                             "MCP23017", "PCA9571", "TCA6408A", "BH1750", "EDID", "PMBUS"}) {
        EXPECT_NE(findPart(c.parts, name), nullptr) << name;
    }
    // Each part its own figures: the family differs in page size and address bytes.
    EXPECT_EQ(findPart(c.parts, "24AA02UID")->pageSize, 8);
    EXPECT_EQ(findPart(c.parts, "24AA025UID")->pageSize, 16);
    EXPECT_EQ(findPart(c.parts, "24C64")->wordAddressBytes, 2);
    EXPECT_EQ(findPart(c.parts, "24C16")->answers(0x50), (std::vector<int>{0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57}));
    EXPECT_EQ(findPart(c.parts, "24C04")->answers(0x52), (std::vector<int>{0x52, 0x53}));
    EXPECT_EQ(findPart(c.parts, "BH1750")->possibleAddresses(), (std::vector<int>{0x23, 0x5C}));
}

struct Broken {
    std::string text;
    DescriptionSay say;
    std::string key;
};

TEST(PartDescriptions, ABrokenFileIsRefusedWithItsKey) {
    const std::string part = R"({"family": "f", "parts": [{"name": "X", "address": {"base": "0x50"}, "addressing": "word", )";
    // A register part whose pointer steps byte by byte, before its alternate map.
    const std::string banked = R"({"family": "f", "parts": [{"name": "B", "address": {"base": 32}, "addressing": "register", )"
                               R"("pointer": {"autoIncrement": true}, "registers": [{"address": 0, "name": "A"}, {"address": 1, "name": "CFG"}], )";
    const std::vector<Broken> cases = {
        {"{", DescriptionSay::NotJson, ""},
        {"[1" + std::string(400, '0') + "]", DescriptionSay::NotJson, ""}, // too large a number for JSON's own
        {R"({"parts": []})", DescriptionSay::Missing, "family"},
        {R"({"family": "f", "parts": []})", DescriptionSay::Missing, "parts"},
        {part + R"("memory": {"size": 256}, "colur": "#FF0000"}]})", DescriptionSay::UnknownKey, "parts[0].colur"},
        {part + R"("memory": {"size": "lots"}}]})", DescriptionSay::WrongType, "parts[0].memory.size"},
        {part + R"("wordAddressBytes": 1}]})", DescriptionSay::Missing, "parts[0].memory"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register", "registers": [)"
         R"({"address": 0, "name": "A", "bytes": 0, "value": {"unit": "V"}}]}]})",
         DescriptionSay::OutOfRange, "parts[0].registers[0].bytes"},
        {part + R"("memory": {"size": 256, "page": 7}}]})", DescriptionSay::OutOfRange, "parts[0].memory.page"},
        {part + R"("wordAddressBytes": 3, "memory": {"size": 256}}]})", DescriptionSay::OutOfRange, "parts[0].wordAddressBytes"},
        {part + R"("memory": {"size": 1024}}]})", DescriptionSay::OutOfRange, "parts[0].memory.size"},
        {part + R"("memory": {"size": 256}, "protocol": "spi"}]})", DescriptionSay::UnknownValue, "parts[0].protocol"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register", "registers": [)"
         R"({"address": 0, "name": "A", "fields": [{"name": "F", "bits": [9, 0]}]}]}]})",
         DescriptionSay::OutOfRange, "parts[0].registers[0].fields[0].bits[0]"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register", "pointer": {"autoIncrement": true}, "registers": [)"
         R"({"address": 0, "name": "A", "bytes": 2}, {"address": 1, "name": "B"}]}]})",
         DescriptionSay::Duplicate, "parts[0].registers[1].address"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register"}]})", DescriptionSay::Missing,
         "parts[0].registers"},
        {part + R"("memory": {"size": 512}, "segmentPointer": {"address": "0x30"}, "wordAddressBytes": 2}]})",
         DescriptionSay::UnknownKey, "parts[0].segmentPointer"},
        {part + R"("memory": {"size": 512}, "segmentPointer": {"address": "0x50"}}]})", DescriptionSay::Duplicate,
         "parts[0].segmentPointer.address"},
        {part + R"("memory": {"size": 512}, "segmentPointer": {"address": "0x80"}}]})", DescriptionSay::OutOfRange,
         "parts[0].segmentPointer.address"},
        {part + R"("memory": {"size": 131072}, "segmentPointer": {"address": "0x30"}}]})", DescriptionSay::OutOfRange,
         "parts[0].memory.size"},
        {part + R"("memory": {"size": 512}}]})", DescriptionSay::OutOfRange, "parts[0].memory.size"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register", "registers": [)"
         R"({"address": 0, "name": "A", "alsoAt": [1]}, {"address": 1, "name": "B"}]}]})",
         DescriptionSay::Duplicate, "parts[0].registers[1].address"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register", "registers": [)"
         R"({"address": 0, "name": "A", "bytes": 2, "alsoAt": [4]}]}]})",
         DescriptionSay::OutOfRange, "parts[0].registers[0].bytes"},
        {banked + R"("alternateMap": {"when": {"register": "CFG", "bit": 7}, "addresses": {"A": [1, 2], "CFG": 2}}}]})",
         DescriptionSay::Duplicate, "parts[0].alternateMap.addresses.CFG"},
        {banked + R"("alternateMap": {"when": {"register": "CONF", "bit": 7}, "addresses": {"A": 1}}}]})", DescriptionSay::UnknownValue,
         "parts[0].alternateMap.when.register"},
        {banked + R"("alternateMap": {"when": {"register": "CFG", "bit": 8}, "addresses": {"A": 1}}}]})", DescriptionSay::OutOfRange,
         "parts[0].alternateMap.when.bit"},
        {banked + R"("alternateMap": {"when": {"register": "CFG", "bit": 7}, "addresses": {"C": 1}}}]})", DescriptionSay::UnknownValue,
         "parts[0].alternateMap.addresses.C"},
        {banked + R"("alternateMap": {"when": {"register": "CFG", "bit": 7}, "addresses": {"A": 1, "CFG": 1}}}]})",
         DescriptionSay::Duplicate, "parts[0].alternateMap.addresses.CFG"},
        {banked + R"("alternateMap": {"when": {"register": "CFG", "bit": 7}, "addresses": {"A": "0x100"}}}]})",
         DescriptionSay::OutOfRange, "parts[0].alternateMap.addresses.A"},
        {banked + R"("alternateMap": {"when": {"register": "CFG", "bit": 7}, "addresses": {}, "wrap": [0, 1], "bank": 1}}]})",
         DescriptionSay::UnknownKey, "parts[0].alternateMap.bank"},
        {R"({"family": "f", "parts": [{"name": "T", "address": {"base": 72}, "addressing": "register", "registers": [)"
         R"({"address": 0, "name": "A"}], "alternateMap": {"when": {"register": "A", "bit": 0}, "addresses": {}}}]})",
         DescriptionSay::UnknownKey, "parts[0].alternateMap"},
    };
    for (const Broken& b : cases) {
        SCOPED_TRACE(b.text);
        const PartsRead r = readParts(b.text, "x.json");
        ASSERT_TRUE(std::holds_alternative<DescriptionError>(r));
        const DescriptionError& e = std::get<DescriptionError>(r);
        EXPECT_EQ(e.say, b.say);
        EXPECT_EQ(e.key, b.key);
        EXPECT_EQ(e.file, "x.json");
    }
}

TEST(PartDescriptions, ANameTwiceIsRefusedTheSecondTime) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "i2csim-parts-test";
    std::filesystem::create_directories(dir);
    const std::string one = R"({"family": "f", "parts": [{"name": "X", "aliases": ["Y"], "address": {"base": 80}, "addressing": "port"}]})";
    const std::string two = R"({"family": "g", "parts": [{"name": "y", "address": {"base": 81}, "addressing": "port"}]})";
    std::ofstream(dir / "a.json") << one;
    std::ofstream(dir / "b.json") << two;
    const PartCatalogue c = loadCatalogue({(dir / "none").string(), dir.string()});
    EXPECT_EQ(c.parts.size(), 1u);
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_EQ(c.errors[0].say, DescriptionSay::Duplicate);
    EXPECT_EQ(c.errors[0].detail, "y");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace i2c::devices
