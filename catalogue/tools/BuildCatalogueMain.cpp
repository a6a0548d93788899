// zq-catalogue-build OUTPUT SCRIPT... --queries QUERYFILE...
// Builds the catalogue database OUTPUT from the scripts (schema first) and the stored-query files.
#include "catalogue/CatalogueBuilder.h"
#include "core/CatalogueConnection.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    zq::catalogue::CatalogueSources sources;
    QString output;
    bool queries = false;
    // The first argument other than "--queries" is the output; later ones go to the scripts until
    // "--queries" appears and to the query files after it, so "out.db schema.sql data.sql
    // --queries a.sql" runs two scripts and stores one query.
    for (const QString& arg : args) {
        if (arg == QLatin1String("--queries"))
            queries = true;
        else if (output.isEmpty())
            output = arg;
        else if (queries)
            sources.queryFiles << arg;
        else
            sources.scripts << arg;
    }
    // Output, scripts and query files are all required: a call missing any of them prints the
    // usage text and exits with 2, and a failed build exits with 1.
    if (output.isEmpty() || sources.queryFiles.isEmpty() || sources.scripts.isEmpty()) {
        std::fputs("usage: zq-catalogue-build OUTPUT SCRIPT... --queries QUERYFILE...\n", stderr);
        return 2;
    }
    try {
        zq::catalogue::BuildCatalogueDatabase(output, sources);
    } catch (const zq::CatalogueError& e) {
        std::fprintf(stderr, "zq-catalogue-build: %s\n", e.what());
        return 1;
    }
    return 0;
}
