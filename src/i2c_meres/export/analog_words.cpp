#include "i2c_meres/export/analog_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::meres {

namespace {

class AnalogWords {
    Q_DECLARE_TR_FUNCTIONS(AnalogWords)
};

QString lineName(bool scl) {
    return scl ? QStringLiteral("SCL") : QStringLiteral("SDA");
}
QString volts(double v) {
    return ui::numberText(v, 2);
}

} // namespace

QString analogLineText(bool scl, const capture::AnalogLineRead& a) {
    const QString vdd = a.vddMeasured ? AnalogWords::tr("VDD %1 V (a felvétel magas szintjéből)")
                                      : AnalogWords::tr("VDD %1 V (megadva)");
    return AnalogWords::tr("%1: feszültség, %2, VIL %3 V, VIH %4 V")
        .arg(lineName(scl), vdd.arg(volts(a.thresholds.vdd)), volts(a.thresholds.vil()),
             volts(a.thresholds.vih()));
}

QString lowLevelText(const LowLevelCheck& c) {
    return AnalogWords::
        tr("VOL: az %1 alacsony szintje %2 V, legfeljebb %3 V lehet (VIL − 0,1 VDD; VOL(max) %4 V)")
            .arg(lineName(c.scl), volts(c.highest.volts), volts(c.limit), volts(c.volMax));
}

} // namespace i2c::meres
