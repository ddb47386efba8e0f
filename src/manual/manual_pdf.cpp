// i2csim-manual: turns the user manual's Markdown text into the PDF that the program opens
// from its help menu. Run at build time, so the PDF always follows its source text.
#include "i2c/io/save_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

// Ends with 2 for a wrong number of arguments, with 1 when the source cannot be read or the PDF
// cannot be written, and with 0 once it is saved, so a build step stops on a failure.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: i2csim-manual MANUAL.md OUTPUT.pdf\n");
        return 2;
    }
    // The offscreen platform lets the program lay out text on a build machine without a display.
    // It has to be set before the application object is made, which picks the platform; a value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "i2csim-manual: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    try {
        // The PDF writer lives inside the callback, so it is destroyed and done with the device
        // before saveRendered goes on.
        i2c::io::saveRendered(QString::fromLocal8Bit(argv[2]), [&document](QIODevice& target) {
            QPdfWriter pdf(&target);
            pdf.setTitle(QString::fromUtf8("ZELK LAB4T2-I2C – Felhasználói kézikönyv"));
            pdf.setCreator(QStringLiteral("i2csim-manual"));
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
            document.print(&pdf);
            return true;
        });
    } catch (const i2c::io::WriteError& error) {
        std::fprintf(stderr, "i2csim-manual: %s\n", error.what());
        return 1;
    }
    return 0;
}
