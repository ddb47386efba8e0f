// The transaction's two timing charts, in microseconds: the Master/Slave chart (Master drive,
// Slave drive, SDA, SCL, sampling marks) and the summary chart (SDA, SCL, sampling marks).
#pragma once

#include "i2c/chart/chart_model.h"
#include "i2c/trace.h"
#include "i2c_advetszim/transaction.h"

namespace i2c {

struct TransactionCharts {
    Trace master, slave, sda, scl, sample; // Master/Slave chart
    Trace summarySda, summaryScl, summarySample;
    AxisRange axis; // both bottom axes
};

TransactionCharts renderWaveform(const std::vector<TransactionStep>& steps, double bitTime);

} // namespace i2c
