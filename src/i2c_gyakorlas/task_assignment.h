// A practice task as a lab assignment: where the task's answer is a sequence on the bus (a frame,
// a transaction, the winner of an arbitration, a message with its PEC), the transfers the
// program's own simulation of the task puts on the wire, as a recording of them is read, each
// expected exactly, in the task's speed mode and at its bit rate.
#pragma once

#include "i2c_gyakorlas/assignment.h"
#include "i2c_gyakorlas/exercise.h"

#include <optional>

namespace i2c::gyakorlas {

// Whether the task's answer is a sequence on the bus (a resistor, a rise time or a timing fault is
// none).
bool isSequenceTask(TaskKind kind);

// The assignment, its title left for the front end to word; none for a task that is no sequence.
std::optional<Assignment> taskAssignment(const Task& task);

// The task's bus as the simulation drives it, for a recording of it (frames and transactions
// with their speed mode's timing, an arbitration's shared bus); none for the other kinds.
std::optional<bus::TwoWireCapture> taskBus(const Task& task);

} // namespace i2c::gyakorlas
