#include "ui/wizard/tooling/ToolCatalogue.h"

#include "core/JobState.h"

namespace zq {

CatalogueConnection& JobCatalogue()
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db)
        throw CatalogueError(QStringLiteral("The catalogue database is not open."), CatalogueError::Kind::Closed);
    return *db;
}

} // namespace zq
