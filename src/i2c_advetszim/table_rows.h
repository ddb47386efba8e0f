// The transaction table: one row per bit or bus condition, with its sender.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c_advetszim/transaction.h"

#include <string>
#include <vector>

namespace i2c {

struct TransactionRow {
    std::string sender; // "   M" or "   S"
    BitRow row;

    friend bool operator==(const TransactionRow&, const TransactionRow&) = default;
};

std::vector<TransactionRow> renderTable(const std::vector<TransactionStep>& steps);

} // namespace i2c
