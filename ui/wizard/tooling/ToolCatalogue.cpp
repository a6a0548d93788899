/*
 * Returns the job's open catalogue connection by reference, and throws a Closed CatalogueError
 * when none is open.
 */
#include "ui/wizard/tooling/ToolCatalogue.h"

#include "core/JobState.h"
#include "core/ProgramMessages.h"

namespace zq {

CatalogueConnection& JobCatalogue()
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db)
        throw CatalogueError(Message(Msg::CatalogueNotOpen), CatalogueError::Kind::Closed);
    return *db;
}

} // namespace zq
