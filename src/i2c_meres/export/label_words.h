// How a recording's chart describes itself in a saved file, in the user's language (the file
// name it proposes stays the same in every language).
#pragma once

#include "i2c/export_label.h"
#include "i2c_meres/capture_analysis.h"

namespace i2c::meres {

// `fileName`: the recording's name without its folder.
ExportLabel recordingLabel(const std::string& fileName, const CaptureAnalysis& analysis);

} // namespace i2c::meres
