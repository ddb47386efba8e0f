// What the measurement page's files share: its widgets' name stem, the longest list shown, and
// what the loading worker and the window share while a file is read.
#pragma once

#include "i2c_meres/ui/measurement_page.h"

#include <QString>

#include <atomic>
#include <optional>
#include <string>

namespace i2c::meres {

namespace measurement {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

inline const QString stem = QStringLiteral("lab_i2c_meres_");
inline constexpr int maxListed = 10000;

} // namespace measurement

// What the worker and the window share while a file is read.
struct MeasurementPage::Load {
    std::string path;
    capture::TimeWindow window;
    std::optional<bus::Tick> tooLongAt; // the recording did not fit: the first change left out
    std::size_t edgeLimit = capture::maxEdges;
    capture::ChannelChoice channels;
    std::optional<bus::SpeedMode> mode;
    std::atomic<double> fraction{0};
    std::atomic<bool> cancelled{false};
    std::optional<CaptureAnalysis> result;
    std::string error;
    std::optional<capture::ReadError> readError; // told in the interface's language when shown
    // Read already (a capture): analysed, not read.
    std::optional<capture::Recording> given;
    // Checked again against another mode rather than read: the page's analysis, handed over.
    std::optional<CaptureAnalysis> again;
    std::optional<std::size_t> spikesBefore; // set for a check again: the spikes it had
    std::optional<double> vdd;               // of lines recorded as voltages; empty: measured
};

} // namespace i2c::meres
