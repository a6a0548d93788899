#pragma once
// The two catalogue lookups the job records and the wizard share.
#include <QString>

namespace zq {

class CatalogueConnection;

// The cutting-length type of an insert ("1.5D", "2.0D", "3.0D" ...); "" on every failure
// (no database, no query, no row, an empty field).
QString LookupInsertLeType(const QString& insertOC);

// The family code of a holder. A missing query or parameter throws CatalogueError to the caller;
// a failed run, no row or an empty field answers "".
QString LookupHolderFamily(const QString& holderOC);

// The same against a given connection (the two above use the job's catalogue).
QString LookupInsertLeType(CatalogueConnection* db, const QString& insertOC);
QString LookupHolderFamily(CatalogueConnection* db, const QString& holderOC);

} // namespace zq
