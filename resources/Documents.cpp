/*
 * Maps menu document names to files in the program folder and opens them through an injected
 * opener. Each failure yields a user message instead of an open. Release notes are read straight
 * from the folder as UTF-8.
 */
#include "resources/Documents.h"

#include "core/ProgramMessages.h"
#include "resources/Pictures.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zq {

QString DocumentFileName(const QString& name)
{
    // Backslashes become slashes first, so a Windows-style path still yields its base name for the
    // comparison.
    const QString base = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (base.compare(QStringLiteral("ZQGen.hlp"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(kHelpFile);
    if (base.compare(QStringLiteral("multilingual.mht"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(kMultilingualNote);
    // Unmapped names keep any folder part; only the two mapped names lose it.
    return name;
}

bool DesktopDocumentOpener::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

DocumentOpenResult OpenProgramDocument(const QString& name, IDocumentOpener& opener,
                                       const QString& programFolder)
{
    DocumentOpenResult result;
    QString relative = DocumentFileName(name);
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes are stripped so an absolute-looking name resolves inside the folder.
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    const QDir folder(programFolder);
    const QString root = QDir::cleanPath(folder.absolutePath());
    const QString path = QDir::cleanPath(folder.absoluteFilePath(relative));
    // cleanPath resolves "..", so "../x" falls outside the root and is refused. The trailing slash
    // stops a sibling such as "/prog2" from passing as inside "/prog".
    if (relative.isEmpty() || !path.startsWith(root + QLatin1Char('/'))) {
        result.message = Message(Msg::DocumentOutsideFolder).arg(name, QDir::toNativeSeparators(root));
        return result;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.message = Message(Msg::DocumentNotFound).arg(name, QDir::toNativeSeparators(path));
        return result;
    }
    if (!opener.OpenUrl(QUrl::fromLocalFile(path))) {
        result.message = Message(Msg::NoDocumentViewer).arg(QDir::toNativeSeparators(path));
        return result;
    }
    result.opened = true;
    return result;
}

DocumentOpenResult OpenProgramDocument(const QString& name, IDocumentOpener& opener)
{
    return OpenProgramDocument(name, opener, ResourceFolder());
}

QString ReadReleaseNotes(const QString& programFolder)
{
    QFile file(QDir(programFolder).filePath(QString::fromLatin1(kReleaseNotes)));
    // A missing or unreadable file gives an empty string rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString ReadReleaseNotes()
{
    return ReadReleaseNotes(ResourceFolder());
}

} // namespace zq
