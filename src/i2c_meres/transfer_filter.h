// Which of a recording's transfers the list shows: by address, direction, a NACK, a timing
// violation inside it, or a part's operation over it. Fast enough for a million transfers.
#pragma once

#include "i2c/bus/timing_checker.h"
#include "i2c/devices/device_layer.h"
#include "i2c_meres/capture_analysis.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace i2c::meres {

struct TransferFilter {
    std::optional<int> address; // 7-bit (or 10-bit) address
    std::optional<Direction> rw;
    bool nack = false;      // a NACK anywhere in it
    bool violation = false; // a timing violation begins inside it
    std::optional<std::string> device;               // an operation of this part covers it
    std::optional<devices::OperationKind> operation; // an operation of this kind covers it

    bool any() const { return address || rw || nack || violation || device || operation; }
};

// The indices of the transfers that pass, in order.
std::vector<std::size_t> filterTransfers(const std::vector<Transfer>& transfers, const TransferFilter& filter,
                                         const std::vector<bus::Violation>& violations = {},
                                         const std::vector<devices::Operation>& operations = {});

} // namespace i2c::meres
