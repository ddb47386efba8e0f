#include "i2c/bus/timing_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace i2c::bus {

std::string decimalComma(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    std::string s = buffer;
    // Zeros are dropped only behind a point, so 100 with no decimals stays "100".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') {
            s.pop_back();
        }
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    // -0.04 at one decimal prints as "-0.0" and is cut to "-0"; the sign goes too.
    return s == "-0" ? "0" : s;
}

std::string timeCell(const TimeCell& format, double us) { return format ? format(us) : decimalComma(us, 3); }

std::string formatNumberPlain(double v) {
    std::string s = decimalComma(v, 6);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}


bool unmeasurable(const TimingReport& report, Parameter p) {
    if (!report.recorded || !isEdgeTime(p)) {
        return false;
    }
    switch (p) {
    case Parameter::TR:
    case Parameter::TF:
        return !report.sclEdgesMeasured && !report.sdaEdgesMeasured;
    case Parameter::TrDa:
    case Parameter::TfDa:
        return !report.sdaEdgesMeasured;
    default:
        return !report.sclEdgesMeasured;
    }
}

bool withinOneSample(const TimingReport& report, Parameter p) {
    const std::optional<Measurement>& worst = report.worstOf(p);
    // A counted violation already lies more than a sample beyond the limit, so the doubt is gone.
    if (!report.recorded || !worst || worst->withinSample || report.countOf[indexOf(p)] > 0 ||
        !judgedIn(p, report.limits)) {
        return false;
    }
    const Limit& l = report.limits[p];
    // A clock slower than its minimum is not asked about: the checker judges fSCL by its maximum
    // alone.
    return isFrequency(p) ? l.above(worst->value) : l.below(worst->value) || l.above(worst->value);
}


} // namespace i2c::bus
