/*
 * Builds the catalogue from the shipped schema, every data script, the fixture script and every
 * query file, once per process, into a temporary folder. It then hands each caller a fresh,
 * writable copy of that build in the caller's folder.
 */
#include "tests/catalogue/FixtureCatalogue.h"

#include "catalogue/CatalogueBuilder.h"
#include "core/CatalogueConnection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace zq::test {

QString CatalogueSourceFolder()
{
    // The path is fixed when the tests are compiled, through the ZQ_CATALOGUE_SOURCE_DIR
    // definition.
    return QStringLiteral(ZQ_CATALOGUE_SOURCE_DIR);
}

QString FixtureSqlFile()
{
    return QStringLiteral(ZQ_FIXTURE_SQL);
}

namespace {

QString builtOnce()
{
    // Both are static, so the folder holding the build lives until the process ends.
    static std::unique_ptr<QTemporaryDir> dir;
    static QString path;
    // path is set only after a build succeeds, so a failed build is tried again, in a new folder,
    // on the next call.
    if (path.isEmpty()) {
        dir = std::make_unique<QTemporaryDir>();
        const QString file = dir->filePath(kCatalogueFileName);
        const QString source = CatalogueSourceFolder();
        catalogue::CatalogueSources sources;
        sources.scripts << QDir(source).filePath(QStringLiteral("schema.sql"));
        sources.scripts << catalogue::SqlFilesIn(QDir(source).filePath(QStringLiteral("data")));
        sources.scripts << FixtureSqlFile();
        sources.queryFiles = catalogue::SqlFilesIn(QDir(source).filePath(QStringLiteral("queries")));
        catalogue::BuildCatalogueDatabase(file, sources);
        path = file;
    }
    return path;
}

} // namespace

QString BuildFixtureCatalogue(const QString& folder)
{
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(kCatalogueFileName);
    // Any older file is removed first, since QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    if (!QFile::copy(builtOnce(), target))
        throw CatalogueError(QStringLiteral("The fixture catalogue cannot be written to \"%1\".").arg(target));
    // The owner is given write access on the copy so tests can change its tables and stored
    // queries.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

} // namespace zq::test
