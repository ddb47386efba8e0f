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

// What the command line asks for: `i2csim [--lang en|hu] [FILE]`.
struct StartOptions {
    std::optional<Language> language;
    QString file;
    QString error; // in the program's words; empty when the line is understood
};
StartOptions startOptions(const QStringList& arguments);

} // namespace foprogram
