// `i2csim-export grade`: a class's recordings graded against one assignment in one process,
// spread over the cores; a recording that cannot be read is a row that says why.
#pragma once

#include "cli/export_request.h"
#include "i2c/export/class_table.h"

#include <string>

namespace cli {

// The grade as JSON (each file, and the class table under "class") or, for csv, the class table. Throws std::runtime_error (in the language)
// for an assignment that cannot be read or names a part not shipped.
std::string gradeText(const ExportRequest& request);
// The class table alone, for its PDF.
i2c::ui::ClassTable gradeClassTable(const ExportRequest& request);

} // namespace cli
