// What a bus-event run says of itself, in the user's language: its memo line by line, with the
// language's numbers. Device names pass through as they are.
#pragma once

#include "i2c_buszesem/scenario.h"

#include <QString>
#include <QStringList>

namespace i2c::buszesem {

// A line of the memo; `rows`, the run's table, names the row a line points to.
QString memoText(const MemoLine& line, const std::vector<ScenarioRow>& rows);
QStringList memoLines(const ScenarioRun& run);
// Why settings cannot run, in words.
QString contradictionWords(Contradiction c, const ScenarioSettings& s);
// The byte a stretch follows: "a címbájt", "az 1. adatbájt" (0: the address byte).
QString stretchedByteName(long long index);
// "Órajel-nyújtás (clock stretching)", …
QString scenarioName(ScenarioKind kind);
// The EEPROM event's settings completed: its part (the shipped 24C02, at its first address);
// others as they are. Without the part the run's memo says it is missing.
ScenarioSettings withScenarioPart(ScenarioSettings s);

} // namespace i2c::buszesem
