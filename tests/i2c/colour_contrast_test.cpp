#include "i2c/colour.h"
#include "i2c/element_kind.h"
#include "i2c/ui/swatches.h"

#include <gtest/gtest.h>

namespace i2c {
namespace {

TEST(Colour, ContrastAsTheAccessibilityGuidelinesMeasureIt) {
    EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0xFFFFFF), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(rgbColour(0x77, 0x77, 0x77), 0xFFFFFF), 4.48, 0.01);
    EXPECT_EQ(readableOn(0x000000), 0xFFFFFFu);
    EXPECT_EQ(readableOn(0xFFFFFF), 0x000000u);
}

// Every legend's caption reads on its colour: 4.5:1 at least.
TEST(Colour, EverySwatchCaptionIsLegibleOnItsColour) {
    for (const ui::SwatchSpec& s : ui::allSwatches) {
        const Colour background = colourOf(s.kind);
        EXPECT_GE(contrastRatio(readableOn(background), background), 4.5) << s.name;
    }
    EXPECT_EQ(readableOn(colourOf(ElementKind::Idle)), 0xFFFFFFu);
    EXPECT_EQ(readableOn(colourOf(ElementKind::ReadWrite)), 0xFFFFFFu); // dark teal: black read badly
}

} // namespace
} // namespace i2c
