#include "i2c_gyakorlas/recording_task.h"

#include "i2c/bus/decoder.h"
#include "i2c/capture/recording.h"
#include "tests/support/teacher_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

using namespace i2c;
using namespace i2c::gyakorlas;

namespace {

// The recording as a file, read back by the program's own reader.
struct WrittenRecording {
    test::TeacherRecording made = test::teacherRecording();
    std::string path;
    RecordingSource source;

    explicit WrittenRecording(const std::string& name) {
        path = (std::filesystem::temp_directory_path() / name).string();
        test::writeText(path, test::vcdOf(made.capture));
        source = {name, "00", recordingAnalysis(capture::readRecordingFile(path, {}))};
    }
    ~WrittenRecording() { std::filesystem::remove(path); }
};

const WrittenRecording& written() {
    static const WrittenRecording w("gyakorlas-felvetel-test.vcd");
    return w;
}

bool sameFrame(const Frame& a, const Frame& b) {
    return a.address == b.address && a.rw == b.rw && a.data == b.data && a.acks == b.acks;
}

} // namespace

TEST(RecordingTask, TheFixtureIsWhatTheRecordingHolds) {
    const RecordingOffer offer = recordingOffer(written().source.analysis);
    EXPECT_EQ(offer.transfers, written().made.frames.size());
    EXPECT_EQ(offer.faults, written().made.faults.size());
}

// Every seed and level: the key is a transfer the recording holds (as written, and as the
// decoder reads the stretch the chart shows) or a fault planted in it (as the checker measures
// it); the level decides whether faults are asked and how much the chart shows.
TEST(RecordingTask, EveryKeyIsWhatTheDecoderAndTheCheckerSay) {
    const WrittenRecording& w = written();
    std::map<Level, std::set<std::string>> asked;
    std::map<Level, double> shownUs; // of a transfer's stretch, on average
    std::map<Level, int> decoded;
    for (Level level : allLevels) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::string(levelKey(level)) + " " + std::to_string(seed));
            const std::optional<Task> task = recordingTask(w.source, seed, level);
            ASSERT_TRUE(task);
            EXPECT_EQ(*task, *recordingTask(w.source, seed, level)); // the same seed, the same task
            ASSERT_TRUE(task->recording);
            const RecordingOrigin& o = *task->recording;
            EXPECT_EQ(o.file, "gyakorlas-felvetel-test.vcd");
            if (const auto* f = std::get_if<FrameTask>(&task->given)) {
                shownUs[level] += bus::toUs(o.stretch.end - o.stretch.begin);
                ++decoded[level];
                const auto made = std::find_if(
                    w.made.frames.begin(), w.made.frames.end(),
                    [&](const Frame& m) { return sameFrame(m, f->frame); });
                EXPECT_NE(made, w.made.frames.end());
                // The decoder, on the stretch shown, reads that address at the transfer's start.
                const std::vector<bus::BusEvent> events = bus::decode(o.stretch);
                EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const bus::BusEvent& e) {
                    return e.kind == bus::EventKind::Address && e.value == f->frame.address &&
                           bus::toUs(e.at) > o.atUs;
                }));
                asked[level].insert("decode " + std::to_string(made - w.made.frames.begin()));
            } else {
                const auto& t = std::get<TimingTask>(task->given);
                EXPECT_NE(level, Level::Easy);
                const auto planted = std::find_if(
                    w.made.faults.begin(), w.made.faults.end(), [&](const test::PlantedFault& p) {
                        return p.parameter == t.parameter && std::abs(p.fromUs - t.fromUs) < 1e-3 &&
                               std::abs(p.toUs - t.toUs) < 1e-3;
                    });
                ASSERT_NE(planted, w.made.faults.end());
                // The checker, on the stretch shown, finds it there too.
                const bus::TimingReport report = bus::checkTiming(o.stretch, t.mode);
                EXPECT_TRUE(std::any_of(report.violations.begin(), report.violations.end(),
                                        [&](const bus::Violation& v) {
                                            return v.measurement.parameter == t.parameter &&
                                                   std::abs(v.measurement.value - t.measuredNs) < 1;
                                        }));
                EXPECT_LE(bus::toUs(o.stretch.begin), t.fromUs);
                EXPECT_GE(bus::toUs(o.stretch.end), t.toUs);
                asked[level].insert("fault " + std::to_string(planted - w.made.faults.begin()));
            }
            // Graded right from its own key.
            EXPECT_TRUE(grade(*task, rightAnswer(*task)).correct);
        }
    }
    // Easy asks every transfer and no fault; hard every fault; medium both.
    EXPECT_EQ(asked[Level::Easy].size(), w.made.frames.size());
    EXPECT_EQ(asked[Level::Hard], (std::set<std::string>{"fault 0", "fault 1"}));
    EXPECT_TRUE(asked[Level::Medium].count("fault 0") + asked[Level::Medium].count("fault 1") > 0);
    EXPECT_TRUE(asked[Level::Medium].count("decode 0") + asked[Level::Medium].count("decode 2") > 0);
    EXPECT_LT(shownUs[Level::Easy] / decoded[Level::Easy] * 1.5,
              shownUs[Level::Medium] / decoded[Level::Medium]);
}

TEST(RecordingTask, AnswersAreGradedRightWrongAndNotUnderstood) {
    const WrittenRecording& w = written();
    const Task decode = *recordingTask(w.source, 1, Level::Easy);
    const Frame& f = std::get<FrameTask>(decode.given).frame;
    ReadFrameAnswer right{f.address, f.rw, f.data, f.acks};
    EXPECT_TRUE(grade(decode, right).correct);
    ReadFrameAnswer wrong = right;
    wrong.address = f.address ^ 1;
    const Grade g = grade(decode, wrong);
    EXPECT_FALSE(g.correct);
    EXPECT_EQ(g.points, 0.75); // the direction, the bytes and the acknowledges right
    ReadFrameAnswer unread = right;
    unread.unreadable = {"zz"};
    const Grade u = grade(decode, unread);
    EXPECT_EQ(u.points, 0);
    EXPECT_EQ(u.feedback.front().say, FeedbackSay::NotUnderstood);
    // An answer of the other kind is no answer.
    EXPECT_FALSE(grade(decode, TimingAnswer{bus::Parameter::TLow, 1.0}).correct);

    // A fault: shown by its parameter and place.
    const Task fault = *recordingTask(w.source, 1, Level::Hard);
    const auto& t = std::get<TimingTask>(fault.given);
    EXPECT_TRUE(grade(fault, TimingAnswer{t.parameter, (t.fromUs + t.toUs) / 2}).correct);
    const bus::Parameter other =
        t.parameter == bus::Parameter::TLow ? bus::Parameter::TBuf : bus::Parameter::TLow;
    EXPECT_FALSE(grade(fault, TimingAnswer{other, (t.fromUs + t.toUs) / 2}).correct);
    EXPECT_FALSE(grade(fault, TimingAnswer{t.parameter, t.toUs + 500}).correct);
    // Where the chart shows both planted faults, either is a right answer.
    int both = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Task shown = *recordingTask(w.source, seed, Level::Hard);
        if (shown.recording->faults.size() < 2) {
            continue;
        }
        ++both;
        for (const TimingTask& f : shown.recording->faults) {
            EXPECT_TRUE(grade(shown, TimingAnswer{f.parameter, (f.fromUs + f.toUs) / 2}).correct);
        }
    }
    EXPECT_GT(both, 0);
}

// A recording without one addressed transfer gives no task.
TEST(RecordingTask, NoTransferNoTask) {
    bus::TwoWireCapture idle;
    idle.end = bus::fromUs(1000);
    idle.scl.edges = {{bus::fromUs(100), 0, false}, {bus::fromUs(200), 0, true}};
    capture::Recording r;
    r.capture = idle;
    const RecordingSource s{"idle.vcd", "00", recordingAnalysis(r)};
    EXPECT_EQ(recordingOffer(s.analysis).transfers, 0u);
    EXPECT_FALSE(recordingTask(s, 1, Level::Easy));
    EXPECT_TRUE(recordingSeries(s, Level::Easy, 1, 3).entries.empty());
}
