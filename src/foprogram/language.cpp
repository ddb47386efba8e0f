#include "foprogram/language.h"

namespace foprogram {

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

} // namespace foprogram
