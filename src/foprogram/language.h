// The language of the interface: Hungarian (the source texts) or English, with Qt's own dialogs
// in the same language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace foprogram {

enum class Language { Hungarian, English };

// "hu" and "en"; anything else is no language.
std::optional<Language> languageOf(const QString& code);
QString codeOf(Language language);

// What the command line asks for: `i2csim [--lang en|hu] [FILE]`.
struct StartOptions {
    std::optional<Language> language;
    QString file;
    QString error; // in the program's words; empty when the line is understood
};
StartOptions startOptions(const QStringList& arguments);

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

    QTranslator interface_;
    QTranslator qt_;
    Language current_ = Language::Hungarian;
};

} // namespace foprogram
