#pragma once
// What the tooling step asks of the catalogue: stored queries by name with bound parameters and
// the candidate table tmpCourseSolid. The step talks to this interface, so a test can watch the
// queries it runs and the values it binds.
#include "core/CatalogueConnection.h"

namespace zq {

class IToolCatalogue {
public:
    virtual ~IToolCatalogue() = default;
    virtual QueryRows RunStoredQuery(const QString& name, const QueryParameters& parameters) = 0;
    virtual void ClearCandidates() = 0;
    virtual void InsertCandidate(const QueryRows& source, qsizetype row) = 0;
    // The given rows of an answer in their order, as InsertCandidate copies one.
    virtual void InsertCandidates(const QueryRows& source, const QList<qsizetype>& rows)
    {
        for (const qsizetype row : rows)
            InsertCandidate(source, row);
    }
    virtual CandidateRows SelectCandidates(const CandidateSelection& selection) = 0;
    virtual void DeleteCandidate(qint64 rowId) = 0;
    virtual QStringList CandidateFamilies() = 0;
    // The connection behind the interface, for a CatalogueRun over one search; null for none.
    virtual CatalogueConnection* Connection() { return nullptr; }
};

// The interface over an open connection.
class ConnectionToolCatalogue : public IToolCatalogue {
public:
    explicit ConnectionToolCatalogue(CatalogueConnection& db) : m_db(db) {}
    QueryRows RunStoredQuery(const QString& name, const QueryParameters& parameters) override
    {
        return m_db.RunStoredQuery(name, parameters);
    }
    void ClearCandidates() override { m_db.ClearCandidates(); }
    void InsertCandidate(const QueryRows& source, qsizetype row) override { m_db.InsertCandidate(source, row); }
    void InsertCandidates(const QueryRows& source, const QList<qsizetype>& rows) override
    {
        m_db.InsertCandidates(source, rows);
    }
    CandidateRows SelectCandidates(const CandidateSelection& selection) override
    {
        return m_db.SelectCandidates(selection);
    }
    void DeleteCandidate(qint64 rowId) override { m_db.DeleteCandidate(rowId); }
    QStringList CandidateFamilies() override { return m_db.CandidateFamilies(); }
    CatalogueConnection* Connection() override { return &m_db; }

private:
    CatalogueConnection& m_db;
};

// The job's open catalogue; throws CatalogueError (Closed) when there is none.
CatalogueConnection& JobCatalogue();

} // namespace zq
