// A recording's grade against an assignment in the user's language: the criteria's names and the
// first difference told ("3. átvitel: 50h W 10 48 45 4C 4C 4F várt, 50h W 10 48 45 4C 4C látott —
// az utolsó bájt hiányzik, 1 234,5 µs"). Shared by the command line and the window.
#pragma once

#include "i2c_gyakorlas/assignment_match.h"

#include <QString>

namespace i2c::gyakorlas {

// A step said for the student who records it: "írás az 50h címre: 10 48, majd ismételt START".
QString stepWords(const Step& s, const Assignment& a);
// The bus it is done on: "normál mód (Sm), 100 kbit/s ± 5 %, pontosan ebben a sorrendben".
QString settingWords(const Assignment& a);

// "Sorrend", "2. lépés", "Időzítés", "Bitsebesség".
QString criterionName(const Criterion& c);
// Why the recording differs there, without the place: "az utolsó bájt hiányzik".
QString differenceReason(const Difference& d, const Recorded& r);
// The whole sentence, with the place and the time.
QString differenceText(const Difference& d, const Recorded& r);

} // namespace i2c::gyakorlas
