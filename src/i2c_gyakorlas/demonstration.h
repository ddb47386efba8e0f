// What "Mutassa meg" shows for a task: the page that runs it and the settings it runs with, as
// values. The page that asks never sees the other page's controls: it hands these settings to
// that page's own entry.
#pragma once

#include "i2c_advetszim/transaction.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_gyakorlas/exercise.h"
#include "i2c_idozites/timing_scene.h"

#include <variant>

namespace i2c::gyakorlas {

// The transaction simulation, run with these Master and Slave settings.
struct TransactionShown {
    TransactionSettings settings;
};
// The timing page with this bus.
struct TimingShown {
    idozites::TimingSettings settings;
};
// The bus events page: this scenario, run with these settings.
struct BusEventsShown {
    buszesem::ScenarioKind scenario = buszesem::ScenarioKind::Stretch;
    buszesem::ScenarioSettings settings;
};
// The task's own recording, opened where recordings are read and checked.
struct RecordingShown {};
// The teacher's recording the task was made from, opened where recordings are read.
struct ChosenRecordingShown {};

// Nothing a page runs: a clock's seven bytes or a recording of writes are more than the
// transaction simulation's Master sends.
struct NothingShown {};

using Demonstration = std::variant<TransactionShown, TimingShown, BusEventsShown, RecordingShown,
                                   ChosenRecordingShown, NothingShown>;

Demonstration demonstrationOf(const Task& task);

} // namespace i2c::gyakorlas
