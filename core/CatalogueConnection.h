#pragma once
// The catalogue database: one SQLite file in the program folder, reached only through stored
// queries kept in its table StoredQueries(Name, SQL). Query texts name their parameters in
// brackets exactly as the callers spell them ("[Set Standard]", "[holderOC]"); values are always
// bound, never pasted into SQL.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class QSqlQuery;

namespace zq {

// The catalogue's file in the program folder.
inline const QString kCatalogueFileName = QStringLiteral("ZQCNCGen.db");
// The program folder joined with the catalogue's file name.
QString CatalogueFilePath(const QString& programFolder);

// Every failure of the catalogue layer: the text says what went wrong and where; the kind lets a
// caller tell a broken catalogue from an answer that is merely missing.
class CatalogueError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        FileMissing,       // the database file does not exist
        FileDamaged,       // not a database, or a damaged one
        UnknownQuery,      // no stored query of that name
        UnknownParameter,  // the caller set a parameter the query does not have
        MissingParameter,  // the query needs a parameter the caller did not set
        QueryFailed,       // the query or statement failed to run
        NoValue,           // no such row or field in an answer
        Closed,            // the connection is closed
        ReplaceFailed,     // compaction: the compacted copy could not replace the file (old file kept)
        InUse,             // another program holds the file locked; it cannot be read now
    };
    explicit CatalogueError(const QString& description, Kind kind = Kind::Other)
        : std::runtime_error(description.toStdString()), m_description(description), m_kind(kind) {}
    QString description() const { return m_description; }
    Kind kind() const { return m_kind; }

private:
    QString m_description;
    Kind m_kind;
};

// Compacts the database file in place: VACUUM INTO the work file "<file>.tmp" (a stale work file
// is removed first), then the work file replaces the database file. The database file is replaced
// only when the compacted copy was written completely; on every failure the old file stays as it
// was and the work file is removed. Throws CatalogueError: FileMissing, FileDamaged, InUse (another
// program holds the file locked), Other (the work file could not be written), ReplaceFailed (the
// old, still usable file was kept).
// The connection must not be open. `replace` swaps the final move, for tests.
using CatalogueFileReplacer =
    std::function<bool(const QString& workFile, const QString& databaseFile, QString* error)>;
void CompactCatalogueDatabase(const QString& databaseFile, const CatalogueFileReplacer& replace = {});

// One named parameter: the name as the query spells it between brackets, without the brackets.
using QueryParameter = std::pair<QString, QVariant>;
using QueryParameters = QList<QueryParameter>;

// The rows of a query, fields addressable by name (case-insensitive) or by position.
class QueryRows {
public:
    QueryRows() = default;
    QueryRows(QStringList fields, QList<QVariantList> rows)
        : m_fields(std::move(fields)), m_rows(std::move(rows)) {}

    const QStringList& fields() const { return m_fields; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QVariantList& row(qsizetype index) const { return m_rows.at(index); }
    const QList<QVariantList>& rowsList() const { return m_rows; }
    // Position of a field, -1 when the rows have no such field.
    qsizetype fieldIndex(const QString& name) const;
    // The value of a field; throws CatalogueError for a row or field that does not exist.
    QVariant value(qsizetype rowIndex, const QString& field) const;
    QVariant value(qsizetype rowIndex, qsizetype fieldIndex) const;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

// One row of the candidate table tmpCourseSolid, with the row id that deletes it.
struct CandidateRows {
    QueryRows rows;        // Family, Holder, Insert, HolderQuesk, InsertQuesk, D2, L1, Le, Flutes, ToolID
    QList<qint64> rowIds;  // one per row
};

// Which candidates to read: all, or those reaching a length, or those of one family.
struct CandidateSelection {
    std::optional<double> minimumL1;  // "L1 > x or L1 = x"
    std::optional<QString> family;    // "Family = code"
};

class CatalogueRun;

// How the catalogue file is opened: shared for reading and writing, or only for reading (a
// program folder the user cannot write; the candidate table still works, it lives in memory).
enum class CatalogueAccess { ReadWrite, ReadOnly };

class CatalogueConnection {
public:
    // Opens the database file (shared). Throws CatalogueError when the file is missing, is not a
    // catalogue (FileDamaged) or is locked by another program (InUse).
    static std::unique_ptr<CatalogueConnection> Open(const QString& filePath,
                                                     CatalogueAccess access = CatalogueAccess::ReadWrite);
    ~CatalogueConnection();
    CatalogueConnection(const CatalogueConnection&) = delete;
    CatalogueConnection& operator=(const CatalogueConnection&) = delete;

    // Runs a stored query. Throws CatalogueError for an unknown query, a parameter the query
    // names but the caller did not give, a parameter the query does not have, or a failed run.
    QueryRows RunStoredQuery(const QString& name, const QueryParameters& parameters = {});
    // Whether the database holds a stored query of this name.
    bool HasStoredQuery(const QString& name);
    // The names of all stored queries, sorted.
    QStringList StoredQueryNames();
    // The parameters a stored query names, in the order they first appear in its text.
    QStringList StoredQueryParameters(const QString& name);
    // Runs one SQL statement of the program's own (temporary tables), values bound by name
    // (":name" placeholders). Throws CatalogueError on failure.
    QueryRows Execute(const QString& sql, const QueryParameters& parameters = {});

    // The candidate table of the tooling step: the TEMP table tmpCourseSolid of this connection
    // (Family, Holder, Insert, HolderQuesk, InsertQuesk, D2, L1, Le, Flutes, ToolID), created
    // empty when the connection opens. Values are always bound, never pasted into SQL.
    void ClearCandidates();
    // Copies row `row` of a tool-list answer: its fields 0 to 7 by position (family, holder,
    // insert, D2, L1, Le, flutes, the further value); the two partner codes are written empty.
    void InsertCandidate(const QueryRows& source, qsizetype row);
    // Copies the given rows of a tool-list answer, in the order given, as InsertCandidate does one
    // by one. A row that does not exist writes none of them.
    void InsertCandidates(const QueryRows& source, const QList<qsizetype>& rows);
    // The candidates by D2, largest first; rows of equal D2 in the order they were inserted.
    CandidateRows SelectCandidates(const CandidateSelection& selection = {});
    void DeleteCandidate(qint64 rowId);
    // One family code per family in the table, ascending.
    QStringList CandidateFamilies();

    QString filePath() const { return m_filePath; }
    QSqlDatabase database() const;
    void Close();

private:
    friend class CatalogueRun;
    struct RunMemo;
    CatalogueConnection(QString connectionName, QString filePath);
    QString m_connectionName;
    QString m_filePath;
    std::unique_ptr<QSqlQuery> m_insertCandidate;   // prepared once: one row
    std::unique_ptr<QSqlQuery> m_insertCandidates;  // prepared once: many rows in one statement
    QSqlQuery& CandidateInsert(std::unique_ptr<QSqlQuery>& statement, qsizetype rows);
    // Statements prepared once for the connection's life, by their SQL text: the stored query
    // lookup and every stored query run so far (SQLite prepares again by itself after a schema
    // change; a statement is reset after each run, so it holds no lock).
    QSqlQuery& Statement(const QString& sql, const QString& name);
    struct Statements;
    std::unique_ptr<Statements> m_statements;
    int m_runDepth = 0;                            // open CatalogueRun scopes
    std::unique_ptr<RunMemo> m_memo;               // what the open run has read
};

// One run of the program over the catalogue (one Finish, one tool search): the catalogue cannot
// change while it lasts, so the connection keeps each stored query's text, its prepared statement
// and its answer for each set of parameter values until the run ends, and asks SQLite only once.
// Queries that read the candidate table are always asked afresh. Runs may nest; the outermost
// one drops what was kept. A null connection makes an empty run.
class CatalogueRun {
public:
    explicit CatalogueRun(CatalogueConnection* db);
    ~CatalogueRun();
    CatalogueRun(const CatalogueRun&) = delete;
    CatalogueRun& operator=(const CatalogueRun&) = delete;

private:
    CatalogueConnection* m_db;
};

} // namespace zq
