// The measured edges of lines read as voltages in the user's language: the timing tab's table
// of them, a row a rise, fall, low level or peak beyond a rail.
#pragma once

#include "i2c_meres/edge_rows.h"

#include <QString>
#include <QStringList>

namespace i2c::meres {

// "Vonal", "Mérés", "Idő (µs)", "Mért", "Határ", "Ért.".
QStringList edgeTableHeadings();
// One row's cells, in the order of the headings.
QStringList edgeRowCells(const EdgeRow& row);
// "… és további 12 mérés (a lista az első 2000 élt tartja meg)"-like line for what is not listed.
QString unlistedEdgesText(std::size_t unlisted);

} // namespace i2c::meres
