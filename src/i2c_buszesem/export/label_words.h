// How the shared-bus chart describes itself in a saved file, in the user's language (the file
// name it proposes stays the same in every language).
#pragma once

#include "i2c/export_label.h"
#include "i2c_buszesem/scenario.h"

namespace i2c::buszesem {

ExportLabel scenarioLabel(const ScenarioSettings& settings);

} // namespace i2c::buszesem
