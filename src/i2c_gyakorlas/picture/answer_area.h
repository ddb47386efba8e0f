// Where a student writes the answer on paper, sized to the answer: bit cells for each byte of a
// frame, a line of the right length for each value with its unit after it, boxes to tick for a
// choice.
#pragma once

#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/picture/sheet_pages.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace i2c::gyakorlas {

// One thing to fill in: its caption, then a line to write on (of lineMm, the unit after it) or
// boxes to tick, each with its label.
struct AnswerItem {
    QString caption;
    double lineMm = 0;
    QString unit;
    QStringList boxes;
};

// The items side by side on one line.
SheetBlock answerRowBlock(SheetPages& pages, std::vector<AnswerItem> items);
// Each byte's 8 bit cells and its acknowledge cell, four bytes to a line.
SheetBlock bitCellsBlock(SheetPages& pages, int bytes);
// The task's answer area.
std::vector<SheetBlock> answerAreaBlocks(SheetPages& pages, const Task& task);

} // namespace i2c::gyakorlas
