#include "i2c/export/text_translation.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace i2c::ui {

namespace {


// Its translation names the installed language; untranslated, no translation is installed.
constexpr char languageMarker[] = QT_TRANSLATE_NOOP("i2csim", "i2csim:language");

// Texts a run composes from its values: each is looked up with its values taken out, and the
// values are translated in turn ("A fájl nem írható: %1"). The more particular come first.
const char* const composedTexts[] = {
    // Bus events.
    QT_TRANSLATE_NOOP("i2csim", "az %1."),
    QT_TRANSLATE_NOOP("i2csim", "a %1."),
    QT_TRANSLATE_NOOP("i2csim", "%1, %2."),
    // The recording page's lists.
    QT_TRANSLATE_NOOP("i2csim", "%1, %2 bájt"),
    QT_TRANSLATE_NOOP("i2csim", "%1 bájt"),
    QT_TRANSLATE_NOOP("i2csim", "%1 átvitel"),
    QT_TRANSLATE_NOOP("i2csim", "%1 (a sebességből)"),
    // Readout lines and settings lists: an element and its value, items one after the other.
    QT_TRANSLATE_NOOP("i2csim", "%1 = %2"),
    QT_TRANSLATE_NOOP("i2csim", "%1; %2"),
    QT_TRANSLATE_NOOP("i2csim", "%1: %2"),
    QT_TRANSLATE_NOOP("i2csim", "%1, %2"),
};

struct Composed {
    QString source;
    QString prefix; // the literal text before the first value
    QRegularExpression shape;
};

std::vector<Composed> composedShapes() {
    std::vector<Composed> out;
    for (const char* text : composedTexts) {
        const QString source = QString::fromUtf8(text);
        // The literal pieces between the values, each escaped; every value is any text.
        QStringList pieces = source.split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString& piece : pieces) {
            piece = QRegularExpression::escape(piece);
        }
        const QString pattern = pieces.join(QStringLiteral("(.+?)"));
        out.push_back({source, source.left(source.indexOf('%')),
                       QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"),
                                          QRegularExpression::DotMatchesEverythingOption)});
    }
    return out;
}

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
    // look up (and the shapes are never compiled).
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
    static const std::vector<Composed> shapes = composedShapes();
    for (const Composed& c : shapes) {
        if (!hungarian.startsWith(c.prefix)) {
            continue;
        }
        const QRegularExpressionMatch match = c.shape.match(hungarian);
        if (!match.hasMatch()) {
            continue;
        }
        // A shape that reads the same in English ("%1, %2.") still has its values translated.
        QString out = translated(c.source);
        for (int i = match.lastCapturedIndex(); i >= 1; --i) {
            out.replace(QLatin1Char('%') + QString::number(i), translatedText(match.captured(i)));
        }
        return out;
    }
    return hungarian;
}

} // namespace i2c::ui
