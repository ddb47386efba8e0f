#include "i2c/element_kind.h"
#include "i2c/levels.h"
#include "i2c/trace.h"

#include <gtest/gtest.h>

namespace i2c {
namespace {

TEST(Trace, PointsAtEqualTimesKeepTheirOrder) {
    Trace t;
    addPointAt(t, 5, 1, 0x01);
    addPointAt(t, 2, 2, 0x02);
    addPointAt(t, 5, 3, 0x03);
    addPointAt(t, 2, 4, 0x04);
    addPointAt(t, 0, 5, 0x05);
    addPointAt(t, 5, 6, 0x06);
    // The second value numbers the insertions, so time 5 must list 1, 3, 6 and time 2 must list 2,
    // 4: a new point goes behind those of equal time.
    const Trace expected = {
        {0, 5, 0x05}, {2, 2, 0x02}, {2, 4, 0x04}, {5, 1, 0x01}, {5, 3, 0x03}, {5, 6, 0x06},
    };
    EXPECT_EQ(t, expected);
    EXPECT_TRUE(keepsAscendingTime(t));
}

TEST(Trace, AppendUsesThePointCountAsTime) {
    Trace t;
    appendPoint(t, 0.1, useSeriesColour);
    appendPoint(t, 0.9, useSeriesColour);
    addPointAt(t, 0.5, 0.5, 0);
    // The point at 0.5 went between times 0 and 1, so the size is 3 while the last time is still
    // 1.
    appendPoint(t, 0.1, useSeriesColour); // three points there: time 3
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].time, 0.5);
    EXPECT_EQ(t[3].time, 3.0);
}

TEST(ElementColours, FixedTable) {
    EXPECT_EQ(colourOf(ElementKind::Start), 0x00FF00u);
    EXPECT_EQ(colourOf(ElementKind::Address), 0xD3C072u);
    EXPECT_EQ(colourOf(ElementKind::AddressPrefix), colourOf(ElementKind::Address));
    EXPECT_EQ(colourOf(ElementKind::Data), 0xA3A381u);
    EXPECT_EQ(colourOf(ElementKind::ReadWrite), 0x70651Bu);
    EXPECT_EQ(colourOf(ElementKind::Ack), 0x9F9B9Fu);
    EXPECT_EQ(colourOf(ElementKind::Idle), 0x000000u);
    EXPECT_EQ(colourOf(ElementKind::Plain), colourOf(ElementKind::Idle));
    EXPECT_EQ(colourOf(ElementKind::Stop), 0x4848FFu);
    EXPECT_EQ(redOf(colourOf(ElementKind::Stop)), 255);
    EXPECT_EQ(blueOf(colourOf(ElementKind::Address)), 211);
    EXPECT_EQ(useSeriesColour, 0x20000000u);
}

TEST(Levels, EveryFamilyKeepsItsLanes) {
    const ChartLevels simplified = levelsOf(ChartFamily::Simplified);
    EXPECT_EQ(*simplified.master, (LevelPair{3.1, 3.9}));
    EXPECT_EQ(*simplified.scl, (LevelPair{0.1, 0.9}));
    // Lanes are optional, so a family without one must leave it empty; test before dereferencing.
    EXPECT_FALSE(simplified.sample);
    const ChartLevels composite = levelsOf(ChartFamily::Composite);
    EXPECT_DOUBLE_EQ(composite.master->low, 3.1);
    EXPECT_DOUBLE_EQ(composite.scl->high, 0.9);
    const ChartLevels ms = levelsOf(ChartFamily::MasterSlave);
    EXPECT_EQ(*ms.master, (LevelPair{4.1, 4.9}));
    EXPECT_EQ(*ms.sample, (LevelPair{0.1, 0.9}));
    EXPECT_EQ(ms.levelMax, 5);
    const ChartLevels summary = levelsOf(ChartFamily::Summary);
    EXPECT_FALSE(summary.master);
    EXPECT_FALSE(summary.slave);
    EXPECT_EQ(*summary.sda, (LevelPair{2.1, 2.9}));
    EXPECT_EQ(levelsOf(ChartFamily::MiniPattern).pattern->of(true), 0.9);
}

} // namespace
} // namespace i2c
