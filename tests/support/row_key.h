// A bit table row's element as tests of the core write it where they compare whole tables: the
// words for it are the export layer's.
#pragma once

#include "i2c/bit_rows.h"

#include <string>

inline std::string rowKey(const i2c::BitRow& row) {
    return std::to_string(static_cast<int>(row.name)) + (row.direction == i2c::Direction::Write ? "W" : "R") +
           std::to_string(row.number);
}
