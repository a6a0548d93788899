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

#include <memory>
#include <stdexcept>
#include <utility>

namespace zq {

// Every failure of the catalogue layer: the text says what went wrong and where.
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description) {}
    QString description() const { return m_description; }

private:
    QString m_description;
};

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
    // Position of a field, -1 when the rows have no such field.
    qsizetype fieldIndex(const QString& name) const;
    // The value of a field; throws CatalogueError for a row or field that does not exist.
    QVariant value(qsizetype rowIndex, const QString& field) const;
    QVariant value(qsizetype rowIndex, qsizetype fieldIndex) const;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

class CatalogueConnection {
public:
    // Opens the database file (shared, for reading and writing). Throws CatalogueError when the
    // file is missing or is not a catalogue.
    static std::unique_ptr<CatalogueConnection> Open(const QString& filePath);
    ~CatalogueConnection();
    CatalogueConnection(const CatalogueConnection&) = delete;
    CatalogueConnection& operator=(const CatalogueConnection&) = delete;

    // Runs a stored query. Throws CatalogueError for an unknown query, a parameter the query
    // names but the caller did not give, a parameter the query does not have, or a failed run.
    QueryRows RunStoredQuery(const QString& name, const QueryParameters& parameters = {});
    // Whether the database holds a stored query of this name.
    bool HasStoredQuery(const QString& name);
    // Runs one SQL statement of the program's own (temporary tables), values bound by name
    // (":name" placeholders). Throws CatalogueError on failure.
    QueryRows Execute(const QString& sql, const QueryParameters& parameters = {});

    QString filePath() const { return m_filePath; }
    QSqlDatabase database() const;
    void Close();

private:
    CatalogueConnection(QString connectionName, QString filePath);
    QString m_connectionName;
    QString m_filePath;
};

} // namespace zq
