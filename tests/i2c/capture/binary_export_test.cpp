#include "i2c/capture/binary_export.h"

#include "../bus/analog_samples.h"
#include "analog_transfer.h"
#include "i2c/bus/decoder.h"
#include "tests/support/little_endian.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace i2c::capture {
namespace {

namespace fs = std::filesystem;
using test::analogTransfer;
using test::withoutTimes;

constexpr double samplesPerUs = 10;

using i2c::test::le;

std::string header(std::int32_t version, std::int32_t type) {
    return "<SALEAE>" + le(version) + le(type);
}

// A line's changes in seconds, those from `from` up to `to` (µs).
std::string changes(const bus::Line& line, double from, double to, std::uint64_t& count) {
    std::string out;
    count = 0;
    for (const bus::Edge& e : line.edges) {
        const double us = bus::toUs(e.at());
        if (us >= from && us < to) {
            out += le(us * 1e-6);
            ++count;
        }
    }
    return out;
}

// The gap a version 1 export leaves in its channels: 1 µs while the bus is idle after the STOP.
constexpr double gapFromEnd = 2.5;
constexpr double gapUs = 1;

// A digital channel: version 0 in one piece; version 1 in two chunks with the gap between them.
std::string digitalFile(int version, const bus::Line& line, bus::Tick end) {
    const double endUs = bus::toUs(end);
    std::uint64_t n = 0;
    if (version == 0) {
        const std::string times = changes(line, 0, endUs, n);
        return header(0, 0) + le<std::uint32_t>(line.initial) + le(0.0) + le(endUs * 1e-6) + le(n) + times;
    }
    std::string out = header(1, 0) + le<std::uint64_t>(2);
    const double gap = endUs - gapFromEnd;
    const std::string first = changes(line, 0, gap, n);
    out += le<std::uint32_t>(line.initial) + le(50e6) + le(0.0) + le(gap * 1e-6) + le(n) + first;
    const std::string second = changes(line, gap + gapUs, endUs, n);
    out += le<std::uint32_t>(bus::test::levelAt(line, gap + gapUs)) + le(50e6) + le((gap + gapUs) * 1e-6) +
           le(endUs * 1e-6) + le(n) + second;
    return out;
}

std::string floats(const std::vector<float>& v, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        out += le(v[i]);
    }
    return out;
}

// An analog channel at 10 MS/s: version 0 in one piece; version 1 in two waveforms, the
// second beginning after the gap (its samples left out), each sampled at 20 MS/s and kept
// every second sample.
std::string analogFile(int version, const std::vector<float>& v) {
    if (version == 0) {
        return header(0, 1) + le(0.0) + le<std::uint64_t>(10'000'000) + le<std::uint64_t>(1) +
               le<std::uint64_t>(v.size()) + floats(v, 0, v.size());
    }
    std::string out = header(1, 1) + le<std::uint64_t>(2);
    const auto gap = v.size() - static_cast<std::size_t>(gapFromEnd * samplesPerUs);
    const auto after = gap + static_cast<std::size_t>(gapUs * samplesPerUs);
    out += le(0.0) + le(0.0) + le(20e6) + le<std::int64_t>(2) + le<std::uint64_t>(gap) + floats(v, 0, gap);
    out += le(static_cast<double>(after) / samplesPerUs * 1e-6) + le(0.0) + le(20e6) + le<std::int64_t>(2) +
           le<std::uint64_t>(v.size() - after) + floats(v, after, v.size());
    return out;
}

class Folder {
public:
    Folder() : path_(testing::TempDir() + "/export-" + std::to_string(::getpid()) + "-" + std::to_string(next_++)) {
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string put(const std::string& name, const std::string& bytes) const {
        const std::string p = path_ + "/" + name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    const std::string& path() const { return path_; }

private:
    static inline int next_ = 0;
    std::string path_;
};

std::string failureOf(const std::string& path, const ChannelChoice& choice = {}) {
    try {
        readRecordingFile(path, choice);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "read";
}

struct Files {
    std::string scl, sda;
};

Files exportOf(const std::string& kind, int version) {
    const bus::TwoWireCapture c = analogTransfer();
    if (kind == "digital") {
        return {digitalFile(version, c.scl, c.end), digitalFile(version, c.sda, c.end)};
    }
    return {analogFile(version, bus::test::drivenVolts(c.scl, c.end, samplesPerUs, 1, 0.2)),
            analogFile(version, bus::test::drivenVolts(c.sda, c.end, samplesPerUs, 2, 0.2))};
}

TEST(BinaryExport, EachKindAndVersionDecodesAsTheLogicTwin) {
    const std::vector<bus::BusEvent> expected = withoutTimes(bus::decode(analogTransfer()));
    ASSERT_EQ(expected.size(), 6u);
    for (const char* kind : {"digital", "analog"}) {
        for (const int version : {0, 1}) {
            SCOPED_TRACE(std::string(kind) + " version " + std::to_string(version));
            const Files f = exportOf(kind, version);
            const Folder folder;
            folder.put(std::string(kind) + "_0.bin", f.scl);
            folder.put(std::string(kind) + "_1.bin", f.sda);
            folder.put("notes.txt", "not a channel");
            const Recording r = readRecordingFile(folder.path(), {});
            EXPECT_EQ(r.format, RecordingFormat::BinaryExport);
            EXPECT_EQ(r.channels, (std::vector<std::string>{std::string(kind) + "_0", std::string(kind) + "_1"}));
            EXPECT_EQ(withoutTimes(bus::decode(r.capture)), expected);
            const bool analog = std::string(kind) == "analog";
            EXPECT_EQ(r.sclAnalog.has_value(), analog);
            EXPECT_EQ(r.analogChannels.size(), analog ? 2u : 0u);
            if (analog) {
                EXPECT_NEAR(r.sclAnalog->thresholds.vdd, 3.3, 0.02);
                EXPECT_NEAR(r.sdaAnalog->measures.highestLow->volts, 0.2, 0.02);
                EXPECT_DOUBLE_EQ(r.samplePeriodUs, 0.1);
            } else {
                // Changes are kept to the picosecond.
                EXPECT_EQ(bus::decode(r.capture), bus::decode(analogTransfer()));
                // Version 0 names no rate: the check takes the finest step the changes show.
                EXPECT_EQ(r.samplePeriodFromChanges, version == 0);
            }
        }
    }
}

TEST(BinaryExport, OneFileStandsForItsFolderAndALineMayBeAnalogBesideALogicOne) {
    const bus::TwoWireCapture c = analogTransfer();
    const Folder folder;
    const std::string sda = folder.put("digital_1.bin", digitalFile(0, c.sda, c.end));
    folder.put("analog_0.bin", analogFile(1, bus::test::drivenVolts(c.scl, c.end, samplesPerUs, 1, 0.2)));
    folder.put("digital_10.bin", digitalFile(1, c.scl, c.end));
    const Recording r = readRecordingFile(sda, {"analog_0", "digital_1"});
    EXPECT_EQ(r.channels, (std::vector<std::string>{"analog_0", "digital_1", "digital_10"}));
    EXPECT_EQ(withoutTimes(bus::decode(r.capture)), withoutTimes(bus::decode(c)));
    EXPECT_TRUE(r.sclAnalog.has_value());
    EXPECT_FALSE(r.sdaAnalog.has_value());
    EXPECT_EQ(r.analogChannels, std::vector<std::string>{"analog_0"});
}

TEST(BinaryExport, AChunkBeginningAtTheOtherLevelChangesThere) {
    const std::string chunks = header(1, 0) + le<std::uint64_t>(2) +
                               le<std::uint32_t>(1) + le(1e6) + le(0.0) + le(1e-6) + le<std::uint64_t>(0) +
                               le<std::uint32_t>(0) + le(1e6) + le(2e-6) + le(4e-6) + le<std::uint64_t>(1) + le(3e-6);
    const Folder folder;
    folder.put("digital_0.bin", chunks);
    folder.put("digital_1.bin", header(0, 0) + le<std::uint32_t>(1) + le(0.0) + le(4e-6) + le<std::uint64_t>(0));
    const Recording r = readRecordingFile(folder.path(), {"digital_0", "digital_1"});
    EXPECT_TRUE(r.capture.scl.initial);
    EXPECT_EQ(r.capture.scl.edges, (std::vector<bus::Edge>{{bus::fromUs(2), 0, false}, {bus::fromUs(3), 0, true}}));
    EXPECT_EQ(r.capture.end, bus::fromUs(4));
    EXPECT_DOUBLE_EQ(r.samplePeriodUs, 1);
}

// Overwrites the bytes at `at` with those of `value`.
template <class T> std::string patched(std::string bytes, std::size_t at, T value) {
    const std::string v = le(value);
    bytes.replace(at, v.size(), v);
    return bytes;
}

TEST(BinaryExport, HostileAndCutFilesAreRefusedWithThePlace) {
    const Files digital = exportOf("digital", 1);
    const Files analog = exportOf("analog", 1);
    const std::string digitalV0 = exportOf("digital", 0).scl;
    const std::size_t secondWaveform = 64 + 4 * static_cast<std::size_t>(
        bus::toUs(analogTransfer().end) * samplesPerUs - gapFromEnd * samplesPerUs);
    // Digital version 1: count at 16; the first chunk's state at 24, rate 28, begin 36, end 44,
    // count 52, changes from 60. Analog version 1: count at 16; the first waveform's begin at 24,
    // trigger 32, rate 40, downsample 48, count 56, samples from 64.
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"version", patched(digital.scl, 8, std::int32_t{2}), "binary-version \"8\", \"2\""},
        {"type", patched(digital.scl, 12, std::int32_t{7}), "binary-type \"12\", \"7\""},
        {"state", patched(digital.scl, 24, std::uint32_t{2}), "binary-value-invalid \"24\""},
        {"rate", patched(digital.scl, 28, std::nan("")), "binary-value-invalid \"28\""},
        {"end before begin", patched(digital.scl, 44, -1.0), "binary-value-invalid \"44\""},
        {"chunks", patched(digital.scl, 16, std::uint64_t{1} << 60), "binary-truncated \""},
        {"changes", patched(digital.scl, 52, std::uint64_t{1} << 61), "binary-truncated \""},
        {"change back", patched(digital.scl, 68, -1e-6), "binary-time-goes-back \"68\""},
        {"change not a number", patched(digital.scl, 60, std::nan("")), "binary-value-invalid \"60\""},
        {"version 0 cut", digitalV0.substr(0, digitalV0.size() - 3), "binary-truncated \""},
        {"trailing", digital.scl + "x", "binary-trailing \"" + std::to_string(digital.scl.size()) + "\""},
        {"analog rate", patched(analog.scl, 40, 0.0), "binary-value-invalid \"40\""},
        {"analog waveforms", patched(analog.scl, 16, std::uint64_t{maxExportWaveforms + 1}),
         "binary-too-many-waveforms \"16\", \"65536\""},
        {"analog downsample", patched(analog.scl, 48, std::int64_t{0}), "binary-value-invalid \"48\""},
        {"analog samples", patched(analog.scl, 56, std::uint64_t{1} << 62), "binary-truncated \""},
        {"analog rate too high", patched(analog.scl, 40, 1e15), "sample-rate-too-high"},
        {"analog rate too low", patched(analog.scl, 40, 1e-9), "too-long-for-sample-rate"},
        {"analog cut", analog.scl.substr(0, analog.scl.size() - 2), "binary-truncated \""},
        {"waveform back", patched(analog.scl, secondWaveform, -1.0),
         "binary-time-goes-back \"" + std::to_string(secondWaveform) + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Folder folder;
        const std::string bad = folder.put("a.bin", c.bytes);
        folder.put("b.bin", c.name[0] == 'a' ? analog.sda : digital.sda);
        const std::string message = failureOf(folder.path());
        EXPECT_NE(message.find(bad + ": " + c.expected), std::string::npos) << message;
    }
    // Cut anywhere, a file is refused, never read past its end.
    for (const std::string* whole : {&digital.scl, &analog.scl}) {
        for (std::size_t size = 8; size < whole->size(); size += 3) {
            const Folder folder;
            folder.put("a.bin", whole->substr(0, size));
            folder.put("b.bin", digital.sda);
            EXPECT_NE(failureOf(folder.path()), "read") << size;
        }
    }
}

TEST(BinaryExport, AFolderOrAPipeWithoutAWholeExportSaysSo) {
    const Folder empty;
    empty.put("readme.txt", "nothing here");
    EXPECT_NE(failureOf(empty.path()).find("directory"), std::string::npos);
    const Folder one;
    one.put("digital_0.bin", exportOf("digital", 0).scl);
    EXPECT_NE(failureOf(one.path()).find("two-channels-needed \"1\""), std::string::npos);
    std::istringstream pipe(exportOf("digital", 1).scl);
    try {
        readRecording(pipe, "-", {});
        ADD_FAILURE() << "read";
    } catch (const CaptureError& e) {
        EXPECT_EQ(e.error().say, ReadSay::BinaryExportPiped);
    }
}

} // namespace
} // namespace i2c::capture
