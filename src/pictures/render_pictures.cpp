// i2csim-render-pictures: draws every SVG picture at its own size when the program is built,
// and writes its pixels beside it (NAME.argb for NAME.svg), to be compiled in. Run at build
// time, so the pixels always follow their drawings.
#include "i2c/io/save_file.h"
#include "i2c/ui/picture_pixels.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool render(const QString& svg, const QDir& target) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "i2csim-render-pictures: cannot read %s\n", qPrintable(svg));
        return false;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    const QString name = target.filePath(QFileInfo(svg).completeBaseName() + QStringLiteral(".argb"));
    try {
        i2c::io::saveFile(name, i2c::ui::encodePicturePixels(image));
    } catch (const i2c::io::WriteError& error) {
        std::fprintf(stderr, "i2csim-render-pictures: %s\n", error.what());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: i2csim-render-pictures TARGET-FOLDER PICTURE.svg...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QDir target(QString::fromLocal8Bit(argv[1]));
    if (!target.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "i2csim-render-pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        if (!render(QString::fromLocal8Bit(argv[i]), target)) {
            return 1;
        }
    }
    return 0;
}
