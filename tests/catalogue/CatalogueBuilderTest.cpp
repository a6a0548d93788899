// The build step that turns the SQL text files into a catalogue database.
#include "catalogue/CatalogueBuilder.h"
#include "core/CatalogueConnection.h"
#include "tests/catalogue/FixtureCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::catalogue;

namespace {

// Writes the bytes to a file of that name in the temporary folder and returns its full path. Open
// and write errors are not checked.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return f.fileName();
}

} // namespace

TEST(CatalogueBuilderTest, SplitsStatementsOutsideQuotesAndComments)
{
    const QString script = QStringLiteral(
        "-- a comment; with a semicolon\n"
        "CREATE TABLE T(A TEXT);\n"
        "INSERT INTO T VALUES('x;y'), ('it''s; fine');\n"
        "/* block; comment */ INSERT INTO T VALUES(\"q;\");\n"
        "CREATE TRIGGER Tr AFTER INSERT ON T\nBEGIN\n  INSERT INTO U VALUES(1);\n  DELETE FROM V;\nEND;\n"
        "create temp trigger Tr2 after delete on T begin delete from U; end;\n"
        "SELECT [a;b] FROM T\n"
        "-- trailing comment only\n");
    const QStringList s = SplitSqlStatements(script);
    // The script yields six statements. Comment-only lines add none, and semicolons inside single
    // quotes, double quotes, brackets, comments and trigger bodies do not split a statement.
    ASSERT_EQ(s.size(), 6);
    // A statement's text ends before its closing semicolon, and doubled single quotes stay as
    // written.
    EXPECT_TRUE(s.at(1).endsWith(QStringLiteral("('it''s; fine')")));
    EXPECT_TRUE(s.at(2).contains(QStringLiteral("\"q;\"")));
    // A trigger's body keeps its statements: the trigger ends with its END.
    EXPECT_EQ(s.at(3), QStringLiteral("CREATE TRIGGER Tr AFTER INSERT ON T\nBEGIN\n  INSERT INTO U VALUES(1);\n  DELETE FROM V;\nEND"));
    // Trigger keywords are recognised in lower case as well, including the temp form.
    EXPECT_EQ(s.at(4), QStringLiteral("create temp trigger Tr2 after delete on T begin delete from U; end"));
    EXPECT_TRUE(s.at(5).startsWith(QStringLiteral("SELECT [a;b] FROM T")));
    // Text made only of comments and blanks gives no statements at all.
    EXPECT_TRUE(SplitSqlStatements(QStringLiteral("-- nothing\n  \n")).isEmpty());
    // StoredQueryText drops whole comment lines, indented ones included, and the trailing
    // semicolon. The SQL lines between them are kept.
    EXPECT_EQ(StoredQueryText(QStringLiteral("-- what it does\nSELECT 1\n  -- more\nFROM T;\n")),
              QStringLiteral("SELECT 1\nFROM T"));
}

TEST(CatalogueBuilderTest, BrokenQueryFailsTheBuildAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString schema = QDir(test::CatalogueSourceFolder()).filePath(QStringLiteral("schema.sql"));
    const QString good = Write(dir, QStringLiteral("GetHolderFamily.sql"),
                               "-- family\nSELECT Family FROM Holders WHERE Code = [holderOC]\n");
    const QString output = dir.filePath(QStringLiteral("out.db"));
    // In the first build the schema is a script and the query is a query file. The stored query
    // takes its name from the file name without .sql and its parameters from the bracketed names.
    BuildCatalogueDatabase(output, {{schema}, {good}});
    {
        auto db = CatalogueConnection::Open(output);
        EXPECT_EQ(db->StoredQueryNames(), QStringList{QStringLiteral("GetHolderFamily")});
        EXPECT_EQ(db->StoredQueryParameters(QStringLiteral("GetHolderFamily")), QStringList{QStringLiteral("holderOC")});
    }
    const QString broken = Write(dir, QStringLiteral("Broken.sql"), "SELECT NoSuchColumn FROM Holders WHERE Code = [x]\n");
    try {
        // The second build stops at the query that does not compile, and the error names its file.
        BuildCatalogueDatabase(output, {{schema}, {good, broken}});
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Broken"))) << e.what();
    }
    auto db = CatalogueConnection::Open(output);  // the earlier build is still in place
    EXPECT_EQ(db->StoredQueryNames().size(), 1);
    // After the failed build the file of the first build still opens with its one query, and no
    // output + ".part" file is left beside it.
    EXPECT_FALSE(QFileInfo::exists(output + QStringLiteral(".part")));

    const QString badData = Write(dir, QStringLiteral("data.sql"), "INSERT INTO NoSuchTable VALUES(1);\n");
    try {
        // A failing data script also stops the build, and the error names the script's file.
        BuildCatalogueDatabase(dir.filePath(QStringLiteral("other.db")), {{schema, badData}, {good}});
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("data.sql"))) << e.what();
    }
    // No output file appears when the build fails and none existed before.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("other.db"))));
}
