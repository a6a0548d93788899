// A run keeps the catalogue's answers only while it lasts; the candidate table is always read
// afresh; outside a run every question sees the file as it is now, statements kept or not.
#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;

namespace {

// Fixture: each test gets a fresh catalogue file in its own temporary directory, holding one
// holder row and two stored queries, then opens it through CatalogueConnection. Write changes the
// same file through a separate connection, so a test can tell an answer kept by the connection
// from a fresh read of the file.
class CatalogueRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("ZQCNCGen.db"));
        // The tables are filled before Open so the connection starts on a complete file. Bracketed
        // names such as [holderOC] and [Set D2] are the parameters that RunStoredQuery fills by
        // name. tmpCourseSolid is never created here, yet the first Candidates count in the
        // candidate test is expected to be 0, so that table must come from the connection's side.
        Write({QStringLiteral("CREATE TABLE StoredQueries(Name TEXT PRIMARY KEY, SQL TEXT)"),
               QStringLiteral("CREATE TABLE Holders(Code TEXT, Family TEXT)"),
               QStringLiteral("INSERT INTO Holders VALUES ('TMC16-3', 'Standard')"),
               QStringLiteral("INSERT INTO StoredQueries VALUES ('GetHolderFamily', "
                              "'SELECT Family FROM Holders WHERE Code = [holderOC]')"),
               QStringLiteral("INSERT INTO StoredQueries VALUES ('Candidates', "
                              "'SELECT COUNT(*) AS N FROM tmpCourseSolid WHERE D2 > [Set D2]')")});
        // Opened only after every setup statement is written; the fixture owns the connection
        // through db.
        db = CatalogueConnection::Open(path);
    }

    // Changes the file through a second connection, as another program would.
    void Write(const QStringList& statements)
    {
        {
            // QSqlDatabase connections are registered by name, so the "writer" name is removed at
            // the end of every Write to let the next call add it again.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            other.setDatabaseName(path);
            // A fatal assertion here returns from Write only, not from the test, so a failed write
            // shows up as this message followed by whatever the test checks next.
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            for (const QString& sql : statements)
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            // The query and the handle are released, and the inner braces end `other`, before
            // removeDatabase; Qt warns about removing a connection that is still in use.
            q = QSqlQuery();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    }

    // The family of the fixture's only holder, asked through the connection under test.
    QString Family() { return LookupHolderFamily(db.get(), QStringLiteral("TMC16-3")); }

    // Declared first so it is destroyed last: db closes its connection before the temporary
    // directory and the file are deleted.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<CatalogueConnection> db;
};

// Without a run, every lookup reads the file as it is. Inside a run, the first answer is kept even
// after the file changes, and a nested run neither drops nor renews it. Only when the outer run
// ends does the next lookup see the newer 'WP'.
TEST_F(CatalogueRunTest, AnswersAreKeptForTheRunOnlyAndNeverOutsideIt)
{
    EXPECT_EQ(Family(), QStringLiteral("Standard"));
    Write({QStringLiteral("UPDATE Holders SET Family = 'ZQ2'")});
    EXPECT_EQ(Family(), QStringLiteral("ZQ2"));  // no run: the kept statement reads the file anew
    {
        const CatalogueRun run(db.get());
        EXPECT_EQ(Family(), QStringLiteral("ZQ2"));
        Write({QStringLiteral("UPDATE Holders SET Family = 'WP'")});
        EXPECT_EQ(Family(), QStringLiteral("ZQ2"));  // one answer for the whole run
        {
            const CatalogueRun inner(db.get());
            EXPECT_EQ(Family(), QStringLiteral("ZQ2"));
        }
        EXPECT_EQ(Family(), QStringLiteral("ZQ2"));  // the outer run still holds it
        // Other values are asked for.
        EXPECT_EQ(LookupHolderFamily(db.get(), QStringLiteral("none")), QString());
    }
    // The outer run has ended, so the value written at its midpoint is now read.
    EXPECT_EQ(Family(), QStringLiteral("WP"));
    // A stored query whose text changed is read anew after the run.
    Write({QStringLiteral("UPDATE StoredQueries SET SQL = 'SELECT Code AS Family FROM Holders "
                          "WHERE Code = [holderOC]' WHERE Name = 'GetHolderFamily'")});
    // The new query text selects Code instead of Family, so the holder's own code 'TMC16-3' comes
    // back as its family. This proves the query text itself was fetched again.
    EXPECT_EQ(Family(), QStringLiteral("TMC16-3"));
}

// Inside a run, the same Candidates question with the same parameter gives 0 and then 1 once a row
// is inserted. Answers that read tmpCourseSolid are therefore never kept.
TEST_F(CatalogueRunTest, TheCandidateTableIsReadAfreshWithinARun)
{
    const CatalogueRun run(db.get());
    const QueryParameters above{{QStringLiteral("Set D2"), 10.0}};
    EXPECT_EQ(db->RunStoredQuery(QStringLiteral("Candidates"), above).value(0, 0).toInt(), 0);
    // D2 is 12.0, above the Set D2 value of 10.0, so this row is counted by the query.
    const QueryRows row({QStringLiteral("Family"), QStringLiteral("Holder"), QStringLiteral("Insert"),
                         QStringLiteral("D2"), QStringLiteral("L1"), QStringLiteral("Le"),
                         QStringLiteral("Flutes"), QStringLiteral("ToolID")},
                        {{QStringLiteral("Standard"), QStringLiteral("TMC16-3"), QStringLiteral("16I1.5ISO"),
                          12.0, 30.0, 10.0, 3, 1}});
    db->InsertCandidate(row, 0);
    EXPECT_EQ(db->RunStoredQuery(QStringLiteral("Candidates"), above).value(0, 0).toInt(), 1);
}

// Each error is expected on both passes of the loop, so a failed call inside a run must not leave
// behind a kept answer or a kept failure. HasStoredQuery must also give the same answers both
// times.
TEST_F(CatalogueRunTest, ErrorsAreReportedOnEveryCallWithinARun)
{
    const CatalogueRun run(db.get());
    for (int n = 0; n < 2; ++n) {
        try {
            // The query needs [holderOC] and is given only "other". The expected kind shows that
            // an unknown name is reported even though the needed one is missing too.
            db->RunStoredQuery(QStringLiteral("GetHolderFamily"), {{QStringLiteral("other"), 1}});
            FAIL() << "an unknown parameter was accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.kind(), CatalogueError::Kind::UnknownParameter);
        }
        try {
            db->RunStoredQuery(QStringLiteral("GetHolderFamily"), {});
            FAIL() << "a missing parameter was accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.kind(), CatalogueError::Kind::MissingParameter);
        }
        try {
            db->RunStoredQuery(QStringLiteral("Nowhere"), {});
            FAIL() << "an unknown query was accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.kind(), CatalogueError::Kind::UnknownQuery);
        }
        EXPECT_FALSE(db->HasStoredQuery(QStringLiteral("Nowhere")));
        EXPECT_TRUE(db->HasStoredQuery(QStringLiteral("Candidates")));
    }
    // A run on no connection changes nothing.
    const CatalogueRun none(nullptr);
    // Building a run on nullptr must neither throw nor disturb lookups on db; the file is
    // unchanged here, so 'Standard' is expected.
    EXPECT_EQ(Family(), QStringLiteral("Standard"));
}

// 0.1 + 0.2 and 0.3 are different doubles (…04 against …99 at 17 digits). Inside a run, the second
// call must not get the first call's kept answer, so parameters must be compared exactly, not by a
// rounded text.
TEST_F(CatalogueRunTest, DoublesAreToldApartToTheLastBit)
{
    // Written before the run starts; Echo returns its parameter as column X.
    Write({QStringLiteral("INSERT INTO StoredQueries VALUES ('Echo', 'SELECT [x] AS X')")});
    const CatalogueRun run(db.get());
    const double a = 0.1 + 0.2;
    const double b = 0.3;
    EXPECT_EQ(db->RunStoredQuery(QStringLiteral("Echo"), {{QStringLiteral("x"), a}}).value(0, 0).toDouble(), a);
    EXPECT_EQ(db->RunStoredQuery(QStringLiteral("Echo"), {{QStringLiteral("x"), b}}).value(0, 0).toDouble(), b);
    // A text and a number of the same look are different questions.
    EXPECT_EQ(db->RunStoredQuery(QStringLiteral("Echo"), {{QStringLiteral("x"), QStringLiteral("1")}}).value(0, 0).typeId(),
              QMetaType::QString);
    // Only "not text" is checked, because the exact type the integer comes back as is not pinned.
    EXPECT_NE(db->RunStoredQuery(QStringLiteral("Echo"), {{QStringLiteral("x"), 1}}).value(0, 0).typeId(),
              QMetaType::QString);
}

} // namespace
