// The holder-family and cutting-length lookups against the fixture catalogue.
#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "tests/catalogue/FixtureCatalogue.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;

namespace {

class CatalogueLookupsFixtureTest : public ::testing::Test {
protected:
    // Each test gets its own copy of the fixture catalogue, so the query edits below cannot reach
    // other tests.
    void SetUp() override { m_db = CatalogueConnection::Open(test::BuildFixtureCatalogue(m_dir.path())); }
    // Rewrites the SQL text of one stored query in StoredQueries. The lookups then run the new
    // text on their next call.
    void ReplaceQuery(const QString& name, const QString& sql)
    {
        m_db->Execute(QStringLiteral("UPDATE StoredQueries SET SQL = :sql WHERE Name = :name"),
                      {{QStringLiteral("sql"), sql}, {QStringLiteral("name"), name}});
    }
    // Deletes the stored query row, so the lookups find no query of that name.
    void DropQuery(const QString& name)
    {
        m_db->Execute(QStringLiteral("DELETE FROM StoredQueries WHERE Name = :name"), {{QStringLiteral("name"), name}});
    }
    QTemporaryDir m_dir;
    std::unique_ptr<CatalogueConnection> m_db;
};

} // namespace

TEST_F(CatalogueLookupsFixtureTest, HolderFamily)
{
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QStringLiteral("WRV12-3")), QStringLiteral("WRV"));
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QStringLiteral("ZH12-2LH")), QStringLiteral("Standard"));
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QStringLiteral("zh12-2lh")), QString());  // codes compare exactly
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QStringLiteral("NOSUCH")), QString());
    // An empty code answers empty rather than throwing.
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QString()), QString());

    // The job's catalogue serves the one-argument form.
    Job().CatalogueDatabase = m_db.get();
    // The one-argument form reads Job().CatalogueDatabase. The pointer is reset to null afterwards
    // because m_db is destroyed with the fixture.
    EXPECT_EQ(LookupHolderFamily(QStringLiteral("ZQO-10")), QStringLiteral("ZQO"));
    Job().CatalogueDatabase = nullptr;
}

TEST_F(CatalogueLookupsFixtureTest, HolderFamilyFailuresAfterTheParameterAnswerEmpty)
{
    // The query runs but fails, or answers a null family: "".
    ReplaceQuery(QStringLiteral("GetHolderFamily"), QStringLiteral("SELECT NoSuchColumn AS Family FROM Holders WHERE Code = [holderOC]"));
    // A query that fails when run makes the family lookup answer empty instead of throwing.
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QStringLiteral("WRV12-3")), QString());
    // The WHERE clause still names holderOC, so the parameter check passes, and the answer is a
    // row whose family is null.
    ReplaceQuery(QStringLiteral("GetHolderFamily"), QStringLiteral("SELECT NULL AS Family WHERE [holderOC] IS NOT NULL"));
    EXPECT_EQ(LookupHolderFamily(m_db.get(), QStringLiteral("WRV12-3")), QString());
}

TEST_F(CatalogueLookupsFixtureTest, HolderFamilyRaisesForAMissingQueryOrParameter)
{
    // Renaming the parameter makes the lookup throw, and the message names the holderOC it tried
    // to bind.
    ReplaceQuery(QStringLiteral("GetHolderFamily"), QStringLiteral("SELECT Family FROM Holders WHERE Code = [holderCode]"));
    try {
        LookupHolderFamily(m_db.get(), QStringLiteral("WRV12-3"));
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("holderOC")));
    }
    // With the query deleted, the error names the query instead.
    DropQuery(QStringLiteral("GetHolderFamily"));
    try {
        LookupHolderFamily(m_db.get(), QStringLiteral("WRV12-3"));
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("GetHolderFamily")));
    }
    // A null connection throws for the family lookup, whereas the Le type lookup below answers
    // empty for the same case.
    EXPECT_THROW(LookupHolderFamily(nullptr, QStringLiteral("WRV12-3")), CatalogueError);
}

TEST_F(CatalogueLookupsFixtureTest, InsertLeType)
{
    EXPECT_EQ(LookupInsertLeType(m_db.get(), QStringLiteral("W1.5ISO15K")), QStringLiteral("1.5D"));
    EXPECT_EQ(LookupInsertLeType(m_db.get(), QStringLiteral("ZN14NPT")), QStringLiteral("3.0D"));
}

TEST_F(CatalogueLookupsFixtureTest, InsertLeTypeAnswersEmptyOnEveryFailure)
{
    const QString known = QStringLiteral("W1.5ISO20");
    struct Failure {
        const char* what;
        std::function<void()> arrange;
        QString insert;
    };
    // Every case runs against the same connection, and the changes pile up. Later cases run after
    // earlier rewrites, after the query is dropped, and finally on a closed database.
    const QList<Failure> failures = {
        {"unknown insert", [] {}, QStringLiteral("NOSUCH")},
        {"null field", [] {}, QStringLiteral("ZI1.5ISO")},
        {"parameter spelled otherwise",
         [&] { ReplaceQuery("GetLeTypeByInsert", "SELECT LeType FROM Inserts WHERE Code = [insertCode]"); }, known},
        {"field missing", [&] { ReplaceQuery("GetLeTypeByInsert", "SELECT IFamily FROM Inserts WHERE Code = [insertOC]"); },
         known},
        {"query fails", [&] { ReplaceQuery("GetLeTypeByInsert", "SELECT LeType FROM NoSuchTable WHERE Code = [insertOC]"); },
         known},
        {"query missing", [&] { DropQuery("GetLeTypeByInsert"); }, known},
        {"database closed", [&] { m_db->Close(); }, known},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        f.arrange();
        // Each case must answer an empty string. An exception would fail the test instead.
        EXPECT_EQ(LookupInsertLeType(m_db.get(), f.insert), QString());
    }
    // A null connection also answers empty here.
    EXPECT_EQ(LookupInsertLeType(nullptr, known), QString());
}
