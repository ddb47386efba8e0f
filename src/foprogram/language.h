// The window's command line and its language: `i2csim [--lang en|hu] [FILE]`.
#pragma once

#include "i2c/export/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace foprogram {

using i2c::ui::codeOf;
using i2c::ui::Language;
using i2c::ui::languageOf;
using i2c::ui::LanguageSwitch;

// What the command line asks for: `i2csim [--lang en|hu] [FILE]`, `--help` (`-h`), `--version`
// (`-v`).
struct StartOptions {
    std::optional<Language> language;
    QString file;
    bool help = false;
    bool version = false;
    QString error; // in the program's words and the language asked for; empty when the line is understood
};
StartOptions startOptions(const QStringList& arguments);

// The usage `--help` prints, in the language.
QString usageText(Language language);

} // namespace foprogram
