// The low and high level of every trace in every chart family.
#pragma once

#include <optional>

namespace i2c {

struct LevelPair {
    double low = 0;
    double high = 0;

    double of(bool bitHigh) const { return bitHigh ? high : low; }
    friend bool operator==(const LevelPair&, const LevelPair&) = default;
};

enum class ChartFamily { Simplified, Composite, MasterSlave, Summary, MiniPattern };

// Lanes a family does not draw are empty.
struct ChartLevels {
    std::optional<LevelPair> master;
    std::optional<LevelPair> slave;
    std::optional<LevelPair> sda;
    std::optional<LevelPair> scl;
    std::optional<LevelPair> sample;
    std::optional<LevelPair> pattern;
    double levelMax = 0;
};

ChartLevels levelsOf(ChartFamily family);

} // namespace i2c
