// `i2csim-export exercise … --format assignment`: a practice task whose answer is a sequence on
// the bus, written as a lab assignment that `grade` and the windows read.
#pragma once

#include "cli/export_request.h"

#include <string>

namespace cli {

// The assignment's JSON text, titled in the request's language. Throws std::runtime_error (in the
// language) for a task whose answer is no sequence on the bus.
std::string exerciseAssignmentText(const ExportRequest& request);

} // namespace cli
