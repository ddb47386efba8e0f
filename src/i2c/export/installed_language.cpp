/*
 * Translates a marker string to learn the code of the installed language, then uses that code to
 * tell whether one is installed and to build localised file names.
 */
#include "i2c/export/installed_language.h"

#include <QCoreApplication>

namespace i2c::ui {

namespace {

// Translated, it names the installed language ("en"); untranslated, none is installed.
constexpr char languageMarker[] = QT_TRANSLATE_NOOP("Language", "i2csim:language");

QString installedCode() {
    const QString code = QCoreApplication::translate("Language", languageMarker);
    return code == QLatin1String(languageMarker) ? QString() : code;
}

} // namespace

bool translating() { return !installedCode().isEmpty(); }

QString localisedFileName(const QString& name) {
    const QString code = installedCode();
    if (code.isEmpty()) {
        return name;
    }
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: "a.b/topology" becomes "a.b/topology.en".
    if (dot <= name.lastIndexOf(QLatin1Char('/'))) {
        return name + QLatin1Char('.') + code;
    }
    return name.left(dot) + QLatin1Char('.') + code + name.mid(dot);
}

} // namespace i2c::ui
