// How the transaction charts describe themselves in a saved file, in the user's language (the file name
// they propose stays the same in every language).
#pragma once

#include "i2c/export_label.h"
#include "i2c_advetszim/transaction.h"

namespace i2c {

ExportLabel transactionLabel(const TransactionSettings& settings);

} // namespace i2c
