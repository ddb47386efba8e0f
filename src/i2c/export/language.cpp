#include "i2c/export/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <memory>

namespace i2c::ui {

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

QString textIn(Language language, const char* context, const char* source) {
    if (language == Language::English) {
        static const std::unique_ptr<QTranslator> english = [] {
            auto t = std::make_unique<QTranslator>();
            (void)t->load(QStringLiteral(":/i18n/i2csim_en.qm"));
            return t;
        }();
        const QString translated = english->translate(context, source);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(source);
}

LanguageSwitch::~LanguageSwitch() { removeAll(); }

void LanguageSwitch::removeAll() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::removeTranslator(&composed_);
    QCoreApplication::removeTranslator(&qt_);
}

void LanguageSwitch::apply(Language language) {
    removeAll();
    current_ = language;
    if (language == Language::English) {
        // The interface's texts are written in Hungarian; English comes from the compiled-in
        // catalogue. Qt's own dialogs are English without one.
        if (composed_.load(QStringLiteral(":/i18n/i2csim_en.qm"))) {
            QCoreApplication::installTranslator(&composed_);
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

} // namespace i2c::ui
