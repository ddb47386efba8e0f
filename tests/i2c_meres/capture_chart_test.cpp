#include "i2c_meres/capture_chart.h"

#include "i2c/capture/recording.h"

#include <gtest/gtest.h>

namespace i2c::meres {
namespace {

const std::string arbitration = I2CSIM_TEST_DATA "/arbitration.vcd";

std::vector<bus::AnnotationKind> kindsOf(const std::vector<bus::Annotation>& row) {
    std::vector<bus::AnnotationKind> out;
    for (const bus::Annotation& a : row) {
        out.push_back(a.what);
    }
    return out;
}

TEST(CaptureChart, AViewsDecodedRowReadsItsTransferWholeOrNothing) {
    const CaptureAnalysis a = analyse(capture::readRecordingFile(arbitration, {}), std::nullopt);
    ASSERT_EQ(a.transfers.size(), 1u);
    using K = bus::AnnotationKind;
    const std::vector<K> whole{K::Start, K::Address, K::Ack, K::Data,
                               K::Ack,   K::Data,    K::Ack, K::Stop};
    const AxisRange all = wholeRecording(a);
    EXPECT_EQ(kindsOf(viewAnnotations(a, all, 100000)), whole);
    // From the middle of the second byte on, the transfer is still read from its START.
    const double start = bus::toUs(a.transfers[0].start);
    const double end = bus::toUs(a.transfers[0].end);
    EXPECT_EQ(kindsOf(viewAnnotations(a, {start + (end - start) * 0.6, all.maximum}, 100000)),
              whole);
    // Past the transfer nothing is under way.
    EXPECT_TRUE(viewAnnotations(a, {end + 1, end + 2}, 100000).empty());
    // A view with more changes than it may read says nothing rather than a part.
    EXPECT_TRUE(viewAnnotations(a, all, 10).empty());
}

} // namespace
} // namespace i2c::meres
