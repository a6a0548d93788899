#pragma once
// The test catalogue: the shipped schema and stored queries with the small fixture data of
// tests/catalogue/fixture.sql. Records, tool selection and wizard tests reuse it.
#include <QString>
#include <QStringList>

namespace zq::test {

// Builds the fixture catalogue as "ZQCNCGen.db" in `folder` (created when missing) and returns
// its path. The first call of a process builds it; later calls copy that build. Throws
// CatalogueError when a source file is broken.
QString BuildFixtureCatalogue(const QString& folder);

// The sources it is built from.
QString CatalogueSourceFolder();  // catalogue/ of the source tree
QString FixtureSqlFile();         // tests/catalogue/fixture.sql

} // namespace zq::test
