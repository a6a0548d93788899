// zq-render-pictures PROGRAM_FOLDER OUTPUT_FOLDER [SCALE]
// Renders every picture of the program folder to a PNG of the same name, through the program's
// own picture loader, on a white background so that transparent parts are visible.
#include "resources/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The offscreen platform lets the tool run without a display. A platform the caller has
    // already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: zq-render-pictures PROGRAM_FOLDER OUTPUT_FOLDER [SCALE]\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const double scale = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 1.0;
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    const zq::PictureLibrary library(programFolder);
    const QDir pictures(zq::PictureFolderOf(programFolder));
    int failures = 0;
    // Only files lying directly in the picture folder are taken, in name order. Each file name is
    // passed as the logical name, so the library's key matching finds the file again.
    for (const QFileInfo& entry : pictures.entryInfoList(QDir::Files, QDir::Name)) {
        QPixmap pixmap = library.Load(entry.fileName());
        if (pixmap.isNull()) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(entry.fileName()));
            ++failures;
            continue;
        }
        // The picture is loaded again at the scaled size, so an SVG is redrawn at that size rather
        // than a pixmap being stretched. For example, 100x50 at scale 2 asks for 200x100.
        if (scale > 0.0 && scale != 1.0)
            pixmap = library.Load(entry.fileName(), pixmap.size() * scale);
        // RGB32 has no alpha, so filling the image white before drawing makes transparent parts
        // show as white.
        QImage image(pixmap.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, pixmap);
        painter.end();
        const QString target = out.filePath(entry.completeBaseName() + QStringLiteral(".png"));
        if (!image.save(target)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            ++failures;
        } else {
            std::printf("%s %dx%d\n", qPrintable(target), image.width(), image.height());
        }
    }
    // The exit code is 1 when any picture could not be loaded or written; a short command line
    // gives 2 above.
    return failures == 0 ? 0 : 1;
}
