#pragma once
// Turns the catalogue's SQL text files into a database file: the schema and data scripts are run
// in order, and every query file becomes one row of StoredQueries, named by the file's name
// without ".sql".
#include <QString>
#include <QStringList>

namespace zq::catalogue {

// Splits a script into its statements at the semicolons outside quotes, brackets, comments and
// the bodies of triggers (up to their END). Blank statements are dropped.
QStringList SplitSqlStatements(const QString& script);

// The SQL a query file stores: the text without its whole-line "--" comments, trimmed.
QString StoredQueryText(const QString& fileText);

// Reads a text file as UTF-8; throws CatalogueError when it cannot be read.
QString ReadTextFile(const QString& path);

struct CatalogueSources {
    QStringList scripts;       // schema first, then data, run in this order
    QStringList queryFiles;    // one stored query per file, named by the file's name without ".sql"
};

// The *.sql files of a folder, sorted by name.
QStringList SqlFilesIn(const QString& folder);

// Builds a fresh database at outputPath from the sources. The file is written under a work name
// and moved into place only when everything succeeded; once the scripts have run it is analysed
// (ANALYZE), so the query planner knows the tables' sizes; every stored query is then run once
// with empty parameters, so a query that names a missing table or column fails the build. Throws
// CatalogueError with the file and the statement that failed.
void BuildCatalogueDatabase(const QString& outputPath, const CatalogueSources& sources);

// Runs further scripts on an existing database (tests add their fixture data this way).
void RunSqlScripts(const QString& databasePath, const QStringList& scripts);

} // namespace zq::catalogue
