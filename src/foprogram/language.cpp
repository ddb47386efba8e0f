/*
 * Reads the command line in two passes over the same arguments. The first gathers help, version
 * and the language for messages from the whole line; the second takes the words in order and stops
 * at the first one it must refuse. The refusal is put into words at the end, when both its text
 * and its language are known.
 */
#include "foprogram/language.h"

namespace foprogram {

StartOptions startOptions(const QStringList& arguments) {
    StartOptions out;
    // Help and version wherever they stand; a refusal is said in the language asked for
    // anywhere on the line.
    Language said = Language::Hungarian;
    // Index 0 is the program's own name, so both loops start at 1.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        out.help = out.help || a == QLatin1String("--help") || a == QLatin1String("-h");
        out.version = out.version || a == QLatin1String("--version") || a == QLatin1String("-v");
        if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            // "--lang=en" is split after the "=", while a bare "--lang" looks at the next word,
            // where value() yields an empty string at the end of the line. An unknown code leaves
            // the earlier language standing.
            said = languageOf(a.contains('=') ? a.section('=', 1) : arguments.value(i + 1)).value_or(said);
        }
    }
    const char* refusal = nullptr; // marked in the context "StartOptions"; %1 is the word refused
    QString value;
    for (int i = 1; i < arguments.size() && refusal == nullptr; ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("--version") ||
            a == QLatin1String("-v")) {
            continue;
        }
        if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            // ++i consumes the code, so in "--lang en a.vcd" the word "en" is not taken for the
            // file.
            const QString code = a.contains('=') ? a.section('=', 1) : arguments.value(++i);
            out.language = languageOf(code);
            if (!out.language) {
                refusal = QT_TRANSLATE_NOOP("StartOptions", "Ismeretlen nyelv: „%1” (hu vagy en).");
                value = code;
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            refusal = QT_TRANSLATE_NOOP("StartOptions", "Ismeretlen kapcsoló: „%1” (lásd --help).");
            value = a;
        } else if (!out.file.isEmpty()) {
            refusal = QT_TRANSLATE_NOOP("StartOptions", "Egyszerre egy felvétel nyitható meg, „%1” már a második.");
            value = a;
        } else {
            out.file = a;
        }
    }
    if (refusal != nullptr) {
        out.error = i2c::ui::textIn(said, "StartOptions", refusal).arg(value);
    }
    return out;
}

// The language is passed in because main prints this before it creates the Application.
QString usageText(Language language) {
    return i2c::ui::textIn(language, "StartOptions",
                           QT_TRANSLATE_NOOP("StartOptions",
                                             "Használat: i2csim [--lang hu|en] [FÁJL]\n"
                                             "  FÁJL            egy logikai analizátor felvétele (VCD, sigrok .sr vagy CSV),\n"
                                             "                  a „Mérés” lapon megnyitva\n"
                                             "  --lang hu|en    a felület nyelve erre az indításra (a menüben választott a maradandó)\n"
                                             "  -h, --help      ez a leírás\n"
                                             "  -v, --version   a program változata\n"
                                             "A --kapcsoló=érték alak is használható.\n"));
}

} // namespace foprogram
