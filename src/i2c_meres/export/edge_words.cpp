#include "i2c_meres/export/edge_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::meres {

namespace {

class EdgeWords {
    Q_DECLARE_TR_FUNCTIONS(EdgeWords)
};

QString volts(double v) {
    return ui::numberText(v, 2) + QStringLiteral(" V");
}

QString whatText(const EdgeRow& r) {
    switch (r.kind) {
    case EdgeRow::Kind::Edge:
        return QString::fromUtf8(bus::parameterName(r.parameter).data(),
                                 static_cast<qsizetype>(bus::parameterName(r.parameter).size())) +
               QStringLiteral(" (") + ui::parameterMeaning(r.parameter) + QLatin1Char(')');
    case EdgeRow::Kind::LowLevel:
        return EdgeWords::tr("alacsony szint");
    case EdgeRow::Kind::Overshoot:
        return EdgeWords::tr("túllövés VDD fölé");
    case EdgeRow::Kind::Undershoot:
        return EdgeWords::tr("alullövés 0 V alá");
    }
    return {};
}

QString measuredCell(const EdgeRow& r) {
    return r.kind == EdgeRow::Kind::Edge ? ui::timeText(r.value) : volts(r.value);
}

QString limitCell(const EdgeRow& r) {
    switch (r.kind) {
    case EdgeRow::Kind::Edge:
        return ui::limitText(r.parameter, r.limit);
    case EdgeRow::Kind::LowLevel:
        return EdgeWords::tr("≤ %1 (VIL − 0,1 VDD); VOL(max) %2")
            .arg(volts(r.limit.max.value_or(0)), volts(r.volMax));
    case EdgeRow::Kind::Overshoot:
    case EdgeRow::Kind::Undershoot:
        return EdgeWords::tr("a tápsínen túl");
    }
    return {};
}

QString verdictCell(const EdgeRow& r) {
    if (r.kind == EdgeRow::Kind::Overshoot || r.kind == EdgeRow::Kind::Undershoot) {
        return QString::fromUtf8("—");
    }
    return r.ok ? EdgeWords::tr("ok") : EdgeWords::tr("hibás");
}

} // namespace

QStringList edgeTableHeadings() {
    return {EdgeWords::tr("Vonal"), EdgeWords::tr("Mérés"), EdgeWords::tr("Idő (µs)"),
            EdgeWords::tr("Mért"),  EdgeWords::tr("Határ"), EdgeWords::tr("Ért.")};
}

QStringList edgeRowCells(const EdgeRow& r) {
    return {r.scl ? QStringLiteral("SCL") : QStringLiteral("SDA"),
            whatText(r),
            ui::numberText(bus::toUs(r.from), 3),
            measuredCell(r),
            limitCell(r),
            verdictCell(r)};
}

QString unlistedEdgesText(std::size_t unlisted) {
    const auto n = static_cast<long long>(unlisted);
    return ui::groupedCount(
        EdgeWords::tr("… és további %n mérés, a lista nem tartja meg", nullptr, ui::pluralCount(n)),
        n);
}

} // namespace i2c::meres
