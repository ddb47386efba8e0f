/*
 * Composes the title, the settings line and the file name stem of a saved timing chart, the first
 * two translated and the stem built from the mode's key and the rate.
 */
#include "i2c_idozites/export/label_words.h"

#include "i2c/bus/speed_mode.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::idozites {

namespace {

class TimingLabelWords {
    Q_DECLARE_TR_FUNCTIONS(TimingLabelWords)
};

// A setting as typed: up to six significant digits, the language's decimal sign.
QString number(double value) { return ui::numberLocale().toString(value, 'g', 6); }

} // namespace

ExportLabel timingLabel(const TimingSettings& s) {
    // A bit rate of zero or below means none was set; the mode's highest SCL frequency at this VDD
    // and Cb then goes into both the text and the file name.
    const double rate = s.bitRate > 0 ? s.bitRate : bus::limitsAt(s.mode, s.vdd, s.cbPf).fSclMax();
    QString settings = TimingLabelWords::tr("%1, VDD %2 V, Cb %3 pF").arg(ui::rateText(rate), number(s.vdd), number(s.cbPf));
    if (s.rpOhm) {
        settings += QStringLiteral(", Rp %1 Ω").arg(number(*s.rpOhm));
    }
    if (s.iolMa) {
        settings += QStringLiteral(", IOL %1 mA").arg(number(*s.iolMa));
    }
    return {TimingLabelWords::tr("Időzítés: %1").arg(ui::modeName(s.mode)).toStdString(), settings.toStdString(),
            "idozites-" + std::string(bus::modeKey(s.mode)) + "-" + rateStem(rate)};
}

} // namespace i2c::idozites
