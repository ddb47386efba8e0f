#include "i2c/levels.h"

namespace i2c {

namespace {

// Each trace keeps 0.1 clear of its lane's edges, so neighbouring traces never touch.
constexpr LevelPair lane0{0.1, 0.9};
constexpr LevelPair lane1{1.1, 1.9};
constexpr LevelPair lane2{2.1, 2.9};
constexpr LevelPair lane3{3.1, 3.9};
constexpr LevelPair lane4{4.1, 4.9};

// The composite view computes its levels from a base of -1; the sums are kept exactly as
// computed so that they equal what the composite builder writes.
LevelPair compositeLane(double low, double high) { return {-1.0 + low, -1.0 + high}; }

} // namespace

ChartLevels levelsOf(ChartFamily family) {
    ChartLevels levels;
    switch (family) {
    case ChartFamily::Simplified:
        levels = {lane3, lane2, lane1, lane0, std::nullopt, std::nullopt, 4};
        break;
    case ChartFamily::Composite:
        levels = {compositeLane(4.1, 4.9), compositeLane(3.1, 3.9), compositeLane(2.1, 2.9),
                  compositeLane(1.1, 1.9), std::nullopt, std::nullopt, 4};
        break;
    case ChartFamily::MasterSlave:
        levels = {lane4, lane3, lane2, lane1, lane0, std::nullopt, 5};
        break;
    case ChartFamily::Summary:
        levels = {std::nullopt, std::nullopt, lane2, lane1, lane0, std::nullopt, 3};
        break;
    case ChartFamily::MiniPattern:
        levels = {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, lane0, 1};
        break;
    }
    return levels;
}

} // namespace i2c
