#include "i2c/export/chart_words.h"

#include "i2c/chart/chart_geometry.h"
#include "i2c/export/installed_language.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace i2c::ui {

namespace {

class ChartWords {
    Q_DECLARE_TR_FUNCTIONS(ChartWords)

public:
    static QString bitPeriods(const QString& number) { return tr("%1 bitidő").arg(number); }
    static QString at(const QString& time) { return tr("t = %1").arg(time); }
    static QString span(const QString& time) { return tr("Δt = %1").arg(time); }
    static QString spanAndRate(const QString& time, const QString& rate) {
        return tr("Δt = %1   1/Δt = %2").arg(time, rate);
    }
};

// The round step (1, 0.1, 0.01 …) that tells one pixel from the next: as many decimals as the
// zoom needs, at most six.
double stepFor(double resolution) {
    if (!(resolution > 0) || !std::isfinite(resolution)) {
        return 1;
    }
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(resolution))), 0, 6);
    return std::pow(10.0, -decimals);
}

// A number with its decimals and the language's signs: Hungarian groups digits by a space (as
// the charts always have), English by a comma.
QString grouped(double value, int decimals) {
    if (!translating()) {
        return QString::fromStdString(microsecondsLabel(value, std::pow(10.0, -decimals))).chopped(2);
    }
    static const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    rounded = rounded == 0 ? 0 : rounded; // never "-0"
    return english.toString(rounded, 'f', decimals);
}

// The rate of a cursor span: "400 kHz", "1,25 MHz", three significant digits and the unit
// that fits.
QString spanRateText(double hertz) {
    if (!std::isfinite(hertz) || hertz <= 0) {
        return QStringLiteral("–");
    }
    static const char* const units[] = {"Hz", "kHz", "MHz", "GHz"};
    int unit = 0;
    while (hertz >= 999.5 && unit < 3) {
        hertz /= 1000;
        ++unit;
    }
    const int decimals = hertz >= 99.95 ? 0 : hertz >= 9.995 ? 1 : 2;
    return grouped(hertz, decimals) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

} // namespace

QString microsecondsText(double value, double step) {
    if (!std::isfinite(value)) {
        return QStringLiteral("µs");
    }
    return grouped(value, decimalsForStep(step)) + QStringLiteral("µs");
}

QString timeAxisLabel(double value, int decimals, TimeUnit unit) {
    if (!std::isfinite(value)) {
        return QString::fromUtf8(unitSymbol(unit));
    }
    return grouped(value, decimals) + QLatin1Char(' ') + QString::fromUtf8(unitSymbol(unit));
}

QString readoutTimeText(double time, double resolution, TimeBase base) {
    if (!base.inBits()) {
        return microsecondsText(time, stepFor(resolution));
    }
    const double step = stepFor(resolution / base.unitsPerBit);
    return ChartWords::bitPeriods(grouped(time / base.unitsPerBit, decimalsForStep(step)));
}

QString readoutLine(double time, double resolution, TimeBase base) {
    return ChartWords::at(readoutTimeText(time, resolution, base));
}

QString cursorSpanWords(double from, double to, double resolution, TimeBase base) {
    const double span = std::abs(to - from);
    const QString time = readoutTimeText(span, resolution, base);
    if (!base.inBits() && span > 0) {
        return ChartWords::spanAndRate(time, spanRateText(1e6 / span));
    }
    return ChartWords::span(time);
}

} // namespace i2c::ui
