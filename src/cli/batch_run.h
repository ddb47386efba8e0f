// decode and check over several recordings in one call: one JSON document a file in a JSON
// array (each with its "file"), or for decode one CSV with the file in its first column. A file
// that cannot be read is its own document or row that says why; the others are written whole.
#pragma once

#include "cli/export_request.h"

#include <QIODevice>

namespace cli {

// False where a write failed (errno set); `failed` is told whether any recording failed.
bool writeBatch(const ExportRequest& request, QIODevice& device, bool& failed);

} // namespace cli
