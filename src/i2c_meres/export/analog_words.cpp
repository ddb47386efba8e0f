#include "i2c_meres/export/analog_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>
#include <QStringList>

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

QString analogLinesText(const capture::Recording& r) {
    const auto phrase = [](const QString& lines, const capture::AnalogLineRead& a) {
        const QString vdd = a.vddMeasured ? AnalogWords::tr("VDD %1 V (mért)")
                                          : AnalogWords::tr("VDD %1 V (megadva)");
        return AnalogWords::tr("%1: feszültség, %2, VIL %3 V, VIH %4 V")
            .arg(lines, vdd.arg(volts(a.thresholds.vdd)), volts(a.thresholds.vil()),
                 volts(a.thresholds.vih()));
    };
    if (r.sclAnalog && r.sdaAnalog && r.sclAnalog->vddMeasured == r.sdaAnalog->vddMeasured &&
        volts(r.sclAnalog->thresholds.vdd) == volts(r.sdaAnalog->thresholds.vdd)) {
        return phrase(AnalogWords::tr("SCL és SDA"), *r.sclAnalog);
    }
    QStringList out;
    for (const bool scl : {true, false}) {
        if (const auto& a = scl ? r.sclAnalog : r.sdaAnalog) {
            out << phrase(lineName(scl), *a);
        }
    }
    return out.join(QStringLiteral("; "));
}

QString lowLevelText(const LowLevelCheck& c) {
    return AnalogWords::
        tr("VOL: az %1 alacsony szintje %2 V, legfeljebb %3 V lehet (VIL − 0,1 VDD; VOL(max) %4 V)")
            .arg(lineName(c.scl), volts(c.highest.volts), volts(c.limit), volts(c.volMax));
}

QString verdictWithLowLevels(const QString& verdict, const std::vector<LowLevelCheck>& checks) {
    QString out = verdict;
    for (const LowLevelCheck& c : checks) {
        if (!c.ok()) {
            out +=
                QLatin1Char(' ') +
                AnalogWords::tr("Az %1 alacsony szintje %2 V, a VIL − 0,1 VDD határ (%3 V) fölött: "
                                "nem marad zajtávolság.")
                    .arg(lineName(c.scl), volts(c.highest.volts), volts(c.limit));
        }
    }
    return out;
}

} // namespace i2c::meres
