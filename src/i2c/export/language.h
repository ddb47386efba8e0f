// The language of the program's texts: Hungarian (the source texts) or English, with Qt's own
// dialogs in the same language. Shared by the window and the command line.
#pragma once

#include <QString>
#include <QTranslator>

#include <optional>

namespace i2c::ui {

enum class Language { Hungarian, English };

// "hu" and "en"; anything else is no language.
std::optional<Language> languageOf(const QString& code);
QString codeOf(Language language);

// A text marked in a context, in the language, read from the compiled-in catalogue without
// installing it: for what a program says before it has an application object (its usage,
// its refusals of the command line).
QString textIn(Language language, const char* context, const char* source);

// Installs a language's translations in the application; the widgets get a LanguageChange event.
class LanguageSwitch {
public:
    LanguageSwitch() = default;
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;
    ~LanguageSwitch();

    void apply(Language language);
    Language current() const { return current_; }

private:
    void removeAll();

    QTranslator composed_; // the program's texts, made in the language (tr(), translate())
    QTranslator qt_;
    Language current_ = Language::Hungarian;
};

} // namespace i2c::ui
