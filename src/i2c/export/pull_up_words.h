// The pull-up sizing in the user's language: each line of its verdict, and why no resistor is
// recommended. Shared by the timing page and the command line.
#pragma once

#include "i2c/bus/pull_up.h"

#include <QString>
#include <QStringList>

namespace i2c::ui {

QString pullUpText(const bus::PullUpLine& line);
QStringList pullUpVerdict(const bus::PullUpResult& result);
// "1770,3 Ω" / "1770.3 Ω"; "nincs korlát" where there is none.
QString ohmsText(double ohms);

} // namespace i2c::ui
