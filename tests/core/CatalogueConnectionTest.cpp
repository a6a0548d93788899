#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;

namespace {

// A catalogue of two tiny tables and two stored queries.
QString makeCatalogue(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("ZQCNCGen.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE StoredQueries(Name TEXT PRIMARY KEY, SQL TEXT)")));
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE Holders(Code TEXT, Family TEXT)")));
        EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Holders VALUES ('TMC16-3', 'Standard'), ('O''Brien', 'ZQ2')")));
        EXPECT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO StoredQueries VALUES ('GetHolderFamily', "
            "'SELECT Family FROM Holders WHERE Code = [holderOC]')")));
        EXPECT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO StoredQueries VALUES ('Two', "
            "'SELECT Code, Family FROM Holders WHERE Family = [Set Family] OR Code = [Set Family] ORDER BY Code')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    return path;
}

} // namespace

TEST(CatalogueConnectionTest, RunsStoredQueriesWithBoundParameters)
{
    QTemporaryDir dir;
    auto db = CatalogueConnection::Open(makeCatalogue(dir));

    const QueryRows family = db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                                {{QStringLiteral("holderOC"), QStringLiteral("TMC16-3")}});
    ASSERT_EQ(family.size(), 1);
    EXPECT_EQ(family.value(0, QStringLiteral("family")).toString(), QStringLiteral("Standard"));
    EXPECT_EQ(family.value(0, 0).toString(), QStringLiteral("Standard"));

    // An apostrophe in a value is data, not SQL.
    const QueryRows quoted = db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                                {{QStringLiteral("holderOC"), QStringLiteral("O'Brien")}});
    ASSERT_EQ(quoted.size(), 1);
    EXPECT_EQ(quoted.value(0, QStringLiteral("Family")).toString(), QStringLiteral("ZQ2"));

    // One parameter named twice in the text is bound in both places.
    const QueryRows two = db->RunStoredQuery(QStringLiteral("Two"),
                                             {{QStringLiteral("Set Family"), QStringLiteral("ZQ2")}});
    ASSERT_EQ(two.size(), 1);
    EXPECT_EQ(two.fields(), (QStringList{QStringLiteral("Code"), QStringLiteral("Family")}));

    const QueryRows none = db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                              {{QStringLiteral("holderOC"), QStringLiteral("nothing")}});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_THROW(none.value(0, QStringLiteral("Family")), CatalogueError);
}

TEST(CatalogueConnectionTest, ReadableErrors)
{
    QTemporaryDir dir;
    auto db = CatalogueConnection::Open(makeCatalogue(dir));
    const auto messageOf = [&](auto&& call) -> std::string {
        try {
            call();
        } catch (const CatalogueError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_NE(messageOf([&] { db->RunStoredQuery(QStringLiteral("Missing")); }).find("Missing"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { db->RunStoredQuery(QStringLiteral("GetHolderFamily")); }).find("holderOC"),
              std::string::npos);
    EXPECT_NE(messageOf([&] {
                  db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                     {{QStringLiteral("holderOC"), 1}, {QStringLiteral("holdFamly"), 2}});
              }).find("holdFamly"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { CatalogueConnection::Open(dir.filePath(QStringLiteral("none.db"))); })
                  .find("not found"),
              std::string::npos);
    // A file that is not a database at all.
    QFile junk(dir.filePath(QStringLiteral("junk.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a database, just some text that fills the header of the file.....");
    junk.close();
    EXPECT_THROW(CatalogueConnection::Open(junk.fileName()), CatalogueError);
}

TEST(CatalogueLookupsTest, HolderFamilyAndLeTypeFailures)
{
    QTemporaryDir dir;
    auto db = CatalogueConnection::Open(makeCatalogue(dir));
    EXPECT_EQ(LookupHolderFamily(db.get(), QStringLiteral("TMC16-3")), QStringLiteral("Standard"));
    EXPECT_EQ(LookupHolderFamily(db.get(), QStringLiteral("unknown")), QString());
    // The fixture has no GetLeTypeByInsert: every failure answers "".
    EXPECT_EQ(LookupInsertLeType(db.get(), QStringLiteral("16I1.5ISO")), QString());
    EXPECT_EQ(LookupInsertLeType(nullptr, QStringLiteral("16I1.5ISO")), QString());

    db->Execute(QStringLiteral("DELETE FROM StoredQueries WHERE Name = 'GetHolderFamily'"));
    EXPECT_THROW(LookupHolderFamily(db.get(), QStringLiteral("TMC16-3")), CatalogueError);
}
