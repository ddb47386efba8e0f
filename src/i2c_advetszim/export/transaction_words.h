// What a transaction run says of itself, in the user's language: its memo line by line.
// Shared by the result page and the command line.
#pragma once

#include "i2c_advetszim/transaction.h"

#include <QString>
#include <QStringList>

namespace i2c::advetszim {

// One line; a break is an empty line of one blank, as the memo has always shown it.
QString transactionLineText(const TransactionLine& line);
QStringList transactionMemo(const std::vector<TransactionLine>& memo);

} // namespace i2c::advetszim
