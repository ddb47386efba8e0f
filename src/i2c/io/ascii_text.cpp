#include "i2c/io/ascii_text.h"

namespace i2c::io {

QString asciiText(const QString& text) {
    // Compatibility decomposition splits a letter from its accents (and turns the micro sign
    // into the Greek mu, taken here as the unit's "u"); what is still not ASCII is dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c == QChar(0x03BC)) {
            out += QLatin1Char('u');
        } else if (c.unicode() == '\t' || c.unicode() == '\n' || c.unicode() == '\r') {
            out += QLatin1Char(' ');
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            out += c;
        }
    }
    return out;
}

} // namespace i2c::io
