/*
 * Locates program pictures by a case-insensitive key made from the name without folder or
 * extension, in a pictures subfolder. That folder sits under an overridable resource folder. SVG
 * files are drawn directly with QSvgRenderer into pixmaps or multi-size icons, and their declared
 * millimetre size can be read for printing. Raster files go through QPixmap. The free functions
 * build a library on the current resource folder for each call, so each call scans the folder
 * again.
 */
#include "resources/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace zq {

namespace {

// An empty override means the application's own directory is used.
QString& FolderOverride()
{
    static QString folder;
    return folder;
}

bool IsSvg(const QString& path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

// Reads "12.5mm" as 12.5; anything else (px, no unit, garbage) as a negative value.
double MillimetresOf(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (!t.endsWith(QStringLiteral("mm")))
        return -1.0;
    bool ok = false;
    const double value = t.chopped(2).trimmed().toDouble(&ok);
    return ok && value > 0.0 ? value : -1.0;
}

QPixmap RenderSvg(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // An empty request draws at the SVG's natural size. Otherwise it fits while keeping the aspect
    // ratio: a 100 × 50 default into 32 × 32 gives 32 × 16.
    if (size.isEmpty())
        size = renderer.defaultSize();
    else
        size = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    // Also catches an SVG that declares no usable default size.
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent, so areas the SVG does not paint stay see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QString ResourceFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetResourceFolder(const QString& folder)
{
    FolderOverride() = folder;
}

QString PictureFolderOf(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("pictures"));
}

QString PictureKey(const QString& logicalName)
{
    QString name = logicalName;
    // Both separators count, so "pics\\Thread.PNG " and "pics/thread.png" give the same key.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        name = name.mid(slash + 1);
    // Removes only the last extension of 1 to 4 letters or digits, with any trailing spaces:
    // "a.b.c" keys as "a.b".
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z0-9]{1,4}\\s*$"));
    name.remove(extension);
    return name.trimmed().toLower();
}

PictureLibrary::PictureLibrary(const QString& programFolder)
    : m_folder(PictureFolderOf(programFolder))
{
}

QString PictureLibrary::FindFile(const QString& logicalName) const
{
    const QString key = PictureKey(logicalName);
    if (key.isEmpty())
        return {};
    QString found;
    const QDir dir(m_folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable);
    // The folder is listed on every call. An SVG match returns at once; otherwise the first raster
    // match in listing order wins.
    for (const QFileInfo& entry : entries) {
        if (PictureKey(entry.fileName()) != key)
            continue;
        if (IsSvg(entry.fileName()))
            return entry.absoluteFilePath();
        if (found.isEmpty())
            found = entry.absoluteFilePath();
    }
    return found;
}

QPixmap PictureLibrary::Load(const QString& logicalName) const
{
    return Load(logicalName, QSize());
}

QPixmap PictureLibrary::Load(const QString& logicalName, const QSize& size) const
{
    const QString path = FindFile(logicalName);
    if (path.isEmpty())
        return {};
    if (IsSvg(path))
        return RenderSvg(path, size);
    QPixmap pixmap;
    if (!pixmap.load(path))
        return {};
    // Raster pictures are scaled smoothly only when a size is asked for.
    if (!size.isEmpty())
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

QIcon PictureLibrary::LoadIcon(const QString& logicalName) const
{
    const QString path = FindFile(logicalName);
    if (path.isEmpty())
        return {};
    if (IsSvg(path)) {
        // Draw the icon ourselves at the sizes a menu, a tree and a button use, so that the icon
        // does not depend on an icon-engine plug-in being installed.
        QIcon icon;
        // Each size is drawn separately; a size that fails to render is left out of the icon.
        for (int side : {16, 24, 32, 48, 64, 128, 256}) {
            const QPixmap pixmap = RenderSvg(path, QSize(side, side));
            if (!pixmap.isNull())
                icon.addPixmap(pixmap);
        }
        return icon;
    }
    QPixmap pixmap;
    if (!pixmap.load(path))
        return {};
    return QIcon(pixmap);
}

QSizeF PictureLibrary::PrintedSizeMM(const QString& logicalName) const
{
    const QString path = FindFile(logicalName);
    if (path.isEmpty() || !IsSvg(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // Only the root element is examined. A root that is not "svg", or a width or height not given
    // in millimetres, gives an empty size.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() != QLatin1String("svg"))
                return {};
            const double width = MillimetresOf(xml.attributes().value(QStringLiteral("width")));
            const double height = MillimetresOf(xml.attributes().value(QStringLiteral("height")));
            if (width <= 0.0 || height <= 0.0)
                return {};
            return QSizeF(width, height);
        }
    }
    return {};
}

QPixmap LoadPicture(const QString& logicalName)
{
    return PictureLibrary(ResourceFolder()).Load(logicalName);
}

QIcon LoadPictureIcon(const QString& logicalName)
{
    return PictureLibrary(ResourceFolder()).LoadIcon(logicalName);
}

QSizeF PicturePrintedSizeMM(const QString& logicalName)
{
    return PictureLibrary(ResourceFolder()).PrintedSizeMM(logicalName);
}

} // namespace zq
