/*
 * Tests how a catalogue connection runs stored queries, reports errors, compacts its file and
 * meets another program's lock. Most tests build a tiny SQLite catalogue with Qt's own SQL module
 * through makeCatalogue and then open it with CatalogueConnection. The stored SQL names its
 * parameters in square brackets, and the tests check that values are bound as data and that every
 * missing or extra name is reported. The compaction tests use a file with free pages and check the
 * size, the .tmp work file and the error kind, as well as that the original bytes survive every
 * failure. The lock test holds an exclusive transaction on a second connection while compaction
 * and opening are tried.
 */
#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;

namespace {

// A catalogue of two tiny tables and two stored queries.
QString makeCatalogue(const QTemporaryDir& dir)
{
    // The same file name that CatalogueFilePath gives, as the compaction test checks.
    const QString path = dir.filePath(QStringLiteral("ZQCNCGen.db"));
    {
        // A named connection, so the application's default connection is left alone. The inner
        // block destroys the database handle and the query before removeDatabase runs, because Qt
        // warns about removing a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // Name is the primary key, so each stored query name can occur only once.
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE StoredQueries(Name TEXT PRIMARY KEY, SQL TEXT)")));
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE Holders(Code TEXT, Family TEXT)")));
        // The doubled quote stores a single apostrophe in the second code, which the binding test
        // then looks up.
        EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Holders VALUES ('TMC16-3', 'Standard'), ('O''Brien', 'ZQ2')")));
        // The stored SQL marks its parameter with square brackets; RunStoredQuery binds the value
        // given under that name.
        EXPECT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO StoredQueries VALUES ('GetHolderFamily', "
            "'SELECT Family FROM Holders WHERE Code = [holderOC]')")));
        // Both conditions use [Set Family]. With ZQ2, only the Family condition matches, so
        // exactly one row comes back.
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
    // The field name is matched case-insensitively: "family" finds the Family column.
    EXPECT_EQ(family.value(0, QStringLiteral("family")).toString(), QStringLiteral("Standard"));
    EXPECT_EQ(family.value(0, 0).toString(), QStringLiteral("Standard"));

    // An apostrophe in a value is data, not SQL.
    const QueryRows quoted = db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                                {{QStringLiteral("holderOC"), QStringLiteral("O'Brien")}});
    // The apostrophe reaches the query intact and finds the row, so the value was bound and not
    // pasted into the SQL.
    ASSERT_EQ(quoted.size(), 1);
    EXPECT_EQ(quoted.value(0, QStringLiteral("Family")).toString(), QStringLiteral("ZQ2"));

    // One parameter named twice in the text is bound in both places.
    const QueryRows two = db->RunStoredQuery(QStringLiteral("Two"),
                                             {{QStringLiteral("Set Family"), QStringLiteral("ZQ2")}});
    ASSERT_EQ(two.size(), 1);
    EXPECT_EQ(two.fields(), (QStringList{QStringLiteral("Code"), QStringLiteral("Family")}));

    const QueryRows none = db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                              {{QStringLiteral("holderOC"), QStringLiteral("nothing")}});
    // A query that finds nothing answers an empty result, not an error.
    EXPECT_TRUE(none.isEmpty());
    // Reading any cell of an empty result throws instead of returning an invalid value.
    EXPECT_THROW(none.value(0, QStringLiteral("Family")), CatalogueError);
}

TEST(CatalogueConnectionTest, ReadableErrors)
{
    QTemporaryDir dir;
    auto db = CatalogueConnection::Open(makeCatalogue(dir));
    // Returns the error text, or "no error" when nothing threw. "no error" contains none of the
    // words searched for, so each EXPECT_NE below also fails when no error was thrown.
    const auto messageOf = [&](auto&& call) -> std::string {
        try {
            call();
        } catch (const CatalogueError& e) {
            return e.what();
        }
        return "no error";
    };
    // An unknown query name is repeated in the message.
    EXPECT_NE(messageOf([&] { db->RunStoredQuery(QStringLiteral("Missing")); }).find("Missing"),
              std::string::npos);
    // Called without parameters, the message names the one parameter the query needs.
    EXPECT_NE(messageOf([&] { db->RunStoredQuery(QStringLiteral("GetHolderFamily")); }).find("holderOC"),
              std::string::npos);
    // An extra parameter the query does not take is named, even when the needed one is present.
    EXPECT_NE(messageOf([&] {
                  db->RunStoredQuery(QStringLiteral("GetHolderFamily"),
                                     {{QStringLiteral("holderOC"), 1}, {QStringLiteral("holdFamly"), 2}});
              }).find("holdFamly"),
              std::string::npos);
    // Opening a file that does not exist says it was not found.
    EXPECT_NE(messageOf([&] { CatalogueConnection::Open(dir.filePath(QStringLiteral("none.db"))); })
                  .find("not found"),
              std::string::npos);
    // A file that is not a database at all.
    QFile junk(dir.filePath(QStringLiteral("junk.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a database, just some text that fills the header of the file.....");
    junk.close();
    // A text file in place of a database is refused with a CatalogueError.
    EXPECT_THROW(CatalogueConnection::Open(junk.fileName()), CatalogueError);
}

TEST(CatalogueLookupsTest, HolderFamilyAndLeTypeFailures)
{
    QTemporaryDir dir;
    auto db = CatalogueConnection::Open(makeCatalogue(dir));
    EXPECT_EQ(LookupHolderFamily(db.get(), QStringLiteral("TMC16-3")), QStringLiteral("Standard"));
    // An unknown holder code answers an empty string rather than throwing.
    EXPECT_EQ(LookupHolderFamily(db.get(), QStringLiteral("unknown")), QString());
    // The fixture has no GetLeTypeByInsert: every failure answers "".
    EXPECT_EQ(LookupInsertLeType(db.get(), QStringLiteral("16I1.5ISO")), QString());
    EXPECT_EQ(LookupInsertLeType(nullptr, QStringLiteral("16I1.5ISO")), QString());

    // Once the stored query is gone, the holder-family lookup throws, unlike the insert lookup
    // above, which turns every failure into an empty string.
    db->Execute(QStringLiteral("DELETE FROM StoredQueries WHERE Name = 'GetHolderFamily'"));
    EXPECT_THROW(LookupHolderFamily(db.get(), QStringLiteral("TMC16-3")), CatalogueError);
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, so it compares equal only to an empty
    // array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // The ASSERT leaves only this helper, not the calling test, when the open fails.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A catalogue with free pages: a table filled and emptied again.
QString makeCatalogueWithFreePages(const QTemporaryDir& dir)
{
    // About 200 KB of text is inserted and then deleted, leaving free pages in the file that
    // compaction can return.
    const QString path = makeCatalogue(dir);
    auto db = CatalogueConnection::Open(path);
    db->Execute(QStringLiteral("CREATE TABLE Scratch(Text TEXT)"));
    for (int i = 0; i < 200; ++i)
        db->Execute(QStringLiteral("INSERT INTO Scratch VALUES(:t)"), {{QStringLiteral("t"), QString(1000, QLatin1Char('x'))}});
    db->Execute(QStringLiteral("DELETE FROM Scratch"));
    // Closes the connection so that compaction is not working against this connection's hold on
    // the file.
    db->Close();
    return path;
}

// Returns the caught error. When nothing is thrown, it returns an error whose description is "no
// error", so the kind and description checks in the calling test fail.
CatalogueError compactionError(const QString& path, const CatalogueFileReplacer& replace = {})
{
    try {
        CompactCatalogueDatabase(path, replace);
    } catch (const CatalogueError& e) {
        return e;
    }
    return CatalogueError(QStringLiteral("no error"));
}

} // namespace

TEST(CatalogueCompactionTest, CompactsInPlaceAndRemovesTheWorkFile)
{
    QTemporaryDir dir;
    const QString path = makeCatalogueWithFreePages(dir);
    const qint64 before = QFileInfo(path).size();
    // Compacts with no replacer given.
    CompactCatalogueDatabase(path);
    // The work file sits beside the catalogue under the same name plus .tmp and must be gone
    // afterwards.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
    // Strictly smaller, because the pages freed by the deletion are returned.
    EXPECT_LT(QFileInfo(path).size(), before);
    auto db = CatalogueConnection::Open(path);
    // The data survives compaction; the apostrophe lookup still finds its row.
    EXPECT_EQ(db->RunStoredQuery(QStringLiteral("GetHolderFamily"), {{QStringLiteral("holderOC"), QStringLiteral("O'Brien")}})
                  .value(0, 0)
                  .toString(),
              QStringLiteral("ZQ2"));
    EXPECT_EQ(CatalogueFilePath(dir.path()), dir.filePath(QStringLiteral("ZQCNCGen.db")));
}

TEST(CatalogueCompactionTest, StaleWorkFileDoesNotBlockTheStart)
{
    QTemporaryDir dir;
    const QString path = makeCatalogue(dir);
    // A leftover work file with junk content must neither stop compaction nor outlive it.
    writeBytes(path + QStringLiteral(".tmp"), "left over from an interrupted start");
    CompactCatalogueDatabase(path);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
    auto db = CatalogueConnection::Open(path);
    // Both stored queries are still there, listed in name order.
    EXPECT_EQ(db->StoredQueryNames(), (QStringList{QStringLiteral("GetHolderFamily"), QStringLiteral("Two")}));
}

TEST(CatalogueCompactionTest, MissingFileIsNamedAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZQCNCGen.db"));
    // Compacting a path where no file exists must report FileMissing, name the path and create
    // neither the catalogue nor the work file.
    const CatalogueError e = compactionError(path);
    EXPECT_EQ(e.kind(), CatalogueError::Kind::FileMissing);
    EXPECT_TRUE(e.description().contains(QStringLiteral("was not found")));
    EXPECT_TRUE(e.description().contains(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
}

TEST(CatalogueCompactionTest, DamagedFileIsNamedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QByteArray good = fileBytes(makeCatalogueWithFreePages(dir));
    // Makes sure the file cut to its first 4096 bytes loses more than half of the database.
    ASSERT_GT(good.size(), 8192);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"text file", QByteArray("this is not a database, just some text that fills the header of the file.....")},
        {"cut after the first page", good.left(4096)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases reuse this one path; writeBytes truncates it each time.
        const QString path = dir.filePath(QStringLiteral("damaged.db"));
        writeBytes(path, c.bytes);
        const CatalogueError e = compactionError(path);
        EXPECT_EQ(e.kind(), CatalogueError::Kind::FileDamaged) << e.what();
        EXPECT_TRUE(e.description().contains(QStringLiteral("damaged"))) << e.what();
        EXPECT_TRUE(e.description().contains(path));
        // The damaged file is left byte for byte as it was.
        EXPECT_EQ(fileBytes(path), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
    }
}

TEST(CatalogueCompactionTest, FailedReplaceKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = makeCatalogueWithFreePages(dir);
    const QByteArray before = fileBytes(path);
    bool workFileWasComplete = false;
    // The replacer receives the work file path, the target and an error slot. It records whether
    // the work file already had content when it was called, then fails with its own text.
    const CatalogueError e = compactionError(path, [&](const QString& work, const QString&, QString* error) {
        workFileWasComplete = QFileInfo(work).size() > 0;
        *error = QStringLiteral("No space left on device");
        return false;
    });
    // The work file was fully written before the replace was tried.
    EXPECT_TRUE(workFileWasComplete);
    EXPECT_EQ(e.kind(), CatalogueError::Kind::ReplaceFailed);
    // The replacer's error text and the catalogue path both appear in the description.
    EXPECT_TRUE(e.description().contains(QStringLiteral("No space left on device")));
    EXPECT_TRUE(e.description().contains(path));
    // After the failed replace the old file is unchanged, the work file is removed and the
    // catalogue still opens.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
    EXPECT_NO_THROW(CatalogueConnection::Open(path));
}

TEST(CatalogueLockTest, ACatalogueHeldByAnotherProgramIsToldInOurOwnWordsAfterABriefWait)
{
    QTemporaryDir dir;
    const QString path = makeCatalogue(dir);
    // A connection waits a second at most for another program's lock before it gives up: the
    // start-up meets the lock once (compaction or opening), so the user hears of it within two
    // seconds.
    for (const CatalogueAccess access : {CatalogueAccess::ReadWrite, CatalogueAccess::ReadOnly}) {
        auto db = CatalogueConnection::Open(path, access);
        // SQLite reports its busy timeout in milliseconds; the test requires a wait greater than
        // zero and no longer than one second.
        const int wait = db->Execute(QStringLiteral("PRAGMA busy_timeout")).value(0, 0).toInt();
        EXPECT_GT(wait, 0);
        EXPECT_LE(wait, 1000);
    }

    const QString otherProgram = QStringLiteral("the other program");
    {
        // A second connection, under its own name, plays the other program.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherProgram);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        // Holds an exclusive transaction for as long as this block runs, so compaction and both
        // access modes must all report InUse.
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // The exact wording, with the path, is compared in full.
        const QString expected = QStringLiteral("The catalogue database \"%1\" is in use by another program and cannot "
                                                "be read now. Close the other program and start again.")
                                     .arg(path);
        const CatalogueError compacting = compactionError(path);
        EXPECT_EQ(compacting.kind(), CatalogueError::Kind::InUse);
        EXPECT_EQ(compacting.description(), expected);
        for (const CatalogueAccess access : {CatalogueAccess::ReadWrite, CatalogueAccess::ReadOnly}) {
            try {
                CatalogueConnection::Open(path, access);
                ADD_FAILURE() << "a locked catalogue was opened";
            } catch (const CatalogueError& e) {
                EXPECT_EQ(e.kind(), CatalogueError::Kind::InUse);
                EXPECT_EQ(e.description(), expected);
            }
        }
        // Releases the lock and drops the query before closing, so that nothing still uses the
        // connection when it is removed.
        hold.exec(QStringLiteral("ROLLBACK"));
        hold = QSqlQuery();
        other.close();
    }
    // Runs after the block, once the database handle is destroyed.
    QSqlDatabase::removeDatabase(otherProgram);
}
