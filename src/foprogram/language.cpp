#include "foprogram/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace foprogram {

std::optional<Language> languageOf(const QString& code) {
    if (code == QLatin1String("hu")) {
        return Language::Hungarian;
    }
    if (code == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}

QString codeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("hu");
}

StartOptions startOptions(const QStringList& arguments) {
    StartOptions out;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            const QString code = a.contains('=') ? a.section('=', 1) : arguments.value(++i);
            out.language = languageOf(code);
            if (!out.language) {
                out.error = QStringLiteral("Ismeretlen nyelv: „%1” (hu vagy en).").arg(code);
                return out;
            }
        } else if (out.file.isEmpty()) {
            out.file = a;
        }
    }
    return out;
}

LanguageSwitch::~LanguageSwitch() { removeAll(); }

void LanguageSwitch::removeAll() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::removeTranslator(&interface_);
    QCoreApplication::removeTranslator(&qt_);
}

void LanguageSwitch::apply(Language language) {
    removeAll();
    current_ = language;
    if (language == Language::English) {
        // The interface's texts are written in Hungarian; English comes from the compiled-in
        // translation. Qt's own dialogs are English without one.
        if (interface_.load(QStringLiteral(":/i18n/i2csim_en.qm"))) {
            QCoreApplication::installTranslator(&interface_);
        }
        return;
    }
    // Qt's own dialogs (files, printing) and buttons in Hungarian, from Debian's
    // qt6-translations-l10n; without it they stay in English.
    if (qt_.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

} // namespace foprogram
