/*
 * Flattens the steps of a transaction into table rows, each naming the side that drives the bus.
 * The steps are taken in order and each appends its own rows: none for a byte clock, one for a
 * condition, R/W bit or acknowledge, several for address or data bits. An acknowledged 7-bit write
 * of one byte gives 1 + 7 + 1 + 1 + 8 + 1 + 1 = 20 rows.
 */
#include "i2c_advetszim/table_rows.h"

namespace i2c {

namespace {

const std::string master = "   M";
const std::string slave = "   S";

void appendRows(std::vector<TransactionRow>& rows, const TransactionStep& st) {
    switch (st.kind) {
    case StepKind::Start:
        rows.push_back({master, startRow()});
        break;
    case StepKind::ByteClock:
        break;
    case StepKind::AddressBits:
        for (const AddressBit& bit : st.addressBits) {
            rows.push_back({master, bit.fixed ? fixedBitRow(bit.bit)
                                              : addressBitRow(st.direction, bit.label, bit.bit)});
        }
        break;
    case StepKind::RwBit:
        rows.push_back({master, readWriteRow(st.direction)});
        break;
    case StepKind::AddressAck:
        // The row takes the bit on the line, and an acknowledge is a low SDA, hence the negation:
        // ACK is 0, NACK is 1.
        rows.push_back({slave, ackRow(!st.acknowledged)});
        break;
    case StepKind::DataBits: {
        const std::string& sender = st.direction == Direction::Write ? master : slave;
        // A data byte fills eight rows numbered 8 down to 1, first bit first; bits lacking in the
        // step show as 0.
        for (std::size_t i = 0; i < 8; ++i) {
            const bool bit = i < st.dataBits.size() && st.dataBits[i];
            rows.push_back({sender, dataBitRow(st.direction, static_cast<int>(8 - i), bit)});
        }
        break;
    }
    case StepKind::DataAck:
        // The receiver of the byte acknowledges it, so the sender is the opposite of the one
        // chosen for the data bits.
        rows.push_back({st.direction == Direction::Write ? slave : master, ackRow(!st.acknowledged)});
        break;
    case StepKind::RepeatedStart:
        rows.push_back({master, repeatedStartRow()});
        break;
    case StepKind::Stop:
        rows.push_back({master, stopRow()});
        break;
    }
}

} // namespace

std::vector<TransactionRow> renderTable(const std::vector<TransactionStep>& steps) {
    std::vector<TransactionRow> rows;
    for (const TransactionStep& step : steps) {
        appendRows(rows, step);
    }
    return rows;
}

} // namespace i2c
