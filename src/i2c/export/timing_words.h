// The timing check in the user's language: values with their units and the language's decimal
// sign, limits, a name and a one-line explanation for every parameter, a violation and the
// verdict of a report. Composed when asked, from the report's values; shared by the window and
// the command line.
#pragma once

#include "i2c/bus/speed_mode.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/chart/chart_model.h"

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

namespace i2c::ui {

// The locale of the installed language: Hungarian (decimal comma) or English (decimal point),
// without group separators.
QLocale numberLocale();
// At most `decimals` decimals, trailing zeros dropped: "966,7" / "966.7", "0,4" / "0.4".
QString numberText(double v, int decimals);
// "0Ah", "2D3h": upper-case hex digits, at least `digits` of them, and "h": every byte, address
// and register in the interface and the files.
QString hexText(long long value, int digits = 2);
// A bit table's time cell in µs: up to three decimals, the language's decimal sign ("22,5" in
// an English spreadsheet would read as 225). A bus::TimeCell.
std::string tableTimeCell(double us);
// "100 000 bit/s" / "100,000 bit/s": a rate with the language's digit groups (a plain space
// where the language puts a no-break one, so that a file's text stays plain).
QString rateText(double bitsPerSecond);
// A count as tr() takes it for its plural forms (%n): an int, a larger count held at the largest.
int pluralCount(long long n);
// "124 999" / "124,999": a count with the language's digit groups (a plain space as rateText).
QString countText(long long n);
// A text tr() composed with %n for n, its count given the language's digit groups:
// "124 999 jelváltás", "124,999 edges".
QString groupedCount(QString text, long long n);

// A line for a label that wraps, with its quantities kept whole: the space inside a digit group
// and between a number and its unit made a no-break one, a unit's slash ("kbit/s") joined to
// what follows it, so that no line ends in "100" or "kbit/" with the rest on the next.
QString unbrokenQuantities(QString line);

// "250 ns", "147,1 ns", "1,25 µs", "12,5 µs": ns below 1 µs, else µs; at most three significant
// decimals.
QString timeText(double ns);
// "400 kHz", "3,4 MHz".
QString frequencyText(double hz);
QString measuredText(bus::Parameter p, double value);
// A measured interval: its value, or "< 1 minta (≤ 41,67 ns)" where it was shorter than a sample.
QString measurementText(const bus::Measurement& m);
// "≥ 1,3 µs", "≤ 400 kHz", "20 ns … 300 ns"; "—" for no limit.
QString limitText(bus::Parameter p, const bus::Limit& limit);
// "normál mód (Sm)", …
QString modeName(bus::SpeedMode mode);
// "Sm", "Fm", "Fm+", "Hs", "UFm": the standard's names, the same in every language.
QString modeAbbreviation(bus::SpeedMode mode);
// "SCL alacsony ideje", …
QString parameterMeaning(bus::Parameter p);
// Why a value beyond its bound is a fault, in one line.
QString explanationText(bus::Parameter p, bus::Bound bound);
// "tLOW = 1,25 µs < 1,3 µs (12,5 µs-nál): az SCL alacsony szakasza rövidebb a megengedettnél.",
// followed, in a check made in parts (High-speed mode), by the part it lies in and its mode.
QString violationText(const bus::Violation& v);
// The violation without its part.
QString violationTextAlone(const bus::Violation& v);
// "A START és a mesterkód részében, a gyors mód (Fm) határaival."; empty for a whole check.
QString partText(const bus::Violation& v);
// Which stretches were judged by which mode, where a check was made in parts; empty otherwise.
QString partsText(const bus::TimingReport& report);
// "Az időzítés megfelel a gyors mód (Fm) előírásainak." or what breaks them, with what the
// capture cannot show.
QString verdictText(const bus::TimingReport& report);
// A dimension marker's label: "tLOW 1,476 µs (≥ 1,3 µs)".
QString markerText(const bus::Measurement& m, const bus::Limit& limit);
// The markers with their measurements' and events' labels composed in the installed language.
std::vector<DimensionMarker> labelledMarkers(std::vector<DimensionMarker> markers);

} // namespace i2c::ui
