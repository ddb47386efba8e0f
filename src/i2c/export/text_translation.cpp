#include "i2c/export/text_translation.h"

#include <QCoreApplication>

namespace i2c::ui {

namespace {

// Its translation names the installed language; untranslated, no translation is installed.
constexpr char languageMarker[] = QT_TRANSLATE_NOOP("i2csim", "i2csim:language");

} // namespace

bool worthTranslating(const QString& text) {
    for (const QChar c : text) {
        if (c.isLetter()) {
            return true;
        }
    }
    return false;
}

QString translated(const QString& hungarian) {
    const QByteArray utf8 = hungarian.toUtf8();
    return QCoreApplication::translate(textContext, utf8.constData());
}

bool translating() {
    return QCoreApplication::translate(textContext, languageMarker) != QLatin1String(languageMarker);
}

QString translatedText(const QString& hungarian) {
    // The texts are written in Hungarian: without a translation installed there is nothing to
    // look up.
    if (!translating()) {
        return hungarian;
    }
    const QString whole = translated(hungarian);
    if (whole != hungarian || !worthTranslating(hungarian)) {
        return whole;
    }
    if (hungarian.contains('\n')) {
        QStringList lines = hungarian.split('\n');
        for (QString& line : lines) {
            line = translatedText(line);
        }
        return lines.join('\n');
    }
    return hungarian;
}

} // namespace i2c::ui
