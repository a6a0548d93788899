/*
 * Opens a SQLite catalogue file through a uniquely named Qt SQL connection and runs the queries
 * stored in its StoredQueries table, copying every result into a QueryRows. Open checks that
 * StoredQueries can be read and creates a per-connection temporary table of tool candidates, which
 * the candidate methods fill in batches, filter, delete from and group. A stored query's bracketed
 * parameter names become ":pN" placeholders, and each prepared statement is kept by its SQL text
 * until Close. While a CatalogueRun is alive, query texts and the answers of queries that do not
 * read the candidate table are remembered per parameter values. CompactCatalogueDatabase copies a
 * catalogue into a work file with VACUUM INTO and then puts it in place of the original.
 */
#include "core/CatalogueConnection.h"

#include "core/ProgramMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <unordered_map>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zq {

// The search is linear and case-insensitive, and the first matching field wins, so "d2" finds a
// field named "D2".
qsizetype QueryRows::fieldIndex(const QString& name) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown field name throws NoValue instead of returning an invalid QVariant.
QVariant QueryRows::value(qsizetype rowIndex, const QString& field) const
{
    const qsizetype index = fieldIndex(field);
    if (index < 0)
        throw CatalogueError(Message(Msg::ResultNoField).arg(field),
                             CatalogueError::Kind::NoValue);
    return value(rowIndex, index);
}

// Both indexes are range-checked, and the messages count from 1, so a missing row index 4 is
// reported as row 5.
QVariant QueryRows::value(qsizetype rowIndex, qsizetype fieldIndex) const
{
    if (rowIndex < 0 || rowIndex >= m_rows.size())
        throw CatalogueError(Message(Msg::ResultNoRow).arg(rowIndex + 1),
                             CatalogueError::Kind::NoValue);
    const QVariantList& r = m_rows.at(rowIndex);
    if (fieldIndex < 0 || fieldIndex >= r.size())
        throw CatalogueError(Message(Msg::ResultNoFieldNumber).arg(fieldIndex + 1),
                             CatalogueError::Kind::NoValue);
    return r.at(fieldIndex);
}

namespace {

// The query must already have been executed; the field names come from its record, and the rows
// are read in order until next() fails.
QueryRows readRows(QSqlQuery& query)
{
    QStringList fields;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        fields << record.fieldName(i);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        rows << row;
    }
    return QueryRows(fields, rows);
}

// "[Set Standard]" -> ":p0" etc.; returns the SQL with placeholders and the parameter order.
QString toPlaceholders(const QString& sql, QStringList& names)
{
    // Any bracketed text that is not empty and holds no ']' is a parameter, wherever it stands in
    // the SQL.
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]+)\\]"));
    QString out;
    qsizetype last = 0;
    auto it = bracket.globalMatch(sql);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += sql.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        qsizetype index = -1;
        // Names are compared case-insensitively, so a repeated name reuses its index: "D >= [Dia]
        // AND F = [Family] OR E = [dia]" becomes "D >= :p0 AND F = :p1 OR E = :p0" with names
        // [Dia, Family].
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0) {
            index = names.size();
            names << name;
        }
        // The number is the name's position in names, and Bind relies on this when it binds ":pN".
        out += QStringLiteral(":p%1").arg(index);
        last = m.capturedEnd();
    }
    // The text after the last bracket is kept as it is, and SQL without brackets comes back
    // unchanged.
    out += sql.mid(last);
    return out;
}

// The candidate table of the tooling step, one per connection.
const QString kCreateCandidateTable = QStringLiteral(
    "CREATE TEMP TABLE IF NOT EXISTS tmpCourseSolid("
    "Family TEXT, Holder TEXT, \"Insert\" TEXT, HolderQuesk TEXT, InsertQuesk TEXT, "
    "D2 REAL, L1 REAL, Le REAL, Flutes INTEGER, ToolID INTEGER)");

} // namespace

// Only stores the name and path; Open has already registered and checked the Qt connection under
// that name.
CatalogueConnection::CatalogueConnection(QString connectionName, QString filePath)
    : m_connectionName(std::move(connectionName)), m_filePath(std::move(filePath))
{
}

namespace {

// How long a connection waits for another program to let go of the catalogue before it says the
// catalogue is in use: long enough for another program's short write, short enough that a held
// lock is told at once (start-up meets it once), not after a silent pause.
constexpr int kCatalogueLockWaitMilliseconds = 1000;

// The driver's options of a catalogue connection: read-only or not, and the wait for another
// program's lock.
QString ConnectOptions(bool readOnly)
{
    // A read-only connection gets "QSQLITE_BUSY_TIMEOUT=1000;QSQLITE_OPEN_READONLY".
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kCatalogueLockWaitMilliseconds);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return options;
}

// SQLITE_BUSY (5) and SQLITE_LOCKED (6): another connection holds the file locked.
bool IsLockedError(const QSqlError& error)
{
    // The low byte of an extended result code is its primary code, so SQLITE_BUSY_RECOVERY (261)
    // counts as busy (5).
    const int primary = error.nativeErrorCode().toInt() & 0xff;
    return primary == 5 || primary == 6;
}

} // namespace

std::unique_ptr<CatalogueConnection> CatalogueConnection::Open(const QString& filePath, CatalogueAccess access)
{
    // A missing path is reported as FileMissing before the driver is asked to open anything.
    if (!QFileInfo(filePath).isFile())
        throw CatalogueError(Message(Msg::DatabaseNotFound).arg(filePath),
                             CatalogueError::Kind::FileMissing);
    // The atomic counter gives each connection its own Qt connection name, even when connections
    // are opened from several threads.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("zq_catalogue_%1").arg(counter++);
    {
        // The handles live in this inner block so that none of them remains once the name is
        // handed to the new object or removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath);
        db.setConnectOptions(ConnectOptions(access == CatalogueAccess::ReadOnly));
        if (!db.open()) {
            const QString error = db.lastError().text();
            // Every handle to the connection is released before removeDatabase, so the name is
            // dropped without a connection still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw CatalogueError(Message(Msg::DatabaseCannotOpen)
                                     .arg(filePath, error),
                                 CatalogueError::Kind::FileDamaged);
        }
        QSqlQuery check(db);
        // Reading StoredQueries tells a healthy catalogue apart from a file that opens but is
        // locked (after the one-second busy wait) or is not a catalogue.
        if (!check.exec(QStringLiteral("SELECT COUNT(*) FROM StoredQueries"))) {
            const QString error = check.lastError().text();
            const bool locked = IsLockedError(check.lastError());
            check = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            // A lock is reported as InUse; every other failure is reported as FileDamaged with the
            // driver's text.
            if (locked)
                throw CatalogueError(Message(Msg::DatabaseInUse).arg(filePath),
                                     CatalogueError::Kind::InUse);
            throw CatalogueError(
                Message(Msg::DatabaseDamaged)
                    .arg(filePath, error),
                CatalogueError::Kind::FileDamaged);
        }
        QSqlQuery temp(db);
        // The candidate table lives in memory: it is rebuilt row by row at every tool search.
        temp.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        // A page cache that holds what one tool search reads (the default 2 MB does not once the
        // catalogue grows, and every page missed is read again from the file): 32 MB at most.
        temp.exec(QStringLiteral("PRAGMA cache_size = -32768"));
        if (!temp.exec(kCreateCandidateTable)) {
            const QString error = temp.lastError().text();
            temp = QSqlQuery();
            check = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            // This error carries no kind argument, unlike the other failures of Open.
            throw CatalogueError(Message(Msg::CandidateTableNotCreated)
                                     .arg(filePath, error));
        }
    }
    return std::unique_ptr<CatalogueConnection>(new CatalogueConnection(name, filePath));
}

CatalogueConnection::~CatalogueConnection()
{
    // Close leaves the object closed; calling it again does nothing.
    Close();
}

QSqlDatabase CatalogueConnection::database() const
{
    // Passing false means the connection is not reopened, and once the name has been removed the
    // handle is invalid.
    return QSqlDatabase::database(m_connectionName, false);
}

void CatalogueConnection::Close()
{
    // An empty connection name marks a closed connection, and Execute, RunStoredQuery and
    // InsertCandidates check it before doing anything.
    if (m_connectionName.isEmpty())
        return;
    // Cached statements and the memo are freed before the connection is closed and removed.
    m_insertCandidate.reset();
    m_insertCandidates.reset();
    m_memo.reset();
    m_statements.reset();
    {
        QSqlDatabase db = database();
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

QStringList CatalogueConnection::StoredQueryNames()
{
    QStringList names;
    // The names come back sorted by Name.
    const QueryRows rows = Execute(QStringLiteral("SELECT Name FROM StoredQueries ORDER BY Name"));
    for (const QVariantList& row : rows.rowsList())
        names << row.value(0).toString();
    return names;
}

// Returns the names in the order they first appear in the query, each name once, as toPlaceholders
// numbers them.
QStringList CatalogueConnection::StoredQueryParameters(const QString& name)
{
    const QueryRows rows = Execute(QStringLiteral("SELECT SQL FROM StoredQueries WHERE Name = :name"),
                                   {{QStringLiteral("name"), name}});
    if (rows.isEmpty())
        throw CatalogueError(Message(Msg::NoStoredQuery).arg(name),
                             CatalogueError::Kind::UnknownQuery);
    QStringList names;
    toPlaceholders(rows.value(0, 0).toString(), names);
    return names;
}

void CatalogueConnection::ClearCandidates()
{
    Execute(QStringLiteral("DELETE FROM tmpCourseSolid"));
}

void CatalogueConnection::InsertCandidate(const QueryRows& source, qsizetype row)
{
    // A single row goes through the batch path, so it gets the same checks and the one-row
    // statement.
    InsertCandidates(source, {row});
}

namespace {

// Rows one statement of the candidate copy inserts at most; the last few go one by one.
constexpr qsizetype kCandidatesPerStatement = 32;

// Each row takes eight bound values; HolderQuesk and InsertQuesk are always written as ''. With
// rows = 2 the SQL is "INSERT INTO tmpCourseSolid VALUES (?, ?, ?, '', '', ?, ?, ?, ?, ?), (?, ?,
// ?, '', '', ?, ?, ?, ?, ?)".
QString CandidateInsertSql(qsizetype rows)
{
    QString sql = QStringLiteral("INSERT INTO tmpCourseSolid VALUES");
    for (qsizetype r = 0; r < rows; ++r)
        sql += (r == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + QStringLiteral("(?, ?, ?, '', '', ?, ?, ?, ?, ?)");
    return sql;
}

} // namespace

// The statement is prepared once and kept in the given slot, and rows is used only then, so each
// slot must always be asked for the same count: 32 for m_insertCandidates and 1 for
// m_insertCandidate.
QSqlQuery& CatalogueConnection::CandidateInsert(std::unique_ptr<QSqlQuery>& statement, qsizetype rows)
{
    if (!statement) {
        auto insert = std::make_unique<QSqlQuery>(database());
        if (!insert->prepare(CandidateInsertSql(rows)))
            throw CatalogueError(Message(Msg::CandidateTableNotWritten)
                                     .arg(insert->lastError().text()),
                                 CatalogueError::Kind::QueryFailed);
        statement = std::move(insert);
    }
    return *statement;
}

void CatalogueConnection::InsertCandidates(const QueryRows& source, const QList<qsizetype>& rows)
{
    // Only the first eight fields are copied, by position, into Family, Holder, Insert, D2, L1,
    // Le, Flutes and ToolID; any further fields are ignored.
    if (source.fields().size() < 8)
        throw CatalogueError(Message(Msg::ToolRowFields)
                                 .arg(source.fields().size()),
                             CatalogueError::Kind::NoValue);
    // Every row is read before anything is written: a row that does not exist writes none.
    for (const qsizetype row : rows)
        source.value(row, 7);
    // The closed check comes after validation, so a bad row is reported even on a closed
    // connection.
    if (m_connectionName.isEmpty())
        throw CatalogueError(Message(Msg::CatalogueNotOpen), CatalogueError::Kind::Closed);
    qsizetype next = 0;
    // Batches of 32 are used while at least 32 rows remain, and the rest are inserted one at a
    // time: 70 rows take two 32-row statements, then six single inserts.
    while (next < rows.size()) {
        const bool many = rows.size() - next >= kCandidatesPerStatement;
        QSqlQuery& insert = many ? CandidateInsert(m_insertCandidates, kCandidatesPerStatement)
                                 : CandidateInsert(m_insertCandidate, 1);
        const qsizetype count = many ? kCandidatesPerStatement : 1;
        // Positions run across the whole statement, from 0 to 255 for a full batch of 32 rows.
        int position = 0;
        for (qsizetype r = next; r < next + count; ++r) {
            const QVariantList& values = source.row(rows.at(r));
            for (int i = 0; i < 8; ++i)
                insert.bindValue(position++, values.at(i));
        }
        // If a statement fails, the rows of earlier statements stay in the table.
        if (!insert.exec())
            throw CatalogueError(Message(Msg::CandidateNotWritten)
                                     .arg(insert.lastError().text()),
                                 CatalogueError::Kind::QueryFailed);
        next += count;
    }
}

CandidateRows CatalogueConnection::SelectCandidates(const CandidateSelection& selection)
{
    QString sql = QStringLiteral(
        "SELECT rowid, Family, Holder, \"Insert\", HolderQuesk, InsertQuesk, D2, L1, Le, Flutes, ToolID "
        "FROM tmpCourseSolid");
    QStringList conditions;
    QueryParameters values;
    if (selection.minimumL1) {
        // A candidate whose L1 is NULL matches neither comparison, so it is excluded whenever a
        // minimum is given.
        conditions << QStringLiteral("(L1 > :l1 OR L1 = :l1)");
        values.append({QStringLiteral("l1"), *selection.minimumL1});
    }
    if (selection.family) {
        conditions << QStringLiteral("Family = :family");
        values.append({QStringLiteral("family"), *selection.family});
    }
    // With no selection at all, every candidate is returned.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Candidates are sorted by D2 from largest to smallest, and equal D2 values are sorted by
    // rowid.
    sql += QStringLiteral(" ORDER BY D2 DESC, rowid");
    const QueryRows all = Execute(sql, values);

    CandidateRows result;
    QList<QVariantList> rows;
    for (qsizetype r = 0; r < all.size(); ++r) {
        QVariantList row = all.row(r);
        // The rowid is removed from each row, so rowIds[r] identifies rows[r] for DeleteCandidate,
        // and the rows keep the ten columns of the table.
        result.rowIds << row.takeFirst().toLongLong();
        rows << row;
    }
    // The first field name ("rowid") is dropped along with its values.
    result.rows = QueryRows(all.fields().mid(1), rows);
    return result;
}

void CatalogueConnection::DeleteCandidate(qint64 rowId)
{
    // The rowid is one that SelectCandidates returned.
    Execute(QStringLiteral("DELETE FROM tmpCourseSolid WHERE rowid = :id"), {{QStringLiteral("id"), rowId}});
}

QStringList CatalogueConnection::CandidateFamilies()
{
    QStringList families;
    // GROUP BY returns each family once, sorted by name.
    const QueryRows rows = Execute(QStringLiteral(
        "SELECT tmpCourseSolid.Family From tmpCourseSolid GROUP BY tmpCourseSolid.Family "
        "ORDER BY tmpCourseSolid.Family;"));
    for (const QVariantList& row : rows.rowsList())
        families << row.value(0).toString();
    return families;
}

QString CatalogueFilePath(const QString& programFolder)
{
    // The catalogue file name is joined to the folder.
    return QDir(programFolder).filePath(kCatalogueFileName);
}

namespace {

bool renameOver(const QString& workFile, const QString& databaseFile, QString* error)
{
    // rename() replaces the target in one step on the same file system: the database file is
    // either the old one or the complete compacted one, never a half-written copy.
    if (std::rename(QFile::encodeName(workFile).constData(), QFile::encodeName(databaseFile).constData()) == 0)
        return true;
    // The error text is filled only when a buffer was passed.
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

void CompactCatalogueDatabase(const QString& databaseFile, const CatalogueFileReplacer& replace)
{
    // The copy is written next to the original, as "catalogue.db.tmp" for "catalogue.db".
    const QString workFile = databaseFile + QStringLiteral(".tmp");
    if (!QFileInfo(databaseFile).isFile())
        throw CatalogueError(Message(Msg::DatabaseNotFound).arg(databaseFile),
                             CatalogueError::Kind::FileMissing);
    // A work file left by an interrupted start would make the compaction refuse to write.
    if (QFileInfo::exists(workFile) && !QFile::remove(workFile))
        throw CatalogueError(Message(Msg::WorkFileNotRemoved).arg(workFile));

    static std::atomic<int> counter{0};
    // A separate counter and prefix keep these names from clashing with the connections made by
    // Open.
    const QString name = QStringLiteral("zq_compact_%1").arg(counter++);
    QString failure;
    bool damaged = false;
    bool locked = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseFile);
        // The source is opened read-only; only VACUUM INTO writes, and it writes to the work file.
        db.setConnectOptions(ConnectOptions(true));
        if (!db.open()) {
            failure = db.lastError().text();
            damaged = true;
        } else {
            QSqlQuery vacuum(db);
            vacuum.prepare(QStringLiteral("VACUUM INTO :work"));
            // The work path is bound as a value, so quotes in the path need no escaping.
            vacuum.bindValue(QStringLiteral(":work"), workFile);
            if (!vacuum.exec()) {
                const QSqlError error = vacuum.lastError();
                failure = error.text();
                // SQLITE_CORRUPT (11) and SQLITE_NOTADB (26): the source is damaged, whatever the
                // message says (a cut file reports the work file as "unable to open").
                const int primary = error.nativeErrorCode().toInt() & 0xff;
                damaged = primary == 11 || primary == 26;
                locked = IsLockedError(error);
                // For SQLITE_CORRUPT the driver's text is replaced by the fixed message.
                if (primary == 11)
                    failure = QStringLiteral("database disk image is malformed");
            }
            // The query and the handle are released before removeDatabase runs outside the block.
            vacuum = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // The work file is removed on any failure. A lock is reported first, then damage (which
    // includes a file that cannot be opened), and then any other error as CannotCompact.
    if (!failure.isEmpty()) {
        QFile::remove(workFile);
        if (locked)
            throw CatalogueError(Message(Msg::DatabaseInUse).arg(databaseFile),
                                 CatalogueError::Kind::InUse);
        if (damaged)
            throw CatalogueError(Message(Msg::DatabaseDamaged)
                                     .arg(databaseFile, failure),
                                 CatalogueError::Kind::FileDamaged);
        throw CatalogueError(Message(Msg::CannotCompact)
                                 .arg(databaseFile, workFile, failure));
    }
    QString error;
    // A given replacer takes the place of the rename and reports its own error text.
    const bool replaced = replace ? replace(workFile, databaseFile, &error) : renameOver(workFile, databaseFile, &error);
    if (!replaced) {
        // When the replacement fails, the original file is left as it was and the work file is
        // removed.
        QFile::remove(workFile);
        throw CatalogueError(Message(Msg::CompactedNotReplaced)
                                 .arg(databaseFile, error),
                             CatalogueError::Kind::ReplaceFailed);
    }
}

namespace {

// A stored query as it is prepared: the SQL with ":pN" placeholders and the parameter names.
struct StoredQueryText {
    QString prepared;
    QStringList names;
};

// This text is also the key in the statement cache, so the lookup is prepared only once per
// connection.
const QString kStoredQueryLookup = QStringLiteral("SELECT SQL FROM StoredQueries WHERE Name = :name");

// Only the first matching row is read; finish() releases it so the shared lookup statement can run
// again.
StoredQueryText ReadStoredQuery(QSqlQuery& lookup, const QString& name)
{
    lookup.bindValue(QStringLiteral(":name"), name);
    if (!lookup.exec())
        throw CatalogueError(Message(Msg::StoredQueriesUnreadable)
                                 .arg(lookup.lastError().text()),
                             CatalogueError::Kind::QueryFailed);
    if (!lookup.next())
        throw CatalogueError(Message(Msg::NoStoredQuery).arg(name),
                             CatalogueError::Kind::UnknownQuery);
    StoredQueryText text;
    text.prepared = toPlaceholders(lookup.value(0).toString(), text.names);
    lookup.finish();
    return text;
}

// Every supplied parameter must be named in the query, compared case-insensitively: for names
// [Dia], "dia" passes and "Diameter" throws UnknownParameter.
void CheckUnknownParameters(const QString& name, const QStringList& names, const QueryParameters& parameters)
{
    for (const QueryParameter& p : parameters) {
        bool known = false;
        for (const QString& n : names)
            known = known || n.compare(p.first, Qt::CaseInsensitive) == 0;
        if (!known)
            throw CatalogueError(Message(Msg::QueryNoParameter)
                                     .arg(name, p.first),
                                 CatalogueError::Kind::UnknownParameter);
    }
}

// The value each placeholder gets, in placeholder order (the last of equal names wins).
QList<const QVariant*> ValuesToBind(const QString& name, const QStringList& names, const QueryParameters& parameters)
{
    QList<const QVariant*> values;
    values.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The loop does not stop at the first match, so the last parameter with a matching name
        // supplies the value.
        const QueryParameter* given = nullptr;
        for (const QueryParameter& p : parameters)
            if (p.first.compare(names.at(i), Qt::CaseInsensitive) == 0)
                given = &p;
        if (!given)
            throw CatalogueError(Message(Msg::QueryNeedsParameter)
                                     .arg(name, names.at(i)),
                                 CatalogueError::Kind::MissingParameter);
        // The pointers refer into parameters, so they stay valid only while the caller's list
        // does; both callers bind them within the same call.
        values << &given->second;
    }
    return values;
}

void Bind(QSqlQuery& query, const QList<const QVariant*>& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(QStringLiteral(":p%1").arg(i), *values.at(i));
}

QSqlQuery& Prepare(QSqlQuery& query, const QString& name, const QString& sql)
{
    // Forward-only is set before prepare, because the rows are read only once, in order.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw CatalogueError(Message(Msg::QueryNotPrepared)
                                 .arg(name, query.lastError().text()),
                             CatalogueError::Kind::QueryFailed);
    return query;
}

QueryRows Run(QSqlQuery& query, const QString& name)
{
    if (!query.exec())
        throw CatalogueError(Message(Msg::QueryFailed)
                                 .arg(name, query.lastError().text()),
                             CatalogueError::Kind::QueryFailed);
    QueryRows rows = readRows(query);
    // Because the read is finished, a cached statement can run again without being reset.
    query.finish();  // no read stays open between two queries
    return rows;
}

// The values as a key: type and exact text of each (doubles to the last bit).
QString AnswerKey(const QString& name, const QList<const QVariant*>& values)
{
    // The 0x1f separator keeps values apart, and the type id keeps an int 3 ("2:3") apart from the
    // string "3". With 17 digits for doubles and 9 for floats, different values never share a key.
    QString key = name;
    for (const QVariant* v : values) {
        key += QChar(0x1f);
        key += QString::number(v->typeId());
        key += QLatin1Char(':');
        if (v->isNull())
            key += QLatin1Char('N');
        else if (v->typeId() == QMetaType::Double)
            key += QString::number(v->toDouble(), 'g', 17);
        else if (v->typeId() == QMetaType::Float)
            key += QString::number(v->toFloat(), 'g', 9);
        else
            key += v->toString();
    }
    return key;
}

} // namespace

// Prepared statements are keyed by their SQL text and last until Close resets them.
struct CatalogueConnection::Statements {
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> bySql;
};

QSqlQuery& CatalogueConnection::Statement(const QString& sql, const QString& name)
{
    // The map is created on first use.
    if (!m_statements)
        m_statements = std::make_unique<Statements>();
    auto found = m_statements->bySql.find(sql);
    if (found != m_statements->bySql.end())
        return *found->second;
    auto statement = std::make_unique<QSqlQuery>(database());
    // A failed prepare throws before anything is stored, so the next call with the same SQL tries
    // again.
    Prepare(*statement, name, sql);
    return *m_statements->bySql.emplace(sql, std::move(statement)).first->second;
}

namespace {

struct MemoQuery {
    StoredQueryText text;
    bool readsCandidates = false;  // the candidate table changes within a run
};

MemoQuery ReadMemoQuery(QSqlQuery& lookup, const QString& name)
{
    MemoQuery entry;
    entry.text = ReadStoredQuery(lookup, name);
    // Any mention of the table in the prepared text counts, case-insensitively, even inside a
    // string or a comment.
    entry.readsCandidates = entry.text.prepared.contains(QLatin1String("tmpCourseSolid"), Qt::CaseInsensitive);
    return entry;
}

} // namespace

struct CatalogueConnection::RunMemo {
    using Query = MemoQuery;
    // Stored-query texts are kept by name and answers by AnswerKey; known records only names found
    // to be missing.
    std::unordered_map<QString, Query> queries;
    std::unordered_map<QString, QueryRows> answers;
    std::unordered_map<QString, bool> known;
};

CatalogueRun::CatalogueRun(CatalogueConnection* db) : m_db(db)
{
    // A run without a connection does nothing.
    if (!m_db)
        return;
    // Nested runs share one memo: it is created when the depth goes from 0 to 1 and dropped when
    // it returns to 0.
    if (m_db->m_runDepth++ == 0)
        m_db->m_memo = std::make_unique<CatalogueConnection::RunMemo>();
}

CatalogueRun::~CatalogueRun()
{
    if (!m_db)
        return;
    if (--m_db->m_runDepth == 0)
        m_db->m_memo.reset();
}

bool CatalogueConnection::HasStoredQuery(const QString& name)
{
    if (m_memo) {
        // Within a run, a name whose text is already loaded, or one already found missing, is
        // answered without the database.
        if (m_memo->queries.count(name))
            return true;
        const auto found = m_memo->known.find(name);
        if (found != m_memo->known.end())
            return found->second;
    }
    if (m_connectionName.isEmpty())
        return false;
    if (m_memo) {
        // Within a run the query's text is read now, for the run of it that usually follows.
        try {
            m_memo->queries.emplace(name, ReadMemoQuery(Statement(kStoredQueryLookup, name), name));
            return true;
        } catch (const CatalogueError& e) {
            // Only a confirmed missing query is remembered; other errors return false without
            // being cached, so the next call asks again.
            if (e.kind() == CatalogueError::Kind::UnknownQuery)
                m_memo->known[name] = false;
            return false;
        }
    }
    bool known = false;
    try {
        // Outside a run, existence is checked with a cached one-row probe, and any error counts as
        // not found.
        QSqlQuery& q = Statement(QStringLiteral("SELECT 1 FROM StoredQueries WHERE Name = :name"), name);
        q.bindValue(QStringLiteral(":name"), name);
        known = q.exec() && q.next();
        q.finish();
    } catch (const CatalogueError&) {
        return false;
    }
    return known;
}

QueryRows CatalogueConnection::RunStoredQuery(const QString& name, const QueryParameters& parameters)
{
    if (m_connectionName.isEmpty())
        throw CatalogueError(Message(Msg::CatalogueNotOpen), CatalogueError::Kind::Closed);
    // Without a run, the text is looked up again on every call, but the statement is prepared only
    // once per SQL text.
    if (!m_memo) {
        const StoredQueryText text = ReadStoredQuery(Statement(kStoredQueryLookup, name), name);
        CheckUnknownParameters(name, text.names, parameters);
        QSqlQuery& query = Statement(text.prepared, name);
        Bind(query, ValuesToBind(name, text.names, parameters));
        return Run(query, name);
    }
    auto found = m_memo->queries.find(name);
    if (found == m_memo->queries.end())
        found = m_memo->queries.emplace(name, ReadMemoQuery(Statement(kStoredQueryLookup, name), name)).first;
    const RunMemo::Query& entry = found->second;
    // Unknown parameters are checked before missing ones, so a misspelled name is reported as
    // unknown rather than as missing.
    CheckUnknownParameters(name, entry.text.names, parameters);
    QSqlQuery& statement = Statement(entry.text.prepared, name);
    const QList<const QVariant*> values = ValuesToBind(name, entry.text.names, parameters);
    // A query that reads the candidate table always runs, because the table changes within a run.
    if (entry.readsCandidates) {
        Bind(statement, values);
        return Run(statement, name);
    }
    const QString key = AnswerKey(name, values);
    const auto answer = m_memo->answers.find(key);
    // The same query with the same values returns the stored rows without touching the database,
    // so within a run it does not see later changes to the tables it reads.
    if (answer != m_memo->answers.end())
        return answer->second;
    Bind(statement, values);
    QueryRows rows = Run(statement, name);
    // Only successful answers are stored, because Run throws on failure.
    m_memo->answers.emplace(key, rows);
    return rows;
}

QueryRows CatalogueConnection::Execute(const QString& sql, const QueryParameters& parameters)
{
    if (m_connectionName.isEmpty())
        throw CatalogueError(Message(Msg::CatalogueNotOpen), CatalogueError::Kind::Closed);
    // Ad hoc SQL is prepared on every call and never cached, and the query ends when it goes out
    // of scope on return.
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw CatalogueError(Message(Msg::StatementNotPrepared)
                                 .arg(query.lastError().text()),
                             CatalogueError::Kind::QueryFailed);
    for (const QueryParameter& p : parameters)
        query.bindValue(QLatin1Char(':') + p.first, p.second);
    if (!query.exec())
        throw CatalogueError(Message(Msg::StatementFailed).arg(query.lastError().text()),
                             CatalogueError::Kind::QueryFailed);
    return readRows(query);
}

} // namespace zq
