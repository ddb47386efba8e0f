#include "i2c/export/hungarian_article.h"

#include <QRegularExpression>

namespace i2c::ui {

bool readsWithVowel(long long n) {
    if (n < 0) {
        return false; // "mínusz"
    }
    const QString digits = QString::number(n);
    // Öt, ötven, ötszáz, ötezer… all begin with ö; a leading 1 is "egy" only where it counts
    // ones, thousands (ezer), millions or milliards (egymillió), not tens (tíz) or hundreds (száz).
    return digits.front() == QLatin1Char('5') ||
           (digits.front() == QLatin1Char('1') && digits.size() % 3 == 1);
}

QString withArticles(const QString& text) {
    // An ordinal ("18."), which may carry the language's digit groups (no-break spaces).
    static const QRegularExpression before(
        QStringLiteral("\\b([aA])\\(z\\) (\\d[\\d\\x{00a0}\\x{202f}]*)(?=\\.)"));
    QString out;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = before.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString number = m.captured(2);
        number.remove(QRegularExpression(QStringLiteral("[\\x{00a0}\\x{202f}]")));
        out += text.mid(done, m.capturedStart() - done);
        out += m.captured(1) +
               (readsWithVowel(number.toLongLong()) ? QStringLiteral("z ") : QStringLiteral(" "));
        out += m.captured(2);
        done = m.capturedEnd();
    }
    return out + text.mid(done);
}

} // namespace i2c::ui
