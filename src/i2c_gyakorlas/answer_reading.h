// Reading what a student writes: hexadecimal in every form the sheets and the window print
// ("0x26", "26h", "26", in either case), letters in any case, values with their unit and its
// prefix ("1,2 kΩ", "4k7", "390 µs"), a decimal comma or point. None where a text is none of
// them, so that an answer not understood is said so rather than graded wrong.
#pragma once

#include "i2c/bit_rows.h"
#include "i2c/bus/speed_mode.h"
#include "i2c_gyakorlas/bus_kind_tasks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i2c::gyakorlas {

std::optional<int> readHex(std::string_view text, int highest);
std::optional<int> readCount(std::string_view text, int highest); // a whole decimal number
std::optional<double> readOhms(std::string_view text);            // Ω, kΩ, MΩ, "ohm", "4k7"
std::optional<double> readMicroseconds(std::string_view text);    // µs (or us), ns, ms
std::optional<double> readNanoseconds(std::string_view text);     // ns, µs (or us), ms
std::optional<double> readCelsius(std::string_view text);         // °C, C or none
// A date and time in any separators ("2027-01-04 16:55:09", "2027. 01. 04. 16:55:09") as
// YYYY-MM-DDTHH:MM:SS.
std::optional<std::string> readDateTime(std::string_view text);
std::optional<Direction> readDirection(std::string_view text); // W, R, write, read, írás, olvasás
std::optional<bool> readAck(std::string_view text);            // ACK, A, 0: true; NACK, N, 1: false
std::optional<int> readMaster(std::string_view text);          // M1, 1, M2, 2
std::optional<NackCause> readNackCause(std::string_view text); // its key, or its place 1 … 5
std::optional<bool> readVerdict(std::string_view text);        // sikeres, success, ok, …
std::optional<bus::Parameter> readParameter(std::string_view text); // tSU;STO, tsusto, TSU_STO
// "nincs", "none", "-": a list written as empty on purpose.
bool readsNone(std::string_view text);
// The items of a list: split at white space, ';' and a ',' that a space follows or a digit
// does not surround (so that "966,7" stays one number).
std::vector<std::string> listItems(std::string_view text);

} // namespace i2c::gyakorlas
