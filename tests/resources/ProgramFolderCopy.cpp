/*
 * Builds a test's private copy of the laid-out program folder: the constructor finds the source
 * folder and `CopyFolder` copies only the data the tests need. `m_valid` is false if the temporary
 * folder failed, no source folder was found, or any copy failed.
 */
#include "tests/resources/ProgramFolderCopy.h"

#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zq::test {

namespace {

// Recurses only into "pictures" and "help" and copies only txt, html, svg, png and css files; it
// returns false at the first failure, leaving a partial copy behind.
bool CopyFolder(const QDir& from, const QDir& to)
{
    if (!QDir().mkpath(to.path()))
        return false;
    for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only the data: the executable, libraries and database belong to other tests.
        if (entry.isDir()) {
            if (entry.fileName() != QStringLiteral("pictures") && entry.fileName() != QStringLiteral("help"))
                continue;
            if (!CopyFolder(QDir(entry.absoluteFilePath()), QDir(to.filePath(entry.fileName()))))
                return false;
            continue;
        }
        // Lowercased, so "PNG" and "png" are both copied.
        const QString suffix = entry.suffix().toLower();
        if (suffix != QStringLiteral("txt") && suffix != QStringLiteral("html") && suffix != QStringLiteral("svg")
            && suffix != QStringLiteral("png") && suffix != QStringLiteral("css"))
            continue;
        if (!QFile::copy(entry.absoluteFilePath(), to.filePath(entry.fileName())))
            return false;
    }
    return true;
}

} // namespace

ProgramFolderCopy::ProgramFolderCopy()
{
    const QString source = ProgramFolder();
    // Short-circuits, so no copying is tried when the temporary folder or the source folder is
    // unavailable.
    m_valid = m_dir.isValid() && !source.isEmpty() && CopyFolder(QDir(source), QDir(m_dir.path()));
}

} // namespace zq::test
