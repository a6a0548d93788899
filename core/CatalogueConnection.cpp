#include "core/CatalogueConnection.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace zq {

qsizetype QueryRows::fieldIndex(const QString& name) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant QueryRows::value(qsizetype rowIndex, const QString& field) const
{
    const qsizetype index = fieldIndex(field);
    if (index < 0)
        throw CatalogueError(QStringLiteral("The result has no field \"%1\".").arg(field));
    return value(rowIndex, index);
}

QVariant QueryRows::value(qsizetype rowIndex, qsizetype fieldIndex) const
{
    if (rowIndex < 0 || rowIndex >= m_rows.size())
        throw CatalogueError(QStringLiteral("The result has no row %1.").arg(rowIndex + 1));
    const QVariantList& r = m_rows.at(rowIndex);
    if (fieldIndex < 0 || fieldIndex >= r.size())
        throw CatalogueError(QStringLiteral("The result has no field number %1.").arg(fieldIndex + 1));
    return r.at(fieldIndex);
}

namespace {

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
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]+)\\]"));
    QString out;
    qsizetype last = 0;
    auto it = bracket.globalMatch(sql);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += sql.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        qsizetype index = -1;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0) {
            index = names.size();
            names << name;
        }
        out += QStringLiteral(":p%1").arg(index);
        last = m.capturedEnd();
    }
    out += sql.mid(last);
    return out;
}

} // namespace

CatalogueConnection::CatalogueConnection(QString connectionName, QString filePath)
    : m_connectionName(std::move(connectionName)), m_filePath(std::move(filePath))
{
}

std::unique_ptr<CatalogueConnection> CatalogueConnection::Open(const QString& filePath)
{
    if (!QFileInfo(filePath).isFile())
        throw CatalogueError(QStringLiteral("The catalogue database \"%1\" was not found.").arg(filePath));
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("zq_catalogue_%1").arg(counter++);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath);
        if (!db.open()) {
            const QString error = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw CatalogueError(QStringLiteral("The catalogue database \"%1\" cannot be opened: %2")
                                     .arg(filePath, error));
        }
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("SELECT COUNT(*) FROM StoredQueries"))) {
            const QString error = check.lastError().text();
            check = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw CatalogueError(
                QStringLiteral("The file \"%1\" is not a catalogue database or is damaged: %2")
                    .arg(filePath, error));
        }
    }
    return std::unique_ptr<CatalogueConnection>(new CatalogueConnection(name, filePath));
}

CatalogueConnection::~CatalogueConnection()
{
    Close();
}

QSqlDatabase CatalogueConnection::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void CatalogueConnection::Close()
{
    if (m_connectionName.isEmpty())
        return;
    {
        QSqlDatabase db = database();
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

bool CatalogueConnection::HasStoredQuery(const QString& name)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT 1 FROM StoredQueries WHERE Name = :name"));
    q.bindValue(QStringLiteral(":name"), name);
    return q.exec() && q.next();
}

QueryRows CatalogueConnection::RunStoredQuery(const QString& name, const QueryParameters& parameters)
{
    if (m_connectionName.isEmpty())
        throw CatalogueError(QStringLiteral("The catalogue database is closed."));
    QSqlDatabase db = database();
    QSqlQuery lookup(db);
    lookup.prepare(QStringLiteral("SELECT SQL FROM StoredQueries WHERE Name = :name"));
    lookup.bindValue(QStringLiteral(":name"), name);
    if (!lookup.exec())
        throw CatalogueError(QStringLiteral("The stored queries cannot be read: %1")
                                 .arg(lookup.lastError().text()));
    if (!lookup.next())
        throw CatalogueError(QStringLiteral("The catalogue has no stored query \"%1\".").arg(name));
    const QString sql = lookup.value(0).toString();

    QStringList names;
    const QString prepared = toPlaceholders(sql, names);
    for (const QueryParameter& p : parameters) {
        bool known = false;
        for (const QString& n : names)
            known = known || n.compare(p.first, Qt::CaseInsensitive) == 0;
        if (!known)
            throw CatalogueError(QStringLiteral("The stored query \"%1\" has no parameter \"%2\".")
                                     .arg(name, p.first));
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(prepared))
        throw CatalogueError(QStringLiteral("The stored query \"%1\" cannot be prepared: %2")
                                 .arg(name, query.lastError().text()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QueryParameter* given = nullptr;
        for (const QueryParameter& p : parameters)
            if (p.first.compare(names.at(i), Qt::CaseInsensitive) == 0)
                given = &p;
        if (!given)
            throw CatalogueError(QStringLiteral("The stored query \"%1\" needs the parameter \"%2\".")
                                     .arg(name, names.at(i)));
        query.bindValue(QStringLiteral(":p%1").arg(i), given->second);
    }
    if (!query.exec())
        throw CatalogueError(QStringLiteral("The stored query \"%1\" failed: %2")
                                 .arg(name, query.lastError().text()));
    return readRows(query);
}

QueryRows CatalogueConnection::Execute(const QString& sql, const QueryParameters& parameters)
{
    if (m_connectionName.isEmpty())
        throw CatalogueError(QStringLiteral("The catalogue database is closed."));
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw CatalogueError(QStringLiteral("The statement cannot be prepared: %1")
                                 .arg(query.lastError().text()));
    for (const QueryParameter& p : parameters)
        query.bindValue(QLatin1Char(':') + p.first, p.second);
    if (!query.exec())
        throw CatalogueError(QStringLiteral("The statement failed: %1").arg(query.lastError().text()));
    return readRows(query);
}

} // namespace zq
