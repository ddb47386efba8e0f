// The fuzz targets' checks in the normal suite, without clang: every seed and every input a
// fuzzer once found a fault with (the crash-* files) read through the format detection, the live
// reading and the streamed reading against the whole one, in several part sizes, and a few
// hundred seeded mutations of the seeds through the differential check.
#include "fuzz/binexport_check.h"
#include "fuzz/live_check.h"
#include "fuzz/stream_check.h"

#include "i2c/bus/decoder.h"
#include "i2c/capture/voltage_csv_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Seed {
    std::string name;
    std::string bytes;
};

std::vector<Seed> seedsOf(const std::vector<const char*>& folders) {
    std::vector<Seed> out;
    for (const char* folder : folders) {
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(I2CSIM_FUZZ_CORPUS) / folder)) {
            std::ifstream in(e.path(), std::ios::binary);
            out.push_back({e.path().filename().string(),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
        }
    }
    return out;
}

const std::vector<const char*> recordingSeeds = {"corpus-vcd", "corpus-csv", "corpus-sr"};

TEST(FuzzCorpus, TheFoundFaultsAreSeedsOfTheLiveTarget) {
    const std::vector<Seed> vcd = seedsOf({"corpus-vcd"});
    int crashes = 0;
    for (const Seed& s : vcd) {
        crashes += s.name.rfind("crash-", 0) == 0 ? 1 : 0;
        EXPECT_TRUE(fuzzcheck::liveReadingHolds(reinterpret_cast<const std::uint8_t*>(s.bytes.data()),
                                                s.bytes.size()))
            << s.name;
    }
    EXPECT_GE(crashes, 2);
}

TEST(FuzzCorpus, StreamedInAnyPartSizeIsTheWholeReading) {
    for (const Seed& s : seedsOf(recordingSeeds)) {
        for (const std::size_t part : {1, 2, 5, 64, 8192}) {
            EXPECT_EQ(fuzzcheck::streamedDiffersFromWhole(s.bytes, part), "") << s.name << " in parts of " << part;
        }
    }
}

// A few hundred inputs a fuzzer would try first: each seed with a few bytes changed, dropped or
// repeated, the same for the same seed of the generator.
TEST(FuzzCorpus, MutatedSeedsReadTheSameStreamedAndWhole) {
    const std::vector<Seed> seeds = seedsOf(recordingSeeds);
    std::mt19937 random(20270104);
    const std::string bytes = "01xzb#$ \n,;\x00\xff";
    for (int round = 0; round < 300; ++round) {
        std::string input = seeds[random() % seeds.size()].bytes;
        for (unsigned edits = 1 + random() % 4; edits > 0 && !input.empty(); --edits) {
            const std::size_t at = random() % input.size();
            switch (random() % 3) {
            case 0:
                input[at] = bytes[random() % bytes.size()];
                break;
            case 1:
                input.erase(at, 1 + random() % 8);
                break;
            default:
                input.insert(at, input.substr(at, 1 + random() % 16));
                break;
            }
        }
        const std::size_t part = 1 + random() % 64;
        EXPECT_EQ(fuzzcheck::streamedDiffersFromWhole(input, part), "") << "round " << round << ", parts of " << part;
        const fuzzcheck::Reading whole = fuzzcheck::readWhole(input);
        if (!whole.failed) {
            i2c::bus::decode(whole.recording.capture);
        }
    }
}

// The seeds of the voltage CSV target, and the inputs it once failed on, read or are refused
// with a message.
TEST(FuzzCorpus, VoltageCsvSeedsHold) {
    for (const Seed& s : seedsOf({"corpus-voltagecsv"})) {
        std::istringstream in(s.bytes);
        try {
            i2c::bus::decode(i2c::capture::readCsvExport(in, s.name, {}).capture);
        } catch (const i2c::capture::CaptureError&) {
        }
    }
}

// Each binary export seed reads to its transfer; a few hundred mutations of them are refused
// with a message or read.
TEST(FuzzCorpus, BinaryExportSeedsReadAndTheirMutationsHold) {
    const fs::path folder = fs::path(testing::TempDir()) / ("binexport-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::vector<Seed> seeds = seedsOf({"corpus-binexport"});
    const auto transfers = [&folder](const std::string& bytes) {
        return fuzzcheck::binaryExportTransfers(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                                folder.string());
    };
    int made = 0;
    for (const Seed& s : seeds) {
        const bool found = s.name.rfind("crash-", 0) == 0;
        made += found ? 0 : 1;
        EXPECT_EQ(transfers(s.bytes), found ? -1 : 1) << s.name;
    }
    EXPECT_EQ(made, 4);
    std::mt19937 random(20270105);
    for (int round = 0; round < 300; ++round) {
        std::string input = seeds[random() % seeds.size()].bytes;
        const std::size_t at = 2 + random() % (input.size() - 2);
        if (random() % 2 == 0) {
            input[at] = static_cast<char>(random());
        } else {
            input.erase(at, 1 + random() % 8);
        }
        EXPECT_GE(transfers(input), -1) << "round " << round;
    }
    fs::remove_all(folder);
}

} // namespace
