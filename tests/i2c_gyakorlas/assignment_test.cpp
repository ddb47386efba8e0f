#include "i2c_gyakorlas/assignment.h"
#include "i2c_gyakorlas/assignment_match.h"
#include "i2c_gyakorlas/recording_grade.h"

#include "i2c/capture/recording.h"
#include "i2c/devices/part_reader.h"

#include "../support/bus_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <string>
#include <vector>

namespace i2c::gyakorlas {
namespace {

using devices::BusTransfer;
using devices::DescriptionSay;

// Write HELLO at 10h of the EEPROM at 50h, then read it back after a repeated START.
const char* const helloAssignment = R"({
  "title": "HELLO",
  "mode": "sm",
  "rate": {"bps": 100000, "tolerance": 0.05},
  "devices": [{"device": "24C02", "address": "0x50"}],
  "order": "strict",
  "expect": [
    {"transfer": {"address": "0x50", "rw": "W", "bytes": ["0x10", "0x48", "0x45", "0x4C", "0x4C", "0x4F"], "then": "stop"}},
    {"transfer": {"address": 80, "rw": "W", "bytes": [16], "then": "sr"}},
    {"transfer": {"address": "0x50", "rw": "R", "bytes": ["0x48", "*", "0x4C", "0x4C", "0x4F"]}, "points": 2}
  ]
})";

Assignment read(const std::string& text) {
    AssignmentRead r = readAssignment(text, "a.json");
    if (const auto* e = std::get_if<devices::DescriptionError>(&r)) {
        ADD_FAILURE() << "refused: " << e->key << " " << e->detail;
        return {};
    }
    return std::get<Assignment>(r);
}

const std::vector<int> hello = {0x48, 0x45, 0x4C, 0x4C, 0x4F};

BusTransfer transfer(int address, Direction rw, std::vector<int> bytes, bool stopped, bus::Tick start) {
    BusTransfer t;
    t.start = start;
    t.end = start + 100;
    t.address = address;
    t.rw = rw;
    t.addressed = true;
    t.acks.assign(bytes.size() + 1, true);
    if (rw == Direction::Read && !bytes.empty()) {
        t.acks.back() = false; // the master's NACK after its last byte
    }
    t.bytes = std::move(bytes);
    t.stopped = stopped;
    return t;
}

std::vector<BusTransfer> helloTransfers() {
    std::vector<int> write = {0x10};
    write.insert(write.end(), hello.begin(), hello.end());
    std::vector<BusTransfer> out = {transfer(0x50, Direction::Write, write, true, 1000),
                                    transfer(0x50, Direction::Write, {0x10}, false, 20000),
                                    transfer(0x50, Direction::Read, hello, true, 30000)};
    out[2].repeatedStart = true;
    return out;
}

Recorded recordedOf(std::vector<BusTransfer> transfers) {
    Recorded r;
    r.transfers = std::move(transfers);
    r.bitRate = 100000;
    return r;
}

std::vector<int> points(const AssignmentGrade& g) {
    std::vector<int> out;
    for (const Criterion& c : g.criteria) {
        out.push_back(c.points);
    }
    return out;
}

TEST(AssignmentRead, TheCoreFormatIsReadWithNumbersAsHexTextOrNumbers) {
    const Assignment a = read(helloAssignment);
    EXPECT_EQ(a.title, "HELLO");
    EXPECT_EQ(a.mode, bus::SpeedMode::Sm);
    EXPECT_EQ(a.rate, (RateExpectation{100000, 0.05}));
    EXPECT_EQ(a.devices, (std::vector<AssignedDevice>{{"24C02", 0x50}}));
    ASSERT_EQ(a.expect.size(), 3U);
    const auto& first = std::get<TransferStep>(a.expect[0].what);
    EXPECT_EQ(first.address, 0x50);
    EXPECT_EQ(first.then, Ending::Stop);
    EXPECT_EQ(std::get<TransferStep>(a.expect[1].what).data.bytes, (std::vector<std::optional<int>>{0x10}));
    EXPECT_EQ(std::get<TransferStep>(a.expect[2].what).data.bytes,
              (std::vector<std::optional<int>>{0x48, std::nullopt, 0x4C, 0x4C, 0x4F}));
    EXPECT_EQ(a.expect[2].points, 2);
}

TEST(AssignmentRead, AFaultIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        DescriptionSay say;
        std::string key;
    };
    const std::string expect = R"(,"expect":[{"transfer":{"address":"0x50","rw":"W"}}])";
    const std::vector<Case> cases = {
        {"{", DescriptionSay::NotJson, ""},
        {R"({"mode":"sm")" + expect + "}", DescriptionSay::Missing, "title"},
        {R"({"title":"t","mode":"xm")" + expect + "}", DescriptionSay::UnknownValue, "mode"},
        {R"({"title":"t","expect":[]})", DescriptionSay::Missing, "expect"},
        {R"({"title":"t","colour":1)" + expect + "}", DescriptionSay::UnknownKey, "colour"},
        {R"({"title":"t","order":"any")" + expect + "}", DescriptionSay::UnknownValue, "order"},
        {R"({"title":"t","rate":{"tolerance":0.1})" + expect + "}", DescriptionSay::Missing, "rate.bps"},
        {R"({"title":"t","expect":[{"transfer":{"address":"0x50","rw":"W"}},{"transfer":{"address":"0xZZ","rw":"W"}}]})",
         DescriptionSay::WrongType, "expect[1].transfer.address"},
        {R"({"title":"t","expect":[{"transfer":{"address":"0x50","rw":"X"}}]})", DescriptionSay::UnknownValue,
         "expect[0].transfer.rw"},
        {R"({"title":"t","expect":[{"transfer":{"address":"0x50","rw":"W","bytes":[1,2,"0x100"]}}]})",
         DescriptionSay::OutOfRange, "expect[0].transfer.bytes[2]"},
        {R"({"title":"t","expect":[{"transfer":{"address":"0x50","rw":"W","bytes":[1],"count":2}}]})",
         DescriptionSay::OutOfRange, "expect[0].transfer.count"},
        {R"({"title":"t","devices":[{"device":"24C02","address":"0x50"}],"expect":[{"operation":"page-read","device":"24C02"}]})",
         DescriptionSay::UnknownValue, "expect[0].operation"},
        {R"({"title":"t","expect":[{"operation":"page-write","device":"24C02"}]})", DescriptionSay::UnknownValue,
         "expect[0].device"},
        {R"({"title":"t","expect":[{"points":1}]})", DescriptionSay::Missing, "expect[0].transfer"},
    };
    for (const Case& c : cases) {
        const AssignmentRead r = readAssignment(c.text, "a.json");
        const auto* e = std::get_if<devices::DescriptionError>(&r);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->say, c.say) << c.text;
        EXPECT_EQ(e->key, c.key) << c.text;
        EXPECT_EQ(e->file, "a.json");
    }
}

TEST(AssignmentRead, APartNotInTheCatalogueIsRefusedWithItsPlace) {
    const Assignment a = read(R"({"title":"t","devices":[{"device":"NOPE","address":"0x50"}],
        "expect":[{"operation":"page-write","device":"NOPE"}]})");
    const AssignedParts p = assignedParts(a, {}, "a.json");
    const auto* e = std::get_if<devices::DescriptionError>(&p);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, "devices[0].device");
    EXPECT_EQ(e->detail, "NOPE");
}

const std::string resources = std::string(I2CSIM_TEST_DATA) + "/../../resources";

TEST(AssignmentRead, TheShippedAssignmentsAreRead) {
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources + "/assignments")) {
        const AssignmentRead r = readAssignmentFile(entry.path().string());
        const auto* e = std::get_if<devices::DescriptionError>(&r);
        EXPECT_EQ(e, nullptr) << entry.path() << ": " << (e ? e->key + " " + e->detail : "");
        ++read;
    }
    EXPECT_GT(read, 0);
}

// The fuzzer's seeds, and every cut of them, are read or refused, and what is read is matched.
TEST(AssignmentRead, TheFuzzSeedsAndEveryCutOfThemAreReadOrRefused) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(I2CSIM_FUZZ_CORPUS) + "/corpus-assignment")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int read = 0;
        for (std::size_t n = 0; n <= text.size(); ++n) {
            const AssignmentRead r = readAssignment(std::string_view(text).substr(0, n), "cut.json");
            if (const auto* a = std::get_if<Assignment>(&r)) {
                const AssignmentGrade g = matchAssignment(*a, recordedOf(helloTransfers()));
                EXPECT_LE(g.points, g.maxPoints);
                ++read;
            }
        }
        EXPECT_GE(read, 1) << entry.path();
    }
}

// The schema names the modes and the operation kinds the reader takes, no more and no fewer.
TEST(AssignmentRead, TheSchemaNamesTheModesAndOperationsTheReaderTakes) {
    const nlohmann::json schema = nlohmann::json::parse(std::ifstream(resources + "/assignment.schema.json"));
    std::vector<std::string> modes;
    for (const bus::SpeedMode m : bus::allSpeedModes) {
        modes.emplace_back(bus::modeKey(m));
    }
    EXPECT_EQ(schema["properties"]["mode"]["enum"].get<std::vector<std::string>>(), modes);
    std::vector<std::string> kinds;
    for (int k = 0; k < static_cast<int>(devices::OperationKind::Unfit); ++k) {
        kinds.emplace_back(devices::operationKey(static_cast<devices::OperationKind>(k)));
    }
    EXPECT_EQ(schema["$defs"]["step"]["oneOf"][1]["properties"]["operation"]["enum"].get<std::vector<std::string>>(),
              kinds);
}

// Each recording against the HELLO assignment: the points of sequence, the three steps, timing
// and rate, and the first difference.
TEST(AssignmentMatch, EachKindOfDifferenceIsFoundAndGradedInPart) {
    const Assignment a = read(helloAssignment);
    struct Case {
        const char* what;
        std::function<void(Recorded&)> change;
        std::vector<int> points;
        std::optional<Differ> say;
        std::optional<std::size_t> transfer;
        long long value = 0;
    };
    const auto polling = transfer(0x50, Direction::Write, {}, true, 15000);
    const std::vector<Case> cases = {
        {"exact", [](Recorded&) {}, {2, 1, 1, 2, 2, 1}, std::nullopt, std::nullopt},
        {"missing byte", [](Recorded& r) { r.transfers[0].bytes.pop_back(); r.transfers[0].acks.pop_back(); },
         {0, 0, 1, 2, 2, 1}, Differ::MissingBytes, 0, 1},
        {"extra byte", [](Recorded& r) { r.transfers[2].bytes.push_back(0); r.transfers[2].acks.push_back(false); },
         {0, 1, 1, 0, 2, 1}, Differ::ExtraBytes, 2, 1},
        {"wrong byte", [](Recorded& r) { r.transfers[2].bytes[0] = 0x49; }, {0, 1, 1, 0, 2, 1}, Differ::WrongByte, 2, 1},
        {"any byte where the pattern allows", [](Recorded& r) { r.transfers[2].bytes[1] = 0x00; }, {2, 1, 1, 2, 2, 1},
         std::nullopt, std::nullopt},
        {"wrong address", [](Recorded& r) { r.transfers[0].address = 0x51; }, {0, 0, 1, 2, 2, 1}, Differ::WrongAddress, 0},
        {"NACK where ACK", [](Recorded& r) { r.transfers[1].acks[0] = false; }, {0, 1, 0, 2, 2, 1},
         Differ::AddressNacked, 1},
        {"data byte NACKed", [](Recorded& r) { r.transfers[0].acks[3] = false; }, {0, 0, 1, 2, 2, 1},
         Differ::ByteNacked, 0, 3},
        {"STOP instead of Sr", [](Recorded& r) { r.transfers[1].stopped = true; }, {0, 1, 0, 2, 2, 1},
         Differ::StopInsteadOfRepeatedStart, 1},
        {"extra polling", [&](Recorded& r) { r.transfers.insert(r.transfers.begin() + 1, polling); },
         {0, 1, 1, 2, 2, 1}, Differ::ExtraPolling, 1},
        {"extra transfer at the end",
         [&](Recorded& r) { r.transfers.push_back(transfer(0x20, Direction::Write, {1}, true, 90000)); },
         {0, 1, 1, 2, 2, 1}, Differ::ExtraTransfer, 3},
        {"missing transfer", [](Recorded& r) { r.transfers.pop_back(); }, {0, 1, 1, 0, 2, 1}, Differ::MissingTransfer,
         std::nullopt},
        {"timing fault",
         [](Recorded& r) {
             bus::Violation v;
             v.measurement.parameter = bus::Parameter::TLow;
             v.measurement.from = 4000;
             r.timing.violations.push_back(v);
             r.timing.violationCount = 1;
         },
         {2, 1, 1, 2, 0, 1}, Differ::TimingViolation, std::nullopt},
        {"wrong rate", [](Recorded& r) { r.bitRate = 90000; }, {2, 1, 1, 2, 2, 0}, Differ::WrongRate, std::nullopt,
         90000},
        {"no rate measured", [](Recorded& r) { r.bitRate.reset(); }, {2, 1, 1, 2, 2, 0}, Differ::WrongRate,
         std::nullopt},
    };
    for (const Case& c : cases) {
        Recorded r = recordedOf(helloTransfers());
        c.change(r);
        const AssignmentGrade g = matchAssignment(a, r);
        EXPECT_EQ(points(g), c.points) << c.what;
        EXPECT_EQ(g.maxPoints, 9) << c.what;
        EXPECT_EQ(g.passed, g.points == 9) << c.what;
        ASSERT_EQ(g.firstDifference.has_value(), c.say.has_value()) << c.what;
        if (c.say) {
            EXPECT_EQ(g.firstDifference->say, *c.say) << c.what;
            EXPECT_EQ(g.firstDifference->transfer, c.transfer) << c.what;
            EXPECT_EQ(g.firstDifference->value, c.value) << c.what;
        }
    }
}

TEST(AssignmentMatch, TheDifferenceIsToldInTheBusNotationWithItsTime) {
    const Assignment a = read(helloAssignment);
    Recorded r = recordedOf(helloTransfers());
    r.transfers[0].bytes.pop_back();
    r.transfers[0].acks.pop_back();
    const AssignmentGrade g = matchAssignment(a, r);
    ASSERT_TRUE(g.firstDifference);
    EXPECT_EQ(g.firstDifference->expected, "50h W 10 48 45 4C 4C 4F");
    EXPECT_EQ(g.firstDifference->seen, "50h W 10 48 45 4C 4C");
    EXPECT_EQ(g.firstDifference->t, 1000);
    EXPECT_EQ(g.firstDifference->step, 0U);
}

TEST(AssignmentMatch, OrderRulesPollingAndCounts) {
    struct Case {
        const char* what;
        std::string head; // the assignment's keys before "expect"
        std::vector<BusTransfer> transfers;
        bool sequence;
    };
    const std::string expect =
        R"("expect":[{"transfer":{"address":"0x50","rw":"W","count":2}},{"transfer":{"address":"0x50","rw":"R","count":1}}]})";
    const BusTransfer write = transfer(0x50, Direction::Write, {1, 2}, true, 0);
    const BusTransfer read1 = transfer(0x50, Direction::Read, {7}, true, 500);
    const BusTransfer other = transfer(0x20, Direction::Write, {9}, true, 200);
    const BusTransfer poll = transfer(0x50, Direction::Write, {}, true, 300);
    const std::vector<Case> cases = {
        {"strict, in order", R"({"title":"t",)", {write, read1}, true},
        {"strict, another between", R"({"title":"t",)", {write, other, read1}, false},
        {"loose, another between", R"({"title":"t","order":"loose",)", {write, other, read1}, true},
        {"loose, out of order", R"({"title":"t","order":"loose",)", {read1, write}, false},
        {"strict, polling not allowed", R"({"title":"t",)", {write, poll, poll, read1}, false},
        {"strict, polling allowed", R"({"title":"t","polling":true,)", {write, poll, poll, read1}, true},
        {"count too small", R"({"title":"t",)", {transfer(0x50, Direction::Write, {1}, true, 0), read1}, false},
    };
    for (const Case& c : cases) {
        const AssignmentGrade g = matchAssignment(read(c.head + expect), recordedOf(c.transfers));
        EXPECT_EQ(g.criteria.front().passed, c.sequence) << c.what;
        EXPECT_EQ(g.firstDifference.has_value(), !c.sequence) << c.what;
    }
}

devices::PartCatalogue shippedParts() {
    return devices::loadCatalogue({std::string(I2CSIM_TEST_DATA) + "/../../resources/devices"});
}

// The same HELLO said in the EEPROM's own words, matched against its operations.
TEST(AssignmentMatch, OperationsAreMatchedInThePartsOwnWords) {
    const Assignment a = read(R"({"title":"HELLO","devices":[{"device":"24C02","address":"0x50"}],
        "expect":[{"operation":"page-write","device":"24C02","wordAddress":"0x10","bytes":["0x48","0x45","0x4C","0x4C","0x4F"]},
                  {"operation":"sequential-random-read","device":"24C02","wordAddress":16,"count":5}]})");
    const AssignedParts parts = assignedParts(a, shippedParts().parts, "a.json");
    ASSERT_TRUE(std::holds_alternative<std::vector<devices::ChosenPart>>(parts));
    const auto chosen = std::get<std::vector<devices::ChosenPart>>(parts);
    const auto graded = [&](std::vector<BusTransfer> transfers) {
        Recorded r = recordedOf(transfers);
        r.operations = devices::decodeOperations(r.transfers, chosen);
        return matchAssignment(a, r);
    };
    EXPECT_EQ(points(graded(helloTransfers())), (std::vector<int>{2, 1, 1, 2}));
    std::vector<BusTransfer> elsewhere = helloTransfers();
    elsewhere[1].bytes = {0x11};
    const AssignmentGrade g = graded(elsewhere);
    EXPECT_EQ(points(g), (std::vector<int>{0, 1, 0, 2}));
    ASSERT_TRUE(g.firstDifference);
    EXPECT_EQ(g.firstDifference->say, Differ::WrongWordAddress);
    EXPECT_EQ(g.firstDifference->expected, "sequential-random-read 50h @10h ×5");
}

// `fullLow`: SCL's low before each STOP and repeated START as long as Fast-mode asks (1,3 µs), else 1,25 µs.
test::BusWriter helloBus(bool repeatedStart, bool fullLow = true) {
    test::BusWriter w;
    const auto stop = [&] {
        w.wait(fullLow ? 250 : 0);
        w.stop();
    };
    w.start();
    for (const int b : {0xA0, 0x10, 0x48, 0x45, 0x4C, 0x4C, 0x4F}) {
        w.byte(b, true);
    }
    stop();
    w.start();
    w.byte(0xA0, true);
    w.byte(0x10, true);
    if (repeatedStart) {
        w.wait(fullLow ? 250 : 0);
        w.repeatedStart();
    } else {
        stop();
        w.start();
    }
    w.byte(0xA1, true);
    for (std::size_t i = 0; i < hello.size(); ++i) {
        w.byte(hello[i], i + 1 < hello.size());
    }
    stop();
    return w;
}

// The hand-written bus clocks at 133 kbit/s: Fast-mode.
Assignment fastHello() {
    std::string text = helloAssignment;
    text.replace(text.find("\"sm\""), 4, "\"fm\"");
    text.replace(text.find("100000"), 6, "133333");
    return read(text);
}

TEST(RecordingGrade, ARecordingWrittenByHandIsDecodedCheckedAndMatched) {
    const Assignment a = fastHello();
    const test::TempFile good(helloBus(true).vcd());
    const GradedRecording g = gradeRecording(good.path(), a, {});
    EXPECT_EQ(g.recorded.transfers.size(), 3U);
    EXPECT_EQ(g.recorded.timing.mode, bus::SpeedMode::Fm);
    EXPECT_EQ(read(helloAssignment).rate->bps, 100000);
    EXPECT_EQ(points(g.grade), (std::vector<int>{2, 1, 1, 2, 2, 1}));
    // Each step where it was found: its first transfer and how many it took.
    using Places = std::vector<std::optional<StepPlace>>;
    EXPECT_EQ(g.grade.placed, (Places{StepPlace{0, 1}, StepPlace{1, 1}, StepPlace{2, 1}}));
    const test::TempFile stopped(helloBus(false).vcd());
    const GradedRecording s = gradeRecording(stopped.path(), a, {});
    ASSERT_TRUE(s.grade.firstDifference);
    EXPECT_EQ(s.grade.firstDifference->say, Differ::StopInsteadOfRepeatedStart);
    EXPECT_EQ(s.grade.placed, (Places{StepPlace{0, 1}, std::nullopt, StepPlace{2, 1}}));
    const test::TempFile shortLow(helloBus(true, false).vcd());
    const GradedRecording t = gradeRecording(shortLow.path(), a, {});
    EXPECT_EQ(points(t.grade), (std::vector<int>{2, 1, 1, 2, 0, 1}));
    ASSERT_TRUE(t.grade.firstDifference);
    EXPECT_EQ(t.grade.firstDifference->say, Differ::TimingViolation);
    EXPECT_EQ(t.recorded.timing.violations[*t.grade.firstDifference->violation].measurement.parameter,
              bus::Parameter::TLow);
}

TEST(RecordingGrade, ABrokenRecordingIsAReadError) {
    const test::TempFile broken("$timescale 1 ns $end\n$var wire 1 ! SCL $end\n#x\n");
    EXPECT_THROW(gradeRecording(broken.path(), read(helloAssignment), {}), capture::CaptureError);
}

} // namespace
} // namespace i2c::gyakorlas
