#include "i2c_gyakorlas/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace i2c::gyakorlas {
namespace {

// A task's given data as text, to count the distinct ones.
std::string givenOf(const Task& t) {
    return std::visit(
        [](const auto& g) {
            std::string out;
            using G = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<G, FrameTask>) {
                out = std::to_string(g.frame.address) + (g.frame.tenBit ? "t" : "s") +
                      (g.frame.rw == Direction::Read ? "R" : "W") + g.sda;
            } else if constexpr (std::is_same_v<G, VerdictTask>) {
                out = std::to_string(g.masterAddress) + "," + std::to_string(g.slaveAddress) + "," +
                      std::to_string(g.send) + std::to_string(g.receive) + "," +
                      std::to_string(g.masterLength) + "," + std::to_string(g.masterReadCount) +
                      "," + std::to_string(g.slaveLength) + "," +
                      std::to_string(g.slaveNackAfter.value_or(-1));
            } else if constexpr (std::is_same_v<G, PullUpTask>) {
                out = std::to_string(static_cast<int>(g.mode)) + "," + std::to_string(g.vdd) + "," +
                      std::to_string(g.cbPf) + "," + std::to_string(g.iolMa);
            } else if constexpr (std::is_same_v<G, ArbitrationTask>) {
                out = std::to_string(g.address1) + "," + std::to_string(g.address2);
                for (int b : g.data1)
                    out += "," + std::to_string(b);
                out += "/";
                for (int b : g.data2)
                    out += "," + std::to_string(b);
            } else if constexpr (std::is_same_v<G, PecTask>) {
                out = std::to_string(g.address) + (g.rw == Direction::Read ? "R" : "W");
                for (int b : g.data)
                    out += "," + std::to_string(b);
            } else if constexpr (std::is_same_v<G, RiseTimeTask>) {
                out = std::to_string(static_cast<int>(g.mode)) + "," + std::to_string(g.vdd) + "," +
                      std::to_string(g.cbPf) + "," + std::to_string(g.rpOhm);
            } else if constexpr (std::is_same_v<G, NackCauseTask>) {
                out = std::to_string(g.eepromAddress) + "," + std::to_string(g.writeCycleMs) + "," +
                      std::to_string(g.slaveAddress) + "," + std::to_string(g.slaveTakes) + "," +
                      std::to_string(g.sinceWriteUs) + "," + std::to_string(g.address) +
                      (g.rw == Direction::Read ? "R" : "W");
                for (int b : g.data)
                    out += "," + std::to_string(b);
            } else if constexpr (std::is_same_v<G, ClockStretchTask>) {
                out = std::to_string(g.address) + "," + std::to_string(g.rate) + "," +
                      std::to_string(g.extraUs) + "," + std::to_string(g.afterByte);
                for (int b : g.data)
                    out += "," + std::to_string(b);
            } else if constexpr (std::is_same_v<G, RegisterReadTask>) {
                out = std::to_string(g.address) + "," + std::to_string(g.pointer) + "," + g.sda;
            } else if constexpr (std::is_same_v<G, EepromTask>) {
                out = g.part + "," + std::to_string(g.address) + "," +
                      std::to_string(static_cast<int>(g.ask)) + "," +
                      std::to_string(g.wordAddress) + "," + std::to_string(g.readCount);
                for (const std::vector<int>& t : g.recording)
                    for (int b : t)
                        out += "," + std::to_string(b);
                for (int b : g.data)
                    out += "," + std::to_string(b);
            } else if constexpr (std::is_same_v<G, RegisterTask>) {
                out = g.part + "," + std::to_string(g.address);
                for (int b : g.data)
                    out += "," + std::to_string(b);
            } else {
                out = std::to_string(static_cast<int>(g.mode)) + "," + std::to_string(g.rate) +
                      "," + std::to_string(static_cast<int>(g.parameter)) + "," +
                      std::to_string(g.instance);
                for (int b : g.bytes)
                    out += "," + std::to_string(b);
            }
            return out;
        },
        t.given);
}

// Each kind at each level offers at least 100 distinct tasks in 200 seeds.
TEST(Variety, EachKindAndLevelOffersAHundredTasks) {
    for (TaskKind kind : allTaskKinds) {
        for (Level level : allLevels) {
            std::set<std::string> distinct;
            for (std::uint32_t seed = 1; seed <= 200; ++seed) {
                distinct.insert(givenOf(makeTask(kind, seed, level)));
            }
            EXPECT_GE(distinct.size(), 100u) << kindKey(kind) << " " << levelKey(level);
        }
    }
}

// A mixed series of C tasks holds min(C, the number of kinds) kinds, none more than once more than
// another.
TEST(Variety, AMixedSeriesHoldsEveryKindSpread) {
    for (std::uint32_t first = 0; first < 200; ++first) {
        for (int count = 1; count <= 20; ++count) {
            const Series s = makeSeries(std::nullopt, Level::Medium, first, count);
            std::map<TaskKind, int> kinds;
            for (const SeriesEntry& e : s.entries) {
                ++kinds[e.task.kind];
            }
            const int all = static_cast<int>(std::size(allTaskKinds));
            ASSERT_EQ(static_cast<int>(kinds.size()), std::min(count, all))
                << first << " " << count;
            const auto [fewest, most] =
                std::minmax_element(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
                    return a.second < b.second;
                });
            EXPECT_LE(most->second - fewest->second, 1) << first << " " << count;
        }
    }
}

// Every parameter the timing task offers as a choice is planted somewhere; a hard pull-up stays
// within its mode's bus capacitance.
TEST(Variety, EveryChoiceIsPlantedAndPullUpsStayWithinTheirMode) {
    std::set<bus::Parameter> planted;
    for (Level level : allLevels) {
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            planted.insert(
                std::get<TimingTask>(makeTask(TaskKind::TimingViolation, seed, level).given)
                    .parameter);
            const PullUpTask p =
                std::get<PullUpTask>(makeTask(TaskKind::PullUp, seed, level).given);
            EXPECT_LE(p.cbPf, bus::limitsOf(p.mode).cbMaxPf) << seed;
        }
    }
    for (bus::Parameter p : plantableParameters) {
        EXPECT_TRUE(planted.count(p)) << bus::parameterName(p);
    }
}

} // namespace
} // namespace i2c::gyakorlas
