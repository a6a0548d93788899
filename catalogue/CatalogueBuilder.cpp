/*
 * Builds a catalogue database from SQL scripts and stored-query files. SplitSqlStatements cuts a
 * script into statements, keeping quoted text, bracketed names, comments and trigger bodies whole,
 * and a private connection class runs each script's statements in one transaction.
 * BuildCatalogueDatabase fills a ".part" file beside the output: it runs the scripts, stores each
 * query file's text in StoredQueries, runs ANALYZE, then reopens the file and runs every stored
 * query before renaming it over the output. Errors are thrown as CatalogueError, and a failed
 * build removes its work file. RunSqlScripts applies scripts to a database file that already
 * exists.
 */
#include "catalogue/CatalogueBuilder.h"

#include "core/CatalogueConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace zq::catalogue {

namespace {

// A trigger's body holds statements of its own: its semicolons end the trigger only after END.
bool InsideTriggerBody(const QString& statement)
{
    static const QRegularExpression trigger(QStringLiteral("^CREATE\\s+(TEMP\\s+|TEMPORARY\\s+)?TRIGGER\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("\\bEND$"), QRegularExpression::CaseInsensitiveOption);
    const QString text = statement.trimmed();
    // Example: "CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET n = 1" has no END yet, so
    // the semicolon joins the trigger; once the text ends in END, the next semicolon ends it.
    return trigger.match(text).hasMatch() && !end.match(text).hasMatch();
}

} // namespace

// Walks the script one character at a time with a small state machine, so semicolons inside
// strings, quoted or bracketed names and comments never split a statement.
QStringList SplitSqlStatements(const QString& script)
{
    QStringList statements;
    QString current;
    enum class State { Code, Single, Double, Bracket, LineComment, BlockComment };
    State state = State::Code;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < script.size() ? script.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            // Only in plain code does a semicolon end a statement, and it is not kept in the
            // statement's text; empty pieces such as ";;" are dropped.
            if (c == QLatin1Char(';') && !InsideTriggerBody(current)) {
                if (!current.trimmed().isEmpty())
                    statements << current.trimmed();
                current.clear();
                continue;
            }
            if (c == QLatin1Char('\''))
                state = State::Single;
            else if (c == QLatin1Char('"'))
                state = State::Double;
            else if (c == QLatin1Char('['))
                state = State::Bracket;
            else if (c == QLatin1Char('-') && next == QLatin1Char('-'))
                state = State::LineComment;
            else if (c == QLatin1Char('/') && next == QLatin1Char('*'))
                state = State::BlockComment;
            break;
        case State::Single:
            if (c == QLatin1Char('\''))
                state = State::Code;  // a doubled quote re-enters the string at once
            break;
        case State::Double:
            if (c == QLatin1Char('"'))
                state = State::Code;
            break;
        case State::Bracket:
            if (c == QLatin1Char(']'))
                state = State::Code;
            break;
        case State::LineComment:
            if (c == QLatin1Char('\n'))
                state = State::Code;
            break;
        case State::BlockComment:
            // A block comment closes at a '/' whose preceding character is '*'.
            if (c == QLatin1Char('/') && i > 0 && script.at(i - 1) == QLatin1Char('*'))
                state = State::Code;
            break;
        }
        current += c;
    }
    // A last statement without its semicolon, unless it is only a comment.
    QString rest;
    for (const QString& line : current.split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            rest += line + QLatin1Char('\n');
    if (!rest.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

// Example: "-- header\nSELECT 1;\n" gives "SELECT 1". Only whole-line comments and one final
// semicolon are removed.
QString StoredQueryText(const QString& fileText)
{
    QStringList kept;
    for (const QString& line : fileText.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        kept << line;
    }
    QString sql = kept.join(QLatin1Char('\n')).trimmed();
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql.trimmed();
}

// Reads the whole file as UTF-8, and throws instead of returning empty text when the file cannot
// be opened.
QString ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogueError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

namespace {

// One connection to a database file for the length of a build step.
class ScriptConnection {
public:
    explicit ScriptConnection(const QString& path)
    {
        // Each connection gets its own name in Qt's connection registry, so two build steps never
        // share or remove each other's connection.
        static std::atomic<int> counter{0};
        m_name = QStringLiteral("zq_catalogue_build_%1").arg(counter++);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (!db.open())
            throw CatalogueError(QStringLiteral("The database \"%1\" cannot be written: %2")
                                     .arg(path, db.lastError().text()));
    }
    ~ScriptConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ScriptConnection(const ScriptConnection&) = delete;
    ScriptConnection& operator=(const ScriptConnection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    void runScript(const QString& path)
    {
        const QString text = ReadTextFile(path);
        QSqlDatabase database = db();
        // One transaction per script: a failing statement rolls back that script only, and scripts
        // already run stay committed.
        database.transaction();
        for (const QString& statement : SplitSqlStatements(text)) {
            QSqlQuery q(database);
            if (!q.exec(statement)) {
                const QString error = q.lastError().text();
                database.rollback();
                throw CatalogueError(QStringLiteral("%1: the statement failed: %2\n%3")
                                         .arg(path, error, statement.left(400)));
            }
        }
        if (!database.commit())
            throw CatalogueError(QStringLiteral("%1: the changes cannot be saved: %2")
                                     .arg(path, database.lastError().text()));
    }

private:
    QString m_name;
};

} // namespace

QStringList SqlFilesIn(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    // The files are sorted by name, so the scripts run in that order.
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

void RunSqlScripts(const QString& databasePath, const QStringList& scripts)
{
    // Checked first because opening a missing SQLite file would create an empty database instead
    // of failing.
    if (!QFileInfo(databasePath).isFile())
        throw CatalogueError(QStringLiteral("The database \"%1\" was not found.").arg(databasePath));
    ScriptConnection connection(databasePath);
    for (const QString& script : scripts)
        connection.runScript(script);
}

void BuildCatalogueDatabase(const QString& outputPath, const CatalogueSources& sources)
{
    // Building into a separate file leaves the existing output untouched until the new one has
    // passed every check.
    const QString work = outputPath + QStringLiteral(".part");
    QFile::remove(work);
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    try {
        {
            ScriptConnection connection(work);
            for (const QString& script : sources.scripts)
                connection.runScript(script);

            // Raised after the scripts have run; the catch below removes the partly built file.
            if (sources.queryFiles.isEmpty())
                throw CatalogueError(QStringLiteral("No stored query was given."));
            QSqlDatabase database = connection.db();
            database.transaction();
            for (const QString& file : sources.queryFiles) {
                // Example: "qryGetToolListInternalRecTable.sql" is stored under the name
                // "qryGetToolListInternalRecTable".
                const QString name = QFileInfo(file).completeBaseName();
                const QString sql = StoredQueryText(ReadTextFile(file));
                QSqlQuery q(database);
                q.prepare(QStringLiteral("INSERT INTO StoredQueries(Name, SQL) VALUES(:name, :sql)"));
                q.bindValue(QStringLiteral(":name"), name);
                q.bindValue(QStringLiteral(":sql"), sql);
                if (!q.exec())
                    throw CatalogueError(QStringLiteral("%1: the query cannot be stored: %2")
                                             .arg(file, q.lastError().text()));
            }
            database.commit();

            // The statistics the query planner chooses the indexes by, gathered once the content
            // is in; without them SQLite guesses table sizes and may walk the wrong index.
            QSqlQuery analyse(database);
            if (!analyse.exec(QStringLiteral("ANALYZE")))
                throw CatalogueError(QStringLiteral("The catalogue cannot be analysed: %1")
                                         .arg(analyse.lastError().text()));
        }
        // Every query must compile and run against the schema.
        auto catalogue = CatalogueConnection::Open(work);
        // Each query runs once with every parameter bound to a null value, so its SQL is run
        // against the finished schema; its rows are not looked at.
        for (const QString& name : catalogue->StoredQueryNames()) {
            QueryParameters empty;
            for (const QString& parameter : catalogue->StoredQueryParameters(name))
                empty.append({parameter, QVariant()});
            catalogue->RunStoredQuery(name, empty);
        }
        catalogue->Close();
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    // The old output is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(outputPath);
    if (!QFile::rename(work, outputPath)) {
        QFile::remove(work);
        throw CatalogueError(QStringLiteral("The database \"%1\" cannot be written.").arg(outputPath));
    }
}

} // namespace zq::catalogue
