// A bit table row's name in the user's language ("cím (W) 7. bit", "address (W) bit 7"), and
// the chart's readout of the element under the pointer. Shared by every table, the charts and
// the command line.
#pragma once

#include "i2c/bit_rows.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace i2c::ui {

QString bitRowText(const BitRow& row);
// The same as a table cell takes it.
std::string bitRowCell(const BitRow& row);
// The columns of the bit tables, and their headings ("Nr.", "Idő (µs)", "Küldő", "Típus", "Ért.").
enum class Column : unsigned char { Number, Time, Sender, Type, Value };
QString columnHeading(Column column);
QStringList columnHeadings(std::initializer_list<Column> columns);

// The element under the pointer: "cím (W) 7. bit = 1", "nyugtázó bit: ACK", "stop feltétel".
QString markText(const BitRow& row);

} // namespace i2c::ui
