// Times in microseconds written from their picoseconds: the same text as the shortest form of
// the double, wherever they are written that way and at the ends of that range.
#include "cli/json_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

std::string asDouble(i2c::bus::Tick t) {
    std::string out;
    cli::appendNumber(out, i2c::bus::toUs(t));
    return out;
}

std::string asMicroseconds(i2c::bus::Tick t) {
    std::string out = "[";
    cli::appendMicroseconds(out, t);
    return out.substr(1);
}

TEST(JsonNumber, MicrosecondsAsTheDoublesShortestText) {
    const std::vector<std::pair<i2c::bus::Tick, std::string>> cases = {
        {0, "0"},
        {1, "1e-06"},
        {100, "1e-04"},
        {999'999, "0.999999"},
        {1'000'000, "1"},
        {1'000'001, "1.000001"},
        {1'500'000, "1.5"},
        {12'345'670, "12.34567"},
        {41'666'667, "41.666667"},
        {1'000'000'000'000, "1000000"},
        {999'999'999'999'999, "999999999.999999"},
        {1'000'000'000'000'000, "1000000000"},
        {1'000'000'000'000'001, "1000000000.000001"},
        {-1'500'000, "-1.5"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(asMicroseconds(t), text) << t;
        EXPECT_EQ(asMicroseconds(t), asDouble(t)) << t;
    }
}

TEST(JsonNumber, MicrosecondsAgreeWithTheDoubleAtEveryScale) {
    std::mt19937_64 random(7);
    for (i2c::bus::Tick top = 10; top <= 10'000'000'000'000'000; top *= 10) {
        std::uniform_int_distribution<i2c::bus::Tick> within(0, top);
        for (int k = 0; k < 20'000; ++k) {
            const i2c::bus::Tick t = within(random);
            ASSERT_EQ(asMicroseconds(t), asDouble(t)) << t;
            // Times on a sample clock end in runs of zeros and nines.
            const i2c::bus::Tick rounded = t - t % 1000;
            ASSERT_EQ(asMicroseconds(rounded), asDouble(rounded)) << rounded;
        }
    }
}

} // namespace
