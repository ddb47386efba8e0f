// A task's chart as the program draws it: a frame or a transaction through the transaction
// engine's waveform, a timing task's recording with its fault. Unanswered, a chart that would
// give the answer away draws no decoded row; answered, the fault is marked. Shared by the
// practice page and the worksheet.
#pragma once

#include "i2c/chart/chart_model.h"
#include "i2c_gyakorlas/exercise.h"

#include <optional>
#include <string>

namespace i2c::gyakorlas {

// The series of a task chart: stem + "sadatvonal", "sorajel", "sm" (SDA, SCL, sampling marks),
// on the summary chart's levels.
inline constexpr const char* taskChartStem = "lab_i2c_gyak_";

// The chart with its three series and axes, nothing drawn.
ChartModel emptyTaskChart();

// None for a task that draws nothing (before it is answered: frame bits, a verdict; pull-up,
// arbitration and PEC always).
std::optional<ChartModel> taskChart(const Task& task, bool answered);

// The bus lines of an arbitration as its shared bus runs it, drawn as a recording is.
ChartModel arbitrationChart(const ArbitrationTask& task);

// Whether either master of an arbitration addresses in 10 bits.
bool tenBitArbitration(const Task& task);

} // namespace i2c::gyakorlas
